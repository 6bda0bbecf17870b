#!/usr/bin/env bash
# A report handed to the office's print queue when the queue file cannot take
# its line (a folder in its place): the user is told, no message says the
# report was added and the report's header keeps no queue state. Once the
# queue file can be written, the same keys queue the report.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA
"$RPT_BUILD/duplex_report" "$D/SMITH.XYZ" "$S/office/TEMP" || fail "cannot write the report"
stateline() { dd if="$D/SMITH.XYZ" bs=1 skip=33 count=1 2>/dev/null | tr -d '\0'; }
# The queue on, printer 1, Enter; the print program left with F3.
queue() { run "$1" '"smith" Enter' "F1 Alt-P" "S Q Esc 1 Enter $2" "Esc Y" "F3"; }

# A folder where the queue file goes.
mkdir "$D/PRINT.XYQ"
queue folder 'dump Enter dump F3 dump Enter dump'
has "$S/folder.dump" "C:\\DATA\\PRINT.XYQ is not a plain file: not written" "folder: the reason"
grep -qF "added to the print queue" "$S/folder.dump" && fail "folder: said to be added"
[ -z "$(stateline)" ] || fail "folder: the header keeps the queue state \"$(stateline)\""
rmdir "$D/PRINT.XYQ"

# Room again: queued.
queue room 'F3 Enter'
grep -qx "SMITH.XYZ" <(tr -d '\r' <"$D/PRINT.XYQ") || fail "room: not in the queue: $(cat "$D/PRINT.XYQ")"
[ "$(stateline)" = Q ] || fail "room: no queue state in the header"
echo "queue hand-off: done"
