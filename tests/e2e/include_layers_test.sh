#!/usr/bin/env bash
# The layer check: the source tree has no include that points up a layer, and
# on a small tree of cases the check refuses each wrong-way include, naming the
# file and the include, and lets the right-way ones and the tests' pass.
set -uo pipefail
check=$RPT_SOURCE/tools/include_layers.sh
dir=$RPT_SCRATCH
fail() { echo "$*"; exit 1; }

out=$("$check" "$RPT_SOURCE" 2>&1) || { echo "$out"; fail "the source tree has includes against the layers"; }

# file | include line | ok (allowed) or bad (refused)
cases='
engine/page_x.cpp|#include "entry/shell.h"|bad
engine/page_x.h|#include "calc/room_list.h"|bad
engine/page_y.cpp|#include "addenda/line_store.h"|bad
addenda/store_x.cpp|#include "calc/page_hooks.h"|bad
addenda/store_y.cpp|#include "entry/menus.h"|bad
calc/rule_x.cpp|#include "entry/calculator.h"|bad
common/form_x.h|  #  include "engine/page_engine.h"|bad
platform/dos_x.cpp|#include "common/form.h"|bad
print/page_x.cpp|#include "engine/entry_state.h"|bad
common/form_y.cpp|#include "tests/temp_folder.h"|bad
calc/rule_y.cpp|#include "addenda/line_store.h"|ok
calc/rule_z.cpp|#include "engine/hook_dispatch.h"|ok
addenda/store_z.cpp|#include "engine/text_editor.h"|ok
entry/shell_x.cpp|#include "calc/hook_tables.h"|ok
engine/page_z.cpp|#include "common/keyboard.h"|ok
engine/page_x_test.cpp|#include "entry/shell.h"|ok
tests/unit/x_test.cpp|#include "entry/shell.h"|ok
calc/rule_w.cpp|#include <vector>|ok
'

while IFS='|' read -r file line want; do
  [ -n "$file" ] || continue
  tree=$dir/tree
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '// case\n%s\n' "$line" >"$tree/$file"
  out=$("$check" "$tree" 2>&1)
  rc=$?
  if [ "$want" = bad ]; then
    [ $rc -ne 0 ] || fail "$file with '$line' passed the check"
    grep -qF "$file: $line" <<<"$out" || { echo "$out"; fail "the refusal does not name $file and its include"; }
  else
    [ $rc -eq 0 ] || { echo "$out"; fail "$file with '$line' was refused"; }
  fi
done <<<"$cases"

# Every wrong-way include of a file is named, not only the first.
rm -rf "$dir/tree" && mkdir -p "$dir/tree/engine"
printf '#include "common/form.h"\n#include "entry/menus.h"\n#include "calc/carries.h"\n' >"$dir/tree/engine/two.cpp"
out=$("$check" "$dir/tree" 2>&1) && fail "two wrong-way includes passed"
[ "$(grep -c '^engine/two.cpp: ' <<<"$out")" -eq 2 ] || { echo "$out"; fail "not both wrong-way includes named"; }
exit 0
