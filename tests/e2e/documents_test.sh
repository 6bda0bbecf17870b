#!/usr/bin/env bash
# Documents and scraps in the form entry program under zunder: the page's
# documents key saving the City/County/State/Zip group as a document and
# filling it in another report (by number and through the browser), the
# lender/client number in the report header, the scraps browser opened from a
# field that holds text, two programs saving scraps at once, and the document
# printer printing a block and a documents file to the office's printer PRN.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry talven=talven
D=$S/office/DATA
DOCS=$S/office/DOCS
# value_of REPORT N: value N of a report in the data folder.
value_of() { value "$D/$1.XYZ" "$2"; }
want() { [ "$(value_of "$1" "$2")" = "$3" ] || fail "$4: $1 value $2 is \"$(value_of "$1" "$2")\", not \"$3\""; }

# AA-1-3 (City, value 2) heads a group of four: F6 F6 Enter saves it as document 1.
rm -f "$DOCS/AA-1-3.XYD"
run save '"smith" Enter' \
  'Enter*2 "SPRINGFIELD" Enter "SANGAMON" Enter "IL" Enter "62701" Enter Up*4 F6 F6 Enter dump F3 Y' "F3"
screen "$S/save.dump" 1 | tail -1 | drained grep -qF "<Doc saved as 1>" || fail "save: no <Doc saved as 1>: $(screen "$S/save.dump" 1 | tail -1)"
[ -s "$DOCS/AA-1-3.XYD" ] || fail "save: the documents file was not made"
[ "$(od -An -tx1 -N4 "$DOCS/AA-1-3.XYD" | tr -d ' ')" = ff010100 ] || fail "save: header $(od -An -tx1 -N4 "$DOCS/AA-1-3.XYD")"
[ "$(tail -c +5 "$DOCS/AA-1-3.XYD" | tr '\0\032' '|#')" = "SPRINGFIELD|SANGAMON|IL|62701|#" ] ||
  fail "save: document is $(tail -c +5 "$DOCS/AA-1-3.XYD" | od -c | drained head -3)"

# A second report: F6 1 Enter fills the four fields; so does the browser's choice.
run fill '"jones" Enter' 'Enter*2 F6 "1" Enter dump F3 Y' "F3"
want JONES 2 SPRINGFIELD "F6 1 Enter"
want JONES 3 SANGAMON "F6 1 Enter"
want JONES 4 IL "F6 1 Enter"
want JONES 5 62701 "F6 1 Enter"
# The pushed Enters carried the cursor past the group.
screen "$S/fill.dump" 1 | drained head -1 | drained grep -q '^AA-1-7 ' || fail "fill: the cursor is not after the group: $(screen "$S/fill.dump" 1 | drained head -1)"
run browse '"brown" Enter' 'Enter*2 F6 Enter dump "1" Enter F3 Y' "F3"
screen "$S/browse.dump" 1 | drained grep -qF "VIEW DOCUMENTS (AA-1-3), 1 Available" || fail "browse: the browser was not shown"
want BROWN 2 SPRINGFIELD "browser"
want BROWN 5 62701 "browser"

# Lender/client (AA-1-23, value 22): the number filled from goes into the
# report header (CLIENT, bytes 12 and 13) when the report is saved.
run client_docs '"smith" Enter' 'Enter*19 "FIRST BANK" F6 F6 Enter Ctrl-Y "SECOND BANK" F6 F6 Enter F3 Y' "F3"
run client '"jones" Enter' 'Enter*19 F6 "2" Enter F3 Y' "F3"
want JONES 22 "SECOND BANK" "client"
[ "$(od -An -tx1 -j12 -N2 "$D/JONES.XYZ" | tr -d ' ')" = 0200 ] || fail "client: CLIENT is $(od -An -tx1 -j12 -N2 "$D/JONES.XYZ")"

