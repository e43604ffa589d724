#include "Utils.h"

#include <QDir>
#include <QStandardPaths>

QString GetLocalAppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString GetTempFolder() {
    return QDir::tempPath();
}
