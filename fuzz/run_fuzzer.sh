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
rate=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1)
# The last progress line's coverage: edges ("cov") and features ("ft").
coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1)
if ((status != 0)); then
  tail -n 80 "$log"
  echo "fuzz $name: FAILED (exit $status); the input is kept under fuzz/regressions/$name/"
  exit "$status"
fi
echo "fuzz $name: ${runs:-?} executions (${rate:-?}/s), ${coverage:-cov: ?}," \
  "${added:-?} new corpus inputs, nothing found"
