#!/usr/bin/env bash
# The FORTRAN run-time knows the command line, as under a FORTRAN main
# program: COMMAND_ARGUMENT_COUNT and GET_COMMAND_ARGUMENT(0) and (1).
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

build_with_pkgconfig counter ekapi "$programs/counter.f"
run_script "$scratch/counter" "$programs/counter.script"
expect_line "messagebox 2 2 1 \"arguments  4 $scratch/counter --script\" -> 5"
if [ -s "$scratch/stderr" ]; then
  echo "unexpected on standard error:" >&2
  cat "$scratch/stderr" >&2
  exit 1
fi

# Ending the run-time keeps EkAPI's exit status.
status=0
"$scratch/counter" first.eka second.eka 2> "$scratch/stderr" || status=$?
if [ "$status" -ne 1 ] || ! grep -q 'only one document' "$scratch/stderr"; then
  echo "two documents on the command line ended with status $status:" >&2
  cat "$scratch/stderr" >&2
  exit 1
fi

# Linked by Flang without ekapi-flang, its run-time cannot be told: the
# program says so at start-up instead of reading an empty command line.
if [[ $compiler == flang* ]]; then
  # shellcheck disable=SC2046
  (cd "$scratch" && "$compiler" "$programs/counter.f" $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$libdir" \
    -o counter-unstarted)
  run_script "$scratch/counter-unstarted" "$programs/counter.script"
  grep -q "EkAPI: this program reads its command line with Flang's run-time, but was linked without ekapi-flang" \
    "$scratch/stderr" || { echo "no warning that Flang's run-time was not told:" >&2; cat "$scratch/stderr" >&2; exit 1; }
fi
echo "$compiler: the run-time knows the command line"
