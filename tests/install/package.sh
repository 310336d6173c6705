#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package that holds what a programmer needs;
# nothing is installed on the system, only the package's list is read.
# Arguments: build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch" > "$scratch/cpack.log") || { cat "$scratch/cpack.log" >&2; exit 1; }
package=$(find "$scratch" -maxdepth 1 -name 'ekapi_*.deb')
dpkg-deb -c "$package" | awk '{ print $6 }' | sed 's|^\./|/|' > "$scratch/files"

expected=(
  /usr/bin/ekapi-demo
  /usr/include/ekapi.h
  /usr/include/ekapi.f90
  /usr/include/ekapi.inc
  /usr/lib/libekapi.so
  /usr/lib/libekapi.so.1
  /usr/lib/libekapi.a
  /usr/lib/libekapi_main.a
  /usr/lib/pkgconfig/ekapi.pc
  /usr/lib/pkgconfig/ekapi-flang.pc
  /usr/lib/pkgconfig/ekapi-static.pc
  /usr/lib/cmake/ekapi/ekapiConfig.cmake
  /usr/share/ekapi/EKAPI.html
  /usr/share/applications/ekapi-demo.desktop
  /usr/share/icons/hicolor/scalable/apps/ekapi-demo.svg
  /usr/share/mime/packages/ekapi-document.xml
  /usr/share/doc/ekapi/CHANGELOG.md
  /usr/share/doc/ekapi/index.html
  /usr/share/doc/ekapi/routines.html
  /usr/share/doc/ekapi/pictures/lines.png
  /usr/share/doc/ekapi/examples/hello.f90
  /usr/share/doc/ekapi/examples/hello.script
)
missing=0
for file in "${expected[@]}"; do
  if ! grep -qxF "$file" "$scratch/files"; then
    echo "not in the package: $file" >&2
    missing=1
  fi
done
# The run-time libraries it needs come as dependencies.
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libdw1; do
  if [[ $depends != *"$library"* ]]; then
    echo "the package does not depend on $library: $depends" >&2
    missing=1
  fi
done
exit $missing
