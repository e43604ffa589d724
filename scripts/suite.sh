#!/usr/bin/env bash
# Runs the tests of one build folder: suite.sh BUILD_DIR [CTEST ARGUMENTS...]. On CI a test
# that skips fails the run: CI installs what every test needs, so a skip there means a
# test that proved nothing.
set -uo pipefail
build=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir "$build" --output-on-failure -j2 "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ -n "${CI:-}" ] && grep -E '\*\*\*Skipped|\*\*\*Not Run' "$log" >/dev/null; then
    echo "Tests skipped on CI:" >&2
    grep -E '\*\*\*Skipped|\*\*\*Not Run' "$log" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
