#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The dial code list that ships beside the program: one line per country, its name
// exactly as it follows the comma in the city names, a tab, and the code as displayed
// ("France\t+33", "Anguilla\t+1 264"). The program never writes it.
QString DialCodesPath();

// The dial codes by country that ship beside the list: "ISO 3166 code, tab, code" lines
// ("GE\t+995"); a country served by places with codes of their own has several lines,
// the code of most of its places first.
QString CountryCodesPath(const QString& dialCodesPath = DialCodesPath());
// The codes of a country ("US"), in file order; none when it has no line.
QStringList CountryDialCodes(const QStringList& countryCodeLines, const QString& isoCode);

// The lines of a text file: a byte-order mark selects UTF-8 or UTF-16, otherwise the
// system's 8-bit encoding is used. CR LF, LF and CR all end a line. A missing or
// unreadable file has no lines; one that is no regular file or is too large is reported.
QStringList LoadDialCodeLines(const QString& path);
QStringList DecodeDialCodeText(const QByteArray& bytes);

// How many characters of a code are used.
inline constexpr int kDialCodeLength = 7;
// The code of a country that has no line: the United States and Canada share it, and
// their cities name a state or province after the comma.
inline const QString kDefaultDialCode = QStringLiteral("+1");

// The code of the first line that starts with `key` (a country name followed by a tab),
// compared without regard to letter case: the characters after the tab, blanks and
// control characters trimmed. A country's former name finds the line of its current
// one when no line has it. None when no line starts with the key.
std::optional<QString> FindDialCode(const QStringList& lines, const QString& key);

// One row of the dial codes table.
struct DialCodeRow {
    QString country; // the text before the first tab
    QString code;    // at most seven characters after that tab, unchanged
    friend bool operator==(const DialCodeRow&, const DialCodeRow&) = default;
};

// A row for every line that holds a tab, in file order.
std::vector<DialCodeRow> DialCodeRows(const QStringList& lines);

// True when the row's country or code holds the filter text (trimmed), letter case
// and accents aside; an empty filter matches every row.
bool DialCodeRowMatches(const DialCodeRow& row, const QString& filter);

enum class DialCodeColumn { Country, Code };

// Countries sort by character codes. Codes sort by their number once every "+" is
// removed; a code that is more than one number ("+1 264") sorts by its numbers in turn,
// so it follows "+1" and precedes "+20". Rows that compare equal keep their order.
void SortDialCodeRows(std::vector<DialCodeRow>& rows, DialCodeColumn column, bool descending);
