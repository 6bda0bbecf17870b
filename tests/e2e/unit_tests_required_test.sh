#!/usr/bin/env bash
# A build that cannot find GoogleTest leaves the unit tests out; its test run
# must then fail, saying why, instead of passing on the tests that remain.
set -euo pipefail
S=$RPT_SCRATCH
cmake -S "$RPT_SOURCE" -B "$S/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$S/configure.log" 2>&1 \
  || { echo "configuring without GoogleTest failed:"; tail -20 "$S/configure.log"; exit 1; }
grep -q "GoogleTest not found" "$S/configure.log" || { echo "configure did not say GoogleTest is missing"; exit 1; }
ctest --test-dir "$S/build" -N >"$S/list.txt"
grep -q " unit_tests_built$" "$S/list.txt" || { echo "no failing check among the tests:"; cat "$S/list.txt"; exit 1; }
if ctest --test-dir "$S/build" -R '^unit_tests_built$' --output-on-failure >"$S/run.txt" 2>&1; then
  echo "the test run passed without the unit tests:"; cat "$S/run.txt"; exit 1
fi
grep -q "install libgtest-dev" "$S/run.txt" || { echo "the failure does not say what to install:"; cat "$S/run.txt"; exit 1; }
echo "without GoogleTest the test run fails and names libgtest-dev"
