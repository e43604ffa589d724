#pragma once

#include <QString>

#include <optional>

// Starting the program with the user's desktop session: an entry in the user's autostart
// folder on Linux ($XDG_CONFIG_HOME/autostart/tempora.desktop), the "Run" key of the
// user's registry on Windows.

// The program the session starts; nullopt when there is no (enabled) entry.
std::optional<QString> StartAtLoginProgram();
// Makes the session start `programPath`. False, with the reason for the user in `error`,
// when it cannot be recorded.
[[nodiscard]] bool EnableStartAtLogin(const QString& programPath, QString* error);
// The session starts the program no more. False, with the reason in `error`, when the
// entry is there and cannot be taken away.
[[nodiscard]] bool DisableStartAtLogin(QString* error);
