// The Linux store: one INI file, $XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf, with a
// group per registry key ("Settings" for the program's own key). QSettings locks the
// file, merges with what another process wrote and replaces it atomically, so the main
// program and the screen saver may write at the same moment without losing a value.
#include "datafile.h"
#include "problems.h"
#include "settings.h"
#include "settingsbackend.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QString StorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quilvar/Ruriv Avivo 1.0.conf");
}

QString GroupOf(const QString& key) {
    if (key == SettingsKey)
        return QStringLiteral("Settings");
    QString group = key;
    group.replace(u'\\', u'/');
    while (group.startsWith(u'/'))
        group.remove(0, 1);
    return group;
}

// A store file we must not open: a pipe or device would block, a huge file would make
// every call slow, and one we cannot read would be replaced by only the values written.
QString StoreProblem() {
    const QString problem = DataFileProblem(StorePath(), kSmallFileLimit);
    return problem.isEmpty() ? problem
                             : QStringLiteral("The settings file is not used: %1").arg(problem);
}

// For a read: false, with the problem reported, when every value reads as missing.
bool StoreReadable() {
    const QString problem = StoreProblem();
    if (problem.isEmpty())
        return true;
    ReportProblemOnce(problem);
    return false;
}

// For a write: false, with the problem reported, when the store must be left alone.
bool StoreWritable() {
    const QString problem = StoreProblem();
    if (problem.isEmpty())
        return true;
    ReportProblemOnce(problem + QStringLiteral(" Changed settings are not saved."));
    return false;
}

// One open of the store for one operation, closed (and written) when it goes.
class Store {
public:
    explicit Store(const QString& key) : settings_(StorePath(), QSettings::IniFormat) {
        settings_.beginGroup(GroupOf(key));
    }
    QSettings& operator*() { return settings_; }
    QSettings* operator->() { return &settings_; }
    bool Flush() {
        settings_.sync();
        return settings_.status() == QSettings::NoError;
    }

private:
    QSettings settings_;
};

class IniSettingsBackend final : public SettingsBackend {
public:
    std::optional<QString> ReadString(const QString& key, const QString& name) override {
        if (!StoreReadable())
            return std::nullopt;
        Store store(key);
        if (!store->contains(name))
            return std::nullopt;
        const QVariant value = store->value(name);
        if (value.typeId() == QMetaType::QStringList) // text with commas, edited by hand
            return value.toStringList().join(QStringLiteral(", "));
        // Numbers written in this run come back as numbers; binary data is no text.
        if (value.typeId() == QMetaType::QByteArray || !value.canConvert<QString>())
            throw SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
        return value.toString();
    }

    std::optional<int> ReadInteger(const QString& key, const QString& name) override {
        if (!StoreReadable())
            return std::nullopt;
        Store store(key);
        if (!store->contains(name))
            return std::nullopt;
        bool ok = false;
        const int value = store->value(name).toInt(&ok);
        if (!ok)
            throw SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
        return value;
    }

    std::optional<QStringList> ReadStrings(const QString& key, const QString& name) override {
        if (!StoreReadable())
            return std::nullopt;
        Store store(key);
        if (!store->contains(name))
            return std::nullopt;
        const QVariant value = store->value(name);
        QStringList strings;
        switch (value.typeId()) {
        case QMetaType::QStringList:
            strings = value.toStringList();
            break;
        case QMetaType::QString: // a list of one is written as plain text
            strings = QStringList{value.toString()};
            break;
        case QMetaType::UnknownType: // an empty list
            break;
        default:
            throw SettingsError(QStringLiteral("Incorrect registry value type"));
        }
        // The same list a registry string list would give: up to the first empty string.
        const qsizetype firstEmpty = strings.indexOf(QString());
        return firstEmpty < 0 ? strings : strings.first(firstEmpty);
    }

    BinaryValue ReadBinary(const QString& key, const QString& name) override {
        if (!StoreReadable())
            return {};
        Store store(key);
        if (!store->contains(name))
            return {};
        const QVariant value = store->value(name);
        if (value.typeId() != QMetaType::QByteArray)
            return {BinaryValue::Status::WrongType, {}};
        return {BinaryValue::Status::Present, value.toByteArray()};
    }

    void WriteString(const QString& key, const QString& name, const QString& text) override {
        if (StoreWritable())
            Store(key)->setValue(name, text);
    }

    void WriteInteger(const QString& key, const QString& name, int value) override {
        if (StoreWritable())
            Store(key)->setValue(name, value);
    }

    void WriteStrings(const QString& key, const QString& name, const QStringList& list) override {
        if (!StoreWritable())
            throw SettingsError(QStringLiteral("Error writing strings to registry"));
        Store store(key);
        store->setValue(name, list);
        if (!store.Flush())
            throw SettingsError(QStringLiteral("Error writing strings to registry"));
    }

    void WriteBinary(const QString& key, const QString& name, const QByteArray& data) override {
        if (StoreWritable())
            Store(key)->setValue(name, data);
    }

    void DeleteValue(const QString& key, const QString& name) override {
        if (StoreWritable())
            Store(key)->remove(name);
    }
};

} // namespace

SettingsBackend& PlatformSettingsBackend() {
    static IniSettingsBackend backend;
    return backend;
}
