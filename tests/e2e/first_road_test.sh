#!/usr/bin/env bash
# The road of one print request as a new user takes it: create a report in the
# file selector, key in part of the subject page, go to the main menu, print
# the complete report with Alt-P and item A, come back to the same page, leave
# with F3, reopen the report and find every value. The report file, the
# addenda file and the printed output are compared with golden files
# (RPT_UPDATE_GOLDEN=1 writes them instead; check them by hand).
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
golden=$RPT_SOURCE/tests/golden/road
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
# The office's DEFAULTS addenda give every new report's sections their text.
cp "$RPT_SOURCE/tests/fixtures/road/DEFAULTS.XYA" "$S/office/ADDENDA/"

run road '"SMITH" Enter' \
  '"F-1001" Enter "12 Elm Street" Enter "Springfield" Enter "Sangamon" Enter' \
  'F1 Alt-P' \
  'Enter F3 y' \
  'dump F3 y' \
  'F3'
run reopen '"SMITH" Enter' 'dump F3 y' 'F3'

data=$S/office/DATA
[ -f "$data/SMITH.XYZ" ] || fail "no report file: $(ls "$data")"
out=$S/office/OUTPUT/REPORT.PRN
[ -f "$out" ] || fail "nothing printed: $(ls "$S/office/OUTPUT")"
for text in F-1001 "12 Elm Street" Springfield Sangamon; do
  grep -q "$text" "$out" || fail "printed output lacks $text"
done
# Back from printing on the page it was left from, and the values there.
# (the first screen of the dump is the form entry program's last one when it
# handed over to the print program from the main menu)
[ "$(screen "$S/road.dump" 1 | drained head -1 | grep -c 'SMALL RESIDENTIAL')" -eq 1 ] || fail "hand-over screen: $(screen "$S/road.dump" 1 | drained head -3)"
back=$(awk '/^=== screen$/ { k++; getline; if (k > 1 && /^AA-1-/) n++ } END { print n + 0 }' "$S/road.dump")
[ "$back" -gt 0 ] || fail "not back on AA-1 after printing: $(grep -A1 '^=== screen' "$S/road.dump" | drained head -20)"
again=$(screen "$S/reopen.dump" 1)
for text in F-1001 "12 Elm Street" Springfield Sangamon; do
  echo "$again" | drained grep -q "$text" || fail "reopened report lacks $text: $again"
done
# Nothing left behind: work files of either program.
if find "$S/office" -name '*$$' -o -name '*.XYS' | drained grep -q .; then fail "work files left behind"; fi

compare() {
  if [ "${RPT_UPDATE_GOLDEN:-}" = 1 ]; then mkdir -p "$golden"; cp "$1" "$golden/$2"; return; fi
  difference "$golden/$2" "$1" >"$S/difference" || fail "$2 differs from its golden file: $(cat "$S/difference")"
}
compare "$data/SMITH.XYZ" SMITH.XYZ
[ -f "$S/office/ADDENDA/SMITH.XYA" ] || fail "no addenda file"
compare "$S/office/ADDENDA/SMITH.XYA" SMITH.XYA
compare "$out" REPORT.PRN
echo "first road: done"
