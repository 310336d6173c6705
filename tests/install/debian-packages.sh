#!/usr/bin/env bash
# The Debian packages, built as Debian builds them (dpkg-buildpackage and
# debian/): lintian finds no error in them, each holds its part, and a
# FORTRAN program builds with pkg-config against their files unpacked into a
# scratch root, and runs.
# The package build keeps its build folder in the work folder between runs,
# so that a run after a change compiles only what changed.
# Arguments: source folder, work folder.
set -euo pipefail
source=$1
work=$2
for tool in dpkg-buildpackage dh lintian gfortran; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed (tools/install-packages.sh installs it): the Debian packages are not built"
    exit 77
  fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
triplet=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)

# The source as git knows it (untracked files that git ignores stay out),
# with the files' own times; the package's build folder (obj-*) stays.
tree=$work/ekapi
mkdir -p "$tree"
find "$tree" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
rm -f "$work"/*.deb "$work"/*.ddeb "$work"/*.changes "$work"/*.buildinfo
if git -C "$source" rev-parse --git-dir > /dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -C "$tree" -xf -
else
  tar -C "$source" --exclude=.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi

# -nc: no `debian/rules clean` first, which would throw the build folder away.
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc -b -nc > "$work/build.log" 2>&1) || {
  tail -n 80 "$work/build.log" >&2
  echo "dpkg-buildpackage failed (the whole log: $work/build.log)" >&2
  exit 1
}
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
project_version=$(sed -n 's/^project(ekapi VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
if [ "$version" != "$project_version" ]; then
  echo "debian/changelog gives version $version, CMakeLists.txt $project_version" >&2
  exit 1
fi

lintian --fail-on error --display-info --tag-display-limit 0 "$work/ekapi_${version}_$arch.changes" > "$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  echo "lintian found errors in the packages" >&2
  exit 1
}
echo "lintian: no error; its other findings:"
cat "$work/lintian.log"

# Each package holds its part: the multiarch library folder, the manual page
# compressed beside the other manual pages, the manual and the examples whole.
lib=/usr/lib/$triplet
declare -A expected=(
  [libekapi1]="$lib/libekapi.so.1 $lib/libekapi.so.$version"
  [libekapi-dev]="/usr/include/ekapi.h /usr/include/ekapi.inc /usr/include/ekapi.f90 $lib/libekapi.so
    $lib/libekapi.a $lib/libekapi_main.a $lib/pkgconfig/ekapi.pc $lib/pkgconfig/ekapi-flang.pc
    $lib/pkgconfig/ekapi-static.pc $lib/cmake/ekapi/ekapiConfig.cmake $lib/cmake/ekapi/ekapiConfigVersion.cmake"
  [ekapi-doc]="/usr/share/doc/ekapi/index.html /usr/share/doc/ekapi/routines.html
    /usr/share/doc/ekapi/pictures/lines.png /usr/share/doc/ekapi/examples/hello.f90
    /usr/share/doc/ekapi/examples/hello.script /usr/share/doc/ekapi-doc/copyright"
  [ekapi-demo]="/usr/bin/ekapi-demo /usr/share/ekapi/EKAPI.html /usr/share/man/man1/ekapi-demo.1.gz
    /usr/share/applications/ekapi-demo.desktop /usr/share/icons/hicolor/scalable/apps/ekapi-demo.svg
    /usr/share/mime/packages/ekapi-document.xml"
)
root=$scratch/root
wrong=0
for package in "${!expected[@]}"; do
  deb=$work/${package}_${version}_$([ "$package" = ekapi-doc ] && echo all || echo "$arch").deb
  dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' > "$scratch/$package.files"
  for file in ${expected[$package]}; do
    grep -qxF "$file" "$scratch/$package.files" || { echo "not in $package: $file" >&2; wrong=1; }
  done
  dpkg -x "$deb" "$root"
done
depends=$(dpkg-deb -f "$work/libekapi1_${version}_$arch.deb" Depends)
for library in libqt6widgets6 libdw1; do
  [[ $depends == *"$library"* ]] || { echo "libekapi1 does not depend on $library: $depends" >&2; wrong=1; }
done
[ "$wrong" -eq 0 ] || exit 1

# The manual page reads without a complaint from groff, and carries the
# script reference it is made from.
man_page=$root/usr/share/man/man1/ekapi-demo.1.gz
if command -v man > /dev/null; then
  complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 > /dev/null)
  [ -z "$complaints" ] || { echo "the manual page of ekapi-demo has faults: $complaints" >&2; exit 1; }
fi
text=$(zcat "$man_page" | sed 's/\\f[BIR]//g; s/\\-/-/g')
for part in '--transcript FILE' 'snapshot "PATH.png"' 'QT_LOGGING_RULES='; do
  grep -qF -- "$part" <<< "$text" || { echo "the manual page of ekapi-demo lacks: $part" >&2; exit 1; }
done

# A FORTRAN 90 program that uses the module, built with pkg-config from the
# unpacked files alone: the example and its script as ekapi-doc ships them.
export PKG_CONFIG_PATH=$root$lib/pkgconfig
examples=$root/usr/share/doc/ekapi/examples
# shellcheck disable=SC2046
(cd "$scratch" && gfortran "$(pkg-config --variable=fortran_module_source ekapi)" "$examples/hello.f90" \
  $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$root$lib" -o hello)
"$scratch/hello" --script "$examples/hello.script" --transcript "$scratch/transcript" 2> "$scratch/stderr" || {
  cat "$scratch/stderr" "$scratch/transcript" >&2
  exit 1
}
grep -qxF 'messagebox 5 3 1 "Do you like it?" -> 7' "$scratch/transcript" || {
  echo "the program built against the packages did not run its script:" >&2
  cat "$scratch/transcript" >&2
  exit 1
}

# The demonstration finds its help page where the package put it.
printf 'menu "Help/Help Contents"\n' > "$scratch/help.script"
LD_LIBRARY_PATH=$root$lib "$root/usr/bin/ekapi-demo" --script "$scratch/help.script" \
  --transcript "$scratch/transcript" 2> "$scratch/stderr" || { cat "$scratch/stderr" >&2; exit 1; }
if grep -q 'Cannot open the help file' "$scratch/transcript"; then
  echo "the packaged demonstration does not find its help page" >&2
  exit 1
fi
echo "the Debian packages build, pass lintian, and a program builds and runs against them"
