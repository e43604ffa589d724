#!/usr/bin/env bash
# Runs every fuzz target of a TEMPORA_FUZZ build for a fixed time each, several at once,
# starting from the seed inputs in fuzz/seeds (cut from our real files) and the regression
# inputs in fuzz/regressions. Fails when any target finds a crash, leak, hang or sanitizer
# report; the input that caused it is printed and left in fuzz-findings/ for a regression
# test.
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

# fuzz_one NAME: runs one target; prints one line, and the failure with its input.
fuzz_one() {
    local name=$1 seeds="$here/seeds/$1"
    local target="$build/bin/fuzz_$name"
    if [ ! -x "$target" ]; then
        echo "missing fuzz target $target" >&2
        return 1
    fi
    local corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    local inputs=("$corpus" "$seeds")
    if [ -d "$here/regressions/$name" ]; then inputs+=("$here/regressions/$name"); fi
    local start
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
        return 1
    fi
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$name: $(( $(date +%s) - start )) s, $runs inputs, no finding"
}

# The targets run FUZZ_JOBS at a time (default: one a processor), each for its full time;
# each lane's report is printed whole once it ends, so reports never interleave.
jobs="${FUZZ_JOBS:-$(nproc)}"
names=()
for seeds in "$here"/seeds/*/; do names+=("$(basename "$seeds")"); done
lanes=()
for ((lane = 0; lane < jobs; lane++)); do
    (
        failed=0
        for ((i = lane; i < ${#names[@]}; i += jobs)); do
            fuzz_one "${names[$i]}" || failed=1
        done
        exit $failed
    ) >"$build/fuzz-lane$lane.out" 2>&1 &
    lanes+=($!)
done
status=0
for ((lane = 0; lane < ${#lanes[@]}; lane++)); do
    wait "${lanes[$lane]}" || status=1
    cat "$build/fuzz-lane$lane.out"
done
rm -rf "$TMPDIR"/tempora-fuzz-* # the targets' scratch files
exit $status
