#!/usr/bin/env bash
# The print menus end to end under zunder on a fresh copy of the shipped
# office: Alt-P from the form entry program, item A printed to the file
# printer as the printed form's golden print, F3 back to the same page of the
# report; two copies, a single page alone, the configuration menu switching the
# printer, BUILD CUSTOM PAK writing a PAK that the main menu then prints, and
# the queue setting with the unattended queue run.
set -uo pipefail
# S, fail, fresh_office, make_bin, run and screen.
. "$RPT_SOURCE/tests/e2e/entry_runs.sh"
fresh_office
make_bin selector=selector rptentry=rptentry rptprint=rptprint
# The second printer writes into a file here instead of feeding the spooler.
sed -i 's/^printer LPT2 = .*/printer LPT2 = file C:\\OUTPUT\\LPT2.TXT/' "$S/office/zunder.cfg"
OUT=$S/office/OUTPUT/REPORT.PRN
D=$S/office/DATA
LPT2=$S/office/OUTPUT/LPT2.TXT
# A program that ends with an error fails the run too.
run_ok() {
  run "$@"
  grep -q "ended with exit code" "$S/$1.log" && fail "$1: $(cat "$S/$1.log")"
  return 0
}
count() { [ -e "$1" ] && grep -a -o -F -- "$2" "$1" | wc -l || echo 0; }
ADDR="1418 Quarry Lane"
# The duplex report of the printed form's golden print.
"$RPT_BUILD/duplex_report" "$D/SMITH.XYZ" "$S/office/TEMP" || fail "cannot write the duplex report"

# Alt-P from the form entry program's main menu, left from page AB-2; item A
# with one copy; F3 and a yes to the stop question go back to the form entry
# program on the same page.
run_ok item_a '"smith" Enter' "B PgDn dump F1 Alt-P" "dump 1 dump F3 Enter" "dump F3" "F3"
screen "$S/item_a.dump" 1 | drained head -1 | drained grep -q '^AB-2-1 ' || fail "item_a: not on AB-2 before: $(screen "$S/item_a.dump" 1 | drained head -1)"
has "$S/item_a.dump" "*** MAIN PRINT-MENU [2-4 Form] ***" item_a
has "$S/item_a.dump" "A Complete report (pages 1 to 6)" item_a
[ -s "$OUT" ] || fail "item_a: nothing printed into $OUT"
[ "$(count "$OUT" "$ADDR")" -ge 1 ] || fail "item_a: the report's address is not in the print"
# Six pages, each ended by its form feed: one sheet a page, none at the job's end.
feeds() { tr -cd '\f' <"$1" | wc -c; }
[ "$(feeds "$OUT")" = 6 ] || fail "item_a: not six pages: $(feeds "$OUT") form feeds"
# The form entry program's screen after the print program: the same page.
screen "$S/item_a.dump" 6 | drained head -1 | drained grep -q '^AB-2-1 .*SMITH$' || fail "item_a: not back on AB-2: $(screen "$S/item_a.dump" 6 | drained head -1)"
# The print is the golden print of the form, between the printer's start and
# end of the job (a carriage return each).
{ printf '\r'; cat "$RPT_SOURCE/tests/golden/print/duplex.prn"; printf '\r'; } >"$S/golden.prn"
difference "$S/golden.prn" "$OUT" >"$S/difference" || fail "item_a: the print differs from the golden print: $(cat "$S/difference")"
one_addr=$(count "$OUT" "$ADDR")
cp "$OUT" "$S/one_copy.prn"

# Two copies in one job: the six pages twice.
rm -f "$OUT"
run_ok copies '"smith" Enter' "F1 Alt-P" "2 F3 Enter" "F3" "F3"
[ "$(feeds "$OUT")" = 12 ] || fail "copies: $(feeds "$OUT") form feeds"
[ "$(count "$OUT" "$ADDR")" = $((2 * one_addr)) ] || fail "copies: the address not twice"

# A single page alone: item B lists item A's pages; page A (the form's first page) once.
rm -f "$OUT"
run_ok single '"smith" Enter' "F1 Alt-P" "B Enter dump A 1 Esc F3 Enter" "F3" "F3"
has "$S/single.dump" "*** SINGLE PAGE PRINT-MENU [2-4 Form] ***" single
has "$S/single.dump" "F Page 6" single
[ "$(feeds "$OUT")" = 1 ] || fail "single: not one page: $(feeds "$OUT") form feeds"
[ "$(count "$OUT" "$ADDR")" -ge 1 ] || fail "single: page 1 without the address"

