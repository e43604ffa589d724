#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The shape shared by the analog and the digital clock files: an XML root whose child
// elements are the clocks, each a flat list of named values.

struct ClockFileElement {
    QByteArray name;
    QString text;
};
using ClockFileEntry = std::vector<ClockFileElement>;

struct ClockFileContents {
    QByteArray rootName;                 // empty when the file has no root element
    std::vector<ClockFileEntry> entries; // document order
    std::vector<QByteArray> entryNames;  // the element name of each entry
    // Why the file could not be read completely; empty when it was read (or is missing).
    QString error;
    // Nothing could be read (no permission, not a regular file, too large): the file must
    // not be replaced by what little we hold.
    bool unread = false;
};

// Reads every child element of the root in document order, whatever the names of the
// root and of the entries. A file that is not well-formed gives every entry that is
// complete before and after the fault, and the reader's message.
[[nodiscard]] ClockFileContents ReadClockFile(const QString& path);

// The file's bytes: UTF-8 with a byte-order mark, every line ended by CR LF, no
// indentation, texts escaped; characters that XML cannot carry at all are left out.
QByteArray ClockFileBytes(const char* rootName, const char* entryName,
                          const std::vector<ClockFileEntry>& entries);
