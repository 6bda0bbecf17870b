# Shared by the form entry program's end-to-end scripts (sourced): the scratch
# folder, a fresh copy of the office, a bin folder of programs, and runs
# through zunder with one key script per program run.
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
# run TAG SCRIPT... : one key script per program run, in order.
run() {
  local tag=$1; shift
  local list="" i=0
  for keys in "$@"; do
    i=$((i + 1)); printf '%s\n' "$keys" >"$S/$tag.$i.keys"
    list=${list:+$list:}$S/$tag.$i.keys
  done
  rm -f "$S/$tag.dump"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPTS=$list RPT_SCREENDUMP=$S/$tag.dump \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" >"$S/$tag.log" 2>&1 || fail "$tag: zunder: $(cat "$S/$tag.log")"
}
# screen N of a dump file
screen() { awk -v n="$2" '/^=== screen$/ { k++; next } k == n' "$1"; }
