#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString Named(const QString& path, const QString& problem) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), problem);
}

// Reads in pieces: asking QFile for the limit at once allocates and clears all of it,
// 16 MB for every small file. The file may have grown since it was looked at, so the
// limit still holds.
QByteArray ReadUpTo(QFile& file, qint64 maxBytes) {
    QByteArray bytes;
    bytes.reserve(std::min(file.size(), maxBytes));
    char piece[64 * 1024];
    while (bytes.size() < maxBytes) {
        const qint64 wanted = std::min<qint64>(sizeof piece, maxBytes - bytes.size());
        const qint64 got = file.read(piece, wanted);
        if (got <= 0)
            break;
        bytes.append(piece, got);
    }
    return bytes;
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
    result.bytes = ReadUpTo(file, maxBytes + 1);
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
