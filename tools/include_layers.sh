#!/usr/bin/env bash
# Checks that every quoted include of a source file points down the layers:
# a file may include headers of its own folder and of the folders its layer
# stands on, never of a higher one. Prints each wrong-way include as
# "file: #include line" and exits 1 when there is one.
#   tools/include_layers.sh [source folder]   (default: the folder above tools/)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# The layers, written once: each folder and the folders it may include.
# Tests (tests/, and *_test.cpp, *_fuzz.cpp, *_bench.cpp, *_test_*.h files in
# any folder) may include every folder.
layers='
platform:
common:   platform
engine:   common platform
addenda:  engine common platform
calc:     addenda engine common platform
entry:    calc addenda engine common platform
print:    common platform
loader:   common platform
tools:    common platform
'

declare -A below
while read -r name rest; do
  [ -n "$name" ] && below[${name%:}]="${name%:} $rest "
done <<<"$layers"

is_test_file() {
  case $1 in
    tests/*|*_test.cpp|*_fuzz.cpp|*_bench.cpp|*_test_*.h|*_test.h) return 0 ;;
  esac
  return 1
}

bad=0
cd "$root"
while IFS= read -r file; do
  file=${file#./}
  is_test_file "$file" && continue
  folder=${file%%/*}
  [ -n "${below[$folder]+set}" ] || continue
  while IFS= read -r line; do
    [[ $line =~ \"([^\"/]+)/[^\"]*\" ]] || continue
    to=${BASH_REMATCH[1]}
    # Only includes of the program's own folders are layered.
    [ -n "${below[$to]+set}" ] || [ "$to" = tests ] || continue
    if [[ ${below[$folder]} != *" $to "* && ${below[$folder]} != "$to "* ]]; then
      echo "$file: $line  ($folder may not include $to)"
      bad=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find . \( -name build -o -name 'build-*' -o -name .git \) -prune -o \
              -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
exit $bad
