#!/usr/bin/env bash
# The terminal road under tmux: the probe draws a framed window through the
# real renderer; the pane must show the same characters as the headless dump,
# in the DOS colours, also after the window is resized and after a child
# program had the terminal; keys typed with send-keys must arrive as the right
# key codes, and a hang-up must be reported.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/pipes.sh"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
probe=$RPT_BUILD/term_probe
dir=$RPT_SCRATCH
sock=$dir/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT

tmx new-session -d -x 80 -y 25 "$probe $dir/dump.txt $dir/keys.txt 2>$dir/err.txt; sleep 5"

wait_for() {   # wait_for SECONDS COMMAND...
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
pane_shows() { tmx capture-pane -p -t 0 | drained grep -q "$1"; }

wait_for 10 test -s "$dir/dump.txt" || { echo "probe wrote no dump"; cat "$dir/err.txt"; exit 1; }
wait_for 10 pane_shows "Framed window" || { echo "pane never showed the window"; tmx capture-pane -p -t 0; exit 1; }

same_as_dump() {   # compare the pane's top 25 rows with a dump, trailing blanks aside
  tmx capture-pane -p -t 0 | drained head -25 | sed 's/ *$//' >"$dir/pane.txt"
  sed 's/ *$//' "${1:-$dir/dump.txt}" >"$dir/want.txt"
  diff "$dir/want.txt" "$dir/pane.txt" >/dev/null
}
if ! same_as_dump; then
  echo "pane differs from the headless dump:"; diff "$dir/want.txt" "$dir/pane.txt" || true; exit 1
fi

# The DOS colours reach the terminal: the window's colour 9 (white on red) and
# its shadow (colour 3 with its halves swapped: blue on white).
tmx capture-pane -e -p -t 0 >"$dir/colours.txt"
sed -n 6p "$dir/colours.txt" | drained grep -qF $'\e[41m' || { echo "window not on red:"; sed -n 6p "$dir/colours.txt" | cat -v; exit 1; }
sed -n 16p "$dir/colours.txt" | drained grep -qF $'\e[47m' || { echo "no shadow on white:"; sed -n 16p "$dir/colours.txt" | cat -v; exit 1; }

# A resize repaints everything: shrinking loses the cells outside, growing
# back shows them only if the program draws them again.
tmx resize-window -t 0 -x 50 -y 12
sleep 0.3
tmx resize-window -t 0 -x 80 -y 25
if ! wait_for 5 same_as_dump; then
  echo "pane differs after a resize:"; diff "$dir/want.txt" "$dir/pane.txt" || true; exit 1
fi

# A terminal of 24 lines shows only the notice, even with the cursor on the
# status line; 25 lines show the screen again. A key typed under the notice
# acts on nothing: it never reaches the program (the key codes below).
tmx send-keys -t 0 c
wait_for 10 grep -qx 0063 "$dir/keys.txt" || { echo "c never arrived:"; cat "$dir/keys.txt"; exit 1; }
tmx resize-window -t 0 -x 80 -y 24
if ! wait_for 5 pane_shows "needs 80 columns and 25 rows; the terminal has 80x24"; then
  echo "no notice on 24 lines:"; tmx capture-pane -p -t 0; exit 1
fi
if tmx capture-pane -p -t 0 | drained grep -q "status line\|Framed window"; then
  echo "the screen shown clipped on 24 lines:"; tmx capture-pane -p -t 0; exit 1
fi
# The refused key's beep is the sign that it was read.
tmx pipe-pane -t 0 -o "cat >>$dir/sent.bin"
tmx send-keys -t 0 x
wait_for 10 grep -qaF $'\a' "$dir/sent.bin" || { echo "no beep for a key under the notice"; exit 1; }
tmx pipe-pane -t 0
tmx resize-window -t 0 -x 80 -y 25
wait_for 5 pane_shows "Framed window" || { echo "screen not back at 25 lines:"; tmx capture-pane -p -t 0; exit 1; }

# A child program clears the terminal; taking it back repaints everything.
tmx send-keys -t 0 s
wait_for 10 test -s "$dir/dump.txt.after" || { echo "no dump after the child program"; exit 1; }
if ! wait_for 5 same_as_dump "$dir/dump.txt.after"; then
  echo "pane differs after a child program:"; diff "$dir/want.txt" "$dir/pane.txt" || true; exit 1
fi

tmx send-keys -t 0 F6
tmx send-keys -t 0 M-p
tmx send-keys -t 0 Escape
# Esc alone is told from an Alt prefix by the delay: let it be read first.
wait_for 10 grep -qx 001B "$dir/keys.txt" || { echo "Esc never arrived:"; cat "$dir/keys.txt"; exit 1; }
tmx send-keys -t 0 S-F6
# Raw mode: Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z are keys, not signals or flow control.
tmx send-keys -t 0 C-c C-s C-q C-z
tmx send-keys -t 0 M-1 C-PPage
tmx send-keys -t 0 -l 'é'
tmx send-keys -t 0 q
wait_for 10 grep -qx 0071 "$dir/keys.txt" || { echo "keys never arrived:"; cat "$dir/keys.txt"; exit 1; }
want=$'0063\n0073\n4000\n1900\n001B\n5900\n0003\n0013\n0011\n001A\n7800\n8400\n0082\n0071'
got=$(cat "$dir/keys.txt")
if [ "$got" != "$want" ]; then
  echo "key codes: wanted"; echo "$want"; echo "got"; echo "$got"; exit 1
fi
# A hang-up (the terminal goes away) is reported: the waiting probe ends.
tmx new-session -d -s hang -x 80 -y 25 "$probe $dir/dump2.txt $dir/keys2.txt 2>$dir/err2.txt"
wait_for 10 test -s "$dir/dump2.txt" || { echo "second probe wrote no dump"; exit 1; }
sleep 0.2
tmx kill-session -t hang
wait_for 10 grep -qx END "$dir/keys2.txt" || { echo "hang-up not reported:"; cat "$dir/keys2.txt"; exit 1; }
# So does a request to terminate.
tmx new-session -d -s term -x 80 -y 25 "exec $probe $dir/dump3.txt $dir/keys3.txt 2>$dir/err3.txt"
wait_for 10 test -s "$dir/dump3.txt" || { echo "third probe wrote no dump"; exit 1; }
pid=$(tmx display-message -p -t term '#{pane_pid}')
kill -TERM "$pid"
wait_for 10 grep -qx END "$dir/keys3.txt" || { echo "SIGTERM not reported:"; cat "$dir/keys3.txt"; exit 1; }
echo "terminal road: screen and keys as expected"
