#pragma once

#include <QString>

#include <optional>

// Starting with the desktop session, the freedesktop way: an entry in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart/tempora.desktop) whose Exec line names
// the program.
QString AutostartEntryPath();
// The program the entry starts; nullopt when there is no (enabled) entry.
std::optional<QString> ReadAutostartProgram();
// Returns false when the entry cannot be written.
bool WriteAutostartProgram(const QString& programPath);
void RemoveAutostartEntry();

// Quoting of one Exec argument and back, as desktop entries require.
QString QuoteExecArgument(const QString& argument);
QString FirstExecArgument(const QString& execValue);
