#!/usr/bin/env bash
# Measures an SVG snapshot of a scatter plot of COUNT single-point markers
# (default 1000000) made by the FORTRAN probe scatter_markers.f90: the
# whole run's wall time and peak memory (/usr/bin/time -v), the file's size
# and its bytes per marker. Runs headless; the files stay in a scratch folder
# that is removed at the end.
#
#   measure.sh PROBE [COUNT] [FORMAT]     FORMAT: svg (default), png or pdf
set -euo pipefail
probe=$(realpath "$1")
count=${2:-1000000}
format=${3:-svg}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$format" = pdf ]; then
  output="file print \"$work/plot.pdf\""
else
  output="snapshot \"$work/plot.$format\""
fi
printf 'resize 800 600\nmenu "Scatter/Plot"\n%s\n' "$output" > "$work/run.script"
cd "$work"
export QT_QPA_PLATFORM=offscreen HOME="$work" XDG_CONFIG_HOME="$work" EKAPI_BENCH_MARKERS="$count"
if ! /usr/bin/time -v -o "$work/time.txt" "$probe" --script "$work/run.script" --transcript "$work/transcript.txt"; then
  echo "the run failed:" >&2
  cat "$work/transcript.txt" "$work/time.txt" >&2
  exit 1
fi
bytes=$(stat -c %s "$work/plot.$format")
wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
if [ "$format" = svg ]; then
  tail -c 7 "$work/plot.svg" | grep -q '</svg>' || { echo "the SVG is not complete" >&2; exit 1; }
fi
echo "markers:          $count ($format)"
echo "wall time:        $wall"
echo "peak memory:      $((peak / 1024)) MB"
echo "file size:        $bytes bytes"
echo "bytes per marker: $((bytes / count))"
