#!/usr/bin/env bash
# The terminal session of a whole chain under tmux: a window smaller than
# 80x25 shows one line saying so until it is made large enough; the loader
# holds the alternate screen from the selector to the form entry program and
# back, so the shell's screen is never shown between them; a terminal that
# cannot place the cursor is refused before anything is drawn; the Esc delay
# is short by default and ESCDELAY sets it.
set -euo pipefail
# S, fresh_office and make_bin.
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT

wait_for() {   # wait_for SECONDS COMMAND...
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
pane_shows() { tmx capture-pane -p -t "$1" | drained grep -qF -- "$2"; }
expect() {   # expect WINDOW TEXT
  wait_for 10 pane_shows "$1" "$2" || { echo "pane $1 never showed \"$2\":"; tmx capture-pane -p -t "$1"; cat "$S/err" 2>/dev/null; exit 1; }
}

# Everything the programs send to the terminal is kept to count the switches
# between the shell's screen and the alternate one.
tmx new-session -d -s chain -x 70 -y 20 "sleep 0.5; env ZUNDER_BIN=$S/bin TERM=xterm-256color $RPT_BUILD/zunder --office $S/office 2>$S/err; echo ENDED; sleep 5"
tmx pipe-pane -t chain -o "cat >>$S/sent.bin"
expect chain "needs 80 columns and 25 rows; the terminal has 70x20"
if tmx capture-pane -p -t chain | drained grep -q "REPORT FILE SELECTOR"; then
  echo "the selector drawn clipped at 70x20:"; tmx capture-pane -p -t chain; exit 1
fi
tmx resize-window -t chain -x 80 -y 25
expect chain "REPORT FILE SELECTOR"
tmx send-keys -t chain -l smith; tmx send-keys -t chain Enter
expect chain "Property address"
tmx send-keys -t chain F3
expect chain "Are you sure <Y/N>? Y"
tmx send-keys -t chain y
expect chain "REPORT FILE SELECTOR"
tmx send-keys -t chain F3
expect chain "ENDED"
[ -s "$S/office/DATA/SMITH.XYZ" ] || { echo "the report was not saved"; exit 1; }
enters=$(grep -aoF $'\e[?1049h' "$S/sent.bin" | wc -l)
leaves=$(grep -aoF $'\e[?1049l' "$S/sent.bin" | wc -l)
# Entered when the loader starts (each program starting again inside it
# changes nothing), left once, when the loader ends.
if [ "$leaves" -ne 1 ] || [ "$enters" -lt 1 ]; then
  echo "the alternate screen was entered $enters and left $leaves times over selector, rptentry, selector"; exit 1
fi

# No cursor addressing: refused with a message, nothing drawn, no program run.
tmx new-session -d -s dumb -x 80 -y 25 "env ZUNDER_BIN=$S/bin TERM=dumb $RPT_BUILD/zunder --office $S/office; echo rc=\$?; sleep 5"
tmx pipe-pane -t dumb -o "cat >>$S/dumb.bin"
expect dumb "rc=1"
expect dumb "zunder: the terminal type \"dumb\" cannot place the cursor"
if grep -qaF $'\e[' "$S/dumb.bin"; then echo "sequences sent to a dumb terminal:"; cat -v "$S/dumb.bin"; exit 1; fi

# Esc then, a third of a second later, x: two keys with the default delay,
# Alt-X when ESCDELAY gives a second.
probe=$RPT_BUILD/term_probe
for case in "default||001B 0078" "long|ESCDELAY=1000|2D00"; do
  IFS='|' read -r name setting want <<<"$case"
  tmx new-session -d -s "$name" -x 80 -y 25 "env $setting $probe $S/$name.dump $S/$name.keys 2>$S/$name.err; sleep 5"
  wait_for 10 test -s "$S/$name.dump" || { echo "$name: probe wrote no dump"; cat "$S/$name.err"; exit 1; }
  expect "$name" "Framed window"
  tmx send-keys -t "$name" Escape; sleep 0.3; tmx send-keys -t "$name" x; tmx send-keys -t "$name" q
  wait_for 10 grep -qx 0071 "$S/$name.keys" || { echo "$name: keys never arrived:"; cat "$S/$name.keys"; exit 1; }
  got=$(grep -vx 0071 "$S/$name.keys" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$want" ] || { echo "Esc delay $name: keys $got, not $want"; exit 1; }
done
echo "terminal session: notice, one alternate screen, refusal and Esc delay as expected"
