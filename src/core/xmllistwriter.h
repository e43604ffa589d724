#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace pugi {
class xml_document;
}

// Writes our list files (the reminders, the desktop clocks): one root element holding
// one element per entry, each a flat list of named values. The bytes are those every
// version of the program has written: UTF-8 with a byte-order mark, the declaration,
// one element per line without indentation, every line and every line break inside a
// text ended by CR LF, "&", "<" and ">" as entities.
class XmlListWriter {
public:
    explicit XmlListWriter(const char* rootName);
    ~XmlListWriter();
    XmlListWriter(const XmlListWriter&) = delete;
    XmlListWriter& operator=(const XmlListWriter&) = delete;

    // Starts the next entry; the values added after it go into it.
    void BeginEntry(const char* name);
    void AddValue(const char* name, const QString& text);

    QByteArray Bytes() const;

private:
    std::unique_ptr<pugi::xml_document> document_;
};

// A text as XML can carry it: characters XML 1.0 cannot hold at all (control
// characters, U+FFFE, U+FFFF, a lone surrogate) left out, every line break a line feed.
QString XmlCharacterData(const QString& text);
