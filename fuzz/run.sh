#!/usr/bin/env bash
# Runs every fuzz target of a TEMPORA_FUZZ build for a fixed time each, starting from the
# seed inputs in fuzz/seeds (cut from our real files) and the regression inputs in
# fuzz/regressions. Fails on the first crash, leak, hang or sanitizer report; the input
# that caused it is left in fuzz-findings/ for a regression test.
#   fuzz/run.sh BUILD_DIR [SECONDS_EACH]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
# A fixed seed keeps runs alike, not identical: the machine's speed and the addresses the
# compared values sit at still steer the mutations, so a finding may not come back in a
# local run. The failing input is therefore printed (base64) with the failure.
# FUZZ_SEED=0 lets libFuzzer pick a seed.
seed="${FUZZ_SEED:-1}"
findings="$build/fuzz-findings"
mkdir -p "$findings"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
export QT_HASH_SEED=0 # Qt's hashes in the same order every run, so a seed repeats a run
# The targets write each input to a scratch file: memory, not disk, where there is one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

status=0
for seeds in "$here"/seeds/*/; do
    name="$(basename "$seeds")"
    target="$build/bin/fuzz_$name"
    if [ ! -x "$target" ]; then
        echo "missing fuzz target $target" >&2
        exit 1
    fi
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    inputs=("$corpus" "$seeds")
    if [ -d "$here/regressions/$name" ]; then inputs+=("$here/regressions/$name"); fi
    start=$(date +%s)
    if ! "$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
            -artifact_prefix="$findings/$name-" -print_final_stats=1 "${inputs[@]}" \
            >"$build/fuzz-$name.log" 2>&1; then
        echo "fuzz_$name FAILED after $(( $(date +%s) - start )) s; see $build/fuzz-$name.log" >&2
        tail -40 "$build/fuzz-$name.log" >&2
        for found in "$findings/$name-"*; do
            [ -f "$found" ] || continue
            echo "input $(basename "$found"), $(stat -c %s "$found") bytes, base64:" >&2
            head -c 4096 "$found" | base64 -w 100 >&2
        done
        status=1
        continue
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$name: $(( $(date +%s) - start )) s, $runs inputs, no finding"
done
rm -rf "$TMPDIR"/tempora-fuzz-* # the targets' scratch files
exit $status
