#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each for a fixed time,
# as many at once as there are processors. The stage has a fixed budget that the targets
# share: FUZZ_BUDGET seconds in all (default 540), an equal part each, so a new target
# makes the stage no longer. FUZZ_SECONDS sets each target's time instead.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTEMPORA_FUZZ=ON -DTEMPORA_BUILD_TESTS=OFF -DTEMPORA_BUILD_BENCH=OFF
cmake --build build-fuzz --target fuzzers
targets=$(find fuzz/seeds -mindepth 1 -maxdepth 1 -type d | wc -l)
bash fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-$(( ${FUZZ_BUDGET:-540} / targets ))}"
