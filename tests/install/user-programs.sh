#!/usr/bin/env bash
# The same two user programs, a FORTRAN 77 one and a FORTRAN 90 one that uses
# the module, built with one compiler from the installed files alone: through
# pkg-config (shared and static) and through a FORTRAN-only CMake project.
# Each must run its script headless. A FORTRAN 77 program that declares
# nothing but includes ekapi.inc builds through pkg-config too.
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

expect_counter() {
  run_script "$1" "$programs/counter.script"
  expect_line 'messagebox 2 2 1 "count  2 after counting" -> 5'
  expect_line "messagebox 2 2 1 \"arguments  4 $1 --script\" -> 5"
  tail -n 1 "$scratch/transcript" | grep -qx 'call EKEXIT'
}
expect_hello() {
  run_script "$1" "$source/examples/hello.script"
  expect_line 'messagebox 5 3 1 "Do you like it?" -> 7'
  tail -n 1 "$scratch/transcript" | grep -qx 'call EKEXIT'
}

module_source=$(pkg-config --variable=fortran_module_source ekapi)
build_with_pkgconfig counter-shared ekapi "$programs/counter.f"
expect_counter "$scratch/counter-shared"
# The module first: this compiler makes ekapi.mod for the program after it.
build_with_pkgconfig hello-shared ekapi "$module_source" "$source/examples/hello.f90"
expect_hello "$scratch/hello-shared"
# A FORTRAN 77 program that declares nothing finds ekapi.inc where
# pkg-config's include folder says.
build_with_pkgconfig implicit ekapi "$source/tests/shell/implicit_f77.f" "$source/tests/shell/implicit_menu.f90"
printf 'answer text "7"\nanswer text "1.25"\nanswer button OK\nmenu "Try/Ask"\n' > "$scratch/implicit.script"
run_script "$scratch/implicit" "$scratch/implicit.script"
expect_line 'messagebox 2 2 1 "n  7 x 1.250" -> 5'
build_with_pkgconfig counter-static ekapi-static "$programs/counter.f"
expect_counter "$scratch/counter-static"
if readelf -d "$scratch/counter-static" | grep -q 'libekapi'; then
  echo "the static link still needs the shared library" >&2
  exit 1
fi

cmake -S "$source/tests/install/consumer" -B "$scratch/cmake" -DCMAKE_Fortran_COMPILER="$compiler" \
  -DCMAKE_PREFIX_PATH="$prefix" -DHELLO_SOURCE="$source/examples/hello.f90" \
  -DCOUNTER_SOURCE="$programs/counter.f" > "$scratch/cmake.log" || { cat "$scratch/cmake.log" >&2; exit 1; }
cmake --build "$scratch/cmake" > "$scratch/build.log" || { cat "$scratch/build.log" >&2; exit 1; }
expect_counter "$scratch/cmake/counter"
expect_hello "$scratch/cmake/hello"
echo "$compiler builds and runs both programs through pkg-config and CMake"
