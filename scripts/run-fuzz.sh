#!/usr/bin/env bash
# Usage: run-fuzz.sh BUILD_DIR SECONDS
# Runs each fuzz target for SECONDS on a working copy of its corpus. An input that makes a
# target fail is written into tests/fuzz/corpus/<target>/, so the normal build replays it
# from then on (CTest FuzzCorpus.<target>).
set -uo pipefail
build=$1
seconds=$2
source_corpus=tests/fuzz/corpus
status=0
for target in profile_text content localization replay; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$source_corpus/$target/failed-" "$work" "$source_corpus/$target" \
      > "$build/fuzz_$target.log" 2>&1; then
    echo "fuzz: $target FAILED; the input is kept in $source_corpus/$target (log: $build/fuzz_$target.log)"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz_$target.log" | tail -1
done
exit $status
