#!/usr/bin/env bash
# The form entry program under zunder on a fresh copy of the shipped office,
# each program run driven by its own key script: start-up without a report,
# new reports, the saved place, "create" with DEFAULTS addenda, the main menu
# and back, backup, the hand-over slots and the automatic save.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
header_byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
set_cfg() { sed -i "s/^$1 = .*/$1 = $2/" "$S/office/zunder.cfg"; }

fresh_office
make_bin selector=selector rptentry=rptentry rptprint=probe
D=$S/office/DATA

# No report: "Loading Previous Program...", exit 0, no file touched. A probe
# plays the selector and hands over without a name.
make_bin selector=probe rptentry=rptentry
printf '0\trptentry.exe\t-\n0\t\t-\n' >"$S/plan"
(cd "$S/office" && find . -type f -printf '%p %s %T@\n' | sort) >"$S/before"
ZUNDER_BIN=$S/bin PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan RPT_SCREENDUMP=$S/none.dump \
  timeout 30 "$RPT_BUILD/zunder" --office "$S/office" >"$S/none.log" 2>&1 || fail "none: $(cat "$S/none.log")"
has "$S/none.dump" "Loading Previous Program..." "no report"
grep -q "ended with exit code" "$S/none.log" && fail "no report: exit code was not 0"
(cd "$S/office" && find . -type f -printf '%p %s %T@\n' | sort | grep -v zunder.kept) >"$S/after"
grep -v zunder.kept "$S/before" | diff - "$S/after" >/dev/null || fail "no report: files changed: $(diff "$S/before" "$S/after")"

# A new user creates SMITH, goes through every page of both menus and leaves.
make_bin selector=selector rptentry=rptentry rptprint=probe
# BP-1 shows no field while the office defines no custom fields; it opens at
# its prompt like every page, and PgDn there runs past the end of menu B.
# PgDn on the last page of a grid goes past the grid's other sections.
run tour '"smith" Enter' "dump PgDn*36 dump PgDn dump B dump A PgDn*22 dump PgDn dump PgDn dump F3"
[ "$(screen "$S/tour.dump" 1 | grep -c 'Property address')" = 1 ] || fail "tour: first page is not AA-1"
screen "$S/tour.dump" 2 | drained head -1 | drained grep -q '^AV-3-1' || fail "tour: 55th page is not AV-3"
screen "$S/tour.dump" 3 | drained grep -qF "B. Miscellaneous" || fail "tour: past the end of menu A is not the chooser"
screen "$S/tour.dump" 4 | drained grep -qF "Menu B" || fail "tour: B in the chooser is not menu B"
screen "$S/tour.dump" 5 | drained head -1 | drained grep -q '^BO-1-1' || fail "tour: last page of menu B with fields is not BO-1"
screen "$S/tour.dump" 6 | drained head -1 | drained grep -q '^BP-1-' || fail "tour: the page after BO-1 is not BP-1"
screen "$S/tour.dump" 6 | tail -1 | drained grep -q '^Are these OK <Y/N>? Y' || fail "tour: BP-1 is not at its prompt"
screen "$S/tour.dump" 7 | drained grep -qF "B. Miscellaneous" || fail "tour: past the end of menu B is not the chooser"
has "$S/tour.dump" "Loading File Selector..." tour
[ -s "$D/SMITH.XYZ" ] || fail "tour: SMITH.XYZ not saved"
[ "$(head -c 4 "$D/SMITH.XYZ")" = "2-4:" ] || fail "tour: not a report file"

# A saved place in menu B, section F, page 2 reopens there (PgDn then shows F-3).
# The tour left the report past the end of menu B: it reopens in menu B's main menu.
run place '"smith" Enter' "F PgDn F3" "F3"
[ "$(header_byte "$D/SMITH.XYZ" 18)" = 1 ] || fail "place: menu $(header_byte "$D/SMITH.XYZ" 18)"
[ "$(header_byte "$D/SMITH.XYZ" 19)" = 70 ] || fail "place: section $(header_byte "$D/SMITH.XYZ" 19)"
[ "$(header_byte "$D/SMITH.XYZ" 20)" = 1 ] || fail "place: page $(header_byte "$D/SMITH.XYZ" 20)"
run reopen '"smith" Enter' "PgDn dump N Esc Y" "F3"
screen "$S/reopen.dump" 1 | drained head -1 | drained grep -q '^BF-3-28' || fail "reopen: did not reopen at BF-2 (BF-3 opens in its comparable's column): $(screen "$S/reopen.dump" 1 | drained head -1)"

