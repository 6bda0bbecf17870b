#!/usr/bin/env bash
# Every road that saves a report, against every way its files can fail to be
# written, answered first with Abort (or, where a save asks nothing, tried
# once) and then with Retry once the cause is gone. Each time the user is told,
# nothing typed is lost, and once saved the report and its addenda hold every
# value and line, the values saved before included. DATA and ADDENDA are small
# file systems of their own (tmpfs in a private mount namespace; skipped, exit
# 77, where none can be mounted); a failing disk is a fault loaded into the
# programs that makes the work copies' fsync fail.
set -uo pipefail
if [ -z "${RPT_SAVE_ROADS_NS:-}" ]; then
  unshare -m --propagation private true 2>/dev/null || exit 77
  RPT_SAVE_ROADS_NS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v tmux >/dev/null || fail "tmux is not installed"
fault=$RPT_BUILD/libsave_faults.so
[ -f "$fault" ] || fail "no $fault"
mkdir "$S/mnt" && mount -t tmpfs -o size=64k tmpfs "$S/mnt" 2>/dev/null && umount "$S/mnt" || exit 77

# The report every case starts from: many values saved, and addenda text.
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=probe lstget=probe
"$RPT_BUILD/duplex_report" "$S/office/DATA/SMITH.XYZ" "$S/office/TEMP" || fail "cannot write the report"
run base '"SMITH" Enter' 'Alt-A Enter "Old words kept. " F3 Esc F3' 'F3'
grep -qa 'Old words kept' "$S/office/ADDENDA/SMITH.XYA" || fail "base: no addenda"
cp -a "$S/office" "$S/base"
# The numbers of the values that hold something.
filled() { tail -c +130 "$1" | tr '\0' '\n' | awk 'length($0) > 0 { print NR - 1 }' | sort; }
filled "$S/base/DATA/SMITH.XYZ" >"$S/base.filled"
[ "$(wc -l <"$S/base.filled")" -gt 100 ] || fail "base: few values"

roads=${ROADS:-"page_f2 page_f3 menu_f2 menu_f3 alt_p alt_m editor_f2 autosave"}
failures=${FAILURES:-"xya_folder ro_addenda ro_data full eio"}

