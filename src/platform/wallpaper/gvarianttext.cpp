#include "gvarianttext.h"

namespace {

// The character after a backslash, as GVariant's text form escapes it.
std::optional<QChar> SimpleEscape(QChar c) {
    switch (c.unicode()) {
    case u'n':
        return QChar(u'\n');
    case u't':
        return QChar(u'\t');
    case u'r':
        return QChar(u'\r');
    case u'a':
        return QChar(u'\a');
    case u'b':
        return QChar(u'\b');
    case u'f':
        return QChar(u'\f');
    case u'v':
        return QChar(u'\v');
    default:
        return std::nullopt;
    }
}

// A \uXXXX or \UXXXXXXXX escape starting at `at` (the letter); advances past it.
std::optional<QString> UnicodeEscape(const QString& text, qsizetype& at) {
    const qsizetype digits = text[at] == u'u' ? 4 : 8;
    if (at + digits >= text.size() - 1)
        return std::nullopt;
    bool ok = false;
    const uint code = text.mid(at + 1, digits).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Leaves `at` on the last digit; the caller's loop increment then steps past it.
    at += digits;
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

} // namespace

QString GVariantStringLiteral(const QString& text) {
    QString literal = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            literal += u'\\';
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            literal += c;
    }
    return literal + u'\'';
}

std::optional<QString> ParseGVariantString(const QString& printed) {
    const QString text = printed.trimmed();
    // Either quote style is accepted, but both ends must match; fewer than two characters cannot
    // hold a quoted string.
    if (text.size() < 2 || (text.front() != u'\'' && text.front() != u'"') ||
        text.back() != text.front())
        return std::nullopt;
    QString value;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        if (text[i] != u'\\') {
            value += text[i];
            continue;
        }
        // A backslash right before the closing quote leaves nothing to escape, so the whole text
        // is rejected.
        if (++i >= text.size() - 1)
            return std::nullopt;
        if (text[i] == u'u' || text[i] == u'U') {
            const auto character = UnicodeEscape(text, i);
            if (!character)
                return std::nullopt;
            value += *character;
        } else {
            value += SimpleEscape(text[i]).value_or(text[i]);
        }
    }
    return value;
}
