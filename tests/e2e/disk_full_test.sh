#!/usr/bin/env bash
# A save that cannot be written (a full disk, a read-only folder) asks once,
# says why and where, and after Abort leaves the user on the page with
# "Report NOT saved" and the old file as it was; Esc Y then leaves. The report
# folder is a small file system of its own (a tmpfs in a private mount
# namespace); where none can be mounted the test is skipped (exit 77).
set -uo pipefail
if [ -z "${RPT_DISK_FULL_NS:-}" ]; then
  unshare -m --propagation private true 2>/dev/null || exit 77
  RPT_DISK_FULL_NS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA
mount -t tmpfs -o size=1m,mode=0755 tmpfs "$D" || exit 77
trap 'tmx kill-server 2>/dev/null; umount "$D" 2>/dev/null' EXIT
command -v tmux >/dev/null || fail "tmux is not installed"
sock=$S/tmux.sock
tmx() { tmux -S "$sock" -f /dev/null "$@"; }
wait_for() {   # wait_for SECONDS TEXT
  for ((i = 0; i < $1 * 10; i++)); do tmx capture-pane -p -t 0 | drained grep -qF -- "$2" && return 0; sleep 0.1; done
  fail "the pane never showed \"$2\": $(tmx capture-pane -p -t 0)"
}

run first '"SMITH" Enter' '"FIRST-1" Enter F2 F3 y' 'F3'
grep -q FIRST-1 "$D/SMITH.XYZ" || fail "first save"
cp "$D/SMITH.XYZ" "$S/before"

# The disk fills while the report is open (in a terminal, so that the test
# can fill it between two keys).
tmx new-session -d -x 80 -y 25 "env ZUNDER_BIN=$S/bin TERM=xterm-256color $RPT_BUILD/zunder --office $S/office 2>$S/err; echo ENDED; sleep 5"
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 -l smith; tmx send-keys -t 0 Enter
wait_for 10 "Property address"
head -c 2000000 /dev/zero >"$D/filler" 2>/dev/null
tmx send-keys -t 0 -l Z; tmx send-keys -t 0 F3
wait_for 10 "Are you sure <Y/N>? Y"
tmx send-keys -t 0 y
wait_for 10 "Disk Full!: A=Abort/R=Retry"
wait_for 2 "No space left on device: $D"
tmx send-keys -t 0 a
wait_for 10 "Report NOT saved"
# The reason with its host folder stays inside the frame's bottom row: its
# corner is the frame's again once the answer cleared the row.
corner=$(tmx capture-pane -p -t 0 | drained sed -n 24p)
case "$corner" in *"─┘") ;; *) fail "full: the frame's corner after Abort: \"$corner\"" ;; esac
tmx capture-pane -p -t 0 | drained grep -q "File No.: .*Z" || fail "full: the page lost its value: $(tmx capture-pane -p -t 0)"
cmp -s "$S/before" "$D/SMITH.XYZ" || fail "full: the old report was changed"
ls "$D" | drained grep -q '~$' && fail "full: a work file was left: $(ls "$D")"
# Esc Y leaves without saving.
tmx send-keys -t 0 Escape
wait_for 10 "Exit Without Saving? (Y/N)"
tmx send-keys -t 0 y
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 F3
wait_for 10 "ENDED"
cmp -s "$S/before" "$D/SMITH.XYZ" || fail "full: the report was changed on leaving"

# Space again: F3 saves after all.
rm -f "$D/filler"
run freed '"SMITH" Enter' 'A Ctrl-Y "FREED-3" F3 y' 'F3'
grep -q FREED-3 "$D/SMITH.XYZ" || fail "freed: not saved"
cp "$D/SMITH.XYZ" "$S/before"

# A read-only folder: told on opening, and the save asks once, without a
# drawn control character.
mount -o remount,ro "$D" || fail "remount read-only"
run readonly '"SMITH" Enter' 'dump Enter A "LOCKED-4" F3 y dump A dump Esc Y' 'F3'
opening=$(screen "$S/readonly.dump" 1)
echo "$opening" | drained grep -qF 'Report C:\DATA\SMITH.XYZ cannot be saved:' || fail "readonly: not told on opening: $opening"
echo "$opening" | drained grep -qF "Read-only file system: $D" || fail "readonly: not told why on opening: $opening"
prompt=$(screen "$S/readonly.dump" 2)
echo "$prompt" | drained grep -qF 'Error writing C:\DATA\SMITH.XYZ:  A=Abort/R=Retry' || fail "readonly: no prompt: $prompt"
echo "$prompt" | drained grep -q '◘' && fail "readonly: the backspace is drawn: $prompt"
echo "$prompt" | drained grep -qF "Read-only file system: $D" || fail "readonly: the prompt says not why: $prompt"
page=$(screen "$S/readonly.dump" 3)
echo "$page" | drained grep -q 'Report NOT saved' || fail "readonly: not back on the page: $page"
cmp -s "$S/before" "$D/SMITH.XYZ" || fail "readonly: the report was changed"
echo "disk full tests: done"
