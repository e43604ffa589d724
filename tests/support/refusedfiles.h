#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>

// Paths a data reader must refuse without reading them: a pipe (reading it would block),
// a folder, and a regular file one byte over the reader's size limit.
inline void AddRefusedFileRows() {
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("over the limit") << "huge";
}

// Makes the row's kind of path at `path`; false when it could not be made.
inline bool MakeRefusedFile(const QString& path, const QString& what, qint64 limit) {
    if (what == u"pipe")
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (what == u"folder")
        return QDir().mkpath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
}
