#include "xmllist.h"

#include <QStringDecoder>

namespace {

// Each new start reads the rest of the file again; a bound keeps a file with a fault in
// every entry from taking minutes. Past it the rest of the file is given up.
constexpr int kMaxRestarts = 200;

bool HasElementAfter(pugi::xml_node node) {
    for (node = node.next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            return true;
    }
    return false;
}

bool EndsBefore(const QByteArray& bytes, const pugi::xml_node& element, qsizetype faultAt) {
    const QByteArray endTag = QByteArray("</") + element.name();
    const qsizetype found = bytes.indexOf(endTag, qsizetype(element.offset_debug()));
    return found >= 0 && found + endTag.size() <= faultAt;
}

// The start of the next "<name" followed by ">", "/" or a blank, at or after `from`.
qsizetype FindStartTag(const QByteArray& bytes, const QByteArray& name, qsizetype from) {
    const QByteArray open = '<' + name;
    for (qsizetype at = bytes.indexOf(open, from); at >= 0; at = bytes.indexOf(open, at + 1)) {
        const qsizetype after = at + open.size();
        if (after < bytes.size() &&
            (bytes[after] == '>' || bytes[after] == '/' || bytes[after] == ' ' ||
             bytes[after] == '\t' || bytes[after] == '\r' || bytes[after] == '\n'))
            return at;
    }
    return -1;
}

} // namespace

bool IsXmlText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

pugi::xml_node FirstXmlText(const pugi::xml_node& element) {
    for (const pugi::xml_node& part : element.children()) {
        if (IsXmlText(part))
            return part;
    }
    return {};
}

QString XmlText(const pugi::xml_node& element) {
    // The first text with the pieces right after it: a comment or processing instruction
    // (which the reader drops) or character data splits a text in pieces, and a writer puts
    // them back side by side. An element between two texts still ends the first.
    QByteArray text;
    for (pugi::xml_node part = FirstXmlText(element); IsXmlText(part); part = part.next_sibling())
        text += part.value();
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder(text);
}

QString ReadXmlList(const QByteArray& bytes, unsigned parseOptions, pugi::xml_encoding encoding,
                    const std::function<void(const XmlListEntry&)>& take, QByteArray* rootNameOut) {
    QString firstFault;
    QByteArray rootName;
    QByteArray entryName;
    QByteArray piece = bytes; // shares the data until a restart builds a new piece
    qsizetype base = 0;       // where piece[0] would sit in `bytes`
    for (int restart = 0;; ++restart) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(
            piece.constData(), static_cast<std::size_t>(piece.size()), parseOptions, encoding);
        // The reader takes a NUL byte for the end of the text: the fault is there.
        qsizetype faultAt = piece.size();
        if (!parsed)
            faultAt = std::min<qsizetype>(faultAt, static_cast<qsizetype>(parsed.offset));
        if (const qsizetype nul = piece.indexOf('\0'); nul >= 0)
            faultAt = std::min(faultAt, nul);
        const bool whole = parsed && faultAt == piece.size();
        if (!whole && firstFault.isEmpty()) {
            firstFault = QStringLiteral("%1 at byte %2")
                             .arg(parsed ? QStringLiteral("NUL byte")
                                         : QString::fromUtf8(parsed.description()))
                             .arg(base + faultAt);
        }
        const pugi::xml_node root = document.document_element();
        if (rootName.isEmpty())
            rootName = root.name();
        for (const pugi::xml_node& element : root.children()) {
            if (element.type() != pugi::node_element)
                continue;
            if (entryName.isEmpty())
                entryName = element.name();
            take({element,
                  whole || HasElementAfter(element) || EndsBefore(piece, element, faultAt)});
        }
        if (whole || restart >= kMaxRestarts || rootName.isEmpty() || entryName.isEmpty())
            break;
        const qsizetype next = FindStartTag(bytes, entryName, base + faultAt + 1);
        if (next < 0)
            break;
        const QByteArray rootStart = '<' + rootName + '>';
        piece = rootStart + bytes.mid(next);
        base = next - rootStart.size();
    }
    if (rootNameOut)
        *rootNameOut = rootName;
    return firstFault;
}
