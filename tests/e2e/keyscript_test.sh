#!/usr/bin/env bash
# Key scripts: keys reach the program, dump writes the screen, the end of the
# script ends the program, programs run one after another can share a script,
# and a script with an unknown key name is refused with a message naming its
# line.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/pipes.sh"
probe=$RPT_BUILD/term_probe
dir=$RPT_SCRATCH
fail() { echo "$*"; exit 1; }

printf '# probe keys\nF6 Alt-P\ndump Ctrl-PgUp "\xc3\xa9" q\n' >"$dir/good.keys"
RPT_KEYSCRIPT=$dir/good.keys RPT_SCREENDUMP=$dir/screens.txt "$probe" "$dir/dump.txt" "$dir/keys.txt" </dev/null
rc=$?
[ $rc -eq 0 ] || fail "good script: exit code $rc"
[ "$(cat "$dir/keys.txt")" = $'4000\n1900\n8400\n0082\n0071' ] || { cat "$dir/keys.txt"; fail "good script: wrong keys"; }
grep -q '^=== screen$' "$dir/screens.txt" || fail "dump wrote no screen"
grep -q 'Last key: 1900' "$dir/screens.txt" || fail "dump is not the screen at that point of the script"
[ "$(wc -l <"$dir/screens.txt")" -eq 26 ] || fail "dump is not one screen of 25 rows"

printf 'dump q\n' >"$dir/attrs.keys"
RPT_KEYSCRIPT=$dir/attrs.keys RPT_SCREENDUMP=$dir/attrs.txt RPT_SCREENDUMP_ATTRS=1 "$probe" "$dir/dump.txt" "$dir/k.txt" </dev/null
[ "$(wc -l <"$dir/attrs.txt")" -eq 51 ] || fail "dump with attributes is not 25 rows of text and 25 of attributes"
# line 1 heads the dump, lines 2-26 are the text, 27-51 the attributes: screen row 5 is line 32
sed -n 32p "$dir/attrs.txt" | drained grep -q "4F4F4F" || fail "attribute plane lacks the window's colour"

printf 'F6\n' >"$dir/short.keys"
RPT_KEYSCRIPT=$dir/short.keys "$probe" "$dir/dump.txt" "$dir/keys2.txt" </dev/null
rc=$?
[ $rc -eq 3 ] || fail "end of script: exit code $rc, wanted 3 (the probe's end of input)"
[ "$(cat "$dir/keys2.txt")" = $'4000\nEND' ] || fail "end of script: wrong keys"

# Two programs run one after the other share one script.
printf 'a b q\nc q\n' >"$dir/shared.keys"
for run in 1 2; do
  RPT_KEYSCRIPT=$dir/shared.keys RPT_KEYSCRIPT_POSITION=$dir/position "$probe" "$dir/dump.txt" "$dir/run$run.txt" </dev/null \
    || fail "shared script: run $run failed"
done
[ "$(cat "$dir/run1.txt")" = $'0061\n0062\n0071' ] || fail "shared script: first run $(cat "$dir/run1.txt")"
[ "$(cat "$dir/run2.txt")" = $'0063\n0071' ] || fail "shared script: second run $(cat "$dir/run2.txt")"

printf 'F6\nEnter Hyper-X\n' >"$dir/bad.keys"
RPT_KEYSCRIPT=$dir/bad.keys "$probe" "$dir/dump.txt" "$dir/keys3.txt" </dev/null 2>"$dir/err.txt"
rc=$?
[ $rc -eq 2 ] || fail "bad script: exit code $rc, wanted 2"
grep -qF "bad.keys:2: unknown key name \"Hyper-X\"" "$dir/err.txt" || { cat "$dir/err.txt"; fail "bad script: message"; }
[ ! -e "$dir/keys3.txt" ] || fail "bad script: the program ran"
echo "key scripts: as expected"
