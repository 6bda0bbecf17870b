#!/usr/bin/env bash
# The loader under limits it cannot work with says so and ends cleanly: a file
# size limit too small for its block file.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
mkdir -m 700 "$S/run"

out=$( (ulimit -f 1; TMPDIR=$S/run ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=/dev/null "$RPT_BUILD/zunder" --office "$S/office" 2>&1); echo "rc=$?")
echo "$out" | grep -q 'rc=1$' || fail "file size limit: not a clean end: $out"
echo "$out" | grep -q 'cannot create the block file .*File too large' || fail "file size limit: no message: $out"
[ -z "$(ls "$S/run")" ] || fail "file size limit: the run folder was left: $(ls "$S/run")"
echo "loader limits tests: done"
