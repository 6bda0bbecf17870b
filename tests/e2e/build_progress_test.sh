#!/usr/bin/env bash
# The progress ./start shows while it builds (tools/build_progress.sh), from a
# build's output whose percentages run backwards (a build of several targets
# counts each one from 0): one figure that never goes down, every line under
# 80 columns, and the whole output kept in the log.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
long=CMakeFiles/rpt_platform.dir/platform/a_file_name_long_enough_to_run_past_eighty_columns.cpp.o
cat >"$S/build.out" <<OUT
[  0%] Built target helpc
[ 14%] Building CXX object $long
[ 50%] Building CXX object CMakeFiles/rpt_common.dir/common/form.cpp.o
In file included from common/form.cpp:1:
common/form.h:12:5: warning: something the log keeps
[ 92%] Linking CXX static library librpt_common.a
[100%] Built target rpt_common
[ 69%] Building CXX object CMakeFiles/zunder.dir/loader/zunder_main.cpp.o
[ 76%] Linking CXX executable zunder
[100%] Compiling the help pages into FORM.HLP
[ 96%] Linking CXX executable rptentry
OUT
"$RPT_SOURCE/tools/build_progress.sh" "$S/build.log" " (first run)" <"$S/build.out" >"$S/shown" ||
  fail "the progress filter failed"
cmp -s "$S/build.out" "$S/build.log" || fail "the log is not the build's output: $(diff "$S/build.out" "$S/build.log")"
head -1 "$S/shown" | grep -qxF "Building the programs and the office's files (first run) ..." ||
  fail "heading: $(head -1 "$S/shown")"
figures=$(sed -n 's/^ *\([0-9]*\)%  .*/\1/p' "$S/shown" | tr '\n' ' ')
[ "$figures" = "14 50 92 92 92 100 100 " ] || fail "the figures shown: $figures"
awk 'length >= 80 { print FNR ": " $0; bad = 1 } END { exit bad }' "$S/shown" >"$S/long" ||
  fail "lines of 80 columns or more: $(cat "$S/long")"
grep -qF "warning" "$S/shown" && fail "the build's other output reached the screen"

# On a terminal the line ends in "built." only when the build did not fail
# (make's "***" or ninja's "FAILED:" line in its output).
command -v script >/dev/null || fail "script is not installed"
while IFS='|' read -r tag last want; do
  { head -3 "$S/build.out"; printf '%s\n' "$last"; } >"$S/$tag.out"
  script -qec "'$RPT_SOURCE/tools/build_progress.sh' '$S/$tag.log' <'$S/$tag.out'" /dev/null </dev/null >"$S/$tag.shown" ||
    fail "$tag: the progress filter failed"
  said=no; grep -qF "built." "$S/$tag.shown" && said=yes
  [ "$said" = "$want" ] || fail "$tag: \"built.\" shown: $said, not $want: $(cat -v "$S/$tag.shown")"
done <<'CASES'
built|[100%] Built target start_programs|yes
make_failed|gmake: *** [Makefile:499: start_programs] Error 2|no
sub_make_failed|make[2]: *** [office/CMakeFiles/office_help.dir/build.make:82: office/FORM.HLP] Error 1|no
ninja_failed|FAILED: office/FORM.HLP|no
CASES
echo "build progress: as expected"
