#pragma once

#include "settingsbackend.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// The per-user settings store. Every operation takes the key path and the value name,
// opens the key for the one call and closes it again. Reading never creates anything
// and gives the default when the key or value is missing; writing creates the key.

inline const QString SettingsKey = QStringLiteral("Software\\Quilvar\\Ruriv Avivo 1.0\\Settings");
inline const QString DesktopKey = QStringLiteral("Control Panel\\Desktop");
inline const QString IeDesktopKey =
    QStringLiteral("Software\\Microsoft\\Internet Explorer\\Desktop\\General");

// A failure of the store that the running operation shows to the user.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString Message() const { return message_; }

private:
    QString message_;
};

// Reading never throws: a value that cannot be read as the kind asked for (or a store
// that cannot be read at all) gives the default, and the problem is reported once
// (problems.h).

QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue);
int ReadRegInteger(const QString& key, const QString& name, int defaultValue);
// Empties `target`, then adds the stored strings in order (up to the first empty one).
// A value of another kind ("Incorrect registry value type") or one that cannot be read
// ("Error reading strings from registry") leaves `target` empty and is reported.
void ReadRegStrings(const QString& key, const QString& name, QStringList& target);
void WriteRegString(const QString& key, const QString& name, const QString& text);
void WriteRegInteger(const QString& key, const QString& name, int value);
// Throws SettingsError ("Error writing strings to registry").
void WriteRegStrings(const QString& key, const QString& name, const QStringList& list);
void DeleteRegValue(const QString& key, const QString& name);
// Before the program ends: one more try for changes that could not be written.
void WriteUnsavedSettings();

// Raw values of the font and window-position layouts (settingsblobs.h); the typed
// font and window helpers live with the windows (ui/settingsui.h).
BinaryValue ReadRegBinary(const QString& key, const QString& name);
void WriteRegBinary(const QString& key, const QString& name, const QByteArray& data);
