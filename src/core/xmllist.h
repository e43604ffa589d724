#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <functional>

// Our list files are one root element holding one element per entry. Where such a file
// is broken (cut short, a stray byte, a NUL), the entries before the fault are read as
// usual and reading starts again at the next entry's start tag after it, so one bad spot
// costs the entry it sits in and no other.

struct XmlListEntry {
    pugi::xml_node element;
    // False for the last entry before a fault when its end tag lies past the fault: what
    // it holds may have been cut short.
    bool complete = true;
};

// An element's text: its first piece of text with those right after it. A U+FEFF at its
// start is a character of the text, not a byte-order mark: QString::fromUtf8 would drop
// it, and a value saved and read again would change.
QString XmlText(const pugi::xml_node& element);

// Text or character data, the pieces XmlText reads; the first of them in `element`.
bool IsXmlText(const pugi::xml_node& node);
pugi::xml_node FirstXmlText(const pugi::xml_node& element);

// Calls `take` for every child element of the root, in file order. Returns the first
// fault as the reader's message with its byte offset, empty when the file was read whole.
// `rootName`, when given, receives the root element's name (empty without a root).
[[nodiscard]] QString ReadXmlList(const QByteArray& bytes, unsigned parseOptions,
                                  pugi::xml_encoding encoding,
                                  const std::function<void(const XmlListEntry&)>& take,
                                  QByteArray* rootName = nullptr);
