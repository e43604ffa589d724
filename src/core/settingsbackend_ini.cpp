// The Linux store: one INI file, $XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf, with a
// group per registry key ("Settings" for the program's own key). QSettings locks the
// file, merges with what another process wrote and replaces it atomically, so the main
// program and the screen saver may write at the same moment without losing a value.
#include "datafile.h"
#include "problems.h"
#include "savenotice.h"
#include "settings.h"
#include "settingsbackend.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <unistd.h>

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

// A value as it reads back from the file: numbers as their text, a list of one as its
// one text, an empty list as nothing.
QVariant AsReadBack(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        return list.isEmpty() ? QVariant() : list.size() == 1 ? QVariant(list.first()) : value;
    }
    if (value.typeId() != QMetaType::QByteArray && value.canConvert<QString>())
        return value.toString();
    return value;
}

// Whether the file on disk holds every value `settings` has, as it has them. QSettings
// keeps what it wrote in memory for its path and would answer from there, so the file is
// read back under a name of its own.
bool ReadsBackWhole(QSettings& settings) {
    static int checks = 0;
    const QString path = settings.fileName();
    const QString check = QStringLiteral("%1.check-%2-%3").arg(path).arg(getpid()).arg(++checks);
    const QByteArray checkName = QFile::encodeName(check);
    ::unlink(checkName.constData());
    if (!QFileInfo::exists(path))
        return settings.allKeys().isEmpty();
    if (::link(QFile::encodeName(path).constData(), checkName.constData()) != 0)
        return false;
    bool whole = false;
    {
        const QSettings written(check, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        whole = written.status() == QSettings::NoError &&
                std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
                    return written.contains(key) &&
                           AsReadBack(written.value(key)) == AsReadBack(settings.value(key));
                });
    }
    ::unlink(checkName.constData());
    return whole;
}

// Why the settings file could not be replaced, as near as can be told from outside.
QString StoreWriteReason(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return FileErrorReason(EROFS);
    if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
        return FileErrorReason(ENOSPC);
    if (!QFileInfo(folder).isWritable())
        return FileErrorReason(EACCES);
    return QStringLiteral("the file could not be written");
}

// A change not yet on disk: a value to set, or none to remove the name.
struct Change {
    QString group;
    QString name;
    std::optional<QVariant> value;
};

// Changes whose write failed, tried again with the next one, so nothing the user set
// is dropped while the disk is full.
std::vector<Change>& Unsaved() {
    static std::vector<Change> unsaved;
    return unsaved;
}

void Remember(const Change& change) {
    std::vector<Change>& unsaved = Unsaved();
    std::erase_if(unsaved, [&](const Change& old) {
        return old.group == change.group && old.name == change.name;
    });
    unsaved.push_back(change);
}

// QSettings replaces its file the way QSaveFile does and shares its fault: on a full
// disk it can put an empty or cut-off file in place of the settings and report no error;
// and a change it could not write stays pending in memory, to be written by the next
// QSettings opened on the same file, even one opened only to read. So no QSettings ever
// writes the store itself: a change is made in a private draft, a checked copy of the
// store, which is read back and only then renamed over the store.
//
// One open of the store for one operation; a change is written and checked by Commit().
class Store {
public:
    explicit Store(const QString& key)
        : group_(GroupOf(key)), settings_(StorePath(), QSettings::IniFormat) {
        settings_.beginGroup(group_);
    }
    QSettings& operator*() { return settings_; }
    QSettings* operator->() { return &settings_; }

