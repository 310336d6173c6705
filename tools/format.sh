#!/usr/bin/env bash
# Lays out every C and C++ source of the tree as .clang-format says.
#
#   tools/format.sh           formats the files in place
#   tools/format.sh --check   changes nothing; lists the files that differ
#                             from the layout and fails if there is one
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp' '*.c')
if [ "${1:-}" = "--check" ]; then
  differ=()
  for file in "${files[@]}"; do
    clang-format --style=file "$file" | cmp -s - "$file" || differ+=("$file")
  done
  if [ ${#differ[@]} -gt 0 ]; then
    printf '%s\n' "${differ[@]}"
    echo "${#differ[@]} files differ from .clang-format; tools/format.sh lays them out" >&2
    exit 1
  fi
  exit 0
fi
clang-format --style=file -i "${files[@]}"
