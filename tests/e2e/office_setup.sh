# Shared start of the end-to-end scripts that run zunder on the shipped office
# (sourced, not a test itself): a fresh copy of the office in $S/office and a
# bin folder with the file selector and a probe standing in for the form entry
# program.
source "$RPT_SOURCE/tests/e2e/pipes.sh"
S=$RPT_SCRATCH
cp -R "$RPT_SOURCE/office" "$S/office"
mkdir "$S/bin"
ln -s "$RPT_BUILD/selector" "$S/bin/selector"
ln -s "$RPT_BUILD/probe" "$S/bin/rptentry"
export ZUNDER_BIN=$S/bin PROBE_LOG=$S/log PROBE_PLAN=$S/plan
fail() { echo "FAIL: $*" >&2; exit 1; }
