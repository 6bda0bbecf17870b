#!/usr/bin/env bash
# Colleagues on one office folder, as real users of the machine: a victim, a
# colleague and an attacker in one group, the office's folders 2775 and its
# files 664. A row that starts a program, planted by the attacker in a print
# package, in the printer configuration or in the settings, runs nothing when
# the victim prints, and the victim is told; the same rows in the victim's own
# office run. Two users with a umask of 022 take the report from each other:
# the second is told it is in use, neither's saved value is lost, and both
# print into one REPORT.PRN. The users and their group are made by the test,
# which needs root (skipped otherwise), and removed at its end.
set -uo pipefail
if [ "$(id -u)" != 0 ] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null; then
  echo "skipped: making the test's users needs root, useradd and runuser"
  exit 77
fi
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
source "$RPT_SOURCE/tests/e2e/pipes.sh"
S=$RPT_SCRATCH
fail() { echo "FAIL: $*" >&2; exit 1; }

# Names nobody else has: the scratch folder's unique part.
tag=so$(basename "$S" | tr -dc 'a-zA-Z0-9' | tail -c 8 | tr 'A-Z' 'a-z')
group=${tag}g victim=${tag}v colleague=${tag}c attacker=${tag}a
# The users' folders: under /tmp, where every user can reach them.
T=$(mktemp -d /tmp/shared-office.XXXXXX)
chmod 0755 "$T"
cleanup() {
  local u
  for u in "$victim" "$colleague" "$attacker"; do
    runuser -u "$u" -- tmux -S "$T/tmux-$u/sock" kill-server 2>/dev/null
    userdel -f "$u" 2>/dev/null
  done
  groupdel "$group" 2>/dev/null
  rm -rf "$T"
}
trap cleanup EXIT
groupadd "$group" || fail "groupadd $group"
for u in "$victim" "$colleague" "$attacker"; do
  useradd -M -N -g "$group" -d "$T/home-$u" -s /bin/sh "$u" || fail "useradd $u"
  mkdir -p "$T/home-$u" "$T/tmux-$u"
  chown "$u:$group" "$T/home-$u" "$T/tmux-$u"
  chmod 0700 "$T/home-$u" "$T/tmux-$u"
done
# Where the planted commands would leave their mark: anyone may write there.
marks=$T/marks
mkdir -m 1777 "$marks"
mkdir "$T/bin"
for pair in selector=selector rptentry=rptentry rptprint=rptprint probe=probe; do
  ln -s "$RPT_BUILD/${pair#*=}" "$T/bin/${pair%%=*}"
done
mkdir "$T/probe-bin"
ln -s "$RPT_BUILD/probe" "$T/probe-bin/rptentry"
ln -s "$RPT_BUILD/rptprint" "$T/probe-bin/rptprint"
ln -s "$RPT_BUILD/selector" "$T/probe-bin/selector"

