#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test without a display:
# the in-process ones, the programs run as children, the checks of the API
# table and of the installed files, and each benchmark once.
#
#   bash tools/test.sh          everything (what CI runs)
#   bash tools/test.sh --fast   only the in-process tests (`ctest -L unit`), and
#                               only what they need built: the edit-build-test loop
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") fast=false ;;
  --fast) fast=true ;;
  *) echo "usage: bash tools/test.sh [--fast]" >&2; exit 2 ;;
esac
bash tools/install-packages.sh
export QT_QPA_PLATFORM=offscreen
if $fast; then
  bash tools/build.sh ekapi_unit_tests
  exec ctest --test-dir build --output-on-failure -j2 -L unit
fi
bash tools/build.sh
ctest --test-dir build --output-on-failure -j2 --timeout 300
