#!/usr/bin/env bash
# Every file the programs read or write in the office, met as someone who can
# write into the office may leave it: a link (owned by another user) to a
# private file, its folder replaced by such a link, a FIFO, a link to
# /dev/zero and a 4 GB sparse file. On one road through zunder, the file
# selector, the form entry program and the print program, each program answers
# (the road ends well within its time bound), stays small, reads and writes
# nothing through the link, and the user is told which file and why.
# Links of another user need root (to give them away); without it those rows
# are left out.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
command -v /usr/bin/time >/dev/null || { echo "skipped: /usr/bin/time is missing"; exit 77; }
stranger=65534
root_run=0
[ "$(id -u)" = 0 ] && root_run=1
# The victim's private folder, outside the office: what a link reaches.
P=$S/private
secret=PRIVATE-VALUE-7731

# A report with its addenda and the office's help file, documents and
# scraps, as a user's office has them.
base_office() {
  fresh_office
  cp "$RPT_BUILD/office/FORM.HLP" "$S/office/" 2>/dev/null || true
  cp "$RPT_SOURCE/tests/fixtures/road/DEFAULTS.XYA" "$S/office/ADDENDA/"
  make_bin selector=selector rptentry=rptentry rptprint=rptprint
  run make '"SMITH" Enter' '"F-1001" Enter F3 y' 'F3' || fail "the report could not be made"
  rm -rf "$S/base"
  cp -a "$S/office" "$S/base"
}
base_office

# plant KIND FILE: what lies under FILE (relative to the office) becomes KIND.
plant() {
  local kind=$1 f=$S/office/$2
  case $kind in
  link)
    mkdir -p "$P"; chmod 700 "$P"
    printf '%s\r\n' "$secret" >"$P/secret"
    rm -rf "$f"; ln -s "$P/secret" "$f"; chown -h "$stranger:$stranger" "$f" ;;
  folder)
    local dir=${f%/*}
    mkdir -p "$P"; chmod 700 "$P"
    rm -rf "$P/folder"; mv "$dir" "$P/folder"
    printf '%s\r\n' "$secret" >>"$P/folder/${f##*/}"
    ln -s "$P/folder" "$dir"; chown -h "$stranger:$stranger" "$dir" ;;
  fifo) rm -rf "$f"; mkfifo "$f" ;;
  zero) rm -rf "$f"; ln -s /dev/zero "$f" ;;
  sparse) rm -rf "$f"; truncate -s 4G "$f" ;;
  esac
}

# Each file, and the name the user is told of it.
rows=(
  "zunder.cfg|zunder.cfg"
  "XYZ_MAP.FMI|XYZ_MAP.FMI"
  "DATA/PRINT.XYQ|PRINT.XYQ"
  "DATA/SMITH.XYZ|SMITH.XYZ"
  "ADDENDA/SMITH.XYA|SMITH.XYA"
  "ADDENDA/DEFAULTS.XYA|DEFAULTS"
  "FORM.HLP|FORM.HLP"
  "PAK/2-4-A.PAK|2-4-A.PAK"
  "PAK/trov.pcd|trov.pcd"
  "DOCS/AA-1-3.XYD|AA-1-3.XYD"
  "DOCS/SCRAP.XYD|SCRAP.XYD"
  "2-4.FRM|2-4.FRM"
  "OUTPUT/REPORT.PRN|REPORT.PRN"
)
kinds=(link folder fifo zero sparse)
failures=0
for row in "${rows[@]}"; do
  file=${row%%|*}
  for kind in "${kinds[@]}"; do
    shown=${row#*|}
    case $kind in link | folder) [ "$root_run" = 1 ] || continue ;; esac
    # A file in the office folder itself has no folder of its own to replace.
    [ "$kind" = folder ] && [ "${file%/*}" = "$file" ] && continue
    # An output file is only appended to: its size costs nothing. The road
    # takes the scraps file without reading it (the documents row reads one
    # the same way).
    [ "$kind" = sparse ] && { [ "$file" = OUTPUT/REPORT.PRN ] || [ "$file" = DOCS/SCRAP.XYD ]; } && continue
    rm -rf "$S/office" "$P"
    cp -a "$S/base" "$S/office"
    plant "$kind" "$file"
    before=$( [ -d "$P" ] && find "$P" -type f -exec md5sum {} + | sort)
    start=$(date +%s%N)
    # The road: the file selector, SMITH with its help pages and the
    # documents of AA-1-3, item A printed, back and saved; a new report
    # from DEFAULTS, and the scraps.
    printf '%s\n' 'dump "SMITH" Enter' 'dump Alt-H dump Esc Enter*2 dump F6 dump Enter dump Esc F1 Alt-P' 'dump Enter dump F3 y' \
      'dump F3 y' 'dump "NEWONE" Enter dump Alt-F6 dump Enter dump Esc F3 y' 'dump F3' >"$S/road.keys"
    rm -f "$S/road.dump" "$S/road.pos"
    ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/road.keys RPT_KEYSCRIPT_POSITION=$S/road.pos RPT_SCREENDUMP=$S/road.dump \
      /usr/bin/time -f '%M' -o "$S/road.rss" timeout 60 "$RPT_BUILD/zunder" --office "$S/office" >"$S/road.log" 2>&1
    rc=$?
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    rss=$(tail -1 "$S/road.rss")
    what="$file as $kind"
    problem=
    [ "$rc" = 124 ] && problem="hangs"
    [ "${rss:-0}" -gt 300000 ] && problem="$problem; takes ${rss} kB"
    after=$( [ -d "$P" ] && find "$P" -type f -exec md5sum {} + | sort)
    [ "$before" = "$after" ] || problem="$problem; the private file was written through the link"
    if [ "$kind" = link ] || [ "$kind" = folder ]; then
      grep -rlaF "$secret" "$S/office" "$S/road.dump" 2>/dev/null | drained grep -v "^$P" | drained grep -q . &&
        problem="$problem; the private value was read through the link: $(grep -rlaF "$secret" "$S/office" "$S/road.dump" | drained head -3)"
    fi
    # A folder replaced by a link is told by the folder's name.
    [ "$kind" = folder ] && shown=${file%/*}
    text=$(cat "$S/road.dump" "$S/road.log" 2>/dev/null | tr -d '\n│' | tr -s ' ')
    echo "$text" | drained grep -qF "$shown" || problem="$problem; not told of $shown"
    echo "$text" | drained grep -qiE "not followed|not a regular file|not a plain file|too large" ||
      problem="$problem; not told why"
    if [ -n "$problem" ]; then
      echo "FAIL: $what:${problem#;} (exit $rc, $ms ms)" >&2
      failures=$((failures + 1))
    else
      echo "ok: $what (exit $rc, $ms ms, $rss kB)"
    fi
  done
done
[ "$failures" = 0 ] || fail "$failures of the rows above failed"
echo "hostile office files: as expected"
