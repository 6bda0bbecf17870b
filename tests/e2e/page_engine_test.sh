#!/usr/bin/env bash
# The page engine over real pages of the form, under zunder on a fresh copy of
# the shipped office, each program run driven by its own key script: typed,
# number and right-aligned fields, choice groups, check boxes and a rating
# row's "other" text, moves across pages, the end-of-page prompt, and the
# exit warning's three answers.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry
D=$S/office/DATA

# AA-1: texts, a number, right-aligned texts and the rights appraised group
# (three members: keys 1 to 4). Values of screen 1 are numbers 0 to 23.
run typed '"smith" Enter' \
  '"F-1" Enter "123 Main St" Enter*7 "2024" Enter Enter "250000" Enter Enter Enter "12.3" Enter "x" "2" dump F3 Y' "F3"
expect 0 "F-1" typed
expect 1 "123 Main St" typed
expect 8 "2024" typed
expect 10 "     250000" "typed number"
expect 13 "      12.3" "right text"
for n in 14 16 17; do expect $n "" "choice group"; done
expect 15 "X" "choice group: 2 marks the first member"
screen "$S/typed.dump" 1 | drained head -1 | drained grep -q '^AA-1-19' || fail "typed: a group mark does not go on after the group"
# A number left backward keeps its text as typed (the first Up takes the
# caret to the start of the text, the second leaves the field).
run typed_up '"smith" Enter' 'Enter*10 Ctrl-Y "1500" Up Up dump F3 Y' "F3"
screen "$S/typed_up.dump" 1 | drained head -1 | drained grep -q '^AA-1-10 ' || fail "typed: Up did not go to the field before"
expect 10 "1500" "number left with Up"

# Up on the first field of AA-2 opens AA-1 at its prompt; Up there goes to its
# last field; PgUp from AA-2 opens AA-1 at the prompt too; N goes to the first field.
cp "$D/SMITH.XYZ" "$S/saved.XYZ"
run moves '"smith" Enter' 'PgDn N dump Up dump Up dump PgDn N PgUp dump N dump Esc Y' "F3"
screen "$S/moves.dump" 1 | drained head -1 | drained grep -q '^AA-2-1 ' || fail "moves: N at AA-2's prompt is not its first field"
screen "$S/moves.dump" 2 | drained head -1 | drained grep -q '^AA-1-' || fail "moves: Up on AA-2's first field did not reach AA-1"
screen "$S/moves.dump" 2 | tail -1 | drained grep -q '^Are these OK <Y/N>? Y' || fail "moves: AA-1 is not at its prompt"
screen "$S/moves.dump" 3 | drained head -1 | drained grep -q '^AA-1-24 ' || fail "moves: Up at the prompt is not the last field"
screen "$S/moves.dump" 4 | tail -1 | drained grep -q '^Are these OK' || fail "moves: PgUp did not open AA-1 at its prompt"
screen "$S/moves.dump" 5 | drained head -1 | drained grep -q '^AA-1-1 ' || fail "moves: N did not go to AA-1's first field"
cmp -s "$D/SMITH.XYZ" "$S/saved.XYZ" || fail "moves: Esc Y changed the report"

# The exit warning: Y leaves without saving, N stays in the field, F3 saves and leaves.
run warn_y '"smith" Enter' '"NEW" Esc dump Y' "F3"
screen "$S/warn_y.dump" 1 | drained grep -qF "Exit Without Saving? (Y/N)" || fail "warning: not shown"
cmp -s "$D/SMITH.XYZ" "$S/saved.XYZ" || fail "warning: Y saved the report"
run warn_n '"smith" Enter' '"NEW" Esc N dump Enter "!" F3 Y' "F3"
screen "$S/warn_n.dump" 1 | drained grep -qF "WARNING!" && fail "warning: N left it on the screen"
screen "$S/warn_n.dump" 1 | drained head -1 | drained grep -q '^AA-1-1 ' || fail "warning: N did not return to the field"
expect 0 "NEWF-1" "warning N, then F3"
run warn_f3 '"smith" Enter' '"Z" Esc F3' "F3"
expect 0 "ZNEWF-1" "warning F3 saves"
# F2 saves and stays: what was saved survives leaving without saving.
run save '"smith" Enter' '"Q" F2 dump "R" Esc Y' "F3"
screen "$S/save.dump" 1 | drained head -1 | drained grep -q '^AA-1-1 ' || fail "F2: left the field"
expect 0 "QZNEWF-1" "F2 saves"

# AF-1 (values from 251): a letter on the Yes/No group is not a mark; 2 marks
# its member; the two check boxes take one character each as typed.
run marks '"smith" Enter' 'F1 F Enter*5 "x" dump "2" Enter*7 "vw" F3 Y' "F3"
screen "$S/marks.dump" 1 | drained head -1 | drained grep -q '^AF-1-6 ' || fail "marks: the group did not keep the cursor on a wrong key"
expect 256 "" "marks: head"
expect 257 "X" "marks: member"
expect 265 "v" "marks: first check box"
expect 266 "w" "marks: second check box"

# AB-2 (values from 79): typing a word on a rating row makes it the "other"
# text; 3 on the next row marks its second member only.
run rating '"smith" Enter' 'F1 B PgDn N Enter*12 "Average" Enter dump "3" F3 Y' "F3"
screen "$S/rating.dump" 1 | drained head -1 | drained grep -q '^AB-2-17 ' || fail "rating: Enter did not go on after the group"
screen "$S/rating.dump" 1 | drained grep -q 'Average_____' || fail "rating: the other text is not shown across the row"
expect 91 "Average" "rating: other text"
for n in 92 93 94 95 96 98; do expect $n "" "rating: empty positions"; done
expect 97 "X" "rating: 3 marks the second member"
echo "page engine: as expected"
