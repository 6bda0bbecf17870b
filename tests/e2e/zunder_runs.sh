# Shared by the end-to-end scripts that drive the programs through zunder
# (sourced; needs S, RPT_BUILD and a fail function).
# run TAG KEYS... : the keys of each program run in turn, one shared script.
run() {
  local tag=$1; shift
  printf '%s\n' "$@" >"$S/$tag.keys"
  rm -f "$S/$tag.dump" "$S/$tag.pos"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/$tag.keys RPT_KEYSCRIPT_POSITION=$S/$tag.pos RPT_SCREENDUMP=$S/$tag.dump \
    timeout 60 "$RPT_BUILD/zunder" --office "$S/office" >"$S/$tag.log" 2>&1 || fail "$tag: zunder: $(cat "$S/$tag.log")"
}
# screen N of a dump file
screen() { awk -v n="$2" '/^=== screen$/ { k++; next } k == n' "$1"; }
has() { grep -qF -- "$2" "$1" || fail "$3: \"$2\" not in $1"; }
