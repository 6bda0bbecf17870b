#!/usr/bin/env bash
# Two stations on one office at once, with the drive set shared = yes and
# shared = no: station 1 (a live terminal under tmux) edits SMITH; station 2
# (a key script) opening it is told it is in use and may go back to the file
# selector or read it only, and then nothing it does is saved; station 1's
# edits are all in the file after both leave; after station 1 is killed
# outright the report opens normally at station 2 at once. The print program
# does not rewrite a report held for editing for the print queue. The two
# settings, and for each what happens while station 1 holds the report and
# after, run side by side, each in a scratch folder of its own; every step
# waits for what it needs (a screen text, a file, a program) rather than for a
# fixed time.
set -uo pipefail
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
top=$S
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
set_cfg() { sed -i "s/^$1 = .*/$1 = $2/" "$S/office/zunder.cfg"; }
# wait_for SECONDS TEXT: station 1's terminal shows TEXT.
wait_for() {
  local i
  for ((i = 0; i < $1 * 10; i++)); do tmx capture-pane -p -t 0 | drained grep -qF -- "$2" && return 0; sleep 0.1; done
  fail "station 1 never showed \"$2\": $(tmx capture-pane -p -t 0; cat "$S/station1.err")"
}
# wait_file SECONDS TEXT: the report file holds TEXT.
wait_file() {
  local i
  for ((i = 0; i < $1 * 10; i++)); do grep -aqF -- "$2" "$D/SMITH.XYZ" 2>/dev/null && return 0; sleep 0.1; done
  fail "\"$2\" never reached SMITH.XYZ"
}
# Station 1's terminal closed, and every program of it gone.
stop_station1() {
  local p
  tmx kill-server 2>/dev/null || true
  for p in zunder selector rptentry rptprint; do
    while [ -n "$(program_pid "$p")" ]; do sleep 0.05; done
  done
}
# Station 1: zunder in a terminal of its own, opening SMITH at the selector.
station1() {
  stop_station1
  tmx new-session -d -x 80 -y 25 "env RPT_SCRATCH=$S ZUNDER_BIN=$S/bin TERM=xterm-256color $RPT_BUILD/zunder --office $S/office 2>$S/station1.err; echo ENDED; sleep 30"
  wait_for 10 "REPORT FILE SELECTOR"
  tmx send-keys -t 0 -l smith; tmx send-keys -t 0 Enter
  wait_for 10 "Property address"
}

# Station 2 reading SMITH only, typing ST2-X, trying F2 and F3.
read_only_keys=('"SMITH" Enter' 'R dump "ST2-X" Enter F2 dump F1 F2 dump F4 F3 y dump Enter' 'F3')

# Each road (in $top/SETTING-ROAD) begins alike: the drive set shared =
# SETTING, SMITH saved once, then held by station 1 with a change saved.
begin_road() {
  shared=$1
  S=$top/$1-$2 D=$top/$1-$2/office/DATA sock=$top/$1-$2/tmux.sock
  mkdir -p "$S"
  # The programs of this road are found by the scratch folder in their
  # environment, and keep their settings in it.
  export RPT_SCRATCH=$S XDG_DATA_HOME=$S/user-data
  trap stop_station1 EXIT
  fresh_office
  set_cfg "drive C shared" "$shared"
  grep -q "^drive C shared = $shared$" "$S/office/zunder.cfg" || fail "shared = $shared not set"
  make_bin selector=selector rptentry=rptentry rptprint=rptprint
  run first '"SMITH" Enter' '"OLD-1" Enter F2 F3 y' 'F3'
  grep -aq 'OLD-1' "$D/SMITH.XYZ" || fail "$shared: first save"

  # Station 1 opens SMITH and saves a change.
  station1
  tmx send-keys -t 0 -l ST1-A; tmx send-keys -t 0 Enter F2
  wait_file 10 ST1-A
  cp "$D/SMITH.XYZ" "$S/held"
}