# An office copied from the shipped one; shared: the group's, folders 2775
# and files 664; else the victim's own, nobody else may write in it.
make_office() {   # make_office DIR shared|own
  rm -rf "$1"
  cp -R "$RPT_SOURCE/office" "$1"
  rm -rf "$1/help" "$1/CMakeLists.txt"
  { printf '2-4:\000\000\005'; head -c 121 /dev/zero; printf '\032'; } >"$1/DATA/SMITH.XYZ"
  if [ "$2" = shared ]; then
    chown -R "root:$group" "$1"
    find "$1" -type d -exec chmod 2775 {} +
    find "$1" -type f -exec chmod 0664 {} +
  else
    chown -R "$victim:$group" "$1"
    find "$1" -type d -exec chmod 0755 {} +
    find "$1" -type f -exec chmod 0644 {} +
  fi
}
# as USER UMASK CMD...: runs a command as that user, with that umask.
as() {
  local u=$1 mask=$2; shift 2
  runuser -u "$u" -- env HOME="$T/home-$u" XDG_DATA_HOME="$T/home-$u/data" TERM=xterm-256color \
    sh -c 'umask "$0"; exec "$@"' "$mask" "$@"
}
# prints USER UMASK OFFICE TAG: the user's print program prints item A of
# SMITH (handed over by the probe standing in for the form entry program);
# the screens go to $T/home-USER/TAG.dump.
prints() {
  local u=$1 mask=$2 office=$3 tag=$4 h=$T/home-$1
  printf 'Enter dump Enter dump Enter dump Enter dump Esc y\n' >"$h/$tag.keys"
  printf '0\tC:\\BIN\\rptprint.exe SMITH.XYZ\tC:\\BIN\\rptentry.exe SMITH.XYZ\n0\t\t-\n' >"$h/$tag.plan"
  chown "$u" "$h/$tag.keys" "$h/$tag.plan"
  as "$u" "$mask" env ZUNDER_BIN="$T/probe-bin" PROBE_LOG="$h/$tag.log" PROBE_PLAN="$h/$tag.plan" \
    RPT_KEYSCRIPT="$h/$tag.keys" RPT_SCREENDUMP="$h/$tag.dump" \
    timeout 60 "$RPT_BUILD/zunder" --office "$office" SMITH >"$S/$tag.out" 2>&1 ||
    fail "$tag: zunder: $(cat "$S/$tag.out")"
}
# The three rows that start a program, each planted alone by USER, who
# rewrites the file in place (as the group may).
plant() {   # plant USER OFFICE pak|pcd|cfg|direct
  local u=$1 o=$2 file script
  # rewrite USER FILE SED-SCRIPT
  rewrite() {
    as "$1" 022 sh -c 'sed "$0" "$1" >"$2" && cat "$2" >"$1" && rm -f "$2"' "$3" "$2" "$marks/$1.tmp" ||
      fail "$1 could not change $2"
    cmp -s "$2" "$RPT_SOURCE/office/${2#"$o"/}" && fail "nothing planted in $2"
    return 0
  }
  case $3 in
  pak) rewrite "$u" "$o/PAK/2-4-A.PAK" "0,/^C 12\$/s||C 12\nS touch $marks/pak|" ;;
  pcd) rewrite "$u" "$o/PAK/trov.pcd" "0,/^C 13\$/s||S touch $marks/pcd|" ;;
  cfg) rewrite "$u" "$o/zunder.cfg" "s|^printer LPT3 = .*|printer LPT3 = command /usr/bin/touch $marks/cfg|" ;;
  direct)
    # A program of the planter's in the office, started by a W row once
    # the printer configuration says programs start directly.
    as "$u" 022 sh -c 'printf "#!/bin/sh\ntouch %s\n" "$1" >"$0" && chmod 755 "$0"' "$o/TEMP/run" "$marks/direct"
    # The fifth start value (programs: N chain through the loader, S start directly).
    local at
    at=$(awk '/^; "L x" locks/ { f = 1; next } f && /^T / && ++n == 5 { print NR; exit }' "$o/PAK/trov.pcd")
    [ -n "$at" ] || fail "no start value for programs in trov.pcd"
    rewrite "$u" "$o/PAK/trov.pcd" "${at}s/.*/T S/"
    rewrite "$u" "$o/PAK/2-4-A.PAK" "0,/^C 12\$/s||C 12\nW C:\\\\TEMP\\\\RUN|" ;;
  esac
  return 0
}
# told FILE TEXT WHAT: the screens of FILE show TEXT, also where a box wraps it.
told() {
  tr -d '\n│' <"$1" 2>/dev/null | tr -s ' ' | drained grep -qF -- "$2" ||
    fail "$3: not told \"$2\": $(grep -v '^ *$' "$1" 2>/dev/null | head -30)"
}

# The attacker's rows in the group's office run nothing; the victim is told.
for row in pak pcd cfg direct; do
  office=$T/shared-$row
  make_office "$office" shared
  plant "$attacker" "$office" "$row"
  rm -f "$marks/$row"
  prints "$victim" 002 "$office" "group-$row"
  [ ! -e "$marks/$row" ] || fail "$row: the attacker's command ran as $(stat -c %U "$marks/$row")"
  dump=$T/home-$victim/group-$row.dump
  case $row in
  pak | direct) told "$dump" "not run: PAK/2-4-A.PAK can be changed by its group" "$row" ;;
  pcd) told "$dump" "not run: PAK/trov.pcd can be changed by its group" "$row" ;;
  cfg) told "$dump" "LPT3: command not run: zunder.cfg can be changed by its group" "$row" ;;
  esac
done

# The same rows in the victim's own office run.
for row in pak pcd cfg direct; do
  office=$T/own-$row
  make_office "$office" own
  plant "$victim" "$office" "$row"
  rm -f "$marks/$row"
  prints "$victim" 002 "$office" "own-$row"
  [ -e "$marks/$row" ] || fail "$row: the user's own command did not run: $(grep -v '^ *$' "$T/home-$victim/own-$row.dump" | head -30)"
  [ "$(stat -c %U "$marks/$row")" = "$victim" ] || fail "$row: ran as $(stat -c %U "$marks/$row")"
done