# The scraps browser from a field holding text: Esc leaves the text as it was
# (with no scraps file and with one), and a chosen scrap is inserted.
rm -f "$DOCS/SCRAP.XYD"
run scrap_none '"green" Enter' '"HELLO" Shift-F6 Enter Esc F3 Y' "F3"
want GREEN 0 HELLO "scraps browser without scraps, Esc"
run scrap_save '"green" Enter' 'Home Alt-F6 Right*4 Alt-F6 Enter F3 Y' "F3"
[ "$(tail -c +5 "$DOCS/SCRAP.XYD" | tr '\0\032' '|#')" = "HELLO|#" ] || fail "scrap save: $(od -c "$DOCS/SCRAP.XYD")"
run scrap_esc '"green" Enter' 'End Shift-F6 Enter Esc F3 Y' "F3"
want GREEN 0 HELLO "scraps browser, Esc"
run scrap_pick '"green" Enter' 'End Shift-F6 Enter "1" Enter F3 Y' "F3"
want GREEN 0 "HELLO HELLO" "scraps browser, a scrap chosen"
# Two programs in one office (drive C is not shared) each saving 40 scraps in
# a loop into the one scraps file: every save reported is in the file, and
# every other one was told it was not ("Scraps in use", "<Scrap not saved>").
rm -f "$DOCS/SCRAP.XYD"
loop=$(for k in $(seq 40); do printf 'Home Alt-F6 Right Alt-F6 Enter dump '; done)
run_a() { run two_a '"alpha" Enter' "\"AB\" $loop F3 Y" "F3"; }
run_b() { run two_b '"beta" Enter' "\"CD\" $loop F3 Y" "F3"; }
run_a & a=$!
run_b & b=$!
wait $a || fail "two programs: the first run failed"
wait $b || fail "two programs: the second run failed"
saved=0; refused=0
for t in two_a two_b; do
  n=$(grep -c '<Scrap saved as' "$S/$t.dump"); u=$(grep -cE 'Scraps in use|<Scrap not saved>' "$S/$t.dump")
  [ $((n + u)) -eq 40 ] || fail "two programs: $t told $n saved and $u in use of 40"
  saved=$((saved + n)); refused=$((refused + u))
done
count=0
[ -f "$DOCS/SCRAP.XYD" ] && count=$(od -An -tu2 -j2 -N2 "$DOCS/SCRAP.XYD" | tr -d ' ')
[ "$count" -eq "$saved" ] || fail "two programs: $saved saves reported, $count scraps in the file"
[ "$saved" -gt 0 ] || fail "two programs: nothing was saved"
# The document printer: ^K P in the section editor prints a block file, Alt-P
# in the documents browser the documents file, both to PRN's file.
PRN=$S/office/OUTPUT/PRN.TXT
rm -f "$PRN"
run print_block '"smith" Enter' \
  'F1 Alt-A Enter "The garage is detached." Home Ctrl-K B End Ctrl-K K Ctrl-K W "GARAGE" Enter Ctrl-K P "GARAGE" Enter dump F3 Esc F3' "F3"
screen "$S/print_block.dump" 1 | drained grep -qF "Cannot Spawn" && fail "print block: the document printer did not start"
[ -f "$PRN" ] || fail "print block: nothing printed to $PRN"
grep -qF "The garage is detached." "$PRN" || fail "print block: the block is not in $PRN"
# A block of 200 words (far more than a documents file's string) prints
# whole; a file that is not a block says so on the screen.
long=$(for k in $(seq 200); do printf 'word%d ' $((k % 10)); done)
rm -f "$PRN"
printf "not a block" >"$S/office/DOCS/NOTBLK.XYD"
run print_long '"brown" Enter' \
  "F1 Alt-A Enter \"$long\" Ctrl-Home Ctrl-K B Ctrl-End Ctrl-K K Ctrl-K W \"LONG\" Enter Ctrl-K P \"LONG\" Enter dump Ctrl-K P \"NOTBLK\" Enter dump x F3 Esc F3" "F3"
