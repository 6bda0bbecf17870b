#!/usr/bin/env bash
# The calculator over a real page of the form, under zunder on a fresh copy of
# the shipped office: Alt-= in a typed field, the running total shown in the
# window, F3 putting the total at the caret, and Esc leaving the field alone.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry
D=$S/office/DATA

# AA-1-1 (the file number): "F-" then the total of ((120+150)/2)x200 at the caret.
run total '"smith" Enter' '"F-" Alt-= "((120+150)/2)x200" Enter dump F3 "!" F3 Y' "F3"
screen "$S/total.dump" 1 | drained grep -qF "ZEL CALCULATOR" || fail "calculator: no window"
screen "$S/total.dump" 1 | drained grep -qE "TOTAL = +27000" || fail "calculator: the total is not shown"
expect 0 "F-27000!" "F3 at the caret"

# Esc after a total: the field keeps its text.
run esc '"smith" Enter' '"Q" Alt-= "2x3" Enter Esc F3 Y' "F3"
expect 0 "QF-27000!" "Esc leaves the field"
