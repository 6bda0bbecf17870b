#!/usr/bin/env bash
# The form entry program (a probe stands in for it) hands a report over to the
# real print program through the loader; the print program loads the report,
# writes its print-data file for the menus, and on leaving hands the return
# command back, so the loader starts the form entry program again on the same
# report. Then a print queue of three reports, one of them missing.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"

# A blank report: the header (signature, version 5) and the body mark.
report() { { printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/$1"; }
report SMITH.XYZ
report ONE.XYZ
report THREE.XYZ
# Only item A's PAK of the test is offered (no shipped PAKs of other items).
rm -f "$S/office/PAK/"*.PAK
# The printer configuration and item A's PAK must be there for the print
# program to start: one printer printing to a file.
{
  printf 'V 120188\r\nN 1 0 0 1\r\n'
  for i in 1 2 3 4; do printf 'N 0 0 0 0\r\n'; done
  printf '*\r\nT F\r\nT 1\r\nT N\r\nT N\r\nT N\r\n*\r\n'
  printf 'T Print to file\r\nT PRINT.OUT\r\n'
  for i in 1 2 3 4 5 6 7 8 9 10 11; do printf 'C 13 10\r\n'; done
  printf 'N 88 0 0 0\r\n*\r\n*\r\nT File\r\n*\r\nT x\r\n*\r\nT Sheet\r\n*\r\nT Plain paper\r\n*\r\n'
} >"$S/office/PAK/trov.pcd"
printf 'V 120188\r\nT Complete report\r\nT Page 1\r\nN 1 1 0 0 0\r\nC 12\r\n*\r\n' >"$S/office/PAK/2-4-A.PAK"
# The menu is left with Esc and a yes to the stop question; each queued report
# prints item A once by itself and leaves the menu through its two F3 keys.
printf 'dump Esc Enter\n' >"$S/keys"
export RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen

# Run 1: the form entry program asks for the print program (Alt-P) and leaves
# its restart command in slot 2. Run 3: it ends the loader.
printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\tC:\\BIN\\rptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
"$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
first=$(sed -n 1p "$S/log")
second=$(sed -n 2p "$S/log")
[ "$first" = 'rptentry.exe|SMITH.XYZ|slot2=|cwd=C:\' ] || fail "first run: $first"
# Back on the same report, with the restart command still in slot 2.
[ "$second" = 'rptentry.exe|SMITH.XYZ|slot2=C:\BIN\rptentry.exe SMITH.XYZ|cwd=C:\' ] || fail "second run: $second"
[ "$(wc -l <"$S/log")" -eq 2 ] || fail "log: $(cat "$S/log")"
grep -q "Loading Previous Program..." "$S/screen" || fail "screen: $(cat "$S/screen")"
# The work files are gone: print-data file and swap files.
[ ! -e "$S/office/DATA/SMITH.XYS" ] || fail "print-data file left behind"
if find "$S/office" -name '*.S$$' | drained grep -q .; then fail "swap file left behind"; fi

# A queue of three reports, the second missing: the others are visited, the
# missing one reported, and the three leave the queue.
rm -f "$S/log" "$S/screen"
printf 'ONE.XYZ\r\nTWO.XYZ\r\nTHREE.XYZ\r\n' >"$S/office/DATA/PRINT.XYQ"
printf '0\tC:\\BIN\\rptprint.exe PRINT.XYQ\tC:\\BIN\\rptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
"$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
[ "$(sed -n 2p "$S/log")" = 'rptentry.exe|SMITH.XYZ|slot2=C:\BIN\rptentry.exe SMITH.XYZ|cwd=C:\' ] \
  || fail "after the queue: $(cat "$S/log")"
grep -q "Queued reports not printed: TWO.XYZ" "$S/screen" || fail "screen: $(cat "$S/screen")"
[ ! -s "$S/office/DATA/PRINT.XYQ" ] || fail "queue file: $(od -c "$S/office/DATA/PRINT.XYQ")"
# A queued report whose header asks for endless copies of nine (with debug and
# trace): the queue run ends, prints it once and says so.
endless='F~A9~0101NN1F01TN0000FFFF~1~130~F000100~TT~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4'
{ printf '2-4:\000\000\005'; head -c 26 /dev/zero; printf '%s' "$endless"; head -c $((75 - ${#endless})) /dev/zero
  head -c 20 /dev/zero; printf '\032'; } >"$S/office/DATA/ENDLESS.XYZ"
rm -f "$S/log" "$S/screen" "$S/office/PRINT.OUT"
printf 'ENDLESS.XYZ\r\n' >"$S/office/DATA/PRINT.XYQ"
timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "endless copies: $(cat "$S/out")"
out=$(find "$S/office" -name PRINT.OUT | drained head -1)
[ -n "$out" ] || fail "endless copies: nothing printed"
[ "$(tr -cd '\f' <"$out" | wc -c)" -eq 1 ] || fail "endless copies: $(tr -cd '\f' <"$out" | wc -c) copies printed"
grep -q "Endless copies are not printed from the queue; printed" "$S/screen" && grep -q "once: ENDLESS.XYZ" "$S/screen" \
  || fail "endless copies: no warning: $(cat "$S/screen")"
echo ok
