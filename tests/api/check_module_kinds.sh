#!/usr/bin/env bash
# The module gives every number an explicit kind, so that a program compiled
# with a default-kind option does not compile against it. Builds the module
# and kinds.f90 with the compiler given: plainly (which must work), then with
# each option (which must fail at the calls, for the argument's kind).
# Arguments: compiler, module source, this folder.
set -uo pipefail
compiler=$1
module_source=$2
here=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

compile() {
  rm -f ./*.mod ./*.o
  "$compiler" "$@" -c "$module_source" -o module.o > module.log 2>&1 || { cat module.log; return 2; }
  "$compiler" "$@" -c "$here/kinds.f90" -o kinds.o > kinds.log 2>&1
}

if ! compile; then
  echo "kinds.f90 does not compile against the module with $compiler:" >&2
  cat kinds.log module.log >&2
  exit 1
fi
for option in -fdefault-integer-8 -fdefault-real-8; do
  compile "$option"
  status=$?
  if [ $status -eq 0 ]; then
    echo "$compiler $option: kinds.f90 compiles against the module; it must not" >&2
    exit 1
  fi
  if [ $status -eq 2 ] || ! grep -Eqi "(INTEGER|REAL)\(8\)" kinds.log; then
    echo "$compiler $option: failed, but not for the arguments' kind:" >&2
    cat kinds.log >&2
    exit 1
  fi
done
echo "$compiler: the module refuses 8-byte default INTEGER and REAL"
