#!/usr/bin/env bash
# zunder on a fresh copy of the shipped office: the file selector creates report
# SMITH and the loader runs the command it left. A probe stands in for the form
# entry program and records its arguments; it then ends the loader.
set -euo pipefail
S=$RPT_SCRATCH
cp -R "$RPT_SOURCE/office" "$S/office"
mkdir "$S/bin"
ln -s "$RPT_BUILD/selector" "$S/bin/selector"
ln -s "$RPT_BUILD/probe" "$S/bin/rptentry"
export ZUNDER_BIN=$S/bin PROBE_LOG=$S/log PROBE_PLAN=$S/plan
printf '0\t\t-\n' >"$S/plan"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The report named on the command line, exactly as if typed in the selector.
"$RPT_BUILD/zunder" --office "$S/office" smith </dev/null >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
[ "$(cat "$S/log")" = 'rptentry.exe|SMITH.XYZ|create|slot2=|cwd=C:\' ] || fail "log: $(cat "$S/log")"
[ -f "$S/office/zunder.kept" ] || fail "no kept settings"

# Programs started without the loader refuse to run.
if ZUNDER_BLOCK= "$RPT_BUILD/selector" </dev/null >"$S/out" 2>&1; then fail "selector ran without the loader"; fi

# A damaged settings file: the line and the fault, and nothing started.
rm -f "$S/log"
sed -i 's/^economic_life = 60$/economic_life = 6O/' "$S/office/zunder.cfg"
if "$RPT_BUILD/zunder" --office "$S/office" SMITH </dev/null >"$S/out" 2>&1; then fail "zunder accepted a bad setting"; fi
line=$(grep -n '^economic_life' "$S/office/zunder.cfg" | cut -d: -f1)
grep -q "zunder.cfg:$line: economic_life: \"6O\" is not a number" "$S/out" || fail "message: $(cat "$S/out")"
grep -q "nothing started" "$S/out" || fail "message: $(cat "$S/out")"
[ ! -e "$S/log" ] || fail "a program was started"
echo ok
