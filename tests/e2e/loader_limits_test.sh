#!/usr/bin/env bash
# The loader under limits it cannot work with says so and ends cleanly: a file
# size limit too small for its block file. The least heap budget that
# SETTINGS.md gives runs every page of both menus.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
mkdir -m 700 "$S/run"

out=$( (ulimit -f 1; TMPDIR=$S/run ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=/dev/null "$RPT_BUILD/zunder" --office "$S/office" 2>&1); echo "rc=$?")
echo "$out" | drained grep -q 'rc=1$' || fail "file size limit: not a clean end: $out"
echo "$out" | drained grep -q 'cannot create the block file .*File too large' || fail "file size limit: no message: $out"
[ -z "$(ls "$S/run")" ] || fail "file size limit: the run folder was left: $(ls "$S/run")"

least=$(sed -n 's/^| `heap_budget` | bytes, \([0-9]*\)\.\..*/\1/p' "$RPT_SOURCE/loader/SETTINGS.md")
[ -n "$least" ] || fail "SETTINGS.md gives no least heap_budget"
sed -i "s/^heap_budget = .*/heap_budget = $least/" "$S/office/zunder.cfg"
run tour '"smith" Enter' "dump PgDn*36 dump PgDn dump B dump A PgDn*22 dump PgDn dump F3"
grep -q 'Memory allocation error\|Unable to\|Buffer allocation error' "$S/tour.dump" && fail "tour at $least: $(grep -m1 'error\|Unable' "$S/tour.dump")"
screen "$S/tour.dump" 2 | drained head -1 | drained grep -q '^AV-3-1' || fail "tour at $least: 55th page is not AV-3"
screen "$S/tour.dump" 5 | drained head -1 | drained grep -q '^BO-1-1' || fail "tour at $least: last page of menu B is not BO-1"
[ -s "$S/office/DATA/SMITH.XYZ" ] || fail "tour at $least: not saved"
# One below is refused, the line named.
sed -i "s/^heap_budget = .*/heap_budget = $((least - 1))/" "$S/office/zunder.cfg"
out=$(ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=/dev/null "$RPT_BUILD/zunder" --office "$S/office" 2>&1)
echo "$out" | drained grep -q "zunder.cfg:[0-9]*: heap_budget: \"$((least - 1))\" is not a number from $least" || fail "a budget below $least: $out"
echo "loader limits tests: done"
