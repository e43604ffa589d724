#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct BinaryValue {
    enum class Status { Missing, Present, WrongType };
    Status status = Status::Missing;
    QByteArray data;
};

// The platform's per-user key-value store: the registry on Windows, an INI file on
// Linux. Keys are registry-style paths ("Software\\Quilvar\\...\\Settings"). Every
// call opens the store, does its one thing and closes it again, so two programs may
// use the store at the same time.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::optional<QString> ReadString(const QString& key, const QString& name) = 0;
    virtual std::optional<int> ReadInteger(const QString& key, const QString& name) = 0;
    // Throws SettingsError for a value that is not a string list, or cannot be read.
    virtual std::optional<QStringList> ReadStrings(const QString& key, const QString& name) = 0;
    virtual BinaryValue ReadBinary(const QString& key, const QString& name) = 0;
    virtual void WriteString(const QString& key, const QString& name, const QString& text) = 0;
    virtual void WriteInteger(const QString& key, const QString& name, int value) = 0;
    // Throws SettingsError when the store reports an error.
    virtual void WriteStrings(const QString& key, const QString& name, const QStringList& list) = 0;
    virtual void WriteBinary(const QString& key, const QString& name, const QByteArray& data) = 0;
    virtual void DeleteValue(const QString& key, const QString& name) = 0;
    // Tries once more to write the changes that could not be written (the disk was
    // full); a store that writes each change at once has none.
    virtual void WriteUnsaved() {}
};

// The store of this platform.
SettingsBackend& PlatformSettingsBackend();
