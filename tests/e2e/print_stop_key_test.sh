#!/usr/bin/env bash
# Keys a user types while a print job runs or waits, from a key script through
# zunder: the stop key, Esc while the job waits for the printer file or the
# queue waits for a report another station has open; other keys stay for
# after the job; endless copies end with the script.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
{ printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$S/office/DATA/SMITH.XYZ"
printf 'V 071387\r\nT Copies\r\nT Page 1\r\nN 1 1 0 0 0\r\nC "copy|"\r\n*\r\n' >"$S/office/PAK/2-4-A.PAK"
out=$S/office/OUTPUT/REPORT.PRN

# print TAG KEYS: the print menu of SMITH with the keys of the script.
print() {
  printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/$1.plan"
  printf '%s\n' "$2" >"$S/$1.keys"
  rm -f "$S/$1.log" "$S/$1.pos" "$S/$1.screen"
  PROBE_LOG=$S/$1.log PROBE_PLAN=$S/$1.plan RPT_KEYSCRIPT=$S/$1.keys RPT_KEYSCRIPT_POSITION=$S/$1.pos \
    RPT_SCREENDUMP=$S/$1.screen RPT_STATION=$S/$1 timeout 30 "$RPT_BUILD/zunder" --office "$S/office" SMITH \
    >"$S/$1.out" 2>&1 || fail "$1: zunder: $(cat "$S/$1.out")"
}
# The pid of the print program of station TAG, when it runs.
print_pid() {
  local p
  for p in $(pgrep -x rptprint); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "RPT_STATION=$S/$1" && { echo "$p"; return; }
  done
}
shows() { grep -qF -- "$2" "$S/$1.screen" || fail "$1: the screen does not show \"$2\": $(cat "$S/$1.screen")"; }
copies() { { [ -e "$out" ] && grep -o -aF 'copy|' "$out" || true; } | wc -l; }

# Endless copies stopped with P and a yes; the dump before P shows the job's screen.
print stop 'Alt-0 dump P dump y F3 y'
shows stop 'PRINTING COPY 1 OF 9   ......   Hit P anytime to stop printing'
shows stop 'STOP PRINTING KEY HIT'
shows stop 'Do you want to stop. Y/N <Y>'
[ "$(copies)" -lt 9 ] || fail "stop: $(copies) copies printed"
grep -q "ended with exit code" "$S/stop.out" && fail "stop: $(cat "$S/stop.out")"

# A wait before the stop key: the running job looks for its keys with its
# screen shown, so the P after the wait stops it.
rm -f "$out"
print waited 'Alt-0 wait P y F3 y'
[ "$(copies)" -lt 9 ] || fail "waited: $(copies) copies printed"
grep -q "ended with exit code" "$S/waited.out" && fail "waited: $(cat "$S/waited.out")"

# Keys other than P are for after the job: three copies, then F3 and y leave.
rm -f "$out"
print after '3 F3 y'
[ "$(copies)" = 3 ] || fail "after: $(copies) copies printed"
grep -q "ended with exit code" "$S/after.out" && fail "after: $(cat "$S/after.out")"

# A script that ends while endless copies run: the job stops and the print
# program ends.
rm -f "$out"
print ended 'Alt-0'
[ "$(copies)" -lt 9 ] || fail "ended: $(copies) copies printed"

# The printer file in use by another job (a station printing endless copies;
# the key after Alt-0 is for later, so its job goes on): the job waits and says
# so; Esc stops it.
rm -f "$out"
print busy 'Alt-0 x' & busy=$!
for ((i = 0; i < 50; i++)); do [ "$(copies)" -gt 0 ] && break; sleep 0.1; done
[ "$(copies)" -gt 0 ] || fail "busy: nothing printed"
print printer '1 dump Esc F3 y'
shows printer 'Waiting for the printer file, in use by another print job... (Esc stops)'
pid=$(print_pid busy)
[ -n "$pid" ] || fail "busy: its print program does not run"
[ -n "$(print_pid printer)" ] && fail "printer: the print program still runs"
kill "$pid"
wait "$busy" || true
grep -aqF "copy|copy|" "$out" || fail "busy: not printed"

# A station holds a report for a session: the probe in hold mode, on the office's drives.
drives=$(printf 'current C\ndrive C 0 \\ %s\n' "$S/office")
hold() {
  rm -f "$S/to" "$S/from"; mkfifo "$S/to"
  ZUNDER_DRIVES=$drives "$RPT_BUILD/probe" hold "$1" <"$S/to" >"$S/from" &
  holder=$!
  exec 7>"$S/to"
  echo session >&7
  for ((i = 0; i < 50; i++)); do grep -qx done "$S/from" 2>/dev/null && return 0; sleep 0.1; done
  fail "the probe did not take $1: $(cat "$S/from")"
}
release() { exec 7>&-; wait "$holder" || true; }

# The queue setting on and the report open at another station: the hand-off
# waits and says so; Esc skips it and the report is not queued.
hold 'C:\DATA\SMITH.XYZ'
print queue 'S Q Esc 1 dump Esc dump Enter F3 y'
release
shows queue 'Report SMITH.XYZ is in use at another station: waiting... (Esc skips)'
shows queue 'Report SMITH.XYZ is in use at another station; it is not'
[ ! -e "$S/office/DATA/PRINT.XYQ" ] || fail "queue: queued: $(cat "$S/office/DATA/PRINT.XYQ")"
echo "print stop key: as expected"
