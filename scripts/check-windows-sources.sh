#!/usr/bin/env bash
# Compiles the Windows-only sources for syntax with the MinGW cross compiler against
# this machine's Qt headers, so the Windows build does not rot unseen.
set -euo pipefail
compiler=${1:-x86_64-w64-mingw32-g++-posix}
top="$(cd "$(dirname "$0")/.." && pwd)"
qt=/usr/include/x86_64-linux-gnu/qt6
# Every folder of our headers, as the build gives them to each target.
includes=()
while IFS= read -r dir; do includes+=(-I"$dir"); done < <(find "$top/src" -name '*.h' -printf '%h\n' | sort -u)
# One compiler a processor: each file takes seconds, mostly reading Qt's headers.
export compiler
check() {
    "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Werror "$@" || {
        echo "FAILED: ${*: -1}"
        return 1
    }
}
export -f check
find "$top/src" -name '*_win.cpp' | sort |
    xargs -P "$(nproc)" -I{} bash -c 'check "$@" {}' _ "${includes[@]}" \
        -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets"
