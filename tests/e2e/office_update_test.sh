#!/usr/bin/env bash
# The user's office made and brought up to date as ./start does it
# (tools/office_install.sh), against a stand-in build folder whose help file is
# compiled here: a help page edited and installed again is what Alt-H shows,
# while the settings, a PAK, the printer configuration and a report the user
# has are kept byte for byte, and shipped files the office lacks are added.
set -uo pipefail
source "$RPT_SOURCE/tests/e2e/entry_runs.sh"
install=$RPT_SOURCE/tools/office_install.sh
office=$XDG_DATA_HOME/rpt24/office
D=$office/DATA
build=$S/build
mkdir -p "$build/office" "$build/office/CMakeFiles"
cp -R "$RPT_SOURCE/office/help" "$S/help"
# The help file compiled from the sources in $S/help, as the build makes it,
# with the build's own files beside it.
compile_help() {
  "$RPT_BUILD/helpc" -o "$build/office/FORM.HLP" "$S"/help/page{0..8}.txt >"$S/helpc.log" 2>&1 ||
    fail "helpc: $(cat "$S/helpc.log")"
}
compile_help
echo "# make file" >"$build/office/Makefile"
echo "# cmake file" >"$build/office/cmake_install.cmake"
make_bin selector=selector rptentry=rptentry rptprint=rptprint
# run_office TAG KEYS...: zunder on the user's office.
run_office() {
  local tag=$1; shift
  printf '%s\n' "$@" >"$S/$tag.keys"
  ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/$tag.keys RPT_KEYSCRIPT_POSITION=$S/$tag.pos RPT_SCREENDUMP=$S/$tag.dump \
    timeout 60 "$RPT_BUILD/zunder" --office "$office" >"$S/$tag.log" 2>&1 || fail "$tag: zunder: $(cat "$S/$tag.log")"
}

# The first install: the shipped office and the build's help file, without the
# help sources or any make file.
"$install" "$build" "$office" || fail "first install"
cmp -s "$build/office/FORM.HLP" "$office/FORM.HLP" || fail "first install: FORM.HLP"
cmp -s "$RPT_SOURCE/office/zunder.cfg" "$office/zunder.cfg" || fail "first install: zunder.cfg"
cmp -s "$RPT_SOURCE/office/PAK/2-4-A.PAK" "$office/PAK/2-4-A.PAK" || fail "first install: a PAK"
for f in help CMakeLists.txt Makefile cmake_install.cmake CMakeFiles; do
  [ ! -e "$office/$f" ] || fail "first install copied $f"
done
[ -z "$(find "$(dirname "$office")" -maxdepth 1 -name 'office.new.*')" ] || fail "first install left its work folder"

# The user's own: a report, a changed setting, PAK and printer configuration.
run_office first '"SMITH" Enter' '"USER-1" Enter F2 F3 y' 'F3'
grep -aq USER-1 "$D/SMITH.XYZ" || fail "the report was not saved"
sed -i 's/^drive C shared = no$/drive C shared = yes/' "$office/zunder.cfg"
grep -q '^drive C shared = yes$' "$office/zunder.cfg" || fail "the setting was not changed"
echo "; the user's line" >>"$office/PAK/2-4-A.PAK"
pcd=$(find "$office/PAK" -iname trov.pcd | head -1)
[ -n "$pcd" ] || fail "no printer configuration in the office"
printf 'X' >>"$pcd"
keep=$S/kept
mkdir "$keep"
for f in "$D/SMITH.XYZ" "$office/zunder.cfg" "$office/PAK/2-4-A.PAK" "$pcd"; do cp "$f" "$keep/$(basename "$f")"; done
# Shipped files and folders the office lacks, as after a release that adds them.
rm "$office/PAK/2-4-X.PAK"
rm -r "$office/COMPS"

# A help page edited and installed again.
grep -q 'Moving between fields' "$S/help/page0.txt" || fail "the help page has changed: pick another line"
sed -i 's/Moving between fields/Moving between boxes /' "$S/help/page0.txt"
compile_help
"$install" "$build" "$office" || fail "second install"
cmp -s "$build/office/FORM.HLP" "$office/FORM.HLP" || fail "the new help file was not installed"
for f in "$D/SMITH.XYZ" "$office/zunder.cfg" "$office/PAK/2-4-A.PAK" "$pcd"; do
  cmp -s "$keep/$(basename "$f")" "$f" || fail "$f was changed"
done
cmp -s "$RPT_SOURCE/office/PAK/2-4-X.PAK" "$office/PAK/2-4-X.PAK" || fail "the missing PAK was not added"
[ -d "$office/COMPS" ] || fail "the missing folder was not added"
[ -z "$(find "$office" -name '.*.new.*')" ] || fail "the install left a work file"
for f in help CMakeLists.txt Makefile cmake_install.cmake; do
  [ ! -e "$office/$f" ] || fail "the second install copied $f"
done
# An install with nothing new changes nothing.
before=$(cd "$office" && find . -printf '%p %s %T@\n' | sort)
"$install" "$build" "$office" || fail "third install"
[ "$before" = "$(cd "$office" && find . -printf '%p %s %T@\n' | sort)" ] || fail "an install with nothing new changed the office"

# Alt-H in the report shows the edited page.
run_office help '"SMITH" Enter' 'Alt-H dump Esc F3 y' 'F3'
screen "$S/help.dump" 1 | drained grep -qF "Moving between boxes" ||
  fail "Alt-H does not show the edited page: $(screen "$S/help.dump" 1)"

# A build's file that cannot be replaced is named, and the rest is done.
rm "$office/FORM.HLP"
mkdir "$office/FORM.HLP"
rm "$office/PAK/2-4-X.PAK"
"$install" "$build" "$office" 2>"$S/stuck.err" || fail "an install that cannot replace a file failed"
[ "$(grep -c . "$S/stuck.err")" = 1 ] && grep -qF "FORM.HLP could not be brought up to date" "$S/stuck.err" ||
  fail "not named in one line: $(cat "$S/stuck.err")"
[ -d "$office/FORM.HLP" ] && [ -z "$(ls -A "$office/FORM.HLP")" ] || fail "the file went into the folder in its place"
[ -f "$office/PAK/2-4-X.PAK" ] || fail "the rest was not done"
[ -z "$(find "$office" -name '.*.new.*')" ] || fail "the install left a work file"

# An office path that is not a folder is refused, and nothing is made there.
touch "$S/not-a-folder"
"$install" "$build" "$S/not-a-folder" 2>"$S/refused.err" && fail "a file taken for an office"
grep -qF "is not a folder" "$S/refused.err" || fail "no reason given: $(cat "$S/refused.err")"
echo "office update: as expected"
