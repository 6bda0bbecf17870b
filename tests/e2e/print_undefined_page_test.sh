#!/usr/bin/env bash
# A print package whose P command names a page without a layout, between two
# C commands: the print program warns, prints an empty page and goes on with
# the next command (a probe stands in for the form entry program).
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
printf 'V 071387\r\nT Undefined page\r\nT Page 9\r\nN 1 1 0 0 0\r\nC "before"\r\nP 9\r\nC "after"\r\n*\r\n' \
  >"$S/office/PAK/2-4-A.PAK"
# Run 1 the form entry program asks for printing; run 2 it ends the loader.
printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
# Item A with Enter, the warning taken with Enter, F3 and a yes to leave.
printf 'Enter dump Enter F3 y\n' >"$S/keys"
export RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/pos RPT_SCREENDUMP=$S/screen
timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
grep -qF "WARNING: mappage() page[9] not defined." "$S/screen" || fail "no warning: $(cat "$S/screen")"
printed=$(tr -d "\r\n\f" <"$S/office/OUTPUT/REPORT.PRN")
[ "$printed" = "beforeafter" ] || fail "printed: $printed"
echo "undefined page: done"
