#!/usr/bin/env bash
# A program killed outright (kill -9) while it saves or prints never leaves a
# damaged report: the form entry program killed during its saves leaves the
# report readable with the values of one of its saves, and the print program
# killed during a print run leaves the report file as it was. Then a kill at
# each file call of a save (report, addenda and the backup step): every time
# the report and its addenda open with one save's values, the backup is there
# with values, and after the next start nothing of the save is left.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
data=$S/office/DATA
killed=0

# Start zunder on a key script in the background, wait for NAME to run, let it
# work for a moment, kill it, and let zunder go on to its end.
kill_during() {
  local name=$1 delay=$2; shift 2
  printf '%s\n' "$@" >"$S/kill.keys"
  rm -f "$S/kill.pos"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/kill.keys RPT_KEYSCRIPT_POSITION=$S/kill.pos \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/kill.log" 2>&1 &
  local z=$! pid="" i
  for i in $(seq 200); do pid=$(program_pid "$name"); [ -n "$pid" ] && break; sleep 0.02; done
  [ -n "$pid" ] || fail "$name never ran: $(cat "$S/kill.log")"
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null && killed=$((killed + 1))
  wait "$z"
}

# A saved report to start from.
run first '"SMITH" Enter' '"OLD-1" Enter F2 F3 y' 'F3'
grep -q 'OLD-1' "$data/SMITH.XYZ" || fail "first save"

# Killed while it saves again and again, at several moments.
saves='Ctrl-Y "NEW-2" Enter F2'
for i in $(seq 400); do saves="$saves F2 \"x\" Backspace"; done
for delay in 0.05 0.1 0.2 0.3; do
  kill_during rptentry "$delay" "$saves" 'F3'
  # The report reopens with the value of one of the saves.
  run check '"SMITH" Enter' 'dump F3 y' 'F3'
  page=$(screen "$S/check.dump" 1)
  echo "$page" | drained grep -q 'File No.: \(OLD-1\|NEW-2\)' || fail "after a kill at ${delay}s: $(echo "$page" | drained head -4)"
done

[ "$killed" -ge 3 ] || fail "the form entry program ended before it could be killed ($killed kills)"

# Killed while it prints: the report file stays as it was. The printer is a
# spooler that never reads and never ends, so the print run waits in the middle.
cp "$data/SMITH.XYZ" "$S/before"
# The shipped file printer prints through LPT3; it becomes that spooler.
grep -q '^T LPT3' "$S/office/PAK/trov.pcd" || fail "the printer configuration's first printer is not LPT3"
sed -i 's/^printer LPT3 = .*/printer LPT3 = command sleep 60/' "$S/office/zunder.cfg"
killed=0
kill_during rptprint 0.3 'F1 Alt-P' 'Enter' 'F3'
[ "$killed" -eq 1 ] || fail "the print program was not killed while printing"
spooler=$(program_pid sleep)
[ -n "$spooler" ] && kill "$spooler"
cmp -s "$S/before" "$data/SMITH.XYZ" || fail "the print program changed the report"
run check '"SMITH" Enter' 'dump F3 y' 'F3'
screen "$S/check.dump" 1 | drained grep -q 'File No.: \(OLD-1\|NEW-2\)' || fail "report after the print kill"
# A kill at each step of the saves: F2 on a page (report and addenda), then F3
# (the backup step too). The fault library kills the program just before its
# Nth file call from the first work copy on.
fault=$RPT_BUILD/libsave_faults.so
[ -f "$fault" ] || fail "no $fault"
A=$S/office/ADDENDA
run setup '"SMITH" Enter' 'Esc Y' 'F3'
run setup '"SMITH" Enter' 'Ctrl-Y "OLD-1" Enter F1 Alt-A Enter "Old words. " F3 Esc A F3 y' 'F3'
run setup '"SMITH" Enter' 'F3 y' 'F3'
grep -q OLD-1 "$data/SMITH.XYK" && grep -qa 'Old words' "$A/SMITH.XYA" || fail "setup: no backup or addenda"
# What the folders hold. A kill between making a copy under its passing name
# and giving it its own leaves that empty passing name
# (NAME.<pid>-<n>~.<pid>-<m>.new); those are counted apart in $S/passing.
saved_names() {
  local dir f
  for dir in DATA ADDENDA TEMP; do
    echo "$dir:"
    for f in $(ls -A "$S/office/$dir" 2>/dev/null); do
      if [[ $f =~ ~\.[0-9]+-[0-9]+\.new$ ]] && [ ! -s "$S/office/$dir/$f" ]; then
        echo "$dir/$f" >>"$S/passing"; rm -f "$S/office/$dir/$f"
      else echo "$f"; fi
    done
  done
}
saved_names >"$S/names.clean"
for ((n = 1; ; n++)); do
  printf '%s\n' '"SMITH" Enter' 'Ctrl-Y "NEW-2" Enter F1 Alt-A Enter "New words. " F3 Esc A F2 F3 y' 'F3' >"$S/step.keys"
  rm -f "$S/step.pos" "$S/step.dump"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/step.keys RPT_KEYSCRIPT_POSITION=$S/step.pos RPT_SCREENDUMP=$S/step.dump \
    LD_PRELOAD=$fault RPT_FAULT_KILL_AT=$n ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" >"$S/step.log" 2>&1
  # Not killed: every step of both saves is behind.
  grep -qF "Loading File Selector..." "$S/step.dump" 2>/dev/null && break
  [ "$n" -le 300 ] || fail "the saves never ended"
  # The next start: the report opens with one save's values and is left as it is.
  run check '"SMITH" Enter' 'dump Esc Y' 'F3'
  page=$(screen "$S/check.dump" 1)
  echo "$page" | drained grep -q 'File No.: \(OLD-1\|NEW-2\)' || fail "killed at call $n: $(echo "$page" | drained head -4)"
  grep -q 'OLD-1\|NEW-2' "$data/SMITH.XYK" || fail "killed at call $n: the backup is lost: $(ls -A "$data" | tr '\n' ' ')"
  grep -qa 'Old words' "$A/SMITH.XYA" || fail "killed at call $n: the addenda are damaged"
  saved_names | drained diff - "$S/names.clean" >"$S/left" || fail "killed at call $n: left after the next start: $(tr '\n' ' ' <"$S/left")"
  # Back to the report before the saves.
  run reset '"SMITH" Enter' 'Ctrl-Y "OLD-1" Enter F2 Esc Y' 'F3'
done
[ "$n" -gt 20 ] || fail "only $n steps: the kills never reached the saves"
# F2 then F3: the report and its backup (the F2 save) both hold the new value.
grep -q NEW-2 "$data/SMITH.XYZ" && grep -q NEW-2 "$data/SMITH.XYK" || fail "the uninterrupted saves"
echo "kill tests: done ($n steps of the saves; $(cat "$S/passing" 2>/dev/null | wc -l) empty passing names left)"
