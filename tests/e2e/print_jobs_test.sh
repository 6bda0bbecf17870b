#!/usr/bin/env bash
# Two stations print at the same moment into the file printer (printer 1,
# OUTPUT\REPORT.PRN, appended to): each print job takes the file for the whole
# job, so the output holds the two jobs one after the other, each whole and
# byte for byte as the same job printed alone.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
out=$S/office/OUTPUT/REPORT.PRN

# Two reports, each with its own file number.
make_bin selector=selector rptentry=rptentry
run smith '"SMITH" Enter' '"SMITH-NO" Enter F2 F3 y' 'F3'
run jones '"JONES" Enter' '"JONES-NO" Enter F2 F3 y' 'F3'

# A station: zunder with a probe in place of the form entry program that hands
# the report to the print program, which prints item A nine times.
make_bin selector=selector rptentry=probe rptprint=rptprint
station() {
  local name=$1
  printf '9 F3 y\n' >"$S/$name.keys"
  printf '0\trptprint.exe %s.XYZ\trptentry.exe %s.XYZ\n0\t\t-\n' "$name" "$name" >"$S/$name.plan"
  rm -f "$S/$name.log" "$S/$name.dump"
  ZUNDER_BIN=$S/bin PROBE_LOG=$S/$name.log PROBE_PLAN=$S/$name.plan RPT_KEYSCRIPT=$S/$name.keys \
    RPT_SCREENDUMP=$S/$name.dump timeout 120 "$RPT_BUILD/zunder" --office "$S/office" "$name" \
    >"$S/$name.out" 2>&1 || fail "$name: zunder: $(cat "$S/$name.out")"
}

# Each job printed alone.
for name in SMITH JONES; do
  rm -f "$out"
  station "$name"
  [ -s "$out" ] || fail "$name printed nothing: $(cat "$S/$name.out")"
  grep -aqF "$name-NO" "$out" || fail "$name: its file number is not printed"
  mv "$out" "$S/$name.alone"
done
cat "$S/SMITH.alone" "$S/JONES.alone" >"$S/smith-jones"
cat "$S/JONES.alone" "$S/SMITH.alone" >"$S/jones-smith"

# Both at once, several times: the jobs follow one another whole.
for round in 1 2 3; do
  rm -f "$out"
  station SMITH & a=$!
  station JONES & b=$!
  wait "$a" || fail "round $round: station SMITH"
  wait "$b" || fail "round $round: station JONES"
  if ! cmp -s "$out" "$S/smith-jones" && ! cmp -s "$out" "$S/jones-smith"; then
    mixed=$(grep -acE 'SMITH-NO.*JONES-NO|JONES-NO.*SMITH-NO' "$out")
    fail "round $round: the jobs are not one after the other ($(stat -c %s "$out") bytes, $mixed lines with both)"
  fi
done
echo "print jobs: as expected"
