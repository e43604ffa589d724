/*
 * Gives the Windows folder and runs a file through ShellExecuteExW. When asked to wait, it polls
 * the started process and keeps Qt's events flowing, then returns its exit code; -1 means the
 * shell refused the request.
 */
#include "Utils.h"

#include <QCoreApplication>

#include <windows.h>

#include <shellapi.h>

namespace {
// An empty text becomes a null pointer, so the shell uses its own default for that field instead
// of an empty string.
const wchar_t* W(const QString& text) {
    return text.isEmpty() ? nullptr : reinterpret_cast<const wchar_t*>(text.utf16());
}
} // namespace

QString GetWindowsFolder() {
    wchar_t buffer[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    QString folder = QString::fromWCharArray(buffer, static_cast<int>(length));
    // The trailing backslash lets callers append a file name directly.
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder;
}

int RunShell(const QString& verb, const QString& file, const QString& parameters, bool wait,
             const QString& folder) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Without this flag the shell fills in no process handle, and there would be nothing to wait
    // on.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = W(verb);
    info.lpFile = W(file);
    info.lpParameters = W(parameters);
    info.lpDirectory = W(folder);
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info))
        return -1;
    // The shell may start no new process for the file; then there is no exit code, and the result
    // is 0.
    if (!info.hProcess)
        return 0;
    DWORD exitCode = 0;
    if (wait) {
        while (WaitForSingleObject(info.hProcess, 100) == WAIT_TIMEOUT)
            QCoreApplication::processEvents();
        GetExitCodeProcess(info.hProcess, &exitCode);
    }
    // The handle is closed whether or not it was waited on.
    CloseHandle(info.hProcess);
    return wait ? static_cast<int>(exitCode) : 0;
}
