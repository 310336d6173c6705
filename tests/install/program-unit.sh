#!/usr/bin/env bash
# A program that still has its PROGRAM unit must not link: EkAPI is the main
# program, and the linker says what to do.
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

if build_with_pkgconfig leftover ekapi "$programs/counter.f" "$programs/leftover.f" 2> "$scratch/link.log"; then
  echo "a program with a PROGRAM unit linked" >&2
  exit 1
fi
# As the error it is, whichever compiler: never as a warning.
if ! grep -q 'error: EkAPI: this program has a PROGRAM unit' "$scratch/link.log" \
    || grep -q 'warning: EkAPI' "$scratch/link.log"; then
  echo "the link failed without saying why, as an error:" >&2
  cat "$scratch/link.log" >&2
  exit 1
fi
echo "$compiler: a PROGRAM unit is a link error that says what to do"
