/*
 * Gives the fuzz targets a per-process scratch folder for inputs that readers take by path, and a
 * check that aborts with a message.
 */
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

QString InputAsFile(const std::uint8_t* data, std::size_t size, const char* name) {
    // Built once per process; the process ID keeps parallel fuzzing processes out of each other's
    // files.
    static const QString folder = [] {
        const QString path =
            QDir::tempPath() +
            QStringLiteral("/tempora-fuzz-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(path);
        return path;
    }();
    const QString path = folder + u'/' + QString::fromLatin1(name);
    QFile file(path);
    // Each call truncates the same-named file; if the folder could not be made, opening fails and
    // the run aborts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

void Require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
