#!/usr/bin/env bash
# What typing leaves in a report, under zunder on a fresh copy of the shipped
# office: a long comment holds no more than its rows show; keys typed ahead
# of a question that would overwrite a field do not answer it; with the
# upper-case option typed text is stored as typed, carried text in capitals.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
D=$S/office/DATA

# The value of the report that begins with TEXT.
stored() { tail -c +130 "$D/SMITH.XYZ" | tr '\0' '\n' | grep -F -- "$1"; }

# The site comments AE-3-1: the word wrap leaves cells empty, so the typed
# text runs out of cells before its length; the keys past the last cell are
# refused and the report holds what the rows show.
comment="A 5 foot utility easement runs along the rear (east) lot line for overhead power and telephone lines; it is typical and has no adverse effect on value. No encroachments were observed and none are shown on the plat map. There are no special assessments or local improvement district liens according to the county."
run comment '"SMITH" Enter' "Shift-F1 A E PgDn PgDn N Ctrl-Y \"$comment\" dump Enter F3 Y" 'F3'
row "$S/comment.dump" 1 0 | drained grep -q '^AE-3-1 ' || fail "comment: the keys did not reach AE-3-1"
held=$(stored "A 5 foot utility")
[ -n "$held" ] || fail "comment: nothing stored"
case "$comment" in "$held"*) ;; *) fail "comment: stored \"$held\" is not what was typed" ;; esac
# The rows' text, joined as the word wrap split it (a hyphen where a word was broken).
shown=$(screen "$S/comment.dump" 1 | sed -n '7,13p' | sed 's/│/|/g' | cut -c16-78 | sed 's/^[-+ ]//; s/_*  *$//; s/ *$//' |
  awk '{ if (NR > 1 && prev ~ /-$/) { sub(/-$/, "", out) } else if (NR > 1) { out = out " " } out = out $0; prev = $0 } END { print out }')
[ "$shown" = "$(echo "$held" | sed 's/ *$//')" ] || fail "comment: the rows show \"$shown\", the report holds \"$held\""
# The carry window: BL-1-3 "Client Name:" carries into AA-1-23 "Lender/client:",
# which holds other text, so leaving it asks "(Y/N)?". The next field's
# address typed at once holds a "y" (in "Way"): it is dropped when the window
# opens, and the N pressed while it is shown answers.
fresh_office
client="First National Bank of the Valley, Loan Servicing Department 7"
run carry '"SMITH" Enter' "Enter*19 \"$client\" Enter Shift-F1 B L Enter*2 \"Ridge Holdings\" Enter \"880 Commerce Way\" wait dump N dump F3 Y" 'F3'
screen "$S/carry.dump" 1 | drained grep -qF "Carry forward destination field contains:" || fail "carry: no window"
screen "$S/carry.dump" 1 | drained grep -qF "(Y/N)? _" || fail "carry: no question"
expect 22 "$client" "carry: AA-1-23"
row "$S/carry.dump" 2 0 | drained grep -q '^BL-1-4 ' || fail "carry: not back in the address after the answer"
[ -z "$(stored "880 Commerce")" ] || fail "carry: the keys typed ahead reached the report"
# The upper-case option: AA-1-2 "Property address:" typed in small letters
# is stored so; BL-1-3 carried into AA-1-23 (empty, so no question) comes in
# capitals.
fresh_office
sed -i 's/^upper_case = .*/upper_case = 1/' "$S/office/zunder.cfg"
grep -qx "upper_case = 1" "$S/office/zunder.cfg" || fail "upper: the setting is not in the office's settings"
run upper '"SMITH" Enter' 'Enter "main street" Enter dump Shift-F1 B L Enter*2 "ridge holdings" Enter F3 Y' 'F3'
expect 1 "main street" "upper: AA-1-2"
row "$S/upper.dump" 1 3 | drained grep -qF "Property address:main street" || fail "upper: shown as $(row "$S/upper.dump" 1 3)"
expect 22 "RIDGE HOLDINGS" "upper: AA-1-23 carried"
echo "typed text: as expected"
