#!/usr/bin/env bash
# Item C of the print menu is the client's PAK when the office has one: the
# form code and the report's client number, or the form code alone while no
# client is chosen (2-4.PAK); else 2-4-X.PAK.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
printf 'V 071387\r\nT Report for the office'"'"'s usual client\r\nT Page 1\r\nN 1 1 0 0 0\r\nC "client"\r\n*\r\n' \
  >"$S/office/PAK/2-4.PAK"
printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
printf 'C dump 1 F3 y\n' >"$S/keys"
RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/pos RPT_SCREENDUMP=$S/screen \
  timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
grep -qF "C Report for the office's usual client" "$S/screen" || fail "item C: $(cat "$S/screen")"
[ "$(tr -d '\r\n\f' <"$S/office/OUTPUT/REPORT.PRN")" = "client" ] || fail "item C printed: $(cat "$S/office/OUTPUT/REPORT.PRN")"
echo "client PAK: item C"
