#!/usr/bin/env bash
# What the pages show, under zunder on a fresh copy of the shipped office: the
# land-to-value ratio as soon as the cost approach page is drawn; the room
# list's bath count carried whole into the listing grid and printed whole; the
# choice rows that a rule redraws (the cost approach's Enter: and Print:, the
# car storage after an empty number of cars) look as drawn, marks aside.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA


# The cost approach: 1000 Sq.Ft. at 90.00 and a site value of 30000 give the
# indicated value 120000. Enter goes past the empty lines and leaves the
# Enter: and Print: groups with no box marked, so both go back to their
# first box. AH-1-38 is value 478, AH-1-39 value 479.
run cost '"smith" Enter' 'F1 H dump "1000" Enter "90" Enter Enter*14 "30000" Tab dump F3 Y' "F3"
row "$S/cost.dump" 2 0 | drained grep -q '^AH-1-38 ' || fail "cost: the keys did not end on the site value"
expect 478 "       30000" "cost: site value"
expect 479 "      120000" "cost: indicated value"
# The Enter: and Print: row as drawn, and after the groups were reset.
drawn=$(row "$S/cost.dump" 1 14 | sed 's/X/_/g')
reset=$(row "$S/cost.dump" 2 14 | sed 's/X/_/g')
[ "$drawn" = "$reset" ] || fail "cost: the reset groups are redrawn as \"$reset\", not as drawn: \"$drawn\""
row "$S/cost.dump" 2 14 | drained grep -qF "Enter: X \$ _ %    Print: X \$ _ % _ Both" || fail "cost: groups not reset to their first box"

# Drawing the page shows the ratio at once, on the frame's bottom row.
run show '"smith" Enter' 'F1 H dump F3 Y' "F3"
row "$S/show.dump" 1 0 | drained grep -q '^AH-1-1 ' || fail "show: not on the cost approach page"
row "$S/show.dump" 1 23 | drained grep -qF " Land to Value Ratio: 25.00% " || fail "show: no ratio on drawing: $(row "$S/show.dump" 1 23)"

# Car storage: Enter on an empty "No. cars:" empties the Garage and Attached
# groups and redraws them; the labels between their boxes stay.
run cars '"smith" Enter' 'F1 F PgDn N PgDn N PgDn N dump Enter*35 dump Enter dump F3 Y' "F3"
row "$S/cars.dump" 2 0 | drained grep -q '^AF-4-37 ' || fail "cars: the keys did not reach No. cars:"
row "$S/cars.dump" 3 0 | drained grep -q '^AF-4-42 ' || fail "cars: no jump to Adequacy"
[ "$(row "$S/cars.dump" 3 19)" = "$(row "$S/cars.dump" 1 19)" ] ||
  fail "cars: the row is redrawn as \"$(row "$S/cars.dump" 3 19)\", not \"$(row "$S/cars.dump" 1 19)\""

# The room list: one unit with the bath count typed on unit line 1 (AF-3-10)
# gives the total AF-3-59, carried into the listing grid's subject column as
# AC-1-9 (value 152), shown there, and printed on page 1 with the listings.
# Each count starts from a new report.
for baths in 1.75 3.25+ 3.5+; do
  fresh_office
  run baths '"smith" Enter' \
    "F1 F PgDn N PgDn N dump \"1\" Enter*9 \"$baths\" Enter dump F1 C dump F1 Alt-P" 'Enter F3 y' 'F3 y' 'F3'
  row "$S/baths.dump" 1 0 | drained grep -q '^AF-3-1 ' || fail "baths $baths: not on the room list"
  expect 152 "$baths" "baths $baths: AC-1-9"
  re=$(printf '%s' "$baths" | sed 's/[.+]/\\&/g')
  row "$S/baths.dump" 3 17 | drained grep -qE " $re[_ │]" || fail "baths $baths: not shown whole on AC-1: $(row "$S/baths.dump" 3 17)"
  # Page 1, row 44: the listings' unit breakdown.
  printed=$(tr -d '\r' <"$S/office/OUTPUT/REPORT.PRN" | awk 'BEGIN { RS = "\f" } NR == 1' | sed -n 44p)
  echo "$printed" | drained grep -qE " $re( |$)" || fail "baths $baths: not printed whole: \"$printed\""
done
echo "shown values: as expected"
