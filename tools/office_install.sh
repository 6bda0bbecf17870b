#!/usr/bin/env bash
# tools/office_install.sh BUILD OFFICE: makes or brings up to date the user's
# office folder OFFICE from the shipped office (office/ beside this folder) and
# the files the build in BUILD made for it (BUILD/office: the help file ...).
#
# - No OFFICE yet: the whole shipped office and the build's files, put in place
#   with one rename.
# - OFFICE exists: the build's files (the programs own them) replace those that
#   differ; shipped files and folders it lacks are added; no other file is
#   touched, so settings, PAKs, the printer configuration, reports, addenda and
#   documents the user has (changed or not) stay as they are.
set -euo pipefail
build=$1
office=$2
shipped=$(cd "$(dirname "$0")/../office" && pwd)

# The build's own files in BUILD/office (not its make files).
built_files() {
  [ -d "$build/office" ] || return 0
  find "$build/office" -maxdepth 1 -type f ! -name '*.cmake' ! -name Makefile ! -name '*.ninja' \
    ! -name '*.make' -print0
}

if [ ! -e "$office" ] && [ ! -L "$office" ]; then
  data=$(dirname "$office")
  mkdir -p "$data"
  tmp=$(mktemp -d "$data/office.new.XXXXXX")
  cp -R "$shipped"/. "$tmp"/
  # The build's sources for the office stay behind.
  rm -rf "$tmp/CMakeLists.txt" "$tmp/help"
  built_files | xargs -0 -r cp -t "$tmp"/
  # A rename does not replace a folder that appeared meanwhile.
  mv -T "$tmp" "$office" 2>/dev/null || { rm -rf "$tmp"; [ -d "$office" ]; }
  exit 0
fi
[ -d "$office" ] || { echo "$office is not a folder" >&2; exit 1; }

# The build's files: a new one replaces the old by a rename, so a program
# reading it meanwhile sees the one or the other whole. One that cannot be
# replaced (an office folder the user may not write) is named, and the office
# is used as it is.
while IFS= read -r -d '' f; do
  name=$(basename "$f")
  cmp -s "$f" "$office/$name" 2>/dev/null && continue
  tmp=$office/.$name.new.$$
  if ! { rm -f "$tmp" && cp "$f" "$tmp" && mv -fT "$tmp" "$office/$name"; } 2>/dev/null; then
    rm -f "$tmp" 2>/dev/null
    echo "The office's $name could not be brought up to date (is $office writable?)." >&2
  fi
done < <(built_files)

# Shipped folders and files the office lacks (a newer release's new PAK ...);
# an existing file, or a link in its place, is never replaced.
(cd "$shipped" && find . -mindepth 1 \( -path ./help -o -name CMakeLists.txt \) -prune -o -print0) |
  while IFS= read -r -d '' rel; do
    rel=${rel#./}
    [ -e "$office/$rel" ] || [ -L "$office/$rel" ] && continue
    if [ -d "$shipped/$rel" ]; then
      mkdir "$office/$rel" 2>/dev/null
    else
      cp -n "$shipped/$rel" "$office/$rel" 2>/dev/null
    fi || echo "The shipped $rel could not be added to the office." >&2
  done
