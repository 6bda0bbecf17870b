#!/usr/bin/env bash
# A program killed outright (kill -9) while it saves or prints never leaves a
# damaged report: the form entry program killed during its saves leaves the
# report readable with the values of one of its saves, and the print program
# killed during a print run leaves the report file as it was. Then a kill at
# each file call of a save (report, addenda and the backup step): every time
# the report and its addenda open with one save's values, the backup is there
# with values, and after the next start nothing of the save is left.
set -uo pipefail
# Where a private mount namespace can be made, /tmp is a fresh one of this
# test's own (the scratch folder still in it): what the killed programs leave
# there, and what others leave, stay apart; each start looks through it. (Not
# where the sources or the build are in /tmp: the fresh one would hide them.)
if [ -z "${RPT_KILL_NS:-}" ] && [[ $RPT_SOURCE != /tmp/* && $RPT_BUILD != /tmp/* ]] &&
  unshare -m --propagation private true 2>/dev/null; then
  RPT_KILL_NS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
if [ -n "${RPT_KILL_NS:-}" ]; then
  case $RPT_SCRATCH in
    /tmp/*/*|/tmp/) ;;
    /tmp/*) mkdir "$RPT_SCRATCH/tmp" && mount -t tmpfs -o mode=1777 tmpfs "$RPT_SCRATCH/tmp" &&
            mkdir "$RPT_SCRATCH/tmp/${RPT_SCRATCH#/tmp/}" &&
            mount --bind "$RPT_SCRATCH" "$RPT_SCRATCH/tmp/${RPT_SCRATCH#/tmp/}" &&
            mount --move "$RPT_SCRATCH/tmp" /tmp && rmdir "$RPT_SCRATCH/tmp" ;;
    *) mount -t tmpfs -o mode=1777 tmpfs /tmp ;;
  esac
fi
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
# What the folders hold: after the next start, nothing but what the saves
# leave (a kill's work copies and passing names are gone).
saved_names() {
  local dir
  for dir in DATA ADDENDA TEMP; do
    echo "$dir:"
    ls -A "$S/office/$dir" 2>/dev/null
  done
}
saved_names >"$S/names.clean"
# Every step starts from this office as set up, in a copy of its own, so the
# steps run side by side: a few more of them than there are processors, until
# one is not killed (every step of both saves behind).
top=$S steps=$S/steps
cp -a "$top/office" "$top/start"
cp -a "$XDG_DATA_HOME" "$top/start.user-data" 2>/dev/null || mkdir "$top/start.user-data"
mkdir "$steps"
# kill_step N: kill the saves just before their Nth file call, then check what
# the next start finds and that the office saves again. Leaves "ended" in the
# step's folder when the saves ran to their end unkilled, "checked" when the
# kill left everything whole.
kill_step() {
  local n=$1
  S=$steps/$n data=$steps/$n/office/DATA A=$steps/$n/office/ADDENDA
  mkdir "$S" && cp -a "$top/start" "$S/office" && cp -a "$top/start.user-data" "$S/user-data" &&
    ln -s "$top/bin" "$S/bin" || fail "step $n: cannot copy the office"
  export XDG_DATA_HOME=$S/user-data
  printf '%s\n' '"SMITH" Enter' 'Ctrl-Y "NEW-2" Enter F1 Alt-A Enter "New words. " F3 Esc A F2 F3 y' 'F3' >"$S/step.keys"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/step.keys RPT_KEYSCRIPT_POSITION=$S/step.pos RPT_SCREENDUMP=$S/step.dump \
    LD_PRELOAD=$fault RPT_FAULT_KILL_AT=$n ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" >"$S/step.log" 2>&1
  # Not killed: every step of both saves is behind.
  if grep -qF "Loading File Selector..." "$S/step.dump" 2>/dev/null; then touch "$S/ended" "$steps/ended.$n"; return; fi
  # The next start: the report opens with one save's values and is left as it is.
  run check '"SMITH" Enter' 'dump Esc Y' 'F3'
  page=$(screen "$S/check.dump" 1)
  echo "$page" | drained grep -q 'File No.: \(OLD-1\|NEW-2\)' || fail "killed at call $n: $(echo "$page" | drained head -4)"
  grep -q 'OLD-1\|NEW-2' "$data/SMITH.XYK" || fail "killed at call $n: the backup is lost: $(ls -A "$data" | tr '\n' ' ')"
  grep -qa 'Old words' "$A/SMITH.XYA" || fail "killed at call $n: the addenda are damaged"
  saved_names | drained diff - "$top/names.clean" >"$S/left" || fail "killed at call $n: left after the next start: $(tr '\n' ' ' <"$S/left")"
  # The office saves again after the kill.
  run reset '"SMITH" Enter' 'Ctrl-Y "OLD-1" Enter F2 Esc Y' 'F3'
  touch "$S/checked"
}
width=$(($(nproc 2>/dev/null || echo 4) + 2))
for ((n = 1; ; n++)); do
  compgen -G "$steps/ended.*" >/dev/null && break
  [ "$n" -le 300 ] || break
  (kill_step "$n") >"$steps/$n.log" 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "$width" ]; do wait -n; done
done
wait
last=$((n - 1))
n=$(ls "$steps" | sed -n 's/^ended\.//p' | sort -n | head -1)
[ -n "$n" ] || fail "the saves never ended"
# Every step that ran was killed and left everything whole, or ran to the end.
for ((k = 1; k <= last; k++)); do
  [ -f "$steps/$k/checked" ] || [ -f "$steps/$k/ended" ] || fail "$(cat "$steps/$k.log")"
done
[ "$n" -gt 20 ] || fail "only $n steps: the kills never reached the saves"
data=$steps/$n/office/DATA
# F2 then F3: the report and its backup (the F2 save) both hold the new value.
grep -q NEW-2 "$data/SMITH.XYZ" && grep -q NEW-2 "$data/SMITH.XYK" || fail "the uninterrupted saves"
echo "kill tests: done ($n steps of the saves)"
