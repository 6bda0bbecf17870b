#!/usr/bin/env bash
# The addendum section editor inside the form entry program under zunder: a
# section opened from the main menu's list of sections, text typed past the
# width wrapping onto a second line, a block written to a block file, the
# section saved with the report and shown again when the report reopens.
set -uo pipefail
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"

fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptentry
words='"The subject property is a two unit building with separate utilities and a detached garage. "'
run write '"smith" Enter' \
  "F1 Alt-A Enter $words Home Ctrl-K B End Ctrl-K K Ctrl-K W \"part\" Enter dump F3 Esc F3" "F3"
a=$S/office/ADDENDA/SMITH.XYA
[ -s "$a" ] || fail "write: $a not saved"
grep -qa "The subject property is a two unit building with separate utilities and a" "$a" || fail "write: first line not in $a"
grep -qa "detached garage." "$a" || fail "write: second line not in $a"
screen "$S/write.dump" 1 | drained grep -qF "ADDENDUM" || fail "write: the section editor was not shown"
screen "$S/write.dump" 1 | drained grep -qF "Remaining Lines: " || fail "write: no Remaining Lines"
b=$S/office/DOCS/PART.XYD
[ -s "$b" ] || fail "write: block file $b not written"
[ "$(od -An -tx1 -N4 "$b" | tr -d ' ')" = ff010100 ] || fail "write: block file header $(od -An -tx1 -N4 "$b")"
grep -qa "detached garage." "$b" || fail "write: block file text"

run reopen '"smith" Enter' "Alt-A Enter dump F3 Esc F3" "F3"
screen "$S/reopen.dump" 1 | drained grep -qF "detached garage." || fail "reopen: the section's text is not shown"
# Alt-A in the legal description (AA-1-7) moves its text into the section;
# declining the import leaves the marker text in the field.
run field '"jones" Enter' 'Enter*6 "Lot 7 of Block 3" Alt-A dump F3 N dump F3 Y' "F3"
screen "$S/field.dump" 1 | drained grep -qF "Lot 7 of Block 3" || fail "field: the field's text is not in the section"
screen "$S/field.dump" 2 | drained grep -qF "Legal descr.: See Attached Addendum." || fail "field: no marker in the field"
grep -qa "Lot 7 of Block 3" "$S/office/ADDENDA/JONES.XYA" || fail "field: the section was not saved"
grep -qa "See Attached Addendum." "$S/office/DATA/JONES.XYZ" || fail "field: the marker was not saved"
echo "section editor: ok"
