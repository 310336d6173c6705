#!/usr/bin/env bash
# The worked example of the installed manual's chapter "Running and
# scripting": hello.f90 run with hello.script, as installed, writes exactly
# the transcript and ends with the status that the chapter shows.
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

page=$(find "$prefix" -name running.html | head -n 1)
examples=$(dirname "$(find "$prefix" -path '*/examples/hello.f90' | head -n 1)")
python3 - "$page" > "$scratch/shown" <<'PYTHON'
import html, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
blocks = [html.unescape(b).strip("\n") for b in re.findall(r"<pre>(.*?)</pre>", text, re.S)]
print(next((b for b in blocks if b.splitlines()[-1].startswith("status ")), ""))
PYTHON
[ -s "$scratch/shown" ] || { echo "$page shows no transcript that ends with a status" >&2; exit 1; }

cp "$examples/hello.f90" "$examples/hello.script" "$scratch/"
build_with_pkgconfig hello ekapi "$(pkg-config --variable=fortran_module_source ekapi)" hello.f90
status=0
(cd "$scratch" && ./hello --script hello.script > transcript 2> stderr) || status=$?
echo "status $status" >> "$scratch/transcript"
diff -u "$scratch/shown" "$scratch/transcript" || {
  echo "the chapter's worked example (above, -) is not what the run wrote (+)" >&2
  cat "$scratch/stderr" >&2
  exit 1
}
echo "the worked example of $(basename "$page") runs as shown, with $compiler"
