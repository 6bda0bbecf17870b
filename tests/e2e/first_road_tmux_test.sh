#!/usr/bin/env bash
# The road of one print request in a real terminal under tmux, as a new user
# takes it: the file selector creates SMITH, part of the subject page is keyed
# in, F1 reaches the main menu, Alt-P and Enter print the complete report, F3
# returns to the page, F3 leaves; the report reopens with its values. The
# report file, the addenda file and the printed output equal those of the
# headless road.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/pipes.sh"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
S=$RPT_SCRATCH
golden=$RPT_SOURCE/tests/golden/road
cp -R "$RPT_SOURCE/office" "$S/office"
mkdir "$S/bin"
for p in selector rptentry rptprint; do ln -s "$RPT_BUILD/$p" "$S/bin/$p"; done
cp "$RPT_SOURCE/tests/fixtures/road/DEFAULTS.XYA" "$S/office/ADDENDA/"
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true; tmux -S "$S/tmux.sock" kill-server 2>/dev/null || true' EXIT
fail() { echo "FAIL: $*"; tmx capture-pane -p -t 0 2>/dev/null; cat "$S/err" 2>/dev/null; exit 1; }
wait_for() {   # wait_for SECONDS TEXT
  for ((i = 0; i < $1 * 10; i++)); do tmx capture-pane -p -t 0 | drained grep -qF -- "$2" && return 0; sleep 0.1; done
  fail "the pane never showed \"$2\""
}
type_line() { tmx send-keys -t 0 -l "$1"; tmx send-keys -t 0 Enter; }

start_loader() {
  tmx new-session -d -x 80 -y 25 "env ZUNDER_BIN=$S/bin TERM=xterm-256color $RPT_BUILD/zunder --office $S/office $* 2>$S/err; echo ENDED; sleep 5"
}
start_loader
wait_for 10 "REPORT FILE SELECTOR"
type_line SMITH
wait_for 10 "Property address"
type_line F-1001; type_line "12 Elm Street"; type_line Springfield; type_line Sangamon
tmx send-keys -t 0 F1
wait_for 10 "Menu A"
tmx send-keys -t 0 M-p
wait_for 10 "MAIN PRINT-MENU"
tmx send-keys -t 0 Enter
for ((i = 0; i < 100; i++)); do [ -s "$S/office/OUTPUT/REPORT.PRN" ] && break; sleep 0.1; done
sleep 0.5
tmx send-keys -t 0 F3
for ((i = 0; i < 30; i++)); do
  tmx capture-pane -p -t 0 | drained grep -qF "AA-1-" && break
  tmx capture-pane -p -t 0 | drained grep -qF "Y/N" && tmx send-keys -t 0 y
  sleep 0.2
done
wait_for 10 "File No.: F-1001"
tmx send-keys -t 0 F3
wait_for 10 "Are you sure <Y/N>? Y"
tmx send-keys -t 0 y
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 F3
wait_for 10 "ENDED"
tmx kill-server 2>/dev/null || true

# Reopened, the values are there (a new tmux server: the old one may still be going away).
sock=$S/tmux2.sock
start_loader SMITH
wait_for 10 "File No.: F-1001"
for text in "12 Elm Street" Springfield Sangamon; do tmx capture-pane -p -t 0 | drained grep -qF "$text" || fail "reopened without $text"; done
tmx send-keys -t 0 F3
wait_for 10 "Are you sure <Y/N>? Y"
tmx send-keys -t 0 y
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 F3
wait_for 10 "ENDED"

cmp -s "$golden/SMITH.XYZ" "$S/office/DATA/SMITH.XYZ" || fail "the report differs from the headless road's"
cmp -s "$golden/REPORT.PRN" "$S/office/OUTPUT/REPORT.PRN" || fail "the printed output differs from the headless road's"
cmp -s "$golden/SMITH.XYA" "$S/office/ADDENDA/SMITH.XYA" || fail "the addenda file differs from the headless road's"
echo "first road in a terminal: as expected"
