#!/usr/bin/env bash
# The print-data file (DATA/NAME.XYS) is the print program's work file while
# it runs, claimed by a locked file beside it: a print program killed at its
# menu leaves both, and the clean-up that follows takes them. A NAME.XYS
# without a live program's claim on it that a chained program was left, or
# that was written since, is an export a user may want: it stays.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v tmux >/dev/null || fail "tmux is not installed"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT
wait_for() {   # wait_for SECONDS TEXT
  for ((i = 0; i < $1 * 10; i++)); do tmx capture-pane -p -t 0 | drained grep -qF -- "$2" && return 0; sleep 0.1; done
  fail "the pane never showed \"$2\": $(tmx capture-pane -p -t 0)"
}
claims() { ls "$D" | grep -c '^SMITH\.XYS\.run\.[0-9]*-[0-9]*~$'; }

run first '"SMITH" Enter' '"FILE-1" Enter F2 F3 y' 'F3'
# A user's export from earlier (no claim on it) beside another report.
printf 'kept export\r\n' >"$D/JONES.XYS"

tmx new-session -d -x 80 -y 25 "env ZUNDER_BIN=$S/bin RPT_SCRATCH=$S TERM=xterm-256color $RPT_BUILD/zunder --office $S/office 2>$S/err; echo ENDED; sleep 5"
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 -l smith; tmx send-keys -t 0 Enter
wait_for 10 "Property address"
tmx send-keys -t 0 F1
wait_for 10 "Menu A"
tmx send-keys -t 0 M-p
wait_for 10 "MAIN PRINT-MENU"
[ -f "$D/SMITH.XYS" ] || fail "no print-data file while the print program runs: $(ls "$D")"
[ "$(claims)" = 1 ] || fail "no claim on the print-data file: $(ls "$D")"
pid=$(program_pid rptprint)
[ -n "$pid" ] || fail "the print program is not found"
kill -9 "$pid"
# The loader cleans up after the killed program and goes on with the chain.
for ((i = 0; i < 100; i++)); do [ -e "$D/SMITH.XYS" ] || break; sleep 0.1; done
[ -e "$D/SMITH.XYS" ] && fail "the killed print program's print-data file is left: $(ls "$D")"
[ "$(claims)" = 0 ] || fail "the claim is left: $(ls "$D")"
[ "$(cat "$D/JONES.XYS")" = $'kept export\r' ] || fail "a user's export was taken"
tmx kill-server 2>/dev/null
for name in zunder selector rptentry rptprint; do
  p=$(program_pid "$name"); [ -n "$p" ] && kill -9 "$p" 2>/dev/null
done
echo "dead print data: done"
