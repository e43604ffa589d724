/*
 * Reads the dial code list and the country code list that ship beside the program, and answers
 * questions about them: the code for a country name, the codes of an ISO country, and the rows of
 * the dial codes table. DecodeDialCodeText turns bytes into lines, choosing the encoding from a
 * byte-order mark. Lookups scan those lines in order, and the first match wins. FindDialCode
 * retries with the current name from CurrentCountryName when the stored name has no line. Table
 * rows are filtered with FoldForMatch and sorted stably, by country text or by the numbers in the
 * code.
 */
#include "dialcodefile.h"

#include "citymatch.h"
#include "countrynames.h"
#include "datafile.h"
#include "folders.h"
#include "problems.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A byte-order mark names the encoding; without one the text is in the system's encoding.
QStringDecoder DecoderFor(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE);
    // Text without a mark, an empty file included, goes through the system codec.
    return QStringDecoder(QStringConverter::System);
}

// Blanks and control characters off both ends.
QString TrimmedOfControls(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every character at or below the space counts, so tabs, carriage returns and other controls
    // are trimmed as well.
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.mid(first, last - first);
}

// The numbers of a code once its "+" signs are gone: "+1 264" gives 1, 264.
std::vector<long long> CodeNumbers(const QString& code) {
    // Static, so the pattern is compiled once and reused by every sort comparison.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    std::vector<long long> numbers;
    for (const QRegularExpressionMatch& match : digits.globalMatch(code))
        numbers.push_back(match.captured().left(18).toLongLong());
    return numbers;
}

} // namespace

QString DialCodesPath() {
    return ProgramFolder() + QStringLiteral("dialcodes.dat");
}

QString CountryCodesPath(const QString& dialCodesPath) {
    // The country list is looked for in the same folder as the given dial code path, whatever
    // folder that is.
    return QFileInfo(dialCodesPath).path() + QStringLiteral("/countrycodes.dat");
}

QStringList CountryDialCodes(const QStringList& countryCodeLines, const QString& isoCode) {
    QStringList codes;
    // An empty ISO code, as ZoneCountryCode gives for an unknown zone, yields no codes rather than
    // matching every line that starts with a tab.
    if (isoCode.isEmpty())
        return codes;
    for (const QString& line : countryCodeLines) {
        // The tab after the ISO code stops "G" from matching "GE\t" lines; the comparison is
        // case-sensitive.
        if (line.startsWith(isoCode + u'\t'))
            codes += line.mid(isoCode.size() + 1).trimmed().left(kDialCodeLength);
    }
    return codes;
}

QStringList DecodeDialCodeText(const QByteArray& bytes) {
    QStringDecoder decoder = DecoderFor(bytes); // drops the mark itself
    const QString text = decoder.decode(bytes);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // A text that ends in a line break splits into a final empty string. Dropping it keeps
    // "A\nB\n" at two lines, while "A\n\nB" keeps its blank middle line; empty input gives no
    // lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line
    return lines;
}

QStringList LoadDialCodeLines(const QString& path) {
    const DataFileRead read = ReadDataFile(path);
    // Only a refused read is reported; whatever bytes the read holds are decoded in every case.
    if (read.status == DataFileRead::Status::Refused)
        ReportProblemOnce(QStringLiteral("The dial codes are not shown: %1").arg(read.error));
    return DecodeDialCodeText(read.bytes);
}

namespace {

std::optional<QString> FindLineCode(const QStringList& lines, const QString& key) {
    for (const QString& line : lines) {
        // The key carries its tab, so "Niger\t" does not find "Nigeria". The cut starts at
        // key.size() - 1, which is the key's tab, so trimming removes it: "France\t+33" gives
        // "+33".
        if (line.startsWith(key, Qt::CaseInsensitive)) {
            // The tab and the seven characters after it.
            return TrimmedOfControls(line.mid(key.size() - 1, kDialCodeLength + 1));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> FindDialCode(const QStringList& lines, const QString& key) {
    if (key.isEmpty())
        return std::nullopt;
    if (std::optional<QString> code = FindLineCode(lines, key))
        return code;
    // Only a key that ends in a tab is a country key; the tab is stripped for the rename lookup
    // and put back for the second search.
    if (!key.endsWith(u'\t'))
        return std::nullopt;
    const QString current = CurrentCountryName(key.chopped(1));
    if (current.isEmpty())
        return std::nullopt;
    return FindLineCode(lines, current + u'\t');
}

bool DialCodeRowMatches(const DialCodeRow& row, const QString& filter) {
    const QString folded = FoldForMatch(filter.trimmed());
    // The filter and the country are folded the same way, so case and accents do not matter; the
    // code is searched unfolded for the folded filter.
    return FoldForMatch(row.country).contains(folded) || row.code.contains(folded);
}

std::vector<DialCodeRow> DialCodeRows(const QStringList& lines) {
    std::vector<DialCodeRow> rows;
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        // Lines without a tab, such as blank ones, make no row.
        if (tab >= 0)
            rows.push_back({line.left(tab), line.mid(tab + 1, kDialCodeLength)});
    }
    return rows;
}

void SortDialCodeRows(std::vector<DialCodeRow>& rows, DialCodeColumn column, bool descending) {
    const auto order = [column](const DialCodeRow& a, const DialCodeRow& b) {
        if (column == DialCodeColumn::Country)
            return QString::compare(a.country, b.country, Qt::CaseSensitive);
        const std::vector<long long> x = CodeNumbers(a.code);
        const std::vector<long long> y = CodeNumbers(b.code);
        // The vectors compare number by number, and a shorter list that is a prefix comes first:
        // {1} < {1, 264} < {20}.
        return x < y ? -1 : (y < x ? 1 : 0);
    };
    // Being stable, the sort keeps equal rows in their previous order. Sorting by code after
    // sorting by country therefore keeps the countries of one code in alphabetical order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&order, descending](const DialCodeRow& a, const DialCodeRow& b) {
                         const int result = order(a, b);
                         // Descending flips the test, not the order of the rows: equal rows still
                         // compare false both ways and keep their places.
                         return descending ? result > 0 : result < 0;
                     });
}
