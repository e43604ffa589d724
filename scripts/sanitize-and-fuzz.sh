#!/usr/bin/env bash
# The second half of CI: the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails it), then every fuzz target for a fixed
# time. FUZZ_SECONDS sets the time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

# Library leaks at exit (fonts, plugins, the X connection) are not ours to find here;
# everything else halts the test that caused it.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

start=$(date +%s)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPORA_SANITIZE=ON \
      -DTEMPORA_BUILD_BENCH=OFF
cmake --build build-asan
# Not repeated here: the source and packaging checks, and the tz comparison that starts
# the program four hundred times (its code runs in test_shippedcities and test_citytime).
ctest --test-dir build-asan --output-on-failure \
      -E '^(formatting|windows_sources|e2e_package|packaging_metadata|times_vs_zoneinfo)$'
echo "sanitizer build and suite: $(( $(date +%s) - start )) s"

start=$(date +%s)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTEMPORA_FUZZ=ON -DTEMPORA_BUILD_TESTS=OFF -DTEMPORA_BUILD_BENCH=OFF
cmake --build build-fuzz --target fuzzers
bash fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-60}"
echo "fuzzing: $(( $(date +%s) - start )) s"
