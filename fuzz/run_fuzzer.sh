#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one libFuzzer target for its bounded session. libFuzzer's progress
# lines go to a log beside the working corpus; only the totals are printed,
# or the end of the log when the run found something.
# Usage: run_fuzzer.sh NAME LOG FUZZER [ARGS...]
set -uo pipefail
name=$1 log=$2
shift 2

"$@" >"$log" 2>&1
status=$?

runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1)
added=$(grep -oE 'stat::new_units_added: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1)
if ((status != 0)); then
  tail -n 80 "$log"
  echo "fuzz $name: FAILED (exit $status); the input is kept under fuzz/regressions/$name/"
  exit "$status"
fi
echo "fuzz $name: ${runs:-?} executions, ${added:-?} new corpus inputs, nothing found"
