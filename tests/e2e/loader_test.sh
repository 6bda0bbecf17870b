#!/usr/bin/env bash
# zunder on a fresh copy of the shipped office: the file selector creates report
# SMITH and the loader runs the command it left. A probe stands in for the form
# entry program and records its arguments; it then ends the loader.
set -euo pipefail
source "$RPT_SOURCE/tests/e2e/office_setup.sh"
printf '0\t\t-\n' >"$S/plan"

# The selector, driven by a key script, creates report SMITH.
printf '"smith" dump Enter\n' >"$S/keys"
RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen "$RPT_BUILD/zunder" --office "$S/office" >"$S/out" 2>&1 \
  || fail "zunder: $(cat "$S/out")"
[ "$(cat "$S/log")" = 'rptentry.exe|SMITH.XYZ|create|slot2=|cwd=C:\' ] || fail "log: $(cat "$S/log")"
grep -q "2-4 REPORT FILE SELECTOR" "$S/screen" || fail "screen: $(cat "$S/screen")"
grep -q "Report name: smith" "$S/screen" || fail "screen: $(cat "$S/screen")"
grep -q "(no reports yet)" "$S/screen" || fail "screen: $(cat "$S/screen")"
# What the programs changed is kept for this user, not in the shared office.
kept=$XDG_DATA_HOME/rpt24/zunder.kept
[ -f "$kept" ] || fail "no kept settings"
[ ! -e "$S/office/zunder.kept" ] || fail "kept settings written into the office"

# A kept file with escape bytes (a title change, a clipboard write) and a
# colour table that shows nothing: the message shows the bytes escaped, the
# table is refused and the screens keep the office's colours.
printf 'insert_mode = \033]0;owned\007\033]52;c;b3duZWQ=\007\n' >"$kept"
printf 'colours = 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n' >"$S/user.kept"
rm -f "$S/log" "$S/screen"
printf '"smith" dump Enter\n' >"$S/keys"
RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen "$RPT_BUILD/zunder" --office "$S/office" >"$S/out" 2>&1 \
  || fail "zunder: $(cat "$S/out")"
grep -qF 'insert_mode: "\x1b]0;owned\x07\x1b]52;c;b3duZWQ=\x07" is not a number' "$S/out" || fail "message: $(cat -A "$S/out")"
if LC_ALL=C grep -q "$(printf '\033')" "$S/out"; then fail "raw escape bytes in the message: $(cat -A "$S/out")"; fi
cp "$S/user.kept" "$kept"
rm -f "$S/log" "$S/screen"
RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen "$RPT_BUILD/zunder" --office "$S/office" \
  >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
grep -q "colours: every colour's foreground is its background" "$S/out" || fail "colours: $(cat "$S/out")"
grep -q "colours = 1E 1B 71" "$kept" || fail "kept colours: $(cat "$kept")"
# A kept file planted in the office is not read.
printf 'colours = 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n' >"$S/office/zunder.kept"
rm -f "$S/log"
RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen "$RPT_BUILD/zunder" --office "$S/office" >"$S/out" 2>&1 \
  || fail "zunder: $(cat "$S/out")"
[ ! -s "$S/out" ] || fail "office kept file read: $(cat "$S/out")"
grep -q "colours = 1E 1B 71" "$kept" || fail "kept colours after the office's: $(cat "$kept")"
rm "$S/office/zunder.kept"

# Once the report exists it is listed and opened without "create".
: >"$S/office/DATA/SMITH.XYZ"
rm "$S/log" "$S/screen"
printf 'dump Enter\n' >"$S/keys"
RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen "$RPT_BUILD/zunder" --office "$S/office" >"$S/out" 2>&1 \
  || fail "zunder: $(cat "$S/out")"
grep -q " SMITH.XYZ " "$S/screen" || fail "screen: $(cat "$S/screen")"
[ "$(cat "$S/log")" = 'rptentry.exe|SMITH.XYZ|slot2=|cwd=C:\' ] || fail "log: $(cat "$S/log")"

# A report named on the command line, exactly as if typed in the selector.
rm "$S/log"
"$RPT_BUILD/zunder" --office "$S/office" jones </dev/null >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
[ "$(cat "$S/log")" = 'rptentry.exe|JONES.XYZ|create|slot2=|cwd=C:\' ] || fail "log: $(cat "$S/log")"

# A program that ends with an error: the loader shows it and goes back to the
# selector, which goes on with the same script where the first one stopped.
rm "$S/log" "$S/screen"
printf '4\t-\t-\n0\t\t-\n' >"$S/plan"
printf '"smith" Enter "jones" Enter\n' >"$S/keys"
RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/keys.pos RPT_SCREENDUMP=$S/screen \
  "$RPT_BUILD/zunder" --office "$S/office" >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
grep -q "rptentry.exe ended with exit code 4" "$S/screen" || fail "screen: $(cat "$S/screen")"
printf 'rptentry.exe|SMITH.XYZ|slot2=|cwd=C:\\\nrptentry.exe|JONES.XYZ|create|slot2=|cwd=C:\\\n' >"$S/want"
cmp -s "$S/log" "$S/want" || fail "log: $(cat "$S/log")"
printf '0\t\t-\n' >"$S/plan"

# The real print program in the chain: the stand-in hands over to it with its
# own restart command in slot 2, and the print program hands back to that.
if [ -x "$RPT_BUILD/rptprint" ]; then
  ln -s "$RPT_BUILD/rptprint" "$S/bin/rptprint"
  rm -f "$S/log" "$S/keys.pos"
  printf '0\trptprint.exe SMITH.XYZ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
  printf '"smith" Enter\n' >"$S/keys"
  RPT_KEYSCRIPT=$S/keys RPT_KEYSCRIPT_POSITION=$S/keys.pos timeout 60 "$RPT_BUILD/zunder" --office "$S/office" \
    >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
  printf 'rptentry.exe|SMITH.XYZ|slot2=|cwd=C:\\\nrptentry.exe|SMITH.XYZ|slot2=rptentry.exe SMITH.XYZ|cwd=C:\\\n' >"$S/want"
  cmp -s "$S/log" "$S/want" || fail "log: $(cat "$S/log")"
  printf '0\t\t-\n' >"$S/plan"
fi

# F3 in the selector ends the loader; nothing else runs.
rm "$S/log"
printf 'F3\n' >"$S/keys"
RPT_KEYSCRIPT=$S/keys "$RPT_BUILD/zunder" --office "$S/office" >"$S/out" 2>&1 || fail "zunder: $(cat "$S/out")"
[ ! -e "$S/log" ] || fail "F3 started $(cat "$S/log")"

# Programs started without the loader, or with a block whose logon byte is
# wrong, refuse to run, with exit code 1 whether Enter answers the message or
# the keys end while it waits.
head -c 4096 /dev/zero >"$S/block"
printf '\267\000' | dd of="$S/block" bs=1 seek=252 conv=notrunc 2>/dev/null
chmod 600 "$S/block"
for keys in 'dump Enter' 'dump'; do
  printf '%s\n' "$keys" >"$S/keys"
  for prog in selector rptentry rptprint; do
    [ -x "$RPT_BUILD/$prog" ] || continue
    for case in "|MUST RUN WITH ZUNDER" "$S/block|Improper Logon"; do
      rm -f "$S/screen"
      code=0
      ZUNDER_BLOCK=${case%%|*} RPT_KEYSCRIPT=$S/keys RPT_SCREENDUMP=$S/screen "$RPT_BUILD/$prog" SMITH.XYZ \
        >"$S/out" 2>&1 || code=$?
      [ "$code" = 1 ] || fail "$prog with block '${case%%|*}' and keys '$keys' ended with $code"
      grep -q "${case#*|}" "$S/screen" || fail "$prog: $(cat "$S/screen")"
    done
  done
done

# A damaged settings file: the line and the fault, and nothing started.
rm -f "$S/log"
sed -i 's/^economic_life = 60$/economic_life = 6O/' "$S/office/zunder.cfg"
if "$RPT_BUILD/zunder" --office "$S/office" SMITH </dev/null >"$S/out" 2>&1; then fail "zunder accepted a bad setting"; fi
line=$(grep -n '^economic_life' "$S/office/zunder.cfg" | cut -d: -f1)
grep -q "zunder.cfg:$line: economic_life: \"6O\" is not a number" "$S/out" || fail "message: $(cat "$S/out")"
grep -q "nothing started" "$S/out" || fail "message: $(cat "$S/out")"
[ ! -e "$S/log" ] || fail "a program was started"
echo ok
