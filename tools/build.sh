#!/usr/bin/env bash
# Configures EkAPI in build/ (Release with debug information) and builds the
# targets named on the command line, or everything (tests and benchmarks too)
# when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build -j"$(nproc)" "${targets[@]}"
