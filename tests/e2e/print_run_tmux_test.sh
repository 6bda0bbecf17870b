#!/usr/bin/env bash
# A print job in a real terminal under tmux: the progress line shows while the
# job runs, P stops it; a job waiting for the printer file that another job
# holds says so, and Esc stops it; a job of endless copies ends, and the print
# program with it, within a second of SIGTERM and of the terminal's hang-up.
set -euo pipefail
# S, fresh_office and make_bin.
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
fresh_office
make_bin selector=selector rptentry=probe rptprint=rptprint
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
printf 'V 071387\r\nT Endless\r\nT Page 1\r\nN 1 1 0 0 0\r\nC "copy|"\r\n*\r\n' >"$S/office/PAK/2-4-A.PAK"
out=$S/office/OUTPUT/REPORT.PRN
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT
fail() { echo "FAIL: $*"; tmx capture-pane -p -t "${pane:-one}" 2>/dev/null; exit 1; }
wait_for() {   # wait_for PANE TENTHS TEXT
  for ((i = 0; i < $2; i++)); do tmx capture-pane -p -t "$1" | drained grep -qF -- "$3" && return 0; sleep 0.1; done
  pane=$1 fail "$1 did not show \"$3\" within $(($2 / 10)).$(($2 % 10)) s"
}
# The pid of this test's print program in a window, if it runs.
print_pid() {
  local p
  for p in $(pgrep -x rptprint); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "RPT_WINDOW=$S/$1" && { echo "$p"; return; }
  done
}
# A station in a tmux window NAME: zunder on SMITH, the probe handing the
# report to the print program, which shows its menu.
station() {
  printf '0\trptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/$1.plan"
  rm -f "$S/$1.log"
  local cmd="env RPT_WINDOW=$S/$1 ZUNDER_BIN=$S/bin PROBE_LOG=$S/$1.log PROBE_PLAN=$S/$1.plan TERM=xterm-256color"
  cmd+=" $RPT_BUILD/zunder --office $S/office SMITH 2>$S/$1.err; echo ENDED; sleep 30"
  if tmx has-session 2>/dev/null; then tmx new-window -d -n "$1" "$cmd"; else tmx new-session -d -s rpt -n "$1" -x 80 -y 25 "$cmd"; fi
  wait_for "$1" 100 "MAIN PRINT-MENU"
}
size() { stat -c %s "$out" 2>/dev/null || echo 0; }
gone_within_a_second() {   # gone_within_a_second PID WHAT
  for ((i = 0; i < 10; i++)); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "$2: the print program still runs a second later"
}
growing() { local a; a=$(size); sleep 0.3; [ "$(size)" -gt "$a" ]; }

# Endless copies: the progress line on the terminal at once; P and a yes stop them.
station one
tmx send-keys -t one M-0
wait_for one 10 "PRINTING COPY"
wait_for one 10 "Hit P anytime to stop printing"
wait_for one 10 "Page 1"
growing || fail "endless copies: nothing printed"
tmx send-keys -t one p
wait_for one 10 "Do you want to stop. Y/N"
tmx send-keys -t one y
wait_for one 10 "Enter: _"
growing && fail "P: the copies go on"

# While the job of window one holds the printer file, the job of window two waits
# and says so; Esc stops the waiting job, also behind a key typed before it
# (the x stays for the menu, which refuses it).
tmx send-keys -t one M-0
wait_for one 10 "PRINTING COPY"
station two
tmx send-keys -t two 1
wait_for two 10 "Waiting for the printer file, in use by another print job... (Esc stops)"
tmx send-keys -t two x
sleep 0.2
tmx send-keys -t two Escape
for ((i = 0; i < 20; i++)); do tmx capture-pane -p -t two | drained grep -qF "Waiting for the printer file" || break; sleep 0.1; done
tmx capture-pane -p -t two | drained grep -qF "Enter: _" || pane=two fail "Esc: the waiting job did not stop"

# SIGTERM ends the job of window one and its print program.
pid=$(print_pid one)
[ -n "$pid" ] || fail "no print program in window one"
kill -TERM "$pid"
gone_within_a_second "$pid" SIGTERM
growing && fail "SIGTERM: the copies go on"
# The loader, still on its terminal, says how the print program ended.
wait_for one 20 "rptprint.exe ended with exit code 1"

# A hang-up: the terminal of window two closed while its copies run.
tmx send-keys -t two M-0
wait_for two 10 "PRINTING COPY"
growing || fail "window two: nothing printed"
pid=$(print_pid two)
[ -n "$pid" ] || fail "no print program in window two"
tmx kill-window -t two
gone_within_a_second "$pid" SIGHUP
growing && fail "hang-up: the copies go on"
echo "print runs in a terminal: as expected"
