#!/usr/bin/env bash
# A report file damaged anywhere in its values, the first screen's too, is
# refused when opened through zunder: the program says the file cannot be
# read and leaves it, and its backup, byte for byte as they were. Only a file
# whose value area is empty opens as a blank report.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA

# A saved report with a value in its first screen, and its backup.
run first '"SMITH" Enter' '"FIRST-1" Enter F2 F3 y' 'F3'
run second '"SMITH" Enter' 'Ctrl-Y "SECOND-2" Enter F2 F3 y' 'F3'
grep -q SECOND-2 "$D/SMITH.XYZ" || fail "second save"
cp "$D/SMITH.XYZ" "$S/good"
size=$(stat -c %s "$S/good")

# damage WHAT: write the damaged file SMITH.XYZ for the case.
damage() {
  case $1 in
    cut130) head -c 130 "$S/good" ;;
    cut200) head -c 200 "$S/good" ;;
    cut314) head -c 314 "$S/good" ;;
    ff135) { head -c 135 "$S/good"; printf '\377'; tail -c +137 "$S/good"; } ;;
    random) { head -c 129 "$S/good"; head -c 20000 /dev/urandom; } ;;
    no_nul) { head -c 129 "$S/good"; head -c 200000 /dev/zero | tr '\0' 'x'; } ;;
  esac >"$D/SMITH.XYZ"
}

for what in cut130 cut200 cut314 ff135 random no_nul; do
  damage "$what"
  cp "$D/SMITH.XYZ" "$S/damaged"
  [ -f "$D/SMITH.XYK" ] && cp "$D/SMITH.XYK" "$S/backup" || rm -f "$S/backup"
  # Open it, then (if it were open) type and save over it.
  run "open_$what" '"SMITH" Enter' 'Enter "LOST" Enter F2 F3 y' 'F3'
  has "$S/open_$what.dump" "cannot be read; the file is kept as it is" "$what: the refusal"
  cmp -s "$S/damaged" "$D/SMITH.XYZ" || fail "$what: the damaged file was changed"
  if [ -f "$S/backup" ]; then
    cmp -s "$S/backup" "$D/SMITH.XYK" || fail "$what: the backup was changed"
  fi
  # Twice: the second open does not touch it either.
  run "again_$what" '"SMITH" Enter' 'Enter "LOST" Enter F2 F3 y' 'F3'
  cmp -s "$S/damaged" "$D/SMITH.XYZ" || fail "$what: the damaged file was changed on the second open"
done

# A file of its header and mark only opens blank, told that its backup holds
# values, and can be saved.
head -c 129 "$S/good" >"$D/SMITH.XYZ"
run empty_area '"SMITH" Enter' 'dump Enter A A "THIRD-3" Enter F2 F3 y' 'F3'
has "$S/empty_area.dump" "Report C:\DATA\SMITH.XYZ is empty." "the empty value area: the notice"
grep -q THIRD-3 "$D/SMITH.XYZ" || fail "a report with an empty value area did not open blank"
echo "damaged report tests: done ($size bytes)"
