#pragma once

#include <QString>

// The user's local application data folder, without a trailing separator
// ($XDG_DATA_HOME or ~/.local/share on Linux, LocalAppData on Windows).
QString GetLocalAppDataFolder();
// Where the screen saver module is installed, ending in a separator: the Windows
// folder on Windows, the folder of the installed programs elsewhere.
QString GetWindowsFolder();
// The folder for temporary files, as the system reports it.
QString GetTempFolder();
// The user's cache folder ($XDG_CACHE_HOME or ~/.cache on Linux), without a trailing
// separator; empty when the system names none.
QString GetCacheFolder();
// Makes `folder` (and the folders above it) when missing, and leaves it open to its owner
// alone, also when it was there before with wider rights. False when it is not a folder
// or cannot be made or closed so.
bool MakePrivateFolder(const QString& folder);

// Starts `file` through the desktop: a program runs with `parameters` in `folder`;
// a document or web address opens with the user's default application. With `wait`
// it returns the exit code once the started process ends, serving window events
// meanwhile; without, 0. -1 when nothing could be started.
int RunShell(const QString& verb, const QString& file, const QString& parameters, bool wait,
             const QString& folder);
