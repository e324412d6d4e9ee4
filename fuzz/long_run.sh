#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes every target side by side for the given time, in a build folder of
# its own (so the test command's build-fuzz keeps its one-minute runs), at
# low priority so that the machine stays usable. The working corpora stay
# in the build folder and grow from one long run to the next; whatever a
# run finds is left in fuzz/regressions/, as in the short runs.
# Usage: fuzz/long_run.sh SECONDS [BUILD_FOLDER]   (default build-fuzz-long)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/long_run.sh SECONDS [BUILD_FOLDER]}
build=${2:-build-fuzz-long}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_WERROR=ON -DVELMORA_FUZZ=ON -DVELMORA_FUZZ_SECONDS="$seconds" \
  -DVELMORA_BUILD_APP=OFF -DVELMORA_BUILD_BATCH=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
nice cmake --build "$build" -j"$(nproc)" --target fuzzers
# One job per target: all of them at once, however many cores there are.
targets=$(ctest --test-dir "$build" -L fuzz -N | grep -c ' fuzz\.')
status=0
nice ctest --test-dir "$build" -L fuzz -j"$targets" --output-on-failure --verbose \
  >"$build/long_run.log" 2>&1 || status=$?
grep -E '^[0-9]+: fuzz [a-z_]+:' "$build/long_run.log" | sed 's/^[0-9]*: //' || true
exit "$status"
