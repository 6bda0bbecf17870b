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
# The folder is told on opening as an addenda file that cannot be read.
run blocked '"SMITH" Enter' \
  "dump Enter F1 Alt-A Enter $words F3 Esc A F3 y dump a dump F1 Alt-A Enter dump F3 Esc A Esc Y" 'F3'
screen "$S/blocked.dump" 1 | drained grep -qF 'Addenda file SMITH.XYA cannot be read' || fail "blocked: not told on opening: $(screen "$S/blocked.dump" 1)"
prompt=$(screen "$S/blocked.dump" 2)
echo "$prompt" | drained grep -qF 'Error writing SMITH.XYA:  A=Abort/R=Retry' || fail "blocked: no prompt: $prompt"
echo "$prompt" | drained grep -qF "not a regular file: $A" || fail "blocked: the prompt says not why: $prompt"
screen "$S/blocked.dump" 3 | drained grep -q 'Report NOT saved' || fail "blocked: the save was taken as done: $(screen "$S/blocked.dump" 3)"
screen "$S/blocked.dump" 4 | drained grep -qF 'The garage roof was replaced' || fail "blocked: the text is gone: $(screen "$S/blocked.dump" 4)"
[ -d "$A/SMITH.XYA" ] || fail "blocked: the folder was touched"
ls "$A" | drained grep -q '~$' && fail "blocked: a work file was left: $(ls "$A")"

# The way free: the text is saved.
rmdir "$A/SMITH.XYA"
run saved '"SMITH" Enter' "F1 Alt-A Enter $words F3 Esc A F3 y" 'F3'
grep -qa 'The garage roof was replaced' "$A/SMITH.XYA" || fail "saved: the text is not in the file"

# A damaged addenda file: told on opening, with the copy kept; the first
# section's text is still there and is saved again; the copy stays as it was.
# Spoil the second section's record: its length byte below the fixed part.
python3 - "$A/SMITH.XYA" <<'PY'
import sys
p = sys.argv[1]
b = bytearray(open(p, 'rb').read())
at = 1 + b[1] + 1          # the record after the first one
b[at] = 3
open(p, 'wb').write(bytes(b))
PY
cp "$A/SMITH.XYA" "$S/damaged"
run damaged '"SMITH" Enter' 'dump Enter F1 Alt-A Enter dump F3 Esc A F3 y' 'F3'
notice=$(screen "$S/damaged.dump" 1)
echo "$notice" | drained grep -qF 'Addenda file SMITH.XYA is damaged' || fail "damaged: not told: $notice"
echo "$notice" | drained grep -qF "The untouched file is kept beside it as SMITH.XYA.bad" || fail "damaged: no copy named: $notice"
screen "$S/damaged.dump" 2 | drained grep -qF 'The garage roof was replaced' || fail "damaged: the first section is gone"
cmp -s "$S/damaged" "$A/SMITH.XYA.bad" || fail "damaged: the copy is not the damaged file"
grep -qa 'The garage roof was replaced' "$A/SMITH.XYA" || fail "damaged: the first section was not saved again"
echo "addenda save tests: done"
