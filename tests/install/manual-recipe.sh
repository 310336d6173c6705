#!/usr/bin/env bash
# The first recipe of the installed manual's chapter "Building your program"
# for this compiler, run as written on a user's program: what it links runs
# from any folder, without LD_LIBRARY_PATH (the scratch prefix is in no
# system folder, so the program must carry its run path).
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

case "$compiler" in
  gfortran) heading='With pkg-config and gfortran' ;;
  flang*) heading='With pkg-config and LLVM Flang' ;;
esac
page=$(find "$prefix" -name building.html | head -n 1)
recipe=$(python3 - "$page" "$heading" <<'PYTHON'
import html, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
match = re.search(re.escape(sys.argv[2]) + r"</h2>.*?<pre>(.*?)</pre>", text, re.S)
print(html.unescape(match.group(1)) if match else "")
PYTHON
)
[ -n "$recipe" ] || { echo "$page has no recipe under \"$heading\"" >&2; exit 1; }

cp "$source/examples/hello.f90" "$scratch/myprog.f90"
cp "$programs/counter.f" "$scratch/oldprog.f"
# The lines that build; a program the recipe then starts is started below
# with --version, which needs the library loaded but no window.
(cd "$scratch" && grep -v '^\./' <<< "$recipe" | sed "s/^flang-new-19 /$compiler /" | bash -e) || {
  echo "the recipe failed:" >&2
  echo "$recipe" >&2
  exit 1
}
unset LD_LIBRARY_PATH
built=0
for program in myprog oldprog; do
  [ -x "$scratch/$program" ] || continue
  built=$((built + 1))
  (cd / && "$scratch/$program" --version) | grep -q '^EkAPI ' || {
    echo "$program, built by the recipe, does not run:" >&2
    (cd / && "$scratch/$program" --version) >&2 || true
    exit 1
  }
done
[ "$built" -gt 0 ] || { echo "the recipe built no program" >&2; exit 1; }
echo "the manual's first recipe for $compiler builds $built programs that run from any folder"
