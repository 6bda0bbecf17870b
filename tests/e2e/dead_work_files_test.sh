#!/usr/bin/env bash
# Work files of programs killed outright (kill -9) do not pile up: the copy a
# killed save was writing beside the report (NAME.XYZ.<pid>-<n>~), the killed
# program's swap folder (rpt-XXXXXX) and the run folder of a killed loader
# (zunder.XXXXXX) are removed by the next start, never those of a program
# that still runs; the report opens with one of its saves.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
data=$S/office/DATA
temp=$S/office/TEMP
# The loader's run folders go here.
mkdir -m 700 "$S/run"
export TMPDIR=$S/run
unset XDG_RUNTIME_DIR

# start_run TAG KEYS...: zunder in the background on its own key script.
start_run() {
  local tag=$1; shift
  printf '%s\n' "$@" >"$S/$tag.keys"
  rm -f "$S/$tag.pos"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/$tag.keys RPT_KEYSCRIPT_POSITION=$S/$tag.pos \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" SMITH >"$S/$tag.log" 2>&1 &
  zpid=$!
}
wait_program() {   # wait_program NAME: its pid once it runs
  local pid="" i
  for i in $(seq 300); do pid=$(program_pid "$1"); [ -n "$pid" ] && break; sleep 0.02; done
  [ -n "$pid" ] || fail "$1 never ran"
  echo "$pid"
}
# Every program of this test still running (an orphan of a killed loader, or
# a chain it had begun) is killed, until none is left.
kill_leftovers() {
  local i name pid any
  for i in $(seq 100); do
    any=
    for name in zunder selector rptentry rptprint; do
      pid=$(program_pid "$name")
      [ -n "$pid" ] && { any=1; kill -9 "$pid" 2>/dev/null; }
    done
    [ -z "$any" ] && return
    sleep 0.02
  done
}
work_files() { { ls "$data" | grep '~$'; ls "$temp" | grep '^rpt-'; ls "$S/run" | grep '^zunder\.'; } 2>/dev/null; }

run first '"SMITH" Enter' '"OLD-1" Enter F2 F3 y' 'F3'

saves='Ctrl-Y "NEW-2" Enter F2'
for i in $(seq 400); do saves="$saves F2 \"x\" Backspace"; done
killed=0
for round in $(seq 20); do
  start_run kill "$saves" 'F3'
  pid=$(wait_program rptentry) || exit 1
  sleep "0.0$((round % 8 + 2))"
  kill -9 "$pid" 2>/dev/null && killed=$((killed + 1))
  # Every fourth round the loader is killed as well.
  [ $((round % 4)) -eq 0 ] && kill -9 "$zpid" 2>/dev/null
  wait "$zpid" 2>/dev/null
  # A program the killed loader had started next is killed too (it would go
  # on alone, a live program with its files, and could start another chain).
  kill_leftovers
done
[ "$killed" -ge 10 ] || fail "the form entry program ended before it could be killed ($killed kills)"
echo "left by $killed kills before the next start: $(work_files | wc -l)"

# A program that still runs keeps its files while another one starts and ends.
before=$(ls "$temp")
start_run live "$saves" 'F3'
live=$(wait_program rptentry) || exit 1
sleep 0.3
kill -STOP "$live"
live_files=$(ls "$temp" | grep '^rpt-' | grep -vxF "$before")
[ -n "$live_files" ] || fail "the running program has no swap folder"
run check '"JONES" Enter' 'F3 y' 'F3'
for f in $live_files; do [ -d "$temp/$f" ] || fail "the swap folder $f of a running program was removed"; done
kill -9 "$live"; wait "$zpid" 2>/dev/null
kill_leftovers

# One normal start and end: nothing of the dead programs is left.
run check '"SMITH" Enter' 'dump F3 y' 'F3'
left=$(work_files)
[ -z "$left" ] || fail "work files of dead programs are left: $left"
screen "$S/check.dump" 1 | drained grep -q 'File No.: \(OLD-1\|NEW-2\)' || fail "the report: $(screen "$S/check.dump" 1 | drained head -4)"
# What a kill in the moment of making a file or folder leaves, as the kill
# campaign found it (made a minute ago): a copy's passing name in DATA, a copy
# of the kept settings beside them, private folders caught before their lock
# file. The next start takes them all; a user's file of a like name stays.
kept=$XDG_DATA_HOME/rpt24
old() { touch -d '2 minutes ago' "$@"; }
: >"$data/SMITH.XYZ.4242-1~.4242-2.new"
: >"$kept/zunder.kept.4242-3~"
mkdir "$temp/rpt-Q1w2E3" "$temp/rpt-R4t5Y6" "$S/run/zunder.U7i8O9"
: >"$temp/rpt-R4t5Y6/owner.4242-4.new"
: >"$data/NOTES.new"
old "$data/SMITH.XYZ.4242-1~.4242-2.new" "$kept/zunder.kept.4242-3~" "$temp/rpt-R4t5Y6/owner.4242-4.new" \
  "$data/NOTES.new"
old "$temp/rpt-Q1w2E3" "$temp/rpt-R4t5Y6" "$S/run/zunder.U7i8O9"
run debris '"SMITH" Enter' 'F3 y' 'F3'
for f in "$data/SMITH.XYZ.4242-1~.4242-2.new" "$kept/zunder.kept.4242-3~" "$temp/rpt-Q1w2E3" "$temp/rpt-R4t5Y6" \
  "$S/run/zunder.U7i8O9"; do
  [ -e "$f" ] && fail "left after the next start: $f"
done
[ -f "$data/NOTES.new" ] || fail "a user's file was taken for a work file"
echo "dead work files tests: done"
