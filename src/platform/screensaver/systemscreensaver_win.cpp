/*
 * Writes the program's short path to SCRNSAVE.EXE under the current user's Control Panel\Desktop
 * key, creating the key if needed, then switches the screen saver on. An empty path writes an
 * empty value.
 */
#include "systemscreensaver.h"

#include <windows.h>

#include <vector>

namespace {

const wchar_t* W(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// The 8.3 form: older screen saver hosts read the value with spaces as separators.
QString ShortPath(const QString& path) {
    std::vector<wchar_t> buffer(MAX_PATH);
    const DWORD length = GetShortPathNameW(W(path), buffer.data(), MAX_PATH);
    // A length of MAX_PATH or more means the buffer was too small. On that, or on failure, the
    // long path is used as it is.
    if (length == 0 || length >= MAX_PATH)
        return path;
    return QString::fromWCharArray(buffer.data(), length);
}

} // namespace

ScreenSaverResult SetSystemScreenSaver(const QString& programPath) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return {false, QStringLiteral("The screensaver setting of Windows cannot be opened.")};
    const QString shortPath = ShortPath(programPath);
    const LSTATUS status =
        RegSetValueExW(key, L"SCRNSAVE.EXE", 0, REG_SZ, reinterpret_cast<const BYTE*>(W(shortPath)),
                       static_cast<DWORD>((shortPath.size() + 1) * 2));
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return {false, QStringLiteral("The screensaver setting of Windows cannot be written.")};
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    return {true, {}};
}
