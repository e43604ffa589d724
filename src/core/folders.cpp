/*
 * Finds the user's data folder and the installed data folder, copies missing first-run files from
 * the second to the first, and tests whether the user's folder accepts new files.
 */
#include "folders.h"

#include "Utils.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

QString CityDataFolder() {
    return GetLocalAppDataFolder() + QStringLiteral("/LumenoWorldClock/");
}

QString ProgramFolder() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // A citydata.dat beside the executable marks a build tree or a Windows install, which then
    // wins over any installed prefix.
    if (QFileInfo::exists(programDir + QStringLiteral("/citydata.dat")))
        return programDir + u'/';
#ifdef TEMPORA_DATA_DIR
    // An installed copy: the data sits in the same prefix as the program, wherever the
    // package put that prefix.
    const QString besideProgram =
        QDir::cleanPath(programDir + QStringLiteral("/" TEMPORA_DATA_FROM_BIN));
    if (QFileInfo::exists(besideProgram + QStringLiteral("/citydata.dat")))
        return besideProgram + u'/';
    return QStringLiteral(TEMPORA_DATA_DIR "/");
#else
    return programDir + u'/';
#endif
}

void CheckBasicFiles(const QStringList& names) {
    QDir().mkpath(CityDataFolder());
    for (const QString& name : names) {
        const QString target = CityDataFolder() + name;
        const QString source = ProgramFolder() + name;
        if (!QFile::exists(target) && QFile::exists(source)) {
            QFile::copy(source, target);
            // Set after the copy, so the user's copy ends up readable and writable by its owner
            // only, whatever the source's permissions were.
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}

QString DataFolderWriteProblem() {
    QTemporaryFile probe(CityDataFolder() + QStringLiteral(".write-test-XXXXXX"));
    // errno is cleared first so a failure that sets none is still reported, as EACCES.
    errno = 0;
    if (probe.open())
        return {};
    return FileErrorReason(errno != 0 ? errno : EACCES);
}
