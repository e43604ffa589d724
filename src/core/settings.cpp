#include "settings.h"

QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue) {
    return PlatformSettingsBackend().ReadString(key, name).value_or(defaultValue);
}

int ReadRegInteger(const QString& key, const QString& name, int defaultValue) {
    return PlatformSettingsBackend().ReadInteger(key, name).value_or(defaultValue);
}

void ReadRegStrings(const QString& key, const QString& name, QStringList& target) {
    target.clear();
    if (auto strings = PlatformSettingsBackend().ReadStrings(key, name))
        target = *strings;
}

void WriteRegString(const QString& key, const QString& name, const QString& text) {
    PlatformSettingsBackend().WriteString(key, name, text);
}

void WriteRegInteger(const QString& key, const QString& name, int value) {
    PlatformSettingsBackend().WriteInteger(key, name, value);
}

void WriteRegStrings(const QString& key, const QString& name, const QStringList& list) {
    PlatformSettingsBackend().WriteStrings(key, name, list);
}

void DeleteRegValue(const QString& key, const QString& name) {
    PlatformSettingsBackend().DeleteValue(key, name);
}

BinaryValue ReadRegBinary(const QString& key, const QString& name) {
    return PlatformSettingsBackend().ReadBinary(key, name);
}

void WriteRegBinary(const QString& key, const QString& name, const QByteArray& data) {
    PlatformSettingsBackend().WriteBinary(key, name, data);
}
