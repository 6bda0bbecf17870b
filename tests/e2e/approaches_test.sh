#!/usr/bin/env bash
# The cost approach, rent schedule and income approach pages under zunder on
# a fresh copy of the shipped office: the appraiser types the inputs, and the
# saved report holds every amount computed from them, carried on into the
# sales grid, the income approach and the reconciliation.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry
D=$S/office/DATA

# Lines "value number|text|what" on standard input: each value of the saved
# report (from 0 after the header, in screen table order) holds that text.
check_values() {
  local values n want what
  mapfile -t values < <(tail -c +130 "$D/SMITH.XYZ" | tr '\0' '\n')
  while IFS='|' read -r n want what; do
    [ "${values[$n]-}" = "$want" ] || fail "$what: value $n is \"${values[$n]-}\", not \"$want\""
  done
}

# Two cost lines, an extra, a porch, depreciation in percent, the site
# improvements and the site value. AH-1 item n is value 440 + n; AV-1-3 is 1028.
# Enter skips the amounts and the empty lines, so Tab reaches an amount whose
# text stays empty; "2" marks percent in Enter:, and Tab keeps the cursor on the
# page on the site value (it stands alone on its row).
run cost '"smith" Enter' \
  'F1 H "1500" Enter "85.50" Enter "800" Enter "20.25" Enter Enter*2 Tab "5000" Enter Enter*3 Tab "3500" Enter
   "2" Enter "10" Enter "4" Enter "2" Enter "4000" Enter "30000" Tab dump F3 Y' "F3"
screen "$S/cost.dump" 1 | drained head -1 | drained grep -q '^AH-1-38 ' || fail "cost: the keys did not end on the site value"
check_values <<'TABLE'
443|      128250|line 1: 1500 x 85.50
446|       16200|line 2: 800 x 20.25
463|      152950|total cost new
472| 15295|physical 10%
473|  6118|functional 4%
474|  3059|external 2%
475|       24472|total depreciation
476|      128478|depreciated value
479|      162500|indicated value, to hundreds
1028|    162500|reconciliation: cost
TABLE
screen "$S/cost.dump" 1 | drained grep -q 'INDICATED VALUE BY COST APPROACH *162500' || fail "cost: the indicated value is not shown"

# One unit line of the rent schedule (2 units, 1 vacant, 500 actual and 550
# estimated unfurnished), then the multiplier on the income approach page.
# AO-1 item n is value 677 + n, AP-1-5 743, AU-1 item n 1021 + n, AV-1-2 1027.
run rent '"smith" Enter' \
  'F1 O "2" Enter Enter Enter "1" Enter "500" Enter Enter Enter "550" Enter F1 U Enter "100.5" Enter dump F3 Y' "F3"
check_values <<'TABLE'
684|     500|line 1 actual: (2 - 1) x 500
687|   1100|line 1 estimated: 2 x 550
718|  2|units total
719|  1|vacant total
720|      500|actual rents total
721|    1100|estimated rents total
728|     1100|total gross monthly estimated rent
743|     1100|sales grid: subject's gross monthly rent
1022|      1100|income approach: market rent
1024|     110550|income approach: 1100 x 100.50
1027|    110550|reconciliation: income
TABLE
screen "$S/rent.dump" 1 | drained grep -q '= \$ *110550' || fail "income: the value is not shown"
echo "approaches: as expected"
