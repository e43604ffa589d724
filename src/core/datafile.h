#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that anyone may have put in place of ours: only a regular file (or a
// link to one) is opened, so a pipe or a device never blocks or streams forever, and
// one larger than the caller's limit is refused before it is read.

// Larger than any file this program writes by a wide margin.
inline constexpr qint64 kDataFileLimit = 16 * 1024 * 1024;
// Skin descriptions and the settings file are a few kilobytes.
inline constexpr qint64 kSmallFileLimit = 1024 * 1024;

struct DataFileRead {
    enum class Status { Missing, Read, Refused };
    Status status = Status::Missing;
    QByteArray bytes;
    QString error; // why the file was refused; names the file
};

DataFileRead ReadDataFile(const QString& path, qint64 maxBytes = kDataFileLimit);

// Empty when `path` may be opened for reading as a data file of at most `maxBytes`
// (or does not exist); otherwise why not.
QString DataFileProblem(const QString& path, qint64 maxBytes = kDataFileLimit);
