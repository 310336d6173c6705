#!/usr/bin/env bash
# The installed demonstration runs from any working folder and finds its
# help page there: it names "EKAPI.HLP" and the page lies in share/ekapi.
# The manual is installed beside it, and the help page links to it.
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
# The manual is installed whole, and the installed help page links to it.
python3 "$source/tests/api/check_manual.py" "$prefix/share/doc/ekapi" "$source/api/ekapi.toml" \
  "$prefix/share/ekapi/EKAPI.html"
echo "the installed demonstration runs and finds its help and the manual"
