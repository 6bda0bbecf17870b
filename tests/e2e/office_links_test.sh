#!/usr/bin/env bash
# Someone who can write into the office plants links under the names of files
# the print program writes: its print-data file and the print queue. The real
# print program follows neither: the files they point to stay as they were,
# and the user is told.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
report() { { printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/$1"; }
report SMITH.XYZ
printf 'the victim'"'"'s shell start-up\n' >"$S/victim"
cp "$S/victim" "$S/victim.before"
export RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen
# The form entry program (the probe) asks for the print program on ARG, whose
# menu is left with Esc and a yes.
print_run() {
  rm -f "$S/log" "$S/screen"
  printf 'dump Enter dump Esc Enter\n' >"$S/keys"
  printf '0\tC:\\BIN\\rptprint.exe %s\tC:\\BIN\\rptentry.exe SMITH.XYZ\n0\t\t-\n' "$1" >"$S/plan"
  "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
}

ln -s "$S/victim" "$S/office/DATA/SMITH.XYS"
print_run SMITH.XYZ
cmp -s "$S/victim" "$S/victim.before" || fail "export: the linked file changed: $(cat "$S/victim")"
grep -q "SMITH.XYS is not a plain file: not written" "$S/screen" || fail "export: not told: $(cat "$S/screen")"

# Without the link the print-data file is written (and taken away at the end).
rm -f "$S/office/DATA/SMITH.XYS"   # the print program took it away as a work file
print_run SMITH.XYZ
grep -q "MAIN PRINT-MENU" "$S/screen" || fail "export: no print menu: $(cat "$S/screen")"
if grep -q "not a plain file" "$S/screen"; then fail "export: refused a plain file"; fi

# A print queue that is a link: its done marks would go into the file linked.
printf 'SMITH.XYZ\r\n' >"$S/victim"
cp "$S/victim" "$S/victim.before"
ln -s "$S/victim" "$S/office/DATA/PRINT.XYQ"
print_run PRINT.XYQ
cmp -s "$S/victim" "$S/victim.before" || fail "queue: the linked file changed: $(od -c "$S/victim")"
grep -q "Cannot open print queue file" "$S/screen" || fail "queue: not told: $(cat "$S/screen")"
echo ok
