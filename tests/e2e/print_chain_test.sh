#!/usr/bin/env bash
# A print package that chains to another program (O command): the print
# program hands over through the loader with its restart command (J stateline
# and the old return command) in slot 2; the chained program hands back; the
# print program resumes after the O command and finally returns to the form
# entry program (a probe stands in for it and for the chained program).
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
ln -s "$RPT_BUILD/probe" "$S/bin/lstget"
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
printf 'V 071387\r\nT Chain\r\nT Page 1\r\nN 1 1 0 0 0\r\nC "before"\r\nO LSTGET.EXE &FILE& x\r\nC "after"\r\n*\r\n' \
  >"$S/office/PAK/2-4-A.PAK"
# Run 1 the form entry program asks for printing; run 2 the chained program
# hands back; run 3 the form entry program ends the loader.
printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t=2\t-\n0\t\t-\n' >"$S/plan"
printf 'Enter\nF3 y\nF3\n' >"$S/keys"
export RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/pos RPT_SCREENDUMP=$S/screen
timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"

chained=$(sed -n 2p "$S/log")
case "$chained" in
  'LSTGET.EXE|SMITH|x|slot2=rptprint.exe SMITH.XYZ J'*' rptentry.exe SMITH.XYZ|'*) ;;
  *) fail "chained program: $chained" ;;
esac
back=$(sed -n 3p "$S/log")
[ "$back" = 'rptentry.exe|SMITH.XYZ|slot2=rptentry.exe SMITH.XYZ|cwd=C:\' ] || fail "back: $back (log: $(cat "$S/log"))"
printed=$(tr -d "\r\n\f" <"$S/office/OUTPUT/REPORT.PRN")
[ "$printed" = "beforeafter" ] || fail "printed: $printed"
echo "print chain: done"
