#!/usr/bin/env bash
# Keys of the form entry program as an appraiser meets them, under zunder on a
# fresh copy of the shipped office: Alt-M on a grid page reached from the main
# menu, a hand-over to a listing import that is not installed, the
# calculator's zero total, a full comment field, the totals of an extracted
# comparable, the arrival prompt, reopening a report left in menu B, and the
# field a ZAP on a grid leaves the cursor in.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
D=$S/office/DATA
make_bin selector=selector rptentry=rptentry lstget=probe
export PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan

# Alt-M on AQ-1 reached from the main menu: Enter answers the MLS question and
# the listing import runs with the report's name; it hands back at once.
printf '0\t=2\t-\n' >"$S/plan"
run altm '"smith" Enter' 'F1 Q "ELM" Alt-M dump Enter' 'dump Esc Y' "F3"
screen "$S/altm.dump" 1 | drained grep -qF "Import Market Grid Data from MLS? Y" || fail "Alt-M: no MLS question"
[ -f "$S/probe.log" ] || fail "Alt-M: the listing import did not run (menu A shown again?)"
has "$S/probe.log" "LSTGET.EXE|SMITH.XYZ|slot2=rptentry.exe SMITH.XYZ" "Alt-M"
has "$S/altm.dump" "Loading MLS Program..." "Alt-M"
screen "$S/altm.dump" 3 | drained head -1 | drained grep -q '^AQ-1-' || fail "Alt-M: the form did not come back on AQ-1: $(screen "$S/altm.dump" 3 | drained head -1)"
[ "$(value "$D/SMITH.XYZ" 748)" = "ELM" ] || fail "Alt-M: AQ-1-10 not saved before the hand-over"

# The listing import missing (AQ-1 reached in order, by Q at AA-1's prompt):
# the loader shows the problem and runs the return command, so the form comes
# back on the grid page with the report saved.
fresh_office
make_bin selector=selector rptentry=rptentry
rm -f "$S/probe.log"
run missing '"smith" Enter' 'F10 Q "OAK" Alt-M Enter' 'dump Esc Y' "F3"
has "$S/missing.log" "LSTGET.EXE: program not found" missing
has "$S/missing.dump" "LSTGET.EXE: program not found" missing
screen "$S/missing.dump" 2 | drained grep -qF "Press a key to go back." || fail "missing: the problem screen does not say where it goes"
screen "$S/missing.dump" 3 | drained head -1 | drained grep -q '^AQ-1-10 ' ||
  fail "missing: not back on the grid page: $(screen "$S/missing.dump" 3 | drained head -1)"
[ "$(value "$D/SMITH.XYZ" 748)" = "OAK" ] || fail "missing: the report was not saved before the hand-over"
grep -q "Unknown program\|go back to the file selector" "$S/missing.dump" && fail "missing: the file selector came instead"

fresh_office
# The calculator's total of 0 shows 0 and F3 puts it into the field.
for c in '5-5:"ABC" Home Alt-= "5-5" Enter' '12+:"ABC" Home Alt-= "12+" Enter'; do
  name=${c%%:*}
  run calc '"smith" Enter' "${c#*:} dump F3 F3 Y" "F3"
  screen "$S/calc.dump" 1 | drained grep -qE "TOTAL = +0( |$)" || fail "calculator $name: the total 0 is not shown"
  expect 0 "0" "calculator $name: F3"
done

fresh_office
# AC-2-1 (264 characters: rows of 24, 48, 48, 48, 48 and 48 cells) typed past
# its end with words that fill each row, the blank after a second row's last
# word standing in the cell past its limit: the last row shows only what the
# report stores.
rows=("alfa bravo charlie echo" "alfa bravo charlie delta echo foxtrot golf hotel"
  "india juliet kilo lima mike november oscar papa" "alfa bravo charlie delta echo foxtrot golf hotel"
  "india juliet kilo lima mike november oscar papa" "quebec romeo sierra tango uniform victor whiskey")
run full '"smith" Enter' "F1 C PgDn N \"${rows[*]} xray yankee zulu\" dump F3 Y" "F3"
saved=$(value "$D/SMITH.XYZ" 197)
[ "${#saved}" = 264 ] || fail "full: ${#saved} characters saved, not 264"
last=$(screen "$S/full.dump" 1 | sed -n 13p | sed "s/^│//" | cut -c15-62 | sed "s/[_ ]*$//")
case "$saved" in *"$last"*) ;; *) fail "full: the last row shows \"$last\", the report ends \"...${saved: -20}\"" ;; esac

fresh_office
# Alt-X takes comparable 1 of another report into comparable 1: its totals
# are saved at once (adjusted price = the price, no adjustments).
run other '"other" Enter' 'F1 Q Enter*4 "150000" Enter F3 Y' "F3"
run extract '"smith" Enter' 'F1 Q Alt-X "other" Enter "1" Enter dump "Y" Enter dump F3 Y' "F3"
[ "$(value "$D/SMITH.XYZ" 753 | tr -d ' ')" = "150000" ] || fail "extract: the price was not copied"
[ "$(value "$D/SMITH.XYZ" 856 | tr -d ' ,')" = "150000" ] ||
  fail "extract: the adjusted price (AQ-2-73) is \"$(value "$D/SMITH.XYZ" 856)\""

