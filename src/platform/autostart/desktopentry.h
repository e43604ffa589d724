#pragma once

#include <QString>

// The freedesktop autostart entry behind autostart.h on Linux.

// $XDG_CONFIG_HOME/autostart/tempora.desktop
QString AutostartEntryPath();
// Quoting of one Exec argument and back, as desktop entries require.
QString QuoteExecArgument(const QString& argument);
QString FirstExecArgument(const QString& execValue);
