/*
 * Finds the first row holding a pressed code; code 0 matches none.
 */
#include "hotkeys.h"

int HotKeyRow(int code, const std::array<int, 5>& rows) {
    if (code == 0)
        return -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == code)
            return static_cast<int>(i);
    return -1;
}
