#pragma once

#include <QString>

// The user's local application data folder, without a trailing separator
// ($XDG_DATA_HOME or ~/.local/share on Linux, LocalAppData on Windows).
QString GetLocalAppDataFolder();
// The folder for temporary files, as the system reports it.
QString GetTempFolder();
