#!/usr/bin/env bash
# Installs what is needed, builds, and runs the demonstration program. With a
# display it opens in a window. Without one it takes the guided tour headless
# (demo/tour.script): a picture of each drawing and a PDF print go into the
# folder named below, and the transcript is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
# Only the demonstration: the tests and benchmarks are built by tools/test.sh.
bash tools/build.sh ekapi-demo
demo=$PWD/build/demo/ekapi-demo
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo"
fi
tour=$PWD/demo-tour
mkdir -p "$tour"
echo "No display: taking the guided tour of the demonstration headless." >&2
echo "Pictures, the PDF print and the dialogs' files go to $tour" >&2
cd "$tour"
QT_QPA_PLATFORM=offscreen "$demo" --script ../demo/tour.script
