# Shared by the form entry program's end-to-end scripts (sourced): the scratch
# folder, a fresh copy of the office, a bin folder of programs, and runs
# through zunder on one key script shared by the program runs.
source "$RPT_SOURCE/tests/e2e/pipes.sh"
S=$RPT_SCRATCH
fail() { echo "FAIL: $*" >&2; exit 1; }

fresh_office() {
  rm -rf "$S/office"
  cp -R "$RPT_SOURCE/office" "$S/office"
}
# A bin folder: NAME=TARGET pairs (selector, rptentry, rptprint).
make_bin() {
  rm -rf "$S/bin"; mkdir "$S/bin"
  for pair in "$@"; do ln -s "$RPT_BUILD/${pair#*=}" "$S/bin/${pair%%=*}"; done
}
# run TAG KEYS... : the keys of each program run in turn, one shared script;
# the words of $RUN_WITH (env, setpriv) go before zunder.
run() {
  local tag=$1; shift
  printf '%s\n' "$@" >"$S/$tag.keys"
  rm -f "$S/$tag.dump" "$S/$tag.pos"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/$tag.keys RPT_KEYSCRIPT_POSITION=$S/$tag.pos RPT_SCREENDUMP=$S/$tag.dump \
    timeout 60 ${RUN_WITH:-} "$RPT_BUILD/zunder" --office "$S/office" >"$S/$tag.log" 2>&1 || fail "$tag: zunder: $(cat "$S/$tag.log")"
}
# screen N of a dump file
screen() { awk -v n="$2" '/^=== screen$/ { k++; next } k == n' "$1"; }
# row DUMP K N: row N of screen K of a dump (row 0 holds the field identifier).
row() { screen "$1" "$2" | sed -n "$(($3 + 1))p"; }
# Value N (from 0, in screen table order) of a report file.
value() { tail -c +130 "$1" | tr '\0' '\n' | sed -n "$(($2 + 1))p"; }
# expect N TEXT WHAT: value N of the report $D/SMITH.XYZ is TEXT.
expect() { [ "$(value "$D/SMITH.XYZ" "$1")" = "$2" ] || fail "$3: value $1 is \"$(value "$D/SMITH.XYZ" "$1")\", not \"$2\""; }
# difference GOLDEN MADE: nothing when the files are equal; otherwise the
# first differing byte, and the first differing rows of the two with a few rows
# of context (a file of values ending in NULs is shown one value a row).
difference() {
  cmp -s -- "$1" "$2" && return 0
  cmp -- "$1" "$2" 2>&1 | head -1
  diff -u --label golden --label made <(tr '\0' '\n' <"$1" | cat -v) <(tr '\0' '\n' <"$2" | cat -v) |
    drained head -40
  return 1
}
# has FILE TEXT WHAT: FILE holds TEXT.
has() { grep -qF -- "$2" "$1" || fail "$3: \"$2\" not in $1"; }
# The pid of this test's running program NAME (found by the scratch folder in
# its environment), if any.
program_pid() {
  local p
  for p in $(pgrep -x "$1"); do
    if { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qx "RPT_SCRATCH=$S"; then echo "$p"; return; fi
  done
}
