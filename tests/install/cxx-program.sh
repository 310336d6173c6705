#!/usr/bin/env bash
# A user program without FORTRAN links and runs as well: EkAPI's main program
# needs no FORTRAN run-time, and a C program linked by gcc needs nothing but
# what pkg-config gives (no -lm).
# Arguments: prefix, source folder.
. "$(dirname "$0")/common.sh"

printf 'dump menus\n' > "$scratch/menus.script"
for modules in ekapi ekapi-static; do
  # shellcheck disable=SC2046
  g++ "$programs/hello.cpp" $(pkg-config --cflags --libs $modules) -Wl,-rpath,"$libdir" -o "$scratch/hello-$modules"
  run_script "$scratch/hello-$modules" "$scratch/menus.script"
  expect_line 'title "Hello from C++"'
  expect_line 'item 1 1 33026 "&Greet" 1'
done
# shellcheck disable=SC2046
gcc -Wall -Werror "$programs/hello.c" $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$libdir" -o "$scratch/hello-c"
run_script "$scratch/hello-c" "$scratch/menus.script"
expect_line 'title "Hello from C"'
expect_line 'item 1 1 33026 "&Greet" 1'
echo "a C++ and a C user program link and run"
