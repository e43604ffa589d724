#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each for a fixed time,
# as many at once as there are processors. The stage has a fixed budget that the targets
# share: FUZZ_BUDGET seconds in all (default 540), an equal part each, so a new target
# makes the stage no longer. FUZZ_SECONDS sets each target's time instead.
#   fuzz.sh [build|run|all]   (default all: build, then run)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}

if [ "$what" != run ]; then
    # Line tables only: a finding's stack still names file and line, for less compile time.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
          -DTEMPORA_FUZZ=ON -DTEMPORA_BUILD_TESTS=OFF -DTEMPORA_BUILD_BENCH=OFF
    cmake --build build-fuzz --target fuzzers
fi

if [ "$what" != build ]; then
    targets=$(find fuzz/seeds -mindepth 1 -maxdepth 1 -type d | wc -l)
    bash fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-$(( ${FUZZ_BUDGET:-540} / targets ))}"
fi
