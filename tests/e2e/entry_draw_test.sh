#!/usr/bin/env bash
# The draw menu under zunder on a fresh copy of the shipped office: with no
# drawing program installed, Plume Draw shows its missing-program box after
# the report is saved and the user stays in the main menu; the sketch program
# (a probe standing in for it) gets its command line and input file, and on
# the return with KITE the exchange file's areas become Dimension List lines.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"

fresh_office
make_bin selector=selector rptentry=rptentry kite=probe
D=$S/office/DATA

# Drawing program missing: DRAW MENU, Enter on Plume Draw, the box, a key back
# to the main menu; Esc Y then leaves without saving, so the report on disk
# is the one the draw menu saved.
run draw '"smith" Enter' "F1 Alt-D dump Enter dump x dump Esc Y" "F3"
screen "$S/draw.dump" 1 | drained grep -qF "DRAW MENU" || fail "draw: no DRAW MENU"
screen "$S/draw.dump" 1 | drained grep -qF "Plume Draw" || fail "draw: no Plume Draw item"
screen "$S/draw.dump" 2 | drained grep -qF "Error...Cannot find Draw program" || fail "draw: no missing-program box"
screen "$S/draw.dump" 3 | drained grep -qF "Error..." && fail "draw: the box stays after the key"
screen "$S/draw.dump" 3 | drained grep -qF "Menu A" || fail "draw: not back in the main menu"
[ -s "$D/SMITH.XYZ" ] || fail "draw: the report was not saved before the hand-over"
grep -q "Loading Draw Program" "$S/draw.dump" && fail "draw: handed over to a missing program"
has "$S/draw.dump" "Loading File Selector..." draw

# The sketch program: KITE.EXE in \KITE\ of the office; the probe hands back
# to the form entry program's restart command in the office's root.
mkdir -p "$S/office/KITE"; : >"$S/office/KITE/KITE.EXE"
printf 'h\r\n1200\r\n0\r\n0\r\nh\r\n0\r\nh\r\n400\r\n' >"$S/office/XCHANGE.KTI"
printf '0\trptentry.exe SMITH.XYZ KITE\t-\t\\\n' >"$S/plan"
export PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan
run kite '"smith" Enter' "F1 Alt-D 2 Enter" "dump y F1 F3" "F3"
[ -f "$S/probe.log" ] || fail "kite: the sketch program did not run: $(cat "$S/kite.log")"
has "$S/probe.log" "KITE.EXE|SMITH._XY|-x|C:\\|NUL|SMITH|slot2=rptentry.exe SMITH.XYZ KITE|cwd=C:\\KITE\\" kite
# A new report's input file: nine empty lines, each ended by CR LF.
[ "$(od -An -tx1 "$S/office/KITE/SMITH.KTI" | tr -d ' \n')" = "$(printf '0d0a%.0s' $(seq 9))" ] ||
  fail "kite: input file is not nine CR LF lines: $(od -c "$S/office/KITE/SMITH.KTI" | drained head -3)"
# Screen 1 is the first run's last screen.
screen "$S/kite.dump" 1 | drained grep -qF "Loading KITE II Program..." || fail "kite: no loading line"
screen "$S/kite.dump" 2 | drained grep -qF "Import KITE II Dimensions? <N>" || fail "kite: no import question"
[ -e "$S/office/XCHANGE.KTI" ] && fail "kite: the exchange file was not deleted"
# The imported lines were saved with the report: 1200 F and 400 G.
tr '\0' '\n' <"$D/SMITH.XYZ" >"$S/values"
grep -qx "1200.00" "$S/values" || fail "kite: 1200 not in the report"
grep -qx " 400.00" "$S/values" || fail "kite: 400 not in the report"
grep -qx "G" "$S/values" && grep -qx "F" "$S/values" || fail "kite: codes F and G not in the report"
# A sketch program that leaves its own directory current, as the real one
# does: back in the form entry program, the exchange file is found in the
# office's directory, the menus show the release version from the form map
# and Alt-H shows the help pages.
fresh_office
cp "$RPT_BUILD/office/FORM.HLP" "$S/office/"
mkdir -p "$S/office/KITE"; : >"$S/office/KITE/KITE.EXE"
printf 'h\r\n1200\r\n0\r\n0\r\nh\r\n0\r\nh\r\n400\r\n' >"$S/office/XCHANGE.KTI"
printf '0\trptentry.exe SMITH.XYZ KITE\t-\t-\n' >"$S/plan"
rm -f "$S/probe.log"
run stay '"smith" Enter' "F1 Alt-D 2 Enter" "dump y F1 dump Alt-H dump Esc F3" "F3"
has "$S/probe.log" "cwd=C:\\KITE\\" stay
screen "$S/stay.dump" 2 | drained grep -qF "Import KITE II Dimensions? <N>" || fail "stay: the exchange file was not found"
[ -e "$S/office/XCHANGE.KTI" ] && fail "stay: the exchange file was not taken"
version=$(grep -aE '^[0-9]+\.[0-9]+\.[0-9]+' "$RPT_SOURCE/office/XYZ_MAP.FMI" | drained head -1 | tr -d '\r')
screen "$S/stay.dump" 3 | drained grep -qF "$version┘" || fail "stay: no release version $version in the menu: $(screen "$S/stay.dump" 3 | sed -n 21p)"
screen "$S/stay.dump" 4 | drained grep -qF "MAIN MENU" || fail "stay: Alt-H showed no help page"
# Alt-O on the site page (with dimensions, so the site area recalculates without
# its "Cannot calculate" box): the site-acres dialog stores y, and opens with it next time.
unset PROBE_PLAN
run acres '"smith" Enter' "F1 E \"100x50\" Enter Alt-O dump y Enter Alt-O dump Esc F1 F3" "F3"
screen "$S/acres.dump" 1 | drained grep -qF "Calculate Site Area as ACRES (y/n):" || fail "acres: no dialog on AE-1"
screen "$S/acres.dump" 2 | drained grep -qE "Calculate Site Area as ACRES \(y/n\): +y" || fail "acres: the answer was not kept"
echo "draw menu: missing drawing program, sketch hand-over and import; site acres option"
