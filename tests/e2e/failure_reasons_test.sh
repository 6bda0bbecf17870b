#!/usr/bin/env bash
# Failures of the documents file and of the print file name the system's
# reason and the folder: a documents file whose open or read fails with an
# I/O error is not "in use"; a full documents folder is no DOS error number;
# a full OUTPUT folder names its reason and folder on the critical-error
# screen. The full folders are small file systems of their own (a tmpfs in a
# private mount namespace); where none can be mounted those parts are skipped.
set -uo pipefail
if [ -z "${RPT_REASONS_NS:-}" ] && unshare -m --propagation private true 2>/dev/null; then
  RPT_REASONS_NS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
DOCS=$S/office/DOCS
OUT=$S/office/OUTPUT
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
preload="env LD_PRELOAD=$RPT_BUILD/fail_read.so"

# SMITH's City/County/State/Zip saved as document 1 of AA-1-3.XYD.
run save '"smith" Enter' \
  'Enter*2 "SPRINGFIELD" Enter "SANGAMON" Enter "IL" Enter "62701" Enter Up*4 F6 F6 Enter dump F3 Y' "F3"
screen "$S/save.dump" 1 | tail -1 | drained grep -qF "<Doc saved as 1>" || fail "save: not saved"
cp "$DOCS/AA-1-3.XYD" "$S/docs"

# The documents file's open fails: told why and where, never "in use".
RUN_WITH="$preload RPT_FAIL_OPEN=AA-1-3.XYD" run open_eio '"jones" Enter' 'Enter*2 F6 dump Enter dump Esc F3 Y' "F3"
told=$(screen "$S/open_eio.dump" 1 | tail -1)
echo "$told" | drained grep -qF 'Documents file AA-1-3.XYD: Input/output error: C:\DOCS' || fail "open eio: not told: $told"
status=$(screen "$S/open_eio.dump" 2 | tail -1)
echo "$status" | drained grep -qF 'Documents unreadable' || fail "open eio: status: $status"
grep -qF 'in use' "$S/open_eio.dump" && fail "open eio: said in use"
# Its read fails: F6 1 Enter says why instead of filling nothing in silence.
RUN_WITH="$preload RPT_FAIL_READ=AA-1-3.XYD" run read_eio '"jones" Enter' 'Enter*2 F6 "1" Enter dump Enter F3 Y' "F3"
told=$(screen "$S/read_eio.dump" 1 | tail -1)
echo "$told" | drained grep -qF 'Documents file AA-1-3.XYD: Input/output error: C:\DOCS' || fail "read eio: not told: $told"
cmp -s "$S/docs" "$DOCS/AA-1-3.XYD" || fail "eio: the documents file was changed"

if [ -z "${RPT_REASONS_NS:-}" ]; then
  echo "failure reasons: full folders skipped (no private mount namespace)"
  exit 0
fi
trap 'umount "$DOCS" 2>/dev/null; umount "$OUT" 2>/dev/null' EXIT
# A full documents folder: a second document cannot be saved, and says why.
mount -t tmpfs -o size=64k,mode=0755 tmpfs "$DOCS" || { echo "failure reasons: no tmpfs"; exit 77; }
cp "$S/docs" "$DOCS/AA-1-3.XYD"
head -c 2000000 /dev/zero >"$DOCS/filler" 2>/dev/null
run full_docs '"smith" Enter' 'Enter*2 F6 F6 "2" Enter dump Enter F3 Y' "F3"
told=$(screen "$S/full_docs.dump" 1 | tail -1)
echo "$told" | drained grep -qF 'Documents file AA-1-3.XYD: No space left on device: C:\DOCS' || fail "full docs: not told: $told"
grep -qF 'ERROR #' "$S/full_docs.dump" && fail "full docs: a bare error number shown"
cmp -s "$S/docs" "$DOCS/AA-1-3.XYD" || fail "full docs: the documents file was changed"

# A full OUTPUT folder: the critical-error screen names the reason and the folder.
mount -t tmpfs -o size=64k,mode=0755 tmpfs "$OUT" || fail "mount OUTPUT"
head -c 2000000 /dev/zero >"$OUT/filler" 2>/dev/null
run full_out '"smith" Enter' 'F1 Alt-P Enter dump F dump Enter F3 y' 'F3'
panel=$(cat "$S/full_out.dump")
echo "$panel" | drained grep -qF 'The following error has occurred' || fail "full output: no critical-error screen: $panel"
echo "$panel" | drained grep -qF 'No space left on device' || fail "full output: the screen says not why: $panel"
echo "$panel" | drained grep -qF "$(basename "$S")/office/OUTPUT" || fail "full output: the screen names no folder: $panel"
echo "$panel" | drained grep -qF 'ERROR: prtstr() write error.' || fail "full output: no error box after F: $panel"
echo "failure reasons tests: done"