# While station 1 holds SMITH.
held_road() {
  local queue_run
  begin_road "$1" held
  # Station 2 prints it to the print queue: the print program would rewrite
  # the report for the queue, waits for it a while and skips it with a
  # warning; the report stays as it was and is not queued. That wait runs its
  # full time, so the other station 2 runs below go on meanwhile.
  ( run queue '"SMITH" Enter' 'R F1 Alt-P' 'S Q Esc 1 dump Enter F3 Enter' 'F3' 'F3' ) &
  queue_run=$!

  # Station 2 is told, before the first page, and goes back to the selector.
  run back '"SMITH" Enter' 'dump F3' 'F3'
  screen "$S/back.dump" 1 | drained grep -qF "Report SMITH.XYZ is in use at another station" ||
    fail "$shared: no in-use message: $(screen "$S/back.dump" 1)"
  screen "$S/back.dump" 1 | drained grep -qF "Property address" && fail "$shared: the first page was shown behind the message"
  has "$S/back.dump" "Loading File Selector..." "$shared: back to the selector"
  cmp -s "$S/held" "$D/SMITH.XYZ" || fail "$shared: going back changed the report"

  # Station 2 reads it only: it sees station 1's save, F2 and F3 say nothing
  # is saved, and the file stays byte for byte as it was.
  run ro "${read_only_keys[@]}"
  screen "$S/ro.dump" 1 | drained grep -qF "File No.: ST1-A" || fail "$shared: read only does not show the saved report: $(screen "$S/ro.dump" 1 | drained head -3)"
  screen "$S/ro.dump" 2 | drained grep -qF "Read only: Report NOT saved" || fail "$shared: F2 did not say so: $(screen "$S/ro.dump" 2 | tail -2)"
  screen "$S/ro.dump" 3 | drained grep -qF "Read only: Report NOT saved" || fail "$shared: F2 in the main menu did not say so: $(screen "$S/ro.dump" 3 | tail -2)"
  screen "$S/ro.dump" 4 | drained grep -qF "Report SMITH.XYZ was open to read only: nothing was saved." ||
    fail "$shared: F3 did not say so: $(screen "$S/ro.dump" 4 | tail -3)"
  has "$S/ro.dump" "Loading File Selector..." "$shared: read only left for the selector"
  cmp -s "$S/held" "$D/SMITH.XYZ" || fail "$shared: the read-only station changed the report"

  wait "$queue_run" || fail "$shared: the queue run"
  has "$S/queue.dump" "WARNING: Report SMITH.XYZ is in use at another station; it is not" "$shared: queue"
  cmp -s "$S/held" "$D/SMITH.XYZ" || fail "$shared: the print program rewrote a report held for editing"
  [ ! -e "$D/PRINT.XYQ" ] || fail "$shared: the held report was queued: $(cat "$D/PRINT.XYQ")"
  stop_station1
}

# Station 1 goes on and leaves, and is killed outright.
after_road() {
  local i queued pid
  begin_road "$1" after
  run ro "${read_only_keys[@]}"
  # Station 2 queues it, and while its print program waits for the
  # report, station 1 goes on and leaves: all station 1's edits are in the
  # file after both leave (the print program read the report before station
  # 1's last save, so it must not write what it read).
  run queue2 '"SMITH" Enter' 'R F1 Alt-P' 'S Q Esc 1 dump Enter F3 Enter' 'Esc Y' 'F3' &
  queued=$!
  # Its print program has read the report once its menu is dumped.
  for ((i = 0; i < 200; i++)); do [ -s "$S/queue2.dump" ] && break; sleep 0.05; done
  [ -s "$S/queue2.dump" ] || fail "$shared: station 2's print program never showed its menu"
  tmx send-keys -t 0 -l ST1-B; tmx send-keys -t 0 Enter F3
  wait_for 10 "Are you sure <Y/N>? Y"
  tmx send-keys -t 0 y
  wait_for 10 "REPORT FILE SELECTOR"
  tmx send-keys -t 0 F3
  wait_for 10 "ENDED"
  wait "$queued" || fail "$shared: station 2's second queue run"
  grep -aqF ST1-A "$D/SMITH.XYZ" && grep -aqF ST1-B "$D/SMITH.XYZ" || fail "$shared: station 1's edits are not all in the file"
  grep -aqF ST2-X "$D/SMITH.XYZ" "$D/SMITH.XYK" && fail "$shared: station 2's edit reached the file"

  # Station 1 killed outright while it edits: station 2 opens SMITH at once.
  station1
  pid=$(program_pid rptentry)
  [ -n "$pid" ] || fail "$shared: station 1's form entry program not found"
  kill -9 "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  run after '"SMITH" Enter' 'dump F3 y' 'F3'
  screen "$S/after.dump" 1 | drained grep -qF "in use at another station" && fail "$shared: the lock outlived its holder"
  screen "$S/after.dump" 1 | drained grep -qF "File No.: ST1-A" || fail "$shared: after the kill: $(screen "$S/after.dump" 1 | drained head -3)"
  stop_station1
}

runs=()
for shared in yes no; do
  for road in held_road after_road; do
    "$road" "$shared" &
    runs+=("$! $road shared = $shared")
  done
done
failed=
for r in "${runs[@]}"; do wait "${r%% *}" || failed="$failed; ${r#* }"; done
[ -z "$failed" ] || fail "${failed#; }"
echo "stations: as expected"
