#include "clockfile.h"

#include "datafile.h"
#include "xmllist.h"

#include <QList>

#include <pugixml.hpp>

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

ClockFileEntry EntryFrom(const pugi::xml_node& element) {
    ClockFileEntry entry;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            entry.push_back({QByteArray(child.name()), XmlText(child)});
    }
    return entry;
}

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

ClockFileContents ReadClockFile(const QString& path) {
    ClockFileContents contents;
    const DataFileRead read = ReadDataFile(path);
    if (read.status == DataFileRead::Status::Missing)
        return contents;
    if (read.status == DataFileRead::Status::Refused) {
        contents.error = read.error;
        contents.unread = true;
        return contents;
    }
    contents.error = ReadXmlList(
        read.bytes, pugi::parse_default, pugi::encoding_auto,
        [&contents](const XmlListEntry& entry) {
            if (!entry.complete)
                return;
            contents.entries.push_back(EntryFrom(entry.element));
            contents.entryNames.emplace_back(entry.element.name());
        },
        &contents.rootName);
    return contents;
}

QString EscapeXmlText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c == U'&')
            escaped += QLatin1String("&amp;");
        else if (c == U'<')
            escaped += QLatin1String("&lt;");
        else if (c == U'>')
            escaped += QLatin1String("&gt;");
        else if (IsXmlChar(c))
            escaped += QChar::fromUcs4(c); // fromUcs4 on a string would drop a U+FEFF
    }
    return escaped;
}

QByteArray ClockFileBytes(const char* rootName, const char* entryName,
                          const std::vector<ClockFileEntry>& entries) {
    QByteArray bytes(kByteOrderMark);
    const auto line = [&bytes](const QByteArray& text) { bytes += text + kLineEnd; };
    const auto tag = [](const char* name, bool end) {
        return QByteArray(end ? "</" : "<") + name + '>';
    };
    line(kDeclaration);
    line(tag(rootName, false));
    for (const ClockFileEntry& entry : entries) {
        line(tag(entryName, false));
        for (const ClockFileElement& element : entry) {
            line(tag(element.name.constData(), false) + EscapeXmlText(element.text).toUtf8() +
                 tag(element.name.constData(), true));
        }
        line(tag(entryName, true));
    }
    line(tag(rootName, true));
    return bytes;
}
