#!/usr/bin/env bash
# Installs the library into a scratch prefix and builds a FORTRAN user program
# from the installed files alone, the two ways a user would: with pkg-config
# and with CMake's find_package. Each program must then run a short script.
# Arguments: build folder, source folder.
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

cmake --install "$build" --prefix "$scratch/prefix" > /dev/null

expect_run() {
  local program=$1
  "$program" --script "$source/examples/hello.script" --transcript "$scratch/transcript" 2> /dev/null
  grep -qx 'messagebox 5 3 1 "Do you like it?" -> 7' "$scratch/transcript"
  tail -n 1 "$scratch/transcript" | grep -qx 'call EKEXIT'
}

pcdir=$(dirname "$(find "$scratch/prefix" -name ekapi.pc | head -n 1)")
# shellcheck disable=SC2046
gfortran "$source/examples/hello.f90" -o "$scratch/hello-pkgconfig" $(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs ekapi)
expect_run "$scratch/hello-pkgconfig"

cmake -S "$source/tests/install/consumer" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$scratch/prefix" \
  -DHELLO_SOURCE="$source/examples/hello.f90" > /dev/null
cmake --build "$scratch/consumer" > /dev/null
expect_run "$scratch/consumer/hello"
# The installed demonstration finds its help page from any working folder:
# it names "EKAPI.HLP" and the page lies in share/ekapi.
mkdir "$scratch/elsewhere"
printf 'menu "Help/Help Contents"\n' > "$scratch/elsewhere/help.script"
(cd "$scratch/elsewhere" && "$scratch/prefix/bin/ekapi-demo" --script help.script --transcript "$scratch/help" 2> /dev/null)
grep -qx 'call EKMENU 6 1 401' "$scratch/help"
if grep -q 'Cannot open the help file' "$scratch/help"; then
  echo "the installed demonstration does not find its help page" >&2
  exit 1
fi
echo "installed files build and run a user program; the demonstration finds its help"
