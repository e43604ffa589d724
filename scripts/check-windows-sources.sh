#!/usr/bin/env bash
# Compiles the Windows-only sources for syntax with the MinGW cross compiler against
# this machine's Qt headers, so the Windows build does not rot unseen.
set -euo pipefail
compiler=${1:-x86_64-w64-mingw32-g++-posix}
top="$(cd "$(dirname "$0")/.." && pwd)"
qt=/usr/include/x86_64-linux-gnu/qt6
status=0
while IFS= read -r file; do
    dir=$(dirname "$file")
    if ! "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$dir" \
        -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets" \
        "$file"; then
        echo "FAILED: $file"
        status=1
    fi
done < <(find "$top/src" -name '*_win.cpp' | sort)
exit $status