    // Writes the changes that failed before and `change` (when given); false (reported,
    // the store as it was) when that did not work.
    bool Commit(std::optional<Change> change) {
        if (change)
            Remember(*change);
        if (Unsaved().empty())
            return true;
        // Held from the copy to the rename, so that a second program's change is neither
        // lost nor taken for damage.
        QDir().mkpath(QFileInfo(StorePath()).absolutePath());
        QLockFile guard(StorePath() + QStringLiteral(".guard"));
        if (!guard.tryLock(kGuardWaitMs))
            return Failed(guard.error() == QLockFile::LockFailedError
                              ? QStringLiteral("another program keeps it busy")
                              : StoreWriteReason(StorePath()));
        const QString draft = QStringLiteral("%1.new-%2").arg(StorePath()).arg(getpid());
        const QString problem = WriteDraft(draft);
        if (!problem.isEmpty()) {
            QFile::remove(draft);
            return Failed(problem);
        }
        if (::rename(QFile::encodeName(draft).constData(),
                     QFile::encodeName(StorePath()).constData()) != 0) {
            const int error = errno;
            QFile::remove(draft);
            return Failed(FileErrorReason(error));
        }
        Unsaved().clear();
        ReportSaveOutcome(kWhat, {});
        return true;
    }

    Change Set(const QString& name, const QVariant& value) const { return {group_, name, value}; }

    // Whether writing the value would change nothing: the store holds it already and no
    // earlier change waits to be written. The window's size, for one, is written back at
    // every start, and each write costs a lock, a copy and a sync.
    bool Holds(const QString& name, const QVariant& value) {
        return Unsaved().empty() && settings_.contains(name) &&
               AsReadBack(settings_.value(name)) == AsReadBack(value);
    }
    Change Remove(const QString& name) const { return {group_, name, std::nullopt}; }

private:
    // The store as it is with the unsaved changes, in `draft`; empty when it reads back
    // whole, else why not.
    static QString WriteDraft(const QString& draft) {
        const DataFileRead current = ReadDataFile(StorePath(), kSmallFileLimit);
        if (current.status == DataFileRead::Status::Refused)
            return current.error;
        // A scratch copy needs no sync of its own: QSettings syncs the draft it writes.
        QFile copy(draft);
        errno = 0;
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            copy.write(current.bytes) != current.bytes.size())
            return FileErrorReason(errno != 0 ? errno : EIO);
        copy.close();
        if (current.status == DataFileRead::Status::Read)
            QFile::setPermissions(draft, QFile::permissions(StorePath()));
        QSettings next(draft, QSettings::IniFormat);
        for (const Change& unsaved : Unsaved()) {
            next.beginGroup(unsaved.group);
            if (unsaved.value)
                next.setValue(unsaved.name, *unsaved.value);
            else
                next.remove(unsaved.name);
            next.endGroup();
        }
        next.sync();
        if (next.status() != QSettings::NoError || !ReadsBackWhole(next))
            return StoreWriteReason(draft);
        return {};
    }

    static bool Failed(const QString& reason) {
        ReportSaveOutcome(
            kWhat, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(StorePath()), reason));
        return false;
    }

    static constexpr const char* kWhat = "The settings";
    static constexpr int kGuardWaitMs = 10000;
    QString group_;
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
        if (StoreWritable()) {
            Store store(key);
            if (!store.Holds(name, text))
                store.Commit(store.Set(name, text));
        }
    }

    void WriteInteger(const QString& key, const QString& name, int value) override {
        if (StoreWritable()) {
            Store store(key);
            if (!store.Holds(name, value))
                store.Commit(store.Set(name, value));
        }
    }

    void WriteStrings(const QString& key, const QString& name, const QStringList& list) override {
        if (!StoreWritable())
            throw SettingsError(QStringLiteral("Error writing strings to registry"));
        Store store(key);
        if (!store.Holds(name, list) && !store.Commit(store.Set(name, list)))
            throw SettingsError(QStringLiteral("Error writing strings to registry"));
    }

    void WriteBinary(const QString& key, const QString& name, const QByteArray& data) override {
        if (StoreWritable()) {
            Store store(key);
            if (!store.Holds(name, data))
                store.Commit(store.Set(name, data));
        }
    }

    void WriteUnsaved() override {
        if (!Unsaved().empty() && StoreWritable())
            Store(SettingsKey).Commit(std::nullopt);
    }

    void DeleteValue(const QString& key, const QString& name) override {
        if (StoreWritable()) {
            Store store(key);
            store.Commit(store.Remove(name));
        }
    }
};

} // namespace

SettingsBackend& PlatformSettingsBackend() {
    static IniSettingsBackend backend;
    return backend;
}
