#!/usr/bin/env bash
# The terminal road under tmux: the probe draws a framed window through the
# real renderer; the pane must show the same characters as the headless dump,
# also after the window is resized, and keys typed with send-keys must arrive
# as the right key codes.
set -euo pipefail
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
probe=$RPT_BUILD/term_probe
dir=$RPT_SCRATCH
sock=$dir/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT

tmx new-session -d -x 80 -y 25 "$probe $dir/dump.txt $dir/keys.txt 2>$dir/err.txt; sleep 5"
tmx set-option -g remain-on-exit on >/dev/null 2>&1 || true

wait_for() {   # wait_for SECONDS COMMAND...
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
pane_shows() { tmx capture-pane -p -t 0 | grep -q "$1"; }

wait_for 10 test -s "$dir/dump.txt" || { echo "probe wrote no dump"; cat "$dir/err.txt"; exit 1; }
wait_for 10 pane_shows "Framed window" || { echo "pane never showed the window"; tmx capture-pane -p -t 0; exit 1; }

same_as_dump() {   # compare the pane's top 25 rows with the dump, trailing blanks aside
  tmx capture-pane -p -t 0 | head -25 | sed 's/ *$//' >"$dir/pane.txt"
  sed 's/ *$//' "$dir/dump.txt" >"$dir/want.txt"
  diff "$dir/want.txt" "$dir/pane.txt" >/dev/null
}
if ! same_as_dump; then
  echo "pane differs from the headless dump:"; diff "$dir/want.txt" "$dir/pane.txt" || true; exit 1
fi

# A resize repaints everything: shrinking loses the cells outside, growing
# back shows them only if the program draws them again.
tmx resize-window -t 0 -x 50 -y 12
sleep 0.3
tmx resize-window -t 0 -x 80 -y 25
if ! wait_for 5 same_as_dump; then
  echo "pane differs after a resize:"; diff "$dir/want.txt" "$dir/pane.txt" || true; exit 1
fi

tmx send-keys -t 0 F6
tmx send-keys -t 0 M-p
tmx send-keys -t 0 Escape
sleep 0.2
tmx send-keys -t 0 S-F6 q
wait_for 10 grep -qx 0071 "$dir/keys.txt" || { echo "keys never arrived:"; cat "$dir/keys.txt"; exit 1; }
want=$'4000\n1900\n001B\n5900\n0071'
got=$(cat "$dir/keys.txt")
if [ "$got" != "$want" ]; then
  echo "key codes: wanted"; echo "$want"; echo "got"; echo "$got"; exit 1
fi
echo "terminal road: screen and keys as expected"
