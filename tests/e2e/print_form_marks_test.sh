#!/usr/bin/env bash
# The duplex report printed through zunder on the shipped office whose
# printers take '*' for their check character: every checked box and every
# adjustment mark prints '*', each page ends with one form feed and the job
# with none, page 4 carries the certification and the appraiser's signing
# lines, and the rent schedule on page 3 stands one unit a row.
set -uo pipefail
# S, fail, fresh_office, make_bin, run and screen.
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
sed -i 's/^N 88 0 0 0$/N 42 0 0 0/' "$S/office/PAK/trov.pcd"
[ "$(grep -c '^N 42 0 0 0$' "$S/office/PAK/trov.pcd")" = 2 ] || fail "the printers' check character was not set"
OUT=$S/office/OUTPUT/REPORT.PRN
"$RPT_BUILD/duplex_report" "$S/office/DATA/SMITH.XYZ" "$S/office/TEMP" || fail "cannot write the duplex report"

# Alt-P from the main menu, item A once, then back and out.
run print '"smith" Enter' "F1 Alt-P" "1 F3 Enter" "F3" "F3"
grep -q "ended with exit code" "$S/print.log" && fail "print: $(cat "$S/print.log")"
[ -s "$OUT" ] || fail "nothing printed"

# The golden print with its check marks made '*', between the printer's start
# and end of the job. Every X of it is a mark but the flood zone X, a text
# (page 1 row 66, column 3), which stays as it is.
golden=$RPT_SOURCE/tests/golden/print/duplex.prn
{ printf '\r'; tr 'X' '*' <"$golden" | sed '66s/^  \*/  X/'; printf '\r'; } >"$S/want.prn"
cmp "$OUT" "$S/want.prn" || fail "the print differs from the golden print with '*' marks"
[ "$(tr -cd 'X' <"$OUT" | wc -c)" = 1 ] || fail "an X mark printed"
[ "$(tr -cd '*' <"$OUT" | wc -c)" = $(($(tr -cd 'X' <"$golden" | wc -c) - 1)) ] || fail "marks missing"
[ "$(tr -cd '\f' <"$OUT" | wc -c)" = 6 ] || fail "not one form feed a page: $(tr -cd '\f' <"$OUT" | wc -c)"

# Row ROW of page PAGE of the print.
row() { tr -d '\r' <"$OUT" | awk -v p="$1" -v r="$2" 'BEGIN { RS = "\f" } NR == p' | sed -n "$2p"; }
page4=$(row 4 74)$(row 4 75)
for v in "Form 439/1004B" "6/93" "04/15/24" "CR-004417" " OR"; do
  case "$page4" in *"$v"*) ;; *) fail "page 4: \"$v\" missing: $page4" ;; esac
done
# The two units of the rent schedule, each on its own row.
case "$(row 3 66)" in *07/01/23*06/30/24*1,100*1,150*) ;; *) fail "page 3 row 66: $(row 3 66)" ;; esac
case "$(row 3 67)" in *09/01/23*08/31/24*1,050*1,150*) ;; *) fail "page 3 row 67: $(row 3 67)" ;; esac
echo ok
