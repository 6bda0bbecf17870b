#!/usr/bin/env bash
# The form's calculations in the running form entry program, under zunder on a
# fresh copy of the shipped office: the invoice's total, tax and due follow
# the amounts typed, and Enter on an empty detail line goes on to the total;
# the site's three sides ask the triangle question and give the area; a
# dimension line gives the floor and living area totals.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry

run invoice '"smith" Enter' \
  'F1 PgDn "K" Enter*6 "Appraisal" Enter "100" Enter "Review" Enter "250" Enter Enter dump Enter "7.5" Enter Enter "100" Enter dump F3 Y' "F3"
screen "$S/invoice.dump" 1 | drained head -1 | drained grep -q '^BK-1-17 ' || fail "invoice: Enter on an empty line did not go on to the total"
screen "$S/invoice.dump" 1 | sed -n 13p | drained grep -q '350\.00' || fail "invoice: total not 350.00"
screen "$S/invoice.dump" 2 | sed -n 14p | drained grep -q '26\.25' || fail "invoice: tax not 26.25"
screen "$S/invoice.dump" 2 | sed -n 16p | drained grep -q '276\.25' || fail "invoice: due not 276.25"

# The site: three sides ask the triangle question; Y writes the area.
run site '"smith" Enter' 'F1 PgUp "E" "30 X 40 X 50" Enter dump "y" dump F3 Y' "F3"
screen "$S/site.dump" 1 | drained grep -qF "Calculate 3-Dimension Site Area as Triangular (y/n):" || fail "site: no triangle question"
screen "$S/site.dump" 2 | drained grep -qF "Site area: 600 Sq.Ft. +/-" || fail "site: area not 600 Sq.Ft. +/-"
screen "$S/site.dump" 2 | drained grep -qF "Triangular" && fail "site: the question stays on the screen"

# The dimension list: a line of 30 by 40 counted twice as first floor gives
# 2400 square feet of first floor and of gross living area.
run dims '"smith" Enter' 'F1 PgUp "F" PgDn N "30" Enter "40" Enter "F2" Enter dump F3 Y' "F3"
screen "$S/dims.dump" 1 | drained head -1 | drained grep -q '^AF-2-4 ' || fail "dims: not on the second line"
screen "$S/dims.dump" 1 | sed -n 4p | drained grep -q '30\.00   40\.00 F2' || fail "dims: the line is not as typed"
[ "$(screen "$S/dims.dump" 1 | sed -n 22p | grep -o ' 2400' | wc -l)" = 2 ] || fail "dims: first floor and GLA totals not 2400"
echo "calculations: as expected"
