#!/usr/bin/env bash
# The cost approach page under zunder on a fresh copy of the shipped office:
# the appraiser types two cost lines, an extra, a porch, the depreciation
# percentages, the site improvements and the site value; the saved report
# holds every amount computed from them and the indicated value copied into
# the reconciliation.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry
D=$S/office/DATA

# AH-1 item n is value 440 + n; AV-1-3 is value 1028.
run cost '"smith" Enter' \
  'F1 H "1500" Enter "85.50" Enter Enter "800" Enter "20.25" Enter Enter*8 "5000" Enter*8 "3500" Enter
   Enter*3 "10" Enter "4" Enter "2" Enter Enter*5 "4000" Enter "30000" Enter dump F3 Y' "F3"
screen "$S/cost.dump" 1 | head -1 | grep -q '^AH-1-39 ' || fail "cost: the keys did not end on the indicated value"
# The report's values after the header, from 0 in screen table order.
mapfile -t values < <(tail -c +130 "$D/SMITH.XYZ" | tr '\0' '\n')
while IFS='|' read -r n want what; do
  [ "${values[$n]-}" = "$want" ] || fail "$what: value $n is \"${values[$n]-}\", not \"$want\""
done <<'TABLE'
443|      128250|line 1: 1500 x 85.50
446|       16200|line 2: 800 x 20.25
463|      152950|total cost new
472| 15295|physical 10%
473|  6118|functional 4%
474|  3059|external 2%
475|       24472|total depreciation
476|      128478|depreciated value
479|      162500|indicated value, to hundreds
1028|    162500|reconciliation
TABLE
screen "$S/cost.dump" 1 | grep -q 'INDICATED VALUE BY COST APPROACH *162500' || fail "cost: the indicated value is not shown"
echo "cost approach: as expected"
