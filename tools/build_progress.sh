#!/usr/bin/env bash
# tools/build_progress.sh LOG [NOTE]: reads a build's output, appends it to LOG
# and shows how far the build is: one figure that never goes back and the step
# it is on, on one line rewritten in place on a terminal, a line per step
# otherwise; every line fits 80 columns. NOTE follows the heading
# (" (first run)"). Used by ./start.
log=$1
note=${2:-}
shown=
failed=
top=0
while IFS= read -r line; do
  printf '%s\n' "$line" >>"$log"
  # make's "***" line or ninja's "FAILED:": the build did not finish.
  [[ $line =~ ^(g?make(\[[0-9]+\])?:\ \*\*\*|FAILED:\ ) ]] && failed=1
  [[ $line =~ ^\[\ *([0-9]+)%\]\ (Building|Linking|Compiling) ]] || continue
  pct=$((10#${BASH_REMATCH[1]}))
  # Lines of parallel jobs may come out of order: the figure never goes back.
  ((pct > top)) && top=$pct
  if [ -z "$shown" ]; then
    printf '%.79s\n' "Building the programs and the office's files$note ..."
    shown=1
  fi
  if [ -t 1 ]; then
    printf '\r  %3s%%  %-60.60s' "$top" "${line#*] }"
  else
    printf '  %3s%%  %.60s\n' "$top" "${line#*] }"
  fi
done
if [ -n "$shown" ] && [ -t 1 ]; then
  printf '\r%-70s\r' ''
  [ -z "$failed" ] && echo "  built."
fi
exit 0
