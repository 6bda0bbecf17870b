#!/usr/bin/env bash
# The byte 0xFF ends a report file for its reader, so it never enters a value:
# brought into a field by a scrap or typed, it becomes a blank, and the report
# is saved and opens again.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA

# The scraps file holds one scrap, "AB<0xFF>CD".
printf '\377\001\001\000AB\377CD\000\032' >"$S/office/DOCS/SCRAP.XYD"

# cases: TAG, keys typed into the empty address field (value 1), the value then
while IFS='|' read -r tag keys want; do
  rm -f "$D"/SMITH.*
  run "first_$tag" '"SMITH" Enter' '"FILE-1" Enter F2 F3 y' 'F3'
  grep -q FILE-1 "$D/SMITH.XYZ" || fail "$tag: first save"
  run "$tag" '"SMITH" Enter' "Enter Home Ctrl-End $keys F2 F3 y" 'F3'
  grep -q 'Error writing' "$S/$tag.dump" 2>/dev/null && fail "$tag: the save failed"
  [ "$(value "$D/SMITH.XYZ" 1)" = "$want" ] || fail "$tag: value 1 is \"$(value "$D/SMITH.XYZ" 1 | od -c | drained head -2)\", not \"$want\""
  if tail -c +130 "$D/SMITH.XYZ" | od -An -tx1 | drained grep -qw ff; then fail "$tag: the file holds 0xFF"; fi
  # It opens again with its values.
  run "check_$tag" '"SMITH" Enter' 'dump F3 y' 'F3'
  screen "$S/check_$tag.dump" 1 | drained grep -qF "Property address:$want" || fail "$tag: reopened: $(screen "$S/check_$tag.dump" 1 | drained head -3)"
done <<'CASES'
scrap|Shift-F6 1 Enter|AB CD
CASES
echo "end mark value tests: done"
