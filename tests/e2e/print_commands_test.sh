#!/usr/bin/env bash
# PAK commands whose keywords, files or shell commands go wrong, run through
# zunder on the shipped office: each gives its warning and the job goes on
# (an unknown keyword, an overflowing text, a failing shell command, a copy
# of the printer's own output file), except a shell command that would get
# its keywords unreplaced, which stops the job.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
out=$S/office/OUTPUT/REPORT.PRN

# print TAG PAK-COMMANDS: item A made of a first page, the commands and a last
# page, printed once from the print menu; every warning box is dumped and
# dismissed with Enter.
print() {
  local tag=$1 commands=$2 boxes=${3:-1}
  printf 'V 071387\r\nT Commands\r\nT Page 1\r\nN 1 1 0 0 0\r\nC "page one|"\r\n%s\r\nC "page two|"\r\n*\r\n' \
    "$commands" >"$S/office/PAK/2-4-A.PAK"
  printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
  { printf '1\n'; for ((i = 0; i < boxes; i++)); do printf 'dump Enter\n'; done; printf 'F3 y\n'; } >"$S/keys"
  rm -f "$out" "$S/log" "$S/pos" "$S/$tag.screen"
  RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/pos RPT_SCREENDUMP=$S/$tag.screen \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/$tag.out" 2>&1 ||
    fail "$tag: zunder: $(cat "$S/$tag.out")"
}
printed() { tr -d '\r\n\f' <"$out"; }
shows() { grep -qF -- "$2" "$S/$1.screen" || fail "$1: the screen does not show \"$2\": $(cat "$S/$1.screen")"; }

# An unknown keyword: its warning, then the rest of the job.
print bogus '{ &BOGUS&'
shows bogus 'hard_replace() block 0, com 1 <&BOGUS&>'
[ "$(printed)" = "page one|page two|" ] || fail "unknown keyword: printed $(printed)"

# A '&' that begins no keyword runs to the end of the text: an overflow, and
# the source goes on as it stands.
print overflow 'E C:\OUTPUT\LOG.TXT R&D'
shows overflow 'replace() block 0, com 1 <C:\OUTPUT\LOG.TXT R&D>'
[ "$(printed)" = "page one|page two|" ] || fail "overflow: printed $(printed)"
[ "$(tr -d '\r' <"$S/office/OUTPUT/LOG.TXT")" = "R&D" ] || fail "overflow: LOG.TXT holds $(cat "$S/office/OUTPUT/LOG.TXT")"

# The same in a shell command (where '&' would start a command of its own):
# not run, and the job stops there.
rm -f "$S/office/OUTPUT/LOG.TXT"
print shell 'S echo R&D >C:/OUTPUT/LOG.TXT'
shows shell 'replace() block 0, com 1 <echo R&D >C:/OUTPUT/LOG.TXT>'
[ "$(printed)" = "page one|" ] || fail "shell overflow: printed $(printed)"
[ ! -e "$S/office/OUTPUT/LOG.TXT" ] || fail "shell overflow: the command ran"

# A shell command that fails: its exit status.
print status 'S exit 3'
shows status 'system() exit status 3 [b 0 c 1]'
[ "$(printed)" = "page one|page two|" ] || fail "failing shell command: printed $(printed)"

# A copy of the output file into itself: refused, the job goes on.
print selfcopy 'B C:\OUTPUT\REPORT.PRN'
shows selfcopy 'bcopy(C:\OUTPUT\REPORT.PRN) Input file is the printer'
shows selfcopy 'output; not copied.'
[ "$(printed)" = "page one|page two|" ] || fail "self copy: printed $(printed)"
# The printer table: a message names the row's own line of the file, comment
# lines counted; a kind outside 0 to 3 is taken and only has no ready prompt.
pcd=$S/office/PAK/trov.pcd
cp "$pcd" "$S/trov.pcd"
sed -i '7s/^N 2 0 0 3/N 2 5 0 3/' "$pcd"
print feed 'C "x"'
shows feed 'Number value out of range. {L7 ['
[ ! -e "$out" ] || fail "bad feed index: printed $(printed)"
sed -e '6s/^N 1 0 0 1/N 1 0 0 4/' "$S/trov.pcd" >"$pcd"
printf 'dump 1 F3 y\n' >"$S/keys"
rm -f "$out" "$S/log" "$S/pos" "$S/kind.screen"
RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/pos RPT_SCREENDUMP=$S/kind.screen \
  timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/kind.out" 2>&1 || fail "kind 4: zunder: $(cat "$S/kind.out")"
shows kind 'Enter: _        A-I Select PAK'
grep -qF 'press RETURN to process' "$S/kind.screen" && fail "kind 4: a ready prompt is shown: $(cat "$S/kind.screen")"
[ "$(printed)" = "page one|xpage two|" ] || fail "kind 4: printed $(printed)"
cp "$S/trov.pcd" "$pcd"
echo "print commands: as expected"
