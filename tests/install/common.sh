# Shared by the checks of an installed EkAPI. Arguments: the prefix it was
# installed into, the source folder, and the FORTRAN compiler to build with
# (a check that needs one is skipped, status 77, when it is not here).
set -euo pipefail
prefix=$1
source=$2
compiler=${3:-}
programs=$source/tests/install/programs
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

if [ -n "$compiler" ] && ! command -v "$compiler" > /dev/null; then
  echo "$compiler is not installed: nothing to check"
  exit 77
fi

# As the README says for a prefix of one's own: pkg-config is told where the
# .pc files are, and the program where the library is.
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name ekapi.pc | head -n 1)")
export PKG_CONFIG_PATH
libdir=$(pkg-config --variable=libdir ekapi)

# The pkg-config modules a link with this compiler needs: LLVM Flang's
# run-time is started only when ekapi-flang is added.
with_compiler() {
  case "$compiler" in
    flang*) echo "$* ekapi-flang" ;;
    *) echo "$*" ;;
  esac
}

# build_with_pkgconfig PROGRAM MODULES SOURCE...: builds the program in the
# scratch folder, as the README shows.
build_with_pkgconfig() {
  local program=$1 modules=$2
  shift 2
  # shellcheck disable=SC2046
  (cd "$scratch" && "$compiler" "$@" $(pkg-config --cflags --libs $(with_compiler "$modules")) \
    -Wl,-rpath,"$libdir" -o "$program")
}

# run_script PROGRAM SCRIPT: runs it headless; the transcript is left in
# $scratch/transcript.
run_script() {
  "$1" --script "$2" --transcript "$scratch/transcript" 2> "$scratch/stderr" || {
    echo "$1 --script $2 failed:" >&2
    cat "$scratch/stderr" "$scratch/transcript" >&2
    return 1
  }
}

# expect_line TEXT: the transcript has this line.
expect_line() {
  grep -qxF -- "$1" "$scratch/transcript" || {
    echo "missing from the transcript: $1" >&2
    cat "$scratch/transcript" >&2
    return 1
  }
}
