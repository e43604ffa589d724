#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan; any report fails it.
#   sanitize.sh [build|test|all]   (default all: build, then test)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}

if [ "$what" != test ]; then
    # -O1 and line tables only: the sanitizers' own advice, enough for every report's
    # stack with file and line, and much quicker to compile than -O2 with full debug
    # information.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPORA_SANITIZE=ON \
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DTEMPORA_BUILD_BENCH=OFF
    cmake --build build-asan
fi

if [ "$what" != build ]; then
    # Library leaks at exit (fonts, plugins, the X connection) are not ours to find here;
    # everything else halts the test that caused it.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    # Not repeated here: the source and packaging checks, and the tz comparison (its code
    # runs in test_shippedcities and test_citytime).
    bash scripts/suite.sh build-asan \
          -E '^(formatting|windows_sources|e2e_package|packaging_metadata|times_vs_zoneinfo)$'
fi
