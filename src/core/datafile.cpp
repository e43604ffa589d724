#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Named(const QString& path, const QString& problem) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), problem);
}

} // namespace

QString DataFileProblem(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path); // follows links: a link to a regular file is that file
    if (!info.exists())
        return {};
    if (!info.isFile())
        return Named(path, QStringLiteral("not a regular file"));
    if (!info.isReadable())
        return Named(path, QStringLiteral("no permission to read it"));
    if (info.size() > maxBytes) {
        return Named(path, QStringLiteral("%1 bytes, more than the %2 bytes such a file may have")
                               .arg(info.size())
                               .arg(maxBytes));
    }
    return {};
}

DataFileRead ReadDataFile(const QString& path, qint64 maxBytes) {
    DataFileRead result;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return result;
    result.status = DataFileRead::Status::Refused;
    if (result.error = DataFileProblem(path, maxBytes); !result.error.isEmpty())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = Named(path, file.errorString());
        return result;
    }
    // The file may have grown since it was looked at: never read past the limit.
    result.bytes = file.read(maxBytes + 1);
    if (result.bytes.size() > maxBytes) {
        result.error = Named(
            path, QStringLiteral("more than the %1 bytes such a file may have").arg(maxBytes));
        result.bytes.clear();
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = Named(path, file.errorString());
        result.bytes.clear();
        return result;
    }
    result.status = DataFileRead::Status::Read;
    return result;
}