[ "$(stat -c %s "$S/office/DOCS/LONG.XYD")" -gt 1000 ] || fail "print long: the block file is not long: $(stat -c %s "$S/office/DOCS/LONG.XYD")"
[ -f "$PRN" ] || fail "print long: nothing printed to $PRN: $(cat "$S/print_long.log")"
[ "$(grep -o 'word[0-9]' "$PRN" | wc -l)" -eq 200 ] || fail "print long: not every word printed: $(cat "$PRN")"
screen "$S/print_long.dump" 1 | drained grep -qF "Error..." && fail "print long: an error shown: $(screen "$S/print_long.dump" 1)"
screen "$S/print_long.dump" 2 | drained grep -qF "Error...Not a Block or Documents File" || fail "print long: the refused file is not told: $(screen "$S/print_long.dump" 2)"
run print_docs '"jones" Enter' 'Enter*2 F6 Enter Alt-P dump Esc F3 Y' "F3"
screen "$S/print_docs.dump" 1 | drained grep -qF "VIEW DOCUMENTS (AA-1-3)" || fail "print documents: the browser is not shown again"
grep -qF "  1: SPRINGFIELD" "$PRN" || fail "print documents: document 1 is not in $PRN"
grep -qF "     62701" "$PRN" || fail "print documents: the zip is not in $PRN"
# A full section: 369 lines read from a block file fill it to 370 (Remaining
# Lines: 0). A key that would split a line beeps and says so; the saved
# section keeps every word that was there and the key typed before.
line="alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omic"
{ printf '\377\001\001\000'; for k in $(seq 369); do printf '%s\r\n' "$line"; done; printf '\000\032'; } >"$DOCS/FULL.XYD"
run full '"white" Enter' 'F1 Alt-A Enter Ctrl-K R "FULL" Enter Ctrl-Home Right*5 "QR" dump F3 Esc F3' "F3"
screen "$S/full.dump" 1 | drained grep -qF "Remaining Lines:   0" || fail "full: the section is not full"
screen "$S/full.dump" 1 | tail -1 | drained grep -qF "No Lines Remaining" || fail "full: no message on row 24"
x=$S/office/ADDENDA/WHITE.XYA
[ "$(grep -aoF "$line" "$x" | wc -l)" -eq 368 ] || fail "full: $(grep -aoF "$line" "$x" | wc -l) of 368 untouched lines saved"
grep -aqF "alphaQ beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omic" "$x" ||
  fail "full: the first line lost words"
grep -aqF "alphaQR" "$x" && fail "full: the refused key was taken"
# Block names: ^K W on the name of a section's documents file ("1") and ^K J on
# an existing block ask first; N leaves both files as they were.
printf '\377\001\001\000KEEP THIS\000\032' >"$DOCS/1.XYD"
printf '\377\001\001\000a block\000\032' >"$DOCS/PART.XYD"
cp "$DOCS/1.XYD" "$S/one.XYD"; cp "$DOCS/PART.XYD" "$S/part.XYD"
run names '"gray" Enter' \
  'F1 Alt-A Enter "some text" Home Ctrl-K B End Ctrl-K K Ctrl-K W "1" Enter dump N Ctrl-K J "PART" Enter dump N F3 Esc F3' "F3"
screen "$S/names.dump" 1 | drained grep -qF "Overwrite 1.XYD <Y/N>? N" || fail "names: W did not ask"
screen "$S/names.dump" 1 | drained grep -qF "Is a Documents File" || fail "names: W did not name the documents file"
screen "$S/names.dump" 2 | drained grep -qF "Delete PART.XYD <Y/N>? N" || fail "names: J did not ask"
cmp -s "$DOCS/1.XYD" "$S/one.XYD" || fail "names: the documents file changed"
cmp -s "$DOCS/PART.XYD" "$S/part.XYD" || fail "names: the block file changed"
echo "documents: ok"