fresh_office
# Arriving at AF-3 by PgDn (from AF-2) and by PgUp (from AF-4): the page
# opens at its prompt, and Y goes on as the arrival key does.
run arrive '"smith" Enter' 'F1 F PgDn N PgDn dump Y dump PgUp dump F3 Y' "F3"
screen "$S/arrive.dump" 1 | drained head -1 | drained grep -q '^AF-3-1 ' || fail "arrive: PgDn to AF-3: $(screen "$S/arrive.dump" 1 | drained head -1)"
screen "$S/arrive.dump" 1 | tail -1 | drained grep -q '^Are these OK <Y/N>? Y' || fail "arrive: PgDn: AF-3 not at its prompt"
screen "$S/arrive.dump" 2 | drained head -1 | drained grep -q '^AF-4-' || fail "arrive: Y at AF-3's prompt did not go on to AF-4"
screen "$S/arrive.dump" 3 | drained head -1 | drained grep -q '^AF-3-1 ' || fail "arrive: PgUp to AF-3: $(screen "$S/arrive.dump" 3 | drained head -1)"
screen "$S/arrive.dump" 3 | tail -1 | drained grep -q '^Are these OK <Y/N>? Y' || fail "arrive: PgUp: AF-3 not at its prompt"
[ -z "$(value "$D/SMITH.XYZ" 348 | tr -d ' 0')" ] || fail "arrive: a key went into the rooms total"

fresh_office
# The tour: every page of both menus reached by PgDn and by PgUp opens at its
# prompt (PgDn and PgUp at a prompt go on to the next page). Menu A from AA-1
# down to AV-3 and back; menu B from BA-1 down to BP-1 (a page without
# fields) and back, and PgUp on its first page to the last page of menu A.
# A grid's sections share its pages: paging passes over the others.
menu_a="AA-2 AB-1 AB-2 AB-3 AC-1 AC-2 AD-1 AE-1 AE-2 AE-3 AF-1 AF-2 AF-3 AF-4 AF-5 AF-6 AG-1 AG-2 AH-1 AH-2
  AI-1 AI-2 AI-3 AM-1 AM-2 AO-1 AO-2 AP-1 AP-2 AP-3 AT-1 AT-2 AU-1 AV-1 AV-2 AV-3"
menu_b="BA-2 BA-3 BB-1 BB-2 BB-3 BE-1 BE-2 BF-1 BF-2 BF-3 BI-1 BI-2 BI-3 BI-4 BI-5 BJ-1 BK-1 BL-1 BM-1 BM-2
  BM-3 BO-1 BP-1"
reverse() { printf '%s\n' $1 | tac | tail -n +2 | tr '\n' ' '; }
keys_for() { local k=""; for p in $2; do k="$k $1 dump"; done; printf '%s' "$k"; }
# tour TAG PAGES: screen n of TAG's dump shows page n of PAGES at its prompt.
tour() {
  local n=0 p
  for p in $2; do
    n=$((n + 1))
    screen "$S/$1.dump" $n | drained head -1 | drained grep -q "^$p-" || fail "$1: arrival $n is not $p: $(screen "$S/$1.dump" $n | drained head -1)"
    screen "$S/$1.dump" $n | tail -1 | drained grep -q '^Are these OK <Y/N>? Y' || fail "$1: $p is not at its prompt"
  done
}
back_a="$(reverse "AA-1 $menu_a")"
run tour_a '"smith" Enter' "$(keys_for PgDn "$menu_a") $(keys_for PgUp "$back_a") Esc Y" "F3"
tour tour_a "$menu_a $back_a"
back_b="$(reverse "BA-1 $menu_b") AV-3"
run tour_b '"smith" Enter' "F1 PgDn A $(keys_for PgDn "$menu_b") $(keys_for PgUp "$back_b") Esc Y" "F3"
tour tour_b "$menu_b $back_b"

# A report left with its place in menu B but the main menu turned to menu A
# (the header names menu B and no page) reopens in the main menu of menu B;
# the first section letter typed opens its page.
run leave_b '"smith" Enter' 'F1 PgDn K F1 PgUp F3' "F3"
[ "$(od -An -tu1 -j 18 -N2 "$D/SMITH.XYZ" | tr -s ' ')" = " 1 0" ] || fail "reopen B: the header does not name menu B without a page"
run reopen_b '"smith" Enter' 'dump K dump Esc Y' "F3"
screen "$S/reopen_b.dump" 1 | drained grep -qF "Menu B" || fail "reopen B: not the main menu of menu B"
screen "$S/reopen_b.dump" 2 | drained head -1 | drained grep -q '^BK-1-' || fail "reopen B: K did not open the invoice: $(screen "$S/reopen_b.dump" 2 | drained head -1)"

fresh_office
# Alt-Z on a grid field: after the ZAP the page reopens at that field.
run zap '"smith" Enter' 'F1 Q Enter*2 "X" Alt-Z Y dump Esc Y' "F3"
screen "$S/zap.dump" 1 | drained head -1 | drained grep -q '^AQ-1-12 ' || fail "zap: not back at AQ-1-12: $(screen "$S/zap.dump" 1 | drained head -1)"
screen "$S/zap.dump" 1 | drained grep -q '^│Proximity     │_\{20\}│' || fail "zap: the column was not cleared"

echo "entry keys: as expected"
