#!/usr/bin/env bash
# An addenda file that cannot be written (a folder in the way of its name)
# is not passed over in silence: the save asks Abort/Retry for it and says
# why, the report's save is not taken as done, and the addendum text is still
# in the program afterwards; once the way is free the text is saved.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
A=$S/office/ADDENDA

run first '"SMITH" Enter' '"FILE-1" Enter F2 F3 y' 'F3'
mkdir "$A/SMITH.XYA"
words='"The garage roof was replaced last spring. "'
# Text into the first section, then F3 on page A; Abort at the prompt.
run blocked '"SMITH" Enter' \
  "F1 Alt-A Enter $words F3 Esc A F3 y dump a dump F1 Alt-A Enter dump F3 Esc A Esc Y" 'F3'
prompt=$(screen "$S/blocked.dump" 1)
echo "$prompt" | grep -qF 'Error writing SMITH.XYA:  A=Abort/R=Retry' || fail "blocked: no prompt: $prompt"
echo "$prompt" | grep -qF "Is a directory: $A" || fail "blocked: the prompt says not why: $prompt"
screen "$S/blocked.dump" 2 | grep -q 'Report NOT saved' || fail "blocked: the save was taken as done: $(screen "$S/blocked.dump" 2)"
screen "$S/blocked.dump" 3 | grep -qF 'The garage roof was replaced' || fail "blocked: the text is gone: $(screen "$S/blocked.dump" 3)"
[ -d "$A/SMITH.XYA" ] || fail "blocked: the folder was touched"
ls "$A" | grep -q '~$' && fail "blocked: a work file was left: $(ls "$A")"

# The way free: the text is saved.
rmdir "$A/SMITH.XYA"
run saved '"SMITH" Enter' "F1 Alt-A Enter $words F3 Esc A F3 y" 'F3'
grep -qa 'The garage roof was replaced' "$A/SMITH.XYA" || fail "saved: the text is not in the file"
echo "addenda save tests: done"
