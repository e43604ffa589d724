/*
 * Compares city names with only ASCII letters folded to upper case, finds a city by such a name,
 * and sorts names for display with a case-insensitive collator.
 */
#include "citynames.h"

#include <QCollator>

#include <algorithm>

namespace {

QChar AsciiUpper(QChar c) {
    // Only a to z are changed; letters outside ASCII such as é stay as they are, so é and É do not
    // match.
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

} // namespace

QString AsciiUpper(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        result += AsciiUpper(c);
    return result;
}

bool SameNameIgnoringAsciiCase(QStringView a, QStringView b) {
    // Each character maps to exactly one character, so names of different lengths can never match.
    if (a.size() != b.size())
        return false;
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](QChar x, QChar y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// Returns the first match, or null. The pointer is into `cities` and stays valid only while that
// vector is unchanged.
const TCityItem* FindCityByName(const std::vector<TCityItem>& cities, QStringView name) {
    const auto found = std::find_if(cities.begin(), cities.end(), [name](const TCityItem& city) {
        return SameNameIgnoringAsciiCase(city.name, name);
    });
    return found == cities.end() ? nullptr : &*found;
}

QStringList SortedForDisplay(QStringList names) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that the collator holds equal keep a fixed order between them.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        // Names the collator holds equal are ordered by their UTF-16 code units, so "Paris" comes
        // before "paris".
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