# The configuration menu switches to printer 2; the print goes to its output.
rm -f "$OUT" "$LPT2"
run_ok config '"smith" Enter' "F1 Alt-P" "S P 2 dump Esc 1 F3 Enter" "F3" "F3"
has "$S/config.dump" "*** CONFIGURATION PRINT-MENU [2-4 Form] ***" config
[ -s "$LPT2" ] || fail "config: nothing printed on printer 2"
[ ! -e "$OUT" ] || fail "config: printer 1 printed too"

# BUILD CUSTOM PAK: page A of item A's pages into item C's PAK, which the main menu then prints.
rm -f "$OUT"
run_ok build '"smith" Enter' "F1 Alt-P" "B Enter A Alt-B Y \"Front page\" Enter Esc C dump 1 F3 Enter" "F3" "F3"
PAK=$S/office/PAK/2-4-C.PAK
[ -s "$PAK" ] || fail "build: no 2-4-C.PAK"
head -c 8 "$PAK" | drained grep -q "V 071387" || fail "build: not a custom PAK: $(head -3 "$PAK")"
grep -q "^T \[CUSTOM [0-9]*-[0-9]*-[0-9]*\] Front page" "$PAK" || fail "build: title line: $(sed -n 5p "$PAK")"
has "$S/build.dump" "C [CUSTOM" build
[ "$(feeds "$OUT")" = 1 ] || fail "build: the custom PAK did not print its one page: $(feeds "$OUT")"
# Developer mode only where the office's settings set up its key sequence:
# the status line marks it with a T.
make_bin selector=selector rptentry=rptentry rptprint=rptprint
run_ok nodev '"smith" Enter' "F1 Alt-P" "0x00FF Q K X dump Esc Enter" "F3" "F3"
screen "$S/nodev.dump" 2 | sed -n 4p | drained grep -q '^│T' && fail "nodev: developer mode without a setting"
printf 'developer_code = qkx\n' >>"$S/office/zunder.cfg"
run_ok dev '"smith" Enter' "F1 Alt-P" "0x00FF Q K X dump Esc Enter" "F3" "F3"
screen "$S/dev.dump" 2 | sed -n 4p | drained grep -q '^│T ' || fail "dev: no developer mode: $(screen "$S/dev.dump" 2 | sed -n 4p)"

# The queue setting on: the request goes to the office's print queue with the
# print state kept in the report's header, and nothing is printed; the queue
# run later prints the report by itself, without a key.
rm -f "$OUT"
# (The form entry program then leaves without saving, which would clear the kept state.)
place=$(od -An -tu1 -j18 -N3 "$D/SMITH.XYZ")
run_ok queue '"smith" Enter' "F1 Alt-P" "S Q Esc 1 Enter F3 Enter" "Esc Y" "F3"
# The rewrite keeps the saved place of the report (menu, section, page).
[ "$(od -An -tu1 -j18 -N3 "$D/SMITH.XYZ")" = "$place" ] || fail "queue: the saved place $place became $(od -An -tu1 -j18 -N3 "$D/SMITH.XYZ")"
[ ! -e "$OUT" ] || fail "queue: printed while queuing"
grep -qx "SMITH.XYZ" <(tr -d '\r' <"$D/PRINT.XYQ") || fail "queue: not in the queue: $(cat "$D/PRINT.XYQ")"
[ "$(dd if="$D/SMITH.XYZ" bs=1 skip=33 count=1 2>/dev/null | tr -d '\0')" = Q ] || fail "queue: no Q stateline in the header"
make_bin selector=selector rptentry=probe rptprint=rptprint
printf '0\trptprint.exe PRINT.XYQ\trptentry.exe SMITH.XYZ\n0\t\t-\n' >"$S/plan"
# (A key is left over: a script with no keys left is a terminal that has gone,
# which stops a print job.)
PROBE_LOG=$S/probe.log PROBE_PLAN=$S/plan run_ok queue_run '"smith" Enter' "" "Esc"
[ "$(feeds "$OUT")" = 6 ] || fail "queue_run: $(feeds "$OUT") form feeds, not the six pages"
[ "$(count "$OUT" "$ADDR")" = "$one_addr" ] || fail "queue_run: not the report"
echo ok
