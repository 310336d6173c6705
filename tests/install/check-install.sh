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

# A FORTRAN 77 program that declares nothing finds ekapi.inc where
# pkg-config's include folder says.
# shellcheck disable=SC2046
gfortran "$source/tests/shell/implicit_f77.f" "$source/tests/shell/implicit_menu.f90" -o "$scratch/implicit" \
  $(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs ekapi)
printf 'answer text "7"\nanswer text "1.25"\nanswer button OK\nmenu "Try/Ask"\n' > "$scratch/implicit.script"
"$scratch/implicit" --script "$scratch/implicit.script" --transcript "$scratch/implicit.transcript" 2> /dev/null
grep -qx 'messagebox 2 2 1 "n  7 x 1.250" -> 5' "$scratch/implicit.transcript"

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
# The manual is installed whole, and the installed help page links to it.
python3 "$source/tests/api/check_manual.py" "$scratch/prefix/share/doc/ekapi" "$source/api/ekapi.toml" \
  "$scratch/prefix/share/ekapi/EKAPI.html"
echo "installed files build and run a user program; the demonstration finds its help and the manual"
