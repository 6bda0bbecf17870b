#!/usr/bin/env bash
# The office's print queue run by a user: two reports and one whose kept print
# state is damaged stand in PRINT.XYQ; the file selector offers printing the
# queue, the print program prints the two, warns about the third and passes
# it over, takes the reports it dealt with out of the queue and comes back to
# the file selector, which then offers no queue to print: a second F9 prints
# nothing.
set -uo pipefail
# S, fail, fresh_office, make_bin, run and screen.
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
OUT=$S/office/OUTPUT/REPORT.PRN
D=$S/office/DATA
count() { [ -e "$1" ] && grep -a -o -F -- "$2" "$1" | wc -l || echo 0; }
feeds() { tr -cd '\f' <"$1" | wc -c; }
ADDR="1418 Quarry Lane"
"$RPT_BUILD/duplex_report" "$D/SMITH.XYZ" "$S/office/TEMP" || fail "cannot write the duplex report"
cp "$D/SMITH.XYZ" "$D/JONES.XYZ"
cp "$D/SMITH.XYZ" "$D/BROWN.XYZ"
# BROWN's header keeps a print state of an unknown version.
bad='F~A1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~9'
printf '%s' "$bad" | dd of="$D/BROWN.XYZ" bs=1 seek=33 conv=notrunc 2>/dev/null
printf 'SMITH.XYZ\r\nBROWN.XYZ\r\nJONES.XYZ\r\n' >"$D/PRINT.XYQ"
cp "$D/PRINT.XYQ" "$S/queue.before"

# Without a queue the selector offers no queue key.
mv "$D/PRINT.XYQ" "$S/queue.away"
run noqueue "dump F9 dump F3"
has "$S/noqueue.dump" "Enter=Open" noqueue
grep -qF "F9=Print queue" "$S/noqueue.dump" && fail "noqueue: the queue key is offered without a queue"
[ ! -e "$OUT" ] || fail "noqueue: printed"
mv "$S/queue.away" "$D/PRINT.XYQ"

# F9 in the selector runs the queue; Enter takes the warning about BROWN; the
# selector comes back and F3 ends the loader.
run queue "dump F9" "dump Enter" "dump F3"
has "$S/queue.dump" "F9=Print queue" queue
grep -q "ended with exit code" "$S/queue.log" && fail "queue: $(cat "$S/queue.log")"
# Two jobs of the same report (item C by the default print state), one after the other.
size=$(stat -c %s "$OUT")
half=$((size / 2))
[ "$size" -gt 0 ] && [ $((half * 2)) = "$size" ] || fail "queue: not two equal jobs ($size bytes)"
cmp <(head -c "$half" "$OUT") <(tail -c "$half" "$OUT") || fail "queue: the two jobs differ"
[ "$(count "$OUT" "$ADDR")" -ge 2 ] || fail "queue: the reports are not printed"
[ "$(feeds "$OUT")" -ge 4 ] || fail "queue: $(feeds "$OUT") form feeds"
grep -aqF "Queued report BROWN.XYZ not printed: ck_stateline() bad ver" "$S/queue.dump" ||
  fail "queue: no warning about BROWN.XYZ: $(cat "$S/queue.dump")"
# Back in the selector after the run, the queue empty: no queue key.
last=$(grep -c '^=== screen$' "$S/queue.dump")
screen "$S/queue.dump" "$last" | drained grep -qF "2-4 REPORT FILE SELECTOR" || fail "queue: not back in the selector"
screen "$S/queue.dump" "$last" | drained grep -qF "F9=Print queue" && fail "queue: the queue key is offered after the run"
[ ! -s "$D/PRINT.XYQ" ] || fail "queue: names are left in the queue: $(od -c "$D/PRINT.XYQ" | head)"
# A second F9 prints nothing new.
run again "dump F9 dump F3"
grep -qF "F9=Print queue" "$S/again.dump" && fail "again: the queue key is offered"
[ "$(stat -c %s "$OUT")" = "$size" ] || fail "again: printed again ($size bytes became $(stat -c %s "$OUT"))"
# A line a run cut short left marked done leaves the queue with the next run.
printf '\323MITH.XYZ\r\nJONES.XYZ\r\n' >"$D/PRINT.XYQ"
run later "dump F9 dump F3"
[ "$(tr -d '\r' <"$D/PRINT.XYQ")" = "" ] || fail "later: $(od -c "$D/PRINT.XYQ" | head)"
echo ok
