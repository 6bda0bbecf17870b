#!/usr/bin/env bash
# The form entry program in a real terminal under tmux: the file selector
# creates a report, F1 shows menu A, "A" reaches page AA-1, keys pasted in
# one burst that ends in a refused key leave the row showing what the field
# holds, and F3 leaves.
set -euo pipefail
# S, fresh_office and make_bin.
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
fresh_office
make_bin selector=selector rptentry=rptentry
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT

tmx new-session -d -x 80 -y 25 "env ZUNDER_BIN=$S/bin TERM=xterm-256color $RPT_BUILD/zunder --office $S/office 2>$S/err; echo ENDED; sleep 5"
wait_for() {   # wait_for SECONDS TEXT
  for ((i = 0; i < $1 * 10; i++)); do tmx capture-pane -p -t 0 | drained grep -qF -- "$2" && return 0; sleep 0.1; done
  echo "the pane never showed \"$2\":"; tmx capture-pane -p -t 0; cat "$S/err"; exit 1
}
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 -l smith; tmx send-keys -t 0 Enter
wait_for 10 "Property address"
tmx send-keys -t 0 F1
wait_for 10 "Menu A"
tmx capture-pane -p -t 0 | drained grep -qF "C. Comparable Listings" || { echo "menu A is not whole"; exit 1; }
tmx send-keys -t 0 A
wait_for 10 "Property address"
tmx capture-pane -p -t 0 | drained grep -qF "MENU" || { echo "page AA-1 is not the marked page loop"; exit 1; }
# AA-1-2: "12 Main Street", the caret after "1", then "MN" and a character
# the field refuses in one write, as a paste sends them.
tmx send-keys -t 0 Enter; tmx send-keys -t 0 -l "12 Main Street"
wait_for 10 "Property address:12 Main Street"
tmx send-keys -t 0 Home Right
tmx send-keys -t 0 -l "MNé"
wait_for 10 "Property address:1MN2 Main Street_"
tmx send-keys -t 0 F3
wait_for 10 "Are you sure <Y/N>? Y"
tmx send-keys -t 0 y
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 F3
wait_for 10 "ENDED"
[ -s "$S/office/DATA/SMITH.XYZ" ] || { echo "the report was not saved"; exit 1; }
tr '\0' '\n' <"$S/office/DATA/SMITH.XYZ" | drained grep -qx "1MN2 Main Street" || { echo "AA-1-2 not saved as shown"; exit 1; }
echo "form entry in a terminal: as expected"
