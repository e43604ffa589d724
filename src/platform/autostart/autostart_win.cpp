// Windows: the program's value in the user's "Run" key.
#include "autostart.h"

#include <windows.h>

namespace {

const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* kValueName = L"Lumeno Ruriv Avivo";

const wchar_t* W(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString CannotChange(LSTATUS status) {
    return QStringLiteral("Starting with Windows could not be changed: the registry refused "
                          "it (error %1).")
        .arg(status);
}

} // namespace

std::optional<QString> StartAtLoginProgram() {
    wchar_t path[MAX_PATH + 1] = {};
    // The size is in bytes and one character short of the zero-filled buffer, so a zero always
    // follows what is read. A missing value or one that does not fit fails and reads as no entry.
    DWORD size = sizeof path - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValueName, RRF_RT_REG_SZ, nullptr, path, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return QString::fromWCharArray(path);
}

bool EnableStartAtLogin(const QString& programPath, QString* error) {
    HKEY key = nullptr;
    // Creates the Run key if it is missing, so enabling also works where the key does not exist
    // yet.
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        // The byte count includes the terminating zero that utf16() ends with: C:\a.exe is 8
        // characters and 18 bytes.
        status = RegSetValueExW(key, kValueName, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(W(programPath)),
                                static_cast<DWORD>((programPath.size() + 1) * 2));
        // The key is closed whether or not the value was set; status then holds the result of the
        // set.
        RegCloseKey(key);
    }
    if (status == ERROR_SUCCESS)
        return true;
    if (error)
        *error = CannotChange(status);
    return false;
}

bool DisableStartAtLogin(QString* error) {
    HKEY key = nullptr;
    LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_WRITE, &key);
    // With no Run key there is no value to take away, which counts as done.
    if (status == ERROR_FILE_NOT_FOUND)
        return true;
    if (status == ERROR_SUCCESS) {
        status = RegDeleteValueW(key, kValueName);
        RegCloseKey(key);
    }
    // A value that is already missing also counts as done, so disabling twice succeeds.
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND)
        return true;
    if (error)
        *error = CannotChange(status);
    return false;
}
