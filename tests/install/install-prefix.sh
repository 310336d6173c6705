#!/usr/bin/env bash
# Installs the build into a fresh scratch prefix for the checks that follow.
# Arguments: build folder, prefix.
set -euo pipefail
rm -rf "$2"
cmake --install "$1" --prefix "$2" > /dev/null