# One case in its own office, terminal and file systems.
run_case() {
  local road=$1 failure=$2 C=$S/$1.$2
  local O=$C/office sock=$C/tmux.sock word="Words of $1 $2. " token
  token=$(echo "$1$2" | tr -dc 'a-z0-9' | tr 'a-z' 'A-Z' | cut -c1-12)
  mkdir -p "$C" && cp -a "$S/base" "$O" || return 1
  local dir
  for dir in DATA ADDENDA; do
    mv "$O/$dir" "$O/$dir.src" && mkdir "$O/$dir" &&
      mount -t tmpfs -o size=2m,mode=0755 tmpfs "$O/$dir" && cp -a "$O/$dir.src/." "$O/$dir/" || return 1
  done
  # Autosave at every page shown but the first.
  [ "$road" = autosave ] && sed -i 's/^autosave = .*/autosave = 1/' "$O/zunder.cfg"
  tmx() { tmux -S "$sock" -f /dev/null "$@"; }
  pane() { tmx capture-pane -p -t 0; }
  why() { echo "$road × $failure: $*: $(pane)" >"$C/failed"; tmx kill-server 2>/dev/null; return 1; }
  # look N TEXT...: whether the pane shows one of the texts (the first of them
  # that it shows goes to $seen) within N looks, 0.05 s apart.
  look() {
    local n=$1 i x p; shift
    seen=""
    for ((i = 0; i < n; i++)); do
      p=$(pane)
      for x in "$@"; do [[ $p == *"$x"* ]] && { seen=$x; return 0; }; done
      sleep 0.05
    done
    return 1
  }
  # wait_for SECONDS TEXT...: until the pane shows one of the texts.
  wait_for() {
    local t=$1; shift
    look $((t * 20)) "$@" || why "never showed \"$*\""
  }
  # gone N TEXT: whether the pane no longer shows TEXT within N looks.
  gone() {
    local i p
    for ((i = 0; i < $1; i++)); do p=$(pane); [[ $p == *"$2"* ]] || return 0; sleep 0.05; done
    return 1
  }
  wait_gone() { gone 200 "$1" || why "still shows \"$1\""; }
  keys() { tmx send-keys -t 0 "$@"; }
  text() { tmx send-keys -t 0 -l "$1"; }
  cause() {
    case $failure in
      xya_folder) mkdir "$O/ADDENDA/SMITH.XYA.keep" && mv "$O/ADDENDA/SMITH.XYA" "$O/ADDENDA/SMITH.XYA.keep/" &&
                  mkdir "$O/ADDENDA/SMITH.XYA" ;;
      ro_addenda) mount --bind "$O/ADDENDA" "$O/ADDENDA" && mount -o remount,bind,ro "$O/ADDENDA" ;;
      ro_data) mount --bind "$O/DATA" "$O/DATA" && mount -o remount,bind,ro "$O/DATA" ;;
      full) head -c 4m /dev/zero >"$O/DATA/filler" 2>/dev/null; head -c 4m /dev/zero >"$O/ADDENDA/filler" 2>/dev/null; true ;;
      eio) touch "$C/eio" ;;
    esac
  }
  uncause() {
    case $failure in
      xya_folder) rmdir "$O/ADDENDA/SMITH.XYA" && mv "$O/ADDENDA/SMITH.XYA.keep/SMITH.XYA" "$O/ADDENDA/" &&
                  rmdir "$O/ADDENDA/SMITH.XYA.keep" ;;
      ro_addenda) umount "$O/ADDENDA" ;;
      ro_data) umount "$O/DATA" ;;
      full) rm -f "$O/DATA/filler" "$O/ADDENDA/filler" ;;
      eio) rm -f "$C/eio" ;;
    esac
  }
  printf '0\t=2\t-\n0\t=2\t-\n' >"$C/plan"
  tmx new-session -d -x 80 -y 25 "env ZUNDER_BIN=$S/bin TERM=xterm-256color LD_PRELOAD=$fault RPT_FAULT_EIO=$C/eio \
    ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 PROBE_LOG=$C/probe.log PROBE_PLAN=$C/plan \
    $RPT_BUILD/zunder --office $O 2>$C/err; echo ENDED; sleep 30"
  wait_for 10 "REPORT FILE SELECTOR" || return 1
  text smith; keys Enter
  # The first page: a new value in its first field, then a line in the first
  # addendum section.
  wait_for 10 "Please Make a Selection" || return 1
  keys A; wait_for 10 "Property address" || return 1
  keys C-y; text "$token"; keys Enter F1; wait_for 10 "Please Make a Selection" || return 1
  keys M-a; wait_for 10 "ADDENDUM WRITER SECTIONS" || return 1; keys Enter; wait_for 10 "RETURN TO FORM" || return 1
  text "$word"
  # To where the road starts.
  case $road in
    editor_f2) ;;
    *) keys F3; wait_for 10 "ADDENDUM WRITER SECTIONS" || return 1
       keys Escape; wait_gone "ADDENDUM WRITER SECTIONS" || return 1 ;;
  esac
  case $road in
    page_f2|page_f3) keys A; wait_for 10 "Property address" || return 1 ;;
    alt_m) keys Q; sleep 0.3; text ELM ;;
  esac
  # trigger: the road's keys; waits for a question or for what it says.
  trigger() {
    case $road in
      page_f2|menu_f2|editor_f2) keys F2 ;;
      page_f3) keys F3; wait_for 10 "Are you sure" || return 1; keys y ;;
      menu_f3) keys F3 ;;
      alt_p) keys M-p ;;
      alt_m) keys M-m; wait_for 10 "Import Market Grid Data" || return 1; keys Enter ;;
      autosave)
        # The next page shown saves first: from the menu, then from a page.
        if pane | drained grep -qF "Please Make a Selection"; then
          keys A
        else
          keys PageDown; wait_for 10 "Are these OK" "A=Abort/R=Retry" || return 1
          if [ "$seen" = "Are these OK" ]; then keys Enter; fi
        fi ;;
    esac
  }
  told() { wait_for 10 "A=Abort/R=Retry" "Report NOT saved"; }
  if [ "$failure" = none ]; then
    trigger || return 1
    sleep 0.5
  else
  cause || { why "cannot make the failure"; return 1; }
  # First: Abort (or the save that asks nothing).
  trigger && told || return 1
  local first=$seen
  if [ "$seen" = "A=Abort/R=Retry" ]; then
    keys a
    case $road in
      autosave) wait_for 10 "Property address" || return 1 ;;
      *) wait_for 10 "Report NOT saved" || return 1 ;;
    esac
  fi
  case $road in
    menu_f3|alt_p|alt_m) pane | drained grep -q "Hit RETURN when ready" && keys Enter ;;
  esac
  sleep 0.2
  # Second: Retry after the cause is removed; where nothing is asked the save
  # is made again once it is.
  [ "$road" = alt_m ] && { keys Q; sleep 0.3; }
  # A save that asked the first time asks again (the first time's "Report NOT
  # saved" may still show when the question comes).
  if [ "$first" = "A=Abort/R=Retry" ]; then
    trigger && wait_for 10 "A=Abort/R=Retry" || return 1
  else
    trigger && told || return 1
  fi
  if [ "$seen" = "A=Abort/R=Retry" ]; then
    uncause || { why "cannot remove the failure"; return 1; }
    keys r
  else
    uncause || { why "cannot remove the failure"; return 1; }
    keys F2
  fi
  sleep 0.5
  pane | drained grep -q "Report NOT saved\|A=Abort/R=Retry" && { why "not saved once the cause was gone"; return 1; }
  fi
  # Leave: the hand-overs come back at once (a stand-in program); F3 from a
  # page or the menu then ends.
  case $road in
    alt_p|alt_m|menu_f3) ;;
    editor_f2) keys F3; wait_for 10 "ADDENDUM WRITER SECTIONS" || return 1
               keys Escape; wait_gone "ADDENDUM WRITER SECTIONS" || return 1; keys F3 ;;
    *) keys F3; look 10 "Are you sure" && { keys y; gone 8 "Are you sure"; } ;;
  esac
  # Until the file selector shows (F3 there ends zunder), answering what is
  # asked on the way; a key each time the screen has not moved on.
  local i
  for ((i = 0; i < 40; i++)); do
    look 8 "REPORT FILE SELECTOR" ENDED "Are you sure" "Please Make a Selection" "Hit RETURN"
    case $seen in
      "REPORT FILE SELECTOR") keys F3; break ;;
      ENDED) break ;;
      "Are you sure") keys y ;;
      "Please Make a Selection") keys F3 ;;
      "Hit RETURN") keys Enter ;;
      *) keys F3 ;;
    esac
    [ -z "$seen" ] || gone 8 "$seen"
  done
  wait_for 10 ENDED || return 1
  tmx kill-server 2>/dev/null
  cp "$O/DATA/SMITH.XYZ" "$O/ADDENDA/SMITH.XYA" "$C/" || { why "no report or addenda"; return 1; }
  ls -A "$O/DATA" "$O/ADDENDA" >"$C/names"
  umount "$O/DATA" "$O/ADDENDA" 2>/dev/null
  # Saved: the new value, the old ones, the new line and the old one.
  local f=$C/SMITH.XYZ
  [ "$(value "$f" 0)" != "" ] && value "$f" 0 | drained grep -q "$token" || { why "the new value is not saved: \"$(value "$f" 0)\""; return 1; }
  filled "$f" >"$C/filled"
  # Every value the same road keeps when nothing fails.
  local kept=$S/$road.none/filled
  if [ "$failure" != none ]; then
    for ((i = 0; i < 1200; i++)); do [ -f "$S/$road.none/passed" ] || [ -f "$S/$road.none/failed" ] && break; sleep 0.1; done
    [ -f "$S/$road.none/passed" ] || { why "the same road without a failure did not pass"; return 1; }
  fi
  # (The listing import hand-over clears a comparable by design.)
  [ "$failure" = none ] && kept=$S/base.filled && [ "$road" = alt_m ] && kept=$C/filled
  [ -z "$(comm -23 "$kept" "$C/filled")" ] || { why "values lost: $(comm -23 "$kept" "$C/filled" | head -5 | tr '\n' ' ')"; return 1; }
  [ "$road" = alt_m ] && { grep -qa ELM "$f" || { why "AQ-1 not saved"; return 1; }; }
  grep -qaF "$word" "$C/SMITH.XYA" || { why "the new line is not saved"; return 1; }
  grep -qaF "Old words kept" "$C/SMITH.XYA" || { why "the old line is lost"; return 1; }
  drained grep -q '~$' "$C/names" && { why "work files left: $(cat "$C/names")"; return 1; }
  echo ok >"$C/passed"
}

# Each road without a failure and with each failure, side by side (each case
# with a failure compares with the same road's case without one).
width=$((2 * $(nproc 2>/dev/null || echo 4)))
for failure in none $failures; do
  for road in $roads; do
    run_case "$road" "$failure" >"$S/$road.$failure.log" 2>&1 &
    while [ "$(jobs -rp | wc -l)" -ge "$width" ]; do wait -n; done
  done
done
wait
bad=0
for road in $roads; do
  for failure in none $failures; do
    [ -f "$S/$road.$failure/passed" ] && continue
    bad=$((bad + 1))
    echo "FAIL: $(cat "$S/$road.$failure/failed" 2>/dev/null || echo "$road × $failure: stopped: $(cat "$S/$road.$failure.log")")" >&2
  done
done
[ "$bad" -eq 0 ] || fail "$bad of the save roads lost or hid something"
echo "save roads: done"
