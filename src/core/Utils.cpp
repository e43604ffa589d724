/*
 * Wraps Qt's standard locations for data, temporary and cache folders, and makes folders open to
 * their owner alone.
 */
#include "Utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString GetLocalAppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString GetTempFolder() {
    return QDir::tempPath();
}

QString GetCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

// The parents are made with default rights and only the last folder with ownerOnly. An existing
// folder with rights beyond ownerOnly is narrowed by setPermissions; one already within them
// returns true untouched.
bool MakePrivateFolder(const QString& folder) {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner |
                                             QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                                             QFile::ExeUser;
    // Made with the owner's rights only, so it is never open to others for a moment.
    QDir dir;
    if (!QFileInfo(folder).isDir() &&
        (!dir.mkpath(QFileInfo(folder).absolutePath()) || !dir.mkdir(folder, ownerOnly)))
        return false;
    const QFileInfo made(folder);
    if (!made.isDir())
        return false;
    if (!(made.permissions() & ~ownerOnly))
        return true;
    return QFile::setPermissions(folder, ownerOnly);
}
