#!/usr/bin/env bash
# A user program without FORTRAN links and runs as well: EkAPI's main program
# needs no FORTRAN run-time.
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
echo "a C++ user program links and runs"
