#!/usr/bin/env bash
# Prints what a repaint costs: one update by handle plus its repaint for
# 10k, 100k, 1M and 10M single-point marker objects (flat from 100k on when
# only the changed boxes are redrawn), beside a QGraphicsView of the same
# items, the bytes per object of each, the full pass of 1M objects against
# raw glyph drawing, and a full pass of 10M objects over 100 segments with
# its peak memory. Run from the top of the tree after building the
# benchmarks (Release): bash bench/repaint_costs.sh [build folder]
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
"$build/bench/ekapi_repaint_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_counters_tabular=true
echo
echo "10M marker objects over 100 segments, recorded and drawn once (goal: the pass at most 1.5 s on 2 cores, peak under 450 MB):"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
/usr/bin/time -v -o "$log" "$build/bench/ekapi_scatter_run" markers objects 10000000 100
awk -F': ' '/Maximum resident set size/ { printf "peak memory %d kB (%.1f MB)\n", $2, $2 * 1.024 / 1000 }
  /Elapsed \(wall clock\)/ { print "whole run, wall " $2 }' "$log"