# F1 in menu A, PgDn to menu B: F4 is ignored there; PgUp, then F4 returns to the page.
run back '"back" Enter' "F1 PgDn F4 dump PgUp F4 PgDn dump Esc Y" "F3"
screen "$S/back.dump" 1 | drained grep -qF "Menu B" || fail "back: F4 in menu B was not ignored"
screen "$S/back.dump" 2 | drained head -1 | drained grep -q '^AA-2-1' || fail "back: F4 did not return to AA-1"

# F3 with the backup setting on: the old file under the K name, the new under the report name.
cp "$D/SMITH.XYZ" "$S/old.XYZ"
old_inode=$(stat -c %i "$D/SMITH.XYZ")
run backup '"smith" Enter' "F3 Y" "F3"
cmp -s "$D/SMITH.XYK" "$S/old.XYZ" || fail "backup: SMITH.XYK is not the previous file"
[ "$(stat -c %i "$D/SMITH.XYZ")" != "$old_inode" ] || fail "backup: the new file was not written"
[ "$(header_byte "$D/SMITH.XYZ" 19)" = 70 ] || fail "backup: the new file is not the report"

# "create" with a DEFAULTS addenda file in ADDPATH only: the report's own
# addenda file is written before the first page (Esc Y then leaves without
# saving). Section 1 of DEFAULTS has two paragraphs: the first becomes default
# text, the second is text of the new report's own.
{ printf '\x02'; for i in $(seq 22); do
    if [ "$i" = 2 ]; then
      printf '\x0c\xff\xff\x01\x00HELLO\x00\x01\x00\x0c\x00\x00\xff\xffWORLD\x00\x01\x00'
    else
      printf '\x07\xff\xff\xff\xff\x00\x00\x00'
    fi
  done; } >"$S/office/ADDENDA/DEFAULTS.XYA"
run create '"jones" Enter' "Esc Y" "F3"
[ -s "$S/office/ADDENDA/JONES.XYA" ] || fail "create: no addenda file written"
grep -q WORLD "$S/office/ADDENDA/JONES.XYA" || fail "create: the DEFAULTS section is not in it"
[ ! -e "$D/JONES.XYZ" ] || fail "create: the report was saved after Esc Y"
rm "$S/office/ADDENDA/DEFAULTS.XYA"

# Alt-P: the print program's command in slot 1, the restart command in slot 2.
rm -f "$S/probe.log"
printf '0\t\t-\n' >"$S/plan"
PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan run print '"smith" Enter' "F1 Alt-P"
# The office's program table names the programs without a folder.
head -1 "$S/probe.log" | drained grep -q '^rptprint.exe|SMITH.XYZ|slot2=rptentry.exe SMITH.XYZ|' || fail "print: $(cat "$S/probe.log")"
has "$S/print.dump" "Loading Print Program..." print

# Byte 818 zero: "selko.exe" in slot 1, slot 2 left as it was.
make_bin selector=probe rptentry=rptentry
set_cfg hand_back selko
rm -f "$S/probe.log"
printf '0\trptentry.exe SMITH.XYZ\tKEEP\n0\t\t-\n' >"$S/plan"
PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan run selko "" "F1 F3"
sed -n 2p "$S/probe.log" | drained grep -qi '^selko.exe|slot2=KEEP' || fail "selko: $(cat "$S/probe.log")"
set_cfg hand_back orvan

# Autosave every 3 page displays: the first before the fourth page, then every third.
make_bin selector=selector rptentry=rptentry rptprint=probe
set_cfg autosave 3
autosaved() { rm -f "$D/AUTO.XYZ"; run "auto$1" '"auto" Enter' "PgDn*$1 N Esc Y" "F3"; }
autosaved 2; [ ! -e "$D/AUTO.XYZ" ] || fail "autosave: saved before the fourth page"
autosaved 3; [ "$(header_byte "$D/AUTO.XYZ" 19)/$(header_byte "$D/AUTO.XYZ" 20)" = 66/1 ] || fail "autosave: not saved at AB-2"
autosaved 5; [ "$(header_byte "$D/AUTO.XYZ" 19)/$(header_byte "$D/AUTO.XYZ" 20)" = 66/1 ] || fail "autosave: saved again too soon"
autosaved 6; [ "$(header_byte "$D/AUTO.XYZ" 19)/$(header_byte "$D/AUTO.XYZ" 20)" = 67/1 ] || fail "autosave: not saved at AC-2"
echo "form entry shell: as expected"
