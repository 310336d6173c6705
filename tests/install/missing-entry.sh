#!/usr/bin/env bash
# A program without one of the six entry routines must not link, and the
# linker says so in EkAPI's words, as an error: which routine is missing, and
# the six a user program supplies.
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

if build_with_pkgconfig no_cursor ekapi "$programs/no_cursor.f" 2> "$scratch/link.log"; then
  echo "a program without EKCURSOR linked" >&2
  exit 1
fi
said='error: EkAPI: the program has no SUBROUTINE EKCURSOR. A user program supplies all six entry routines: '
said+='EKINISTP, EKNEWDOC, EKMENU, EKCURSOR, EKSERIAL and EKEXIT'
if ! grep -qF "$said" "$scratch/link.log" || grep -q 'EkAPI: the program has no SUBROUTINE EK[^C]' "$scratch/link.log"; then
  echo "the link did not say which entry routine is missing:" >&2
  cat "$scratch/link.log" >&2
  exit 1
fi
echo "$compiler: a missing entry routine is a link error that names the six"
