#!/usr/bin/env bash
# The menu screens of the form entry program, characters and attributes, cell
# for cell against their golden dumps: the form chooser, menu A and menu B.
# RPT_UPDATE_GOLDEN=1 writes the golden file instead (check it by hand).
set -uo pipefail
S=$RPT_SCRATCH
golden=$RPT_SOURCE/tests/golden/entry/menus.txt
cp -R "$RPT_SOURCE/office" "$S/office"
mkdir "$S/bin"
ln -s "$RPT_BUILD/selector" "$S/bin/selector"
ln -s "$RPT_BUILD/rptentry" "$S/bin/rptentry"
printf '"smith" Enter\nShift-F1 dump A dump PgDn dump F3\n' >"$S/keys"
ZUNDER_BIN=$S/bin RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/pos RPT_SCREENDUMP=$S/dump RPT_SCREENDUMP_ATTRS=1 \
  timeout 60 "$RPT_BUILD/zunder" --office "$S/office" >"$S/log" 2>&1 || { cat "$S/log"; exit 1; }
# The three menu screens; the exit screen and the selector's are not part of it.
awk '/^=== screen$/ { k++ } k <= 3' "$S/dump" >"$S/menus.txt"
if [ "${RPT_UPDATE_GOLDEN:-}" = 1 ]; then cp "$S/menus.txt" "$golden"; echo "written $golden"; exit 0; fi
if ! diff "$golden" "$S/menus.txt" >"$S/diff"; then
  echo "menu screens differ from $golden:"; head -40 "$S/diff"; exit 1
fi
echo "menu screens: as golden"
