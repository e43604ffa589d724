#include "folders.h"

#include "Utils.h"

#include <QCoreApplication>
#include <QFileInfo>

QString CityDataFolder() {
    return GetLocalAppDataFolder() + QStringLiteral("/LumenoWorldClock/");
}

QString ProgramFolder() {
    const QString programDir = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(programDir + QStringLiteral("/citydata.dat")))
        return programDir + u'/';
#ifdef TEMPORA_DATA_DIR
    return QStringLiteral(TEMPORA_DATA_DIR "/");
#else
    return programDir + u'/';
#endif
}
