#!/usr/bin/env bash
# An addenda file that is there but cannot be read (an I/O error, another
# user's file) is told on opening with the reason and the folder; the report
# is still saved, and the file is neither written over nor removed. A file cut
# short is told as damage: the sections before the cut are shown and saved,
# and the untouched file is kept as SMITH.XYA.bad.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
A=$S/office/ADDENDA
D=$S/office/DATA
first='"The garage roof was replaced last spring. "'
run first '"SMITH" Enter' "\"FILE-1\" Enter F2 F1 Alt-A Enter $first F3 Down Enter \"Second section words. \" F3 Esc A F3 y" 'F3'
has "$A/SMITH.XYA" 'Second section words' "first"
cp "$A/SMITH.XYA" "$S/theirs"

# The file reads with an I/O error, then belongs to another user (the program
# runs without the right to read what is not its own).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
cases=("eio|env LD_PRELOAD=$RPT_BUILD/fail_read.so RPT_FAIL_READ=SMITH.XYA|Input/output error")
if setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search true 2>/dev/null; then
  cases+=("eacces|setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search|Permission denied")
fi
n=1
for c in "${cases[@]}"; do
  IFS='|' read -r tag prefix reason <<<"$c"
  if [ "$tag" = eacces ]; then chown 65534:65534 "$A/SMITH.XYA"; chmod 0600 "$A/SMITH.XYA"; fi
  n=$((n + 1))
  # Opening: told. A page field changed and F3: the report is saved, the
  # addenda file stays. Then words typed into a section: F3 asks about the
  # addenda; A leaves with the report saved and the file as it was.
  RUN_WITH=$prefix run "$tag" '"SMITH" Enter' \
    "dump Enter F1 Alt-A Enter dump F3 Esc A Ctrl-Y \"FILE-$n\" Enter F3 y" '"SMITH" Enter' \
    "Enter F1 Alt-A Enter \"Typed now. \" F3 Esc A F3 y dump a dump" 'F3'
  notice=$(screen "$S/$tag.dump" 1)
  echo "$notice" | drained grep -qF "Addenda file SMITH.XYA cannot be read: $reason" || fail "$tag: not told: $notice"
  echo "$notice" | drained grep -qF "in $A; addenda typed now are not saved." || fail "$tag: not told where: $notice"
  screen "$S/$tag.dump" 2 | drained grep -qF 'The garage roof' && fail "$tag: text shown that was not read"
  has "$D/SMITH.XYZ" "FILE-$n" "$tag: the report was not saved"
  prompt=$(cat "$S/$tag.dump")
  echo "$prompt" | drained grep -qF 'Error writing SMITH.XYA:  A=Abort/R=Retry' || fail "$tag: the typed words were dropped without a word: $prompt"
  echo "$prompt" | drained grep -qF "$reason: $A" || fail "$tag: the prompt says not why: $prompt"
  cmp -s "$S/theirs" "$A/SMITH.XYA" || fail "$tag: the addenda file was changed"
  [ "$(ls "$A" | grep -c SMITH)" = 1 ] || fail "$tag: files beside it: $(ls "$A")"
  chown 0:0 "$A/SMITH.XYA"
done
echo "$n" >/dev/null

# Readable again: the text is all there.
run back '"SMITH" Enter' 'F1 Alt-A Enter dump F3 Down Enter dump F3 Esc A Esc Y' 'F3'
screen "$S/back.dump" 1 | drained grep -qF 'The garage roof' || fail "back: the first section is gone"
screen "$S/back.dump" 2 | drained grep -qF 'Second section words' || fail "back: the second section is gone"

# Cut short inside the second section's run: told, the first section shown
# and saved again, the untouched file kept as SMITH.XYA.bad.
size=$(python3 -c 'import sys; b=open(sys.argv[1],"rb").read(); at=1+b[1]+1; print(at+b[at+0]//2)' "$A/SMITH.XYA")
head -c "$size" "$S/theirs" >"$A/SMITH.XYA"
cp "$A/SMITH.XYA" "$S/cut"
run cut '"SMITH" Enter' 'dump Enter F1 Alt-A Enter dump F3 Esc A F3 y' 'F3'
notice=$(screen "$S/cut.dump" 1)
echo "$notice" | drained grep -qF 'Addenda file SMITH.XYA is cut short in section 2; the rest is not read.' || fail "cut: not told: $notice"
echo "$notice" | drained grep -qF 'The untouched file is kept beside it as SMITH.XYA.bad' || fail "cut: no copy named: $notice"
screen "$S/cut.dump" 2 | drained grep -qF 'The garage roof' || fail "cut: the first section is gone: $(screen "$S/cut.dump" 2)"
cmp -s "$S/cut" "$A/SMITH.XYA.bad" || fail "cut: the copy is not the cut file"
has "$A/SMITH.XYA" 'The garage roof' "cut: the first section was not saved again"
echo "addenda read tests: done"
