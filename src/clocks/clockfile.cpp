#include "clockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <pugixml.hpp>

#include <string_view>

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The last entry of a broken file may have been cut short; it counts only when its
// end tag lies before the place where reading failed.
bool EndsBefore(const QByteArray& bytes, const pugi::xml_node& element, std::ptrdiff_t failedAt) {
    const QByteArray endTag = QByteArray("</") + element.name();
    const qsizetype found = bytes.indexOf(endTag, qsizetype(element.offset_debug()));
    return found >= 0 && found + endTag.size() <= failedAt;
}

bool HasElementAfter(pugi::xml_node node) {
    for (node = node.next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            return true;
    }
    return false;
}

ClockFileEntry EntryFrom(const pugi::xml_node& element) {
    ClockFileEntry entry;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            entry.push_back({QByteArray(child.name()), QString::fromUtf8(child.text().get())});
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
    QFile file(path);
    if (!file.exists())
        return contents;
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = file.errorString();
        return contents;
    }
    const QByteArray bytes = file.readAll();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.constData(), std::size_t(bytes.size()));
    if (!parsed) {
        contents.error = QStringLiteral("%1 at byte %2")
                             .arg(QString::fromUtf8(parsed.description()))
                             .arg(parsed.offset);
    }
    for (const pugi::xml_node& element : document.document_element().children()) {
        if (element.type() != pugi::node_element)
            continue;
        const bool cutShort =
            !parsed && !HasElementAfter(element) && !EndsBefore(bytes, element, parsed.offset);
        if (!cutShort)
            contents.entries.push_back(EntryFrom(element));
    }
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
            escaped += QString::fromUcs4(&c, 1);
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

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot create the folder \"%1\".").arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
    return {};
}
