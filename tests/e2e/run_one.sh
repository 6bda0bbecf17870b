#!/usr/bin/env bash
# Runs one end-to-end script in a fresh scratch folder that is removed afterwards.
set -u
script=$1
export RPT_SCRATCH
RPT_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/rpt-e2e.XXXXXX")
trap 'rm -rf "$RPT_SCRATCH"' EXIT
# Each script's user keeps settings in the scratch folder, not in the real home.
export XDG_DATA_HOME=$RPT_SCRATCH/user-data
bash "$script"