# Two users with a umask of 022 on the group's office.
office=$T/shared
make_office "$office" shared
rm -f "$office/DATA/SMITH.XYZ"
D=$office/DATA
sock=$T/tmux-$victim/sock
tmx() { runuser -u "$victim" -- tmux -S "$sock" -f /dev/null "$@"; }
wait_for() {
  local i
  for ((i = 0; i < $1 * 10; i++)); do tmx capture-pane -p -t 0 | drained grep -qF -- "$2" && return 0; sleep 0.1; done
  fail "the victim's terminal never showed \"$2\": $(tmx capture-pane -p -t 0)"
}
# entry USER TAG KEYS: the user's form entry program on a key script.
entry() {
  local u=$1 tag=$2 h=$T/home-$1
  shift 2
  printf '%s\n' "$@" >"$h/$tag.keys"
  chown "$u" "$h/$tag.keys"
  as "$u" 022 env ZUNDER_BIN="$T/bin" RPT_KEYSCRIPT="$h/$tag.keys" RPT_KEYSCRIPT_POSITION="$h/$tag.pos" \
    RPT_SCREENDUMP="$h/$tag.dump" timeout 60 "$RPT_BUILD/zunder" --office "$office" >"$S/$tag.out" 2>&1 ||
    fail "$tag: zunder: $(cat "$S/$tag.out")"
}
entry "$victim" first '"SMITH" Enter' '"VICTIM-1" Enter F2 F3 y' 'F3'
grep -aq VICTIM-1 "$D/SMITH.XYZ" || fail "the victim's first save"

# The victim holds SMITH open in a terminal.
runuser -u "$victim" -- sh -c "umask 022; exec tmux -S '$sock' -f /dev/null new-session -d -x 80 -y 25 \
  'env HOME=$T/home-$victim XDG_DATA_HOME=$T/home-$victim/data ZUNDER_BIN=$T/bin TERM=xterm-256color \
   $RPT_BUILD/zunder --office $office 2>$T/home-$victim/held.err; echo ENDED; sleep 30'"
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 -l smith; tmx send-keys -t 0 Enter
wait_for 10 "Property address"
lock=$D/.SMITH.XYZ.lck
[ "$(stat -c %a "$lock")" = 666 ] || fail "the lock file is $(stat -c %a "$lock") under a umask of 022"

# The colleague is told it is in use, and reads it only.
entry "$colleague" busy '"SMITH" Enter' 'dump R "COLL-X" Enter F2 F3 y dump Enter' 'F3'
told "$T/home-$colleague/busy.dump" "Report SMITH.XYZ is in use at another station" "the colleague"
grep -aq COLL-X "$D/SMITH.XYZ" && fail "the colleague's read-only edit was saved"

# The victim saves and leaves; the colleague then adds a value of their own.
tmx send-keys -t 0 Enter; tmx send-keys -t 0 -l VICTIM-2; tmx send-keys -t 0 F3
wait_for 10 "Are you sure <Y/N>? Y"
tmx send-keys -t 0 y
wait_for 10 "REPORT FILE SELECTOR"
tmx send-keys -t 0 F3
wait_for 10 "ENDED"
grep -aq VICTIM-2 "$D/SMITH.XYZ" || fail "the victim's second save"
entry "$colleague" own '"SMITH" Enter' 'Down Down "COLL-3" Enter F2 F3 y' 'F3'
for value in VICTIM-1 VICTIM-2 COLL-3; do
  grep -aq "$value" "$D/SMITH.XYZ" || fail "$value was lost"
done

# A dangling link the attacker plants as the lock file: the victim is told
# the report cannot be taken, and reads it only.
as "$attacker" 022 sh -c 'rm -f "$0" && ln -s /nonexistent/lock "$0"' "$lock" || fail "the attacker's lock link"
entry "$victim" planted '"SMITH" Enter' 'dump R "VICTIM-X" Enter F2 F3 y Enter' 'F3'
told "$T/home-$victim/planted.dump" "Report SMITH.XYZ cannot be taken for changes" "the planted lock"
told "$T/home-$victim/planted.dump" ".SMITH.XYZ.lck: a link that is not followed" "the planted lock"
grep -aq VICTIM-X "$D/SMITH.XYZ" && fail "a report opened without its lock was saved"
rm -f "$lock"

# Both print into one REPORT.PRN.
out=$office/OUTPUT/REPORT.PRN
rm -f "$out"
prints "$victim" 022 "$office" print-victim
[ -s "$out" ] || fail "the victim printed nothing: $(grep -v '^ *$' "$T/home-$victim/print-victim.dump" | head -30)"
first=$(stat -c %s "$out")
prints "$colleague" 022 "$office" print-colleague
grep -q "Permission denied" "$T/home-$colleague/print-colleague.dump" &&
  fail "the colleague could not print: $(grep -v '^ *$' "$T/home-$colleague/print-colleague.dump" | head -30)"
[ "$(stat -c %s "$out")" -gt "$first" ] || fail "the colleague's print is not in REPORT.PRN"
echo "shared office: as expected"
