#!/usr/bin/env bash
# The installed demonstration runs from any working folder and finds its
# help page there: it names "EKAPI.HLP" and the page lies in share/ekapi.
# Arguments: prefix, source folder.
. "$(dirname "$0")/common.sh"

cd "$scratch"
printf 'menu "Help/Help Contents"\n' > help.script
run_script "$prefix/bin/ekapi-demo" help.script
expect_line 'call EKMENU 6 1 401'
if grep -q 'Cannot open the help file' "$scratch/transcript"; then
  echo "the installed demonstration does not find its help page" >&2
  exit 1
fi
echo "the installed demonstration runs and finds its help"
