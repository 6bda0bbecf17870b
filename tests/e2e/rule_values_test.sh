#!/usr/bin/env bash
# Values the rules write, under zunder on a fresh copy of the shipped office:
# K amounts keep the value they stand for, totals follow the lines they come
# from, the fields keep the whole of a value an appraiser types.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
make_bin selector=selector rptentry=rptentry rptprint=rptprint

# Items per screen, in screen order: value n of a report file is found by them.
items=(24 8 47 63 2 53 1 1 38 13 1 41 60 45 41 1 1 1 39 3
       30 115 48 1 1 60 1 45 81 154 2 1 4 7 8 9 53 1 1 30
       115 48 1 1 45 81 154 1 1 1 1 1 123 35 17 43 43 43 25 20)
# The value number of a field named as on its page (AQ-2-16); the page's
# screen is the one its golden picture names.
value_of() {
  local page=${1%-*} item=${1##*-} s n=0 i
  s=$(head -1 "$RPT_SOURCE/tests/golden/form/$page.txt" | sed -n 's/.*(screen \([0-9]*\)).*/\1/p')
  for ((i = 0; i < s - 1; i++)); do n=$((n + items[i])); done
  echo $((n + item - 1))
}
# field REPORT NAME: the stored text of field NAME, blanks around it dropped.
field() { value "$S/office/DATA/$1.XYZ" "$(value_of "$2")" | sed 's/^ *//; s/ *$//'; }
# is REPORT NAME TEXT WHAT
is() { [ "$(field "$1" "$2")" = "$3" ] || fail "$4: $2 is \"$(field "$1" "$2")\", not \"$3\""; }
# Row N of screen K of a dump (row 0 holds the field identifier).
row() { screen "$1" "$2" | sed -n "$(($3 + 1))p"; }

# K amounts: an adjustment of -1.5K counts -1500, a cost extra of 12.5K counts
# 12500, a rent of 1.5K stays 1.5K.
fresh_office
run k1 '"x1" Enter F1 "Q" Enter*4 "100000" Enter PgDn N Enter*7 "-1.5K" Enter dump F3 Y' "F3"
is X1 AQ-2-16 "-1.5K" "K adjustment"
row "$S/k1.dump" 1 18 | drained grep -qF "│Net   -1500 Gr   2% │" || fail "K adjustment: net not -1500: $(row "$S/k1.dump" 1 18)"
row "$S/k1.dump" 1 19 | drained grep -qF "│Adj   98500 Nt  -2% │" || fail "K adjustment: adjusted price not 98500: $(row "$S/k1.dump" 1 19)"
is X1 AQ-2-73 98500 "K adjustment: adjusted price"
run k2 '"x1" Enter F1 H "1000" Enter "90" Enter Down*4 "Deck" Enter "12.5K" Enter dump F1 U "1.5K" Enter "100" Enter dump F3 Y' "F3"
is X1 AH-1-16 "12.5K" "K cost extra"
row "$S/k2.dump" 1 13 | drained grep -qF "Total Estimated Cost New                                 102500" ||
  fail "K cost extra: total cost new not 102500: $(row "$S/k2.dump" 1 13)"
is X1 AH-1-23 102500 "K cost extra: total cost new"
is X1 AU-1-1 "1.5K" "K rent"
is X1 AU-1-3 150000 "K rent: value by income approach"

# The basement percent: the basement line first, then the first floor; one
# more first-floor line makes it 62.1.
run bs1 '"bs1" Enter F1 "F" PgDn N "30" Enter "30" Enter "B" Enter "30" Enter "40" Enter "F" Enter Enter F3 Y' "F3"
is BS1 AF-1-25 "75.0" "basement percent"
is BS1 AP-3-21 "75.0%" "basement percent in the grid"
run bs2 '"bs1" Enter F1 "F" PgDn N Enter*6 "25" Enter "10" Enter "F" Enter Enter F1 "F" dump F3 Y' "F3"
is BS1 AF-1-25 "62.1" "basement percent after a first-floor line"
is BS1 AP-3-21 "62.1%" "basement percent in the grid after a first-floor line"

# The rent schedule: 6% of an estimated 1500 a month is 1080 a year; the
# percent emptied empties the amount.
run vac '"ao" Enter F1 "O" "1" Enter*7 "1500" Enter*8 "6" Enter dump Shift-Tab Del*4 Enter dump F3 Y' "F3"
row "$S/vac.dump" 1 14 | drained grep -qF "Estimated:    6%   \$       1080" || fail "vacancy: not 1080: $(row "$S/vac.dump" 1 14)"
row "$S/vac.dump" 2 14 | drained grep -qF "Estimated: ____%   \$ __________" || fail "vacancy: amount stays: $(row "$S/vac.dump" 2 14)"
is AO AO-1-49 "" "vacancy percent"
is AO AO-1-50 "" "vacancy amount"

# The subject's sales price shows under both menus' sales grids.
run bf '"bf" Enter Enter*10 "250000" Enter F1 "Q" PgDn N dump F1 PgDn "F" PgDn N dump F3 Y' "F3"
row "$S/bf.dump" 1 19 | drained grep -qF "│       250000 │" || fail "sales price: not under menu A's grid: $(row "$S/bf.dump" 1 19)"
row "$S/bf.dump" 2 19 | drained grep -qF "│       250000 │" || fail "sales price: not under menu B's grid: $(row "$S/bf.dump" 2 19)"
for f in AP-2-69 AP-3-142 BF-2-69 BF-3-142; do is BF $f 250000 "sales price"; done

# A site area that no longer fits its dimensions: five sides, then four with
# the method menu cancelled, each after 60 X 120 gave 7200.
for sides in '"10 X 20 X 30 X 40 X 50" Enter dump' '"10 X 20 X 30 X 40" Enter Esc dump'; do
  fresh_office
  run site '"x2" Enter F1 "E" "60 X 120" Enter F1 "E" Del*8 '"$sides"' Esc dump F3 Y' "F3"
  screen "$S/site.dump" 1 | drained grep -qF "Cannot calculate area from given dimensions." || fail "site $sides: no message"
  screen "$S/site.dump" 2 | drained grep -qF "Cannot calculate" && fail "site $sides: the message stays"
  screen "$S/site.dump" 2 | drained grep -qF "7200" && fail "site $sides: the old area is shown"
  is X2 AE-1-2 "" "site $sides: area"
  is X2 AP-2-3 "" "site $sides: grid cell"
done

# The Options page: the acres answer with no site dimensions shows no error
# box; an answer typed into the carry-site box goes on to the income rounding.
fresh_office
run opt '"acr" Enter F1 PgDn "O" "y" dump Enter*6 "n" dump F3 Y' "F3"
screen "$S/opt.dump" 1 | drained grep -qF "Cannot calculate" && fail "options: an error box for no dimensions"
row "$S/opt.dump" 1 0 | drained grep -q '^BO-1-2 ' || fail "options: the acres answer did not go on: $(row "$S/opt.dump" 1 0)"
row "$S/opt.dump" 2 0 | drained grep -q '^BO-1-8 ' || fail "options: not on the income rounding: $(row "$S/opt.dump" 2 0)"
is ACR BO-1-1 "y" "options: acres"
is ACR BO-1-9 "n" "options: carry site dimensions"
is ACR AE-1-2 "" "options: site area"

# Alt-= in a choice box: refused, the page as it was.
fresh_office
run calc '"smith" Enter Enter*13 "AB" Enter dump Alt-= dump F3 Y' "F3"
row "$S/calc.dump" 1 0 | drained grep -q '^AA-1-15 ' || fail "calculator: not on the choice box: $(row "$S/calc.dump" 1 0)"
[ "$(screen "$S/calc.dump" 1)" = "$(screen "$S/calc.dump" 2)" ] || fail "calculator: the page changed"
is SMITH AA-1-15 "" "calculator: the choice box"
is SMITH AA-1-14 "AB" "calculator: the field before"

# With carry_forward = 2, the carry-site option redraws the grid's site cell
# on whichever of the grid's sections is shown.
for section in Q R S; do
  fresh_office
  sed -i 's/^carry_forward = .*/carry_forward = 2/' "$S/office/zunder.cfg"
  run cell '"smith" Enter F1 E "100x200" Enter Esc N F1 '"$section"' PgDn N Alt-O S Enter "y" Enter Esc dump F3 Y' "F3"
  row "$S/cell.dump" 1 0 | drained grep -q "^A$section-2-" || fail "site cell $section: not on A$section-2: $(row "$S/cell.dump" 1 0)"
  row "$S/cell.dump" 1 11 | drained grep -qF "│ 100x200_____ │" || fail "site cell $section: not redrawn: $(row "$S/cell.dump" 1 11)"
  is SMITH AP-2-3 "100x200" "site cell $section"
done

# Values the fields once cut: a zoning classification, a date of sale with
# its four-digit year, a rate of three decimals, lease dates; saved, shown and
# printed whole.
fresh_office
run wide '"wide" Enter Enter*10 "250000" Enter "08/15/2024" Enter dump PgDn N Enter*3 "6.875" Enter dump' \
  'F1 E "60 X 120" Enter Enter Enter "R-2 two-family" Enter dump' \
  'F1 O "2" Enter "01/14/2024" Enter "01/13/2025" Enter dump F1 Alt-P' 'Enter F3 y' 'F3 y' 'F3'
is WIDE AA-1-12 "08/15/2024" "date of sale"
is WIDE AP-2-1 "08/15/2024" "date of sale in the grid"
is WIDE AA-2-4 "6.875" "interest rate"
is WIDE AE-1-5 "R-2 two-family" "zoning"
is WIDE AO-1-2 "01/14/2024" "lease begins"
is WIDE AO-1-3 "01/13/2025" "lease ends"
row "$S/wide.dump" 1 8 | drained grep -qF "Date of sale: 08/15/2024" || fail "date of sale: not shown whole: $(row "$S/wide.dump" 1 8)"
row "$S/wide.dump" 2 8 | drained grep -qF "Interest rate %  6.875" || fail "interest rate: not shown whole: $(row "$S/wide.dump" 2 8)"
row "$S/wide.dump" 3 4 | drained grep -qF "Zoning classification: R-2 two-family" || fail "zoning: not shown whole: $(row "$S/wide.dump" 3 4)"
row "$S/wide.dump" 4 5 | drained grep -qF "│01/14/2024 01/13/2025│" || fail "lease dates: not shown whole: $(row "$S/wide.dump" 4 5)"
page1=$(tr -d '\r' <"$S/office/OUTPUT/REPORT.PRN" | awk 'BEGIN { RS = "\f" } NR == 1')
echo "$page1" | sed -n 5p | drained grep -qE " 08/15/2024( |$)" || fail "date of sale: not printed whole: $(echo "$page1" | sed -n 5p)"
echo "$page1" | sed -n 12p | drained grep -qF "6.875" || fail "interest rate: not printed whole: $(echo "$page1" | sed -n 12p)"
echo "$page1" | sed -n 63p | drained grep -qF "R-2 two-family" || fail "zoning: not printed whole: $(echo "$page1" | sed -n 63p)"

# A report saved before the widths changed opens with every value it held.
fresh_office
cp "$RPT_SOURCE/tests/fixtures/earlier_widths/OLDW.XYZ" "$S/office/DATA/"
run old '"oldw" Enter dump F1 O dump F3 Y' "F3"
is OLDW AA-1-11 250000 "earlier report: sale price"
is OLDW AA-1-12 "08/15/202" "earlier report: date of sale"
is OLDW AE-1-5 "R-2 two-fa" "earlier report: zoning"
is OLDW AO-1-7 500 "earlier report: actual rent of line 1"
is OLDW AO-1-10 1100 "earlier report: estimated rent of line 1"
is OLDW AO-1-44 1100 "earlier report: estimated rents total"
row "$S/old.dump" 2 5 | drained grep -qF "│    500 _______      500│    550 _______    1100│" ||
  fail "earlier report: line 1 not shown right-aligned: $(row "$S/old.dump" 2 5)"
echo "rule values: as expected"
