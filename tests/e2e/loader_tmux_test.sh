#!/usr/bin/env bash
# The loader on a real terminal under tmux: the file selector and the program
# after it each get the terminal in turn, typed keys reach the program that
# runs, a problem between programs is shown, and F3 ends the loader.
set -euo pipefail
# S, fresh_office and make_bin.
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
fresh_office
make_bin selector=selector rptentry=probe
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT
cat >"$S/run.sh" <<RUN
export ZUNDER_BIN=$S/bin PROBE_LOG=$S/log PROBE_PLAN=$S/plan
$RPT_BUILD/zunder --office $S/office 2>$S/err
echo "rc=\$?" >$S/rc
RUN
# The stand-in first ends with exit code 4; the second time it ends normally.
printf '4\t-\t-\n0\t-\t-\n' >"$S/plan"

wait_for() {   # wait_for SECONDS COMMAND...
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
pane_shows() { tmx capture-pane -p -t 0 | drained grep -q "$1"; }
expect() { wait_for 10 pane_shows "$1" || { echo "pane never showed \"$1\":"; tmx capture-pane -p -t 0; exit 1; }; }

tmx new-session -d -x 80 -y 25 "bash $S/run.sh"
tmx set-option -g remain-on-exit on >/dev/null 2>&1 || true
expect "2-4 REPORT FILE SELECTOR"
tmx send-keys -t 0 "smith"
expect "Report name: smith"
tmx send-keys -t 0 Enter
expect "rptentry.exe ended with exit code 4"
# Made while the loader shows the problem: the next selector lists it.
: >"$S/office/DATA/SMITH.XYZ"
tmx send-keys -t 0 Enter
expect " SMITH.XYZ "
tmx send-keys -t 0 "jones" Enter
log_has() { [ "$(wc -l <"$S/log" 2>/dev/null || echo 0)" -ge "$1" ]; }
wait_for 10 log_has 2 || { echo "no second run"; tmx capture-pane -p -t 0; cat "$S/log"; exit 1; }
# Between programs the terminal shows its main screen, so this is the new selector.
expect "2-4 REPORT FILE SELECTOR"
tmx send-keys -t 0 F3
wait_for 10 test -s "$S/rc" || { echo "zunder did not end"; tmx capture-pane -p -t 0; exit 1; }
[ "$(cat "$S/rc")" = "rc=0" ] || { echo "zunder: $(cat "$S/rc") $(cat "$S/err")"; exit 1; }
grep -q 'rptentry.exe|SMITH.XYZ|create' "$S/log" && grep -q 'rptentry.exe|JONES.XYZ|create' "$S/log" \
  || { echo "log: $(cat "$S/log")"; exit 1; }
echo ok
