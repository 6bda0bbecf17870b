#!/usr/bin/env bash
# The drawing import under zunder on a fresh copy of the shipped office: the
# draw menu hands over to the drawing program (a probe standing in for it),
# which hands back with DRAW; the form entry program asks, reads the report's
# drawing and saves its dimension lines with the report.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"

fresh_office
make_bin selector=selector rptentry=rptentry inkr=probe
D=$S/office/DATA
: >"$S/office/INKR/INKR.EXE"
# A drawing of three records: two dimension objects (30 x 40 on F and half on
# O; 32.22 x 40, a triangle) and one other object between them.
cp "$RPT_SOURCE/tests/fuzz/corpus/drawing_file/three_records" "$S/office/PIM/SMITH.XYP"
printf '0\trptentry.exe SMITH.XYZ DRAW\t-\t\\\n' >"$S/plan"
export PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan
run draw '"smith" Enter' "F1 Alt-D Enter" "dump d F1 F3" "F3"
[ -f "$S/probe.log" ] || fail "draw: the drawing program did not run: $(cat "$S/draw.log")"
has "$S/probe.log" "slot2=rptentry.exe SMITH.XYZ DRAW" draw
screen "$S/draw.dump" 2 | drained grep -qF "PLUME DRAW" || fail "draw: no import question"
screen "$S/draw.dump" 2 | drained grep -qF "Import: D=Dimensions Only    P=Print Controls+Dimensions    <N>" ||
  fail "draw: the question's choices are not shown"
tr '\0' '\n' <"$D/SMITH.XYZ" >"$S/values"
for v in "  30.00" "  40.00" "FO0.50" "  32.22" "F/TO/T0.50"; do
  grep -qx -- "$v" "$S/values" || fail "draw: \"$v\" not in the report"
done

echo "drawing import: the DRAW return reads the drawing into the dimension lines"
