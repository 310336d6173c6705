#!/usr/bin/env bash
# Installs what is needed, builds, and runs the example user program. On a
# machine without a display it runs the example headless through a short
# script and prints the transcript.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
bash tools/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/examples/ekapi_hello
fi
echo "No display: running the example headless through examples/hello.script." >&2
QT_QPA_PLATFORM=offscreen ./build/examples/ekapi_hello --script examples/hello.script
