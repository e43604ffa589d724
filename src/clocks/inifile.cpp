/*
 * Parses skin INI text into an ordered list of sections, each an ordered list of key/value pairs,
 * and answers lookups by a linear, case-insensitive search. Load reads the file with a size limit
 * and reports a refused read once. It decodes the bytes as UTF-8 and falls back to Latin-1 when
 * they are not valid UTF-8. A repeated section stays a separate entry; Find searches all of them
 * in file order, so the first matching key wins.
 */
#include "inifile.h"

#include "datafile.h"
#include "problems.h"

#include <QStringDecoder>

namespace {

QString DecodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Latin-1 maps every byte to a character, so text that is not valid UTF-8 still reads instead
    // of showing replacement marks.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Windows drops one pair of quotes around a value.
QString Unquoted(const QString& value) {
    // Only a matching pair of quotes is dropped, so 'abc' gives abc, while "abc' and a lone quote
    // are kept as they are.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

IniFile IniFile::Load(const QString& path) {
    const DataFileRead read = ReadDataFile(path, kSmallFileLimit);
    // Any status other than Refused goes on to parse whatever bytes were read.
    if (read.status == DataFileRead::Status::Refused) {
        ReportProblemOnce(QStringLiteral("The skin file is not used: %1").arg(read.error));
        return {};
    }
    return FromText(DecodeText(read.bytes));
}

IniFile IniFile::FromText(const QString& text) {
    IniFile ini;
    Section* current = nullptr;
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        // Trimming also removes the '\r' that CRLF line endings leave after the split on '\n'.
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.lastIndexOf(u']');
            // For "[abc]", close is 4 and mid(1, 3) gives "abc"; when there is no ']' the rest of
            // the line is taken as the name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            ini.sections_.push_back({name, {}});
            current = &ini.sections_.back();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before the first section are dropped, and so are lines with no '=' or with nothing
        // before it.
        if (current && equals > 0)
            current->values.emplace_back(line.left(equals).trimmed(),
                                         Unquoted(line.mid(equals + 1).trimmed()));
    }
    return ini;
}

QStringList IniFile::Sections() const {
    QStringList names;
    for (const Section& section : sections_) {
        // The first spelling of a name is kept when sections repeat in a different case.
        if (!names.contains(section.name, Qt::CaseInsensitive))
            names.append(section.name);
    }
    return names;
}

const QString* IniFile::Find(const QString& section, const QString& key) const {
    for (const Section& candidate : sections_) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& [name, value] : candidate.values) {
            if (name.compare(key, Qt::CaseInsensitive) == 0)
                return &value;
        }
    }
    return nullptr;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const QString* value = Find(section, key);
    return value ? *value : defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const QString text = ReadString(section, key, QString());
    bool ok = false;
    // "0x1F" fails as decimal and is read as 31 in hex, and "$FF" gives 255; a value out of the
    // int range fails and gives the default.
    int value = text.toInt(&ok, 10);
    if (!ok && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    if (!ok && text.startsWith(u'$'))
        value = text.mid(1).toInt(&ok, 16);
    return ok ? value : defaultValue;
}
