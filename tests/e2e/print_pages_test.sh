#!/usr/bin/env bash
# The print program started through the loader prints item A of the shipped
# office, the complete report, into the output folder: the start of the job,
# six pages of the form (78, 78, 79, 78, 78 and 79 rows, each page ended by its
# form feed) and the end of the job, which ejects no blank sheet.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"

# A blank report: the header (signature, version 5) and the body mark.
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
# Enter prints the current item once; F3 and y leave the print program.
printf 'Enter F3 y\n' >"$S/keys"
export RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen
printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\tC:\\BIN\\rptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
"$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"

out=$S/office/OUTPUT/REPORT.PRN
[ -f "$out" ] || fail "nothing printed: $(ls "$S/office/OUTPUT")"
feeds=$(tr -cd '\f' <"$out" | wc -c)
[ "$feeds" -eq 6 ] || fail "form feeds: $feeds"
rows=$(tr -cd '\n' <"$out" | wc -c)
[ "$rows" -eq 470 ] || fail "rows: $rows"
[ "$(head -c 1 "$out" | od -An -c | tr -d ' ')" = '\r' ] || fail "no start of job"
# Each page's rows, page by page.
pages=$(tr -d '\r' <"$out" | awk 'BEGIN { RS = "\f" } NR <= 6 { printf "%d ", gsub(/\n/, "") }')
[ "$pages" = "78 78 79 78 78 79 " ] || fail "rows per page: $pages"
# Back to the form entry program on the same report.
[ "$(sed -n 2p "$S/log")" = 'rptentry.exe|SMITH.XYZ|slot2=C:\BIN\rptentry.exe SMITH.XYZ|cwd=C:\' ] || fail "log: $(cat "$S/log")"
