#!/usr/bin/env bash
# A report file without values (no byte at all, or a header alone) beside a
# backup that holds values: the user is told that the report is empty and
# where the backup is, and leaving without typing keeps that backup; once
# something is typed, the backup takes the previous file as always.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA

for cut in 0 129; do
  rm -f "$D"/SMITH.*
  # Two saves: the backup holds the first one's value.
  run first '"SMITH" Enter' '"KEPT-1" Enter F2 F3 y' 'F3'
  run again '"SMITH" Enter' 'F3 y' 'F3'
  grep -q KEPT-1 "$D/SMITH.XYK" || fail "$cut: no backup with the value"
  cp "$D/SMITH.XYK" "$S/backup"
  head -c "$cut" "$S/backup" >"$D/SMITH.XYZ"
  run empty '"SMITH" Enter' 'dump Enter dump F3 y' 'F3'
  notice=$(screen "$S/empty.dump" 1)
  echo "$notice" | drained grep -qF 'Report C:\DATA\SMITH.XYZ is empty.' || fail "$cut: not told: $notice"
  echo "$notice" | drained grep -qF 'Its backup C:\DATA\SMITH.XYK holds values and is kept.' || fail "$cut: the backup not named: $notice"
  cmp -s "$S/backup" "$D/SMITH.XYK" || fail "$cut: the backup was replaced by the empty report"
  ls "$D" | drained grep -q '~$' && fail "$cut: a work file was left: $(ls "$D")"
  # Typed in: the save makes the backup as always.
  run typed '"SMITH" Enter' 'Enter "TYPED-2" Enter F3 y' 'F3'
  grep -q TYPED-2 "$D/SMITH.XYZ" || fail "$cut: the typed value not saved"
  grep -q KEPT-1 "$D/SMITH.XYK" && fail "$cut: the backup is not the previous file"
done
echo "empty report tests: done"
