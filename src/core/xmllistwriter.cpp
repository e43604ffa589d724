#include "xmllistwriter.h"

#include <QList>

#include <pugixml.hpp>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// Written by hand: pugixml's own declaration has no space before "?>", and the files
// have always had one.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n";

// pugixml ends its lines, and keeps the line breaks of a text, with a line feed alone;
// the files end every line with CR LF. The texts hold line feeds only
// (XmlCharacterData), so every line feed that passes here becomes CR LF.
class CrLfWriter : public pugi::xml_writer {
public:
    explicit CrLfWriter(QByteArray& out) : out_(out) {}
    void write(const void* data, size_t size) override {
        const char* bytes = static_cast<const char*>(data);
        for (size_t i = 0; i < size; ++i) {
            if (bytes[i] == '\n')
                out_ += '\r';
            out_ += bytes[i];
        }
    }

private:
    QByteArray& out_;
};

// pugixml writes an element without children as "<x></x>" on one line; the files hold
// an empty list (or entry) as a start tag and an end tag on lines of their own. A line
// break as its text gives exactly that, and reads back as no text at all.
void KeepOnTwoLines(pugi::xml_node element) {
    if (!element.first_child())
        element.append_child(pugi::node_pcdata).set_value("\n");
}

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString XmlCharacterData(const QString& text) {
    QString data;
    data.reserve(text.size());
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U'\r') {
            if (i + 1 < characters.size() && characters[i + 1] == U'\n')
                ++i;
            data += u'\n';
        } else if (IsXmlChar(c)) {
            data += QChar::fromUcs4(c); // fromUcs4 on a string would drop a U+FEFF
        }
    }
    return data;
}

XmlListWriter::XmlListWriter(const char* rootName)
    : document_(std::make_unique<pugi::xml_document>()) {
    document_->append_child(rootName);
}

XmlListWriter::~XmlListWriter() = default;

void XmlListWriter::BeginEntry(const char* name) {
    document_->document_element().append_child(name);
}

void XmlListWriter::AddValue(const char* name, const QString& text) {
    pugi::xml_node value = document_->document_element().last_child().append_child(name);
    const QByteArray data = XmlCharacterData(text).toUtf8();
    if (!data.isEmpty())
        value.text().set(data.constData());
}

QByteArray XmlListWriter::Bytes() const {
    QByteArray out(kByteOrderMark);
    out += kDeclaration;
    const pugi::xml_node root = document_->document_element();
    KeepOnTwoLines(root);
    for (const pugi::xml_node entry : root.children())
        if (entry.type() == pugi::node_element)
            KeepOnTwoLines(entry);
    CrLfWriter writer(out);
    // No indentation, one element per line; an empty value as a start and an end tag.
    document_->save(writer, "",
                    pugi::format_indent | pugi::format_no_declaration |
                        pugi::format_no_empty_element_tags | pugi::format_skip_control_chars,
                    pugi::encoding_utf8);
    return out;
}
