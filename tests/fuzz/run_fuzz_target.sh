#!/usr/bin/env bash
# Runs one libFuzzer target for a few seconds starting from its kept corpus. New inputs and
# crash files go to a scratch folder of the build tree, never into the kept corpus. The seed is
# fixed, so every run tries the same inputs in the same order: a slower machine tries fewer of
# them, never others, and a test run cannot fail on a find that the last one did not make.
# Usage: run_fuzz_target.sh TARGET KEPT_CORPUS SCRATCH SECONDS
set -euo pipefail
target="$1" corpus="$2" scratch="$3" seconds="$4"
rm -rf "$scratch"
mkdir -p "$scratch"
exec "$target" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$scratch/" "$scratch" "$corpus"
