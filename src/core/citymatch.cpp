/*
 * Matches typed text against city names and against the countries of their time zones. Both sides
 * are first reduced by FoldForMatch: it decomposes the text, drops marks and some punctuation,
 * spells out a few letters, turns other separators into single spaces and folds case. A CityQuery
 * holds the folded text so that many cities can be tested against it. ResolveCityName tries
 * stricter rules before looser ones. It returns pointers into the caller's vector, which stay
 * valid only while that vector is unchanged.
 */
#include "citymatch.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QTimeZone>

#include <algorithm>

namespace {

// Letters that Unicode gives no decomposition, spelled as a reader without them would.
const char* SpelledOut(char32_t c) {
    // The replacements are already lower case, so the later case folding does not change them.
    switch (c) {
    case U'ø':
    case U'Ø':
        return "o";
    case U'æ':
    case U'Æ':
        return "ae";
    case U'œ':
    case U'Œ':
        return "oe";
    case U'ß':
    case U'ẞ':
        return "ss";
    case U'đ':
    case U'Đ':
    case U'ð':
    case U'Ð':
        return "d";
    case U'ł':
    case U'Ł':
        return "l";
    case U'ı':
        return "i";
    case U'þ':
    case U'Þ':
        return "th";
    case U'ħ':
    case U'Ħ':
        return "h";
    case U'ŧ':
    case U'Ŧ':
        return "t";
    default:
        return nullptr;
    }
}

// "Sa'dah" and "St. John's" are found with or without the marks.
bool IsDropped(char32_t c) {
    return c == U'\'' || c == U'’' || c == U'ʼ' || c == U'ʻ' || c == U'`' || c == U'.';
}

bool IsAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Adds one code point to the folded text. Marks and dropped punctuation vanish. Any other
// non-letter becomes a space, but only when the text is not empty and does not already end in a
// space, so "A -- B" gives "A B".
void AppendFolded(QString& out, char32_t c) {
    if (QChar::isMark(c) || IsDropped(c))
        return;
    if (const char* spelled = SpelledOut(c)) {
        out += QLatin1StringView(spelled);
    } else if (QChar::isLetterOrNumber(c)) {
        // Code points beyond the basic plane need two UTF-16 units.
        if (QChar::requiresSurrogates(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += QChar(static_cast<char16_t>(c));
    } else if (!out.isEmpty() && !out.endsWith(u' ')) {
        out += u' ';
    }
}

struct CountryKeys {
    QString name;       // folded, with a leading space so that a word start is " " + text
    QStringList shorts; // folded codes and common short forms
};

// Example for "GB": the name key is " united kingdom" if that is the territory name, and the short
// forms are "gb", "uk", "britain" and "great britain".
CountryKeys KeysOfTerritory(QLocale::Territory territory) {
    if (territory == QLocale::AnyTerritory)
        return {};
    const QString code = QLocale::territoryToCode(territory);
    CountryKeys keys{u' ' + FoldForMatch(QLocale::territoryToString(territory)),
                     {FoldForMatch(code)}};
    if (code == QLatin1StringView("US"))
        keys.shorts << QStringLiteral("usa") << QStringLiteral("america");
    else if (code == QLatin1StringView("GB"))
        keys.shorts << QStringLiteral("uk") << QStringLiteral("britain")
                    << QStringLiteral("great britain");
    return keys;
}

// Building a QTimeZone reads the zone's rules: each zone is looked up once.
CountryKeys KeysOfZone(const QString& zoneId) {
    // Zones with no known territory are cached as empty keys too, so they are not looked up again.
    // The lock is held while the QTimeZone is built, so two threads never fill the same entry
    // twice.
    static QMutex mutex;
    static QHash<QString, CountryKeys> cache;
    const QMutexLocker lock(&mutex);
    const auto found = cache.constFind(zoneId);
    if (found != cache.constEnd())
        return *found;
    const QByteArray id = zoneId.toUtf8();
    const QLocale::Territory territory =
        QTimeZone::isTimeZoneIdAvailable(id) ? QTimeZone(id).territory() : QLocale::AnyTerritory;
    return *cache.insert(zoneId, KeysOfTerritory(territory));
}

// Only names with a comma have a city part. Example: "Paris" finds both "Paris, France" and
// "Paris, Texas".
std::vector<const TCityItem*> WithCityPart(const std::vector<TCityItem>& cities, QStringView name,
                                           bool folded) {
    std::vector<const TCityItem*> found;
    const QString wanted = folded ? FoldForMatch(name) : name.toString();
    for (const TCityItem& city : cities) {
        const qsizetype comma = city.name.indexOf(u',');
        if (comma < 0)
            continue;
        const QStringView part = QStringView(city.name).left(comma);
        if (folded ? FoldForMatch(part) == wanted : part == wanted)
            found.push_back(&city);
    }
    return found;
}

const TCityItem* WithFullName(const std::vector<TCityItem>& cities, QStringView name, bool folded) {
    const QString wanted = folded ? FoldForMatch(name) : name.toString();
    for (const TCityItem& city : cities) {
        if (folded ? FoldForMatch(city.name) == wanted : city.name == wanted)
            return &city;
    }
    return nullptr;
}

} // namespace

QString FoldForMatch(QStringView text) {
    // ASCII text is unchanged by decomposition, so the normalization is skipped. Example: "São"
    // decomposes to "Sa", a mark and "o"; the mark is dropped.
    const QString decomposed =
        IsAscii(text) ? text.toString() : text.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const char32_t c : QStringView(decomposed).toUcs4())
        AppendFolded(out, c);
    // Only a trailing space can remain, because AppendFolded never adds a leading or doubled one.
    if (out.endsWith(u' '))
        out.chop(1);
    return out.toCaseFolded();
}

CityQuery::CityQuery(QStringView typed) : folded_(FoldForMatch(typed)) {}

bool NameMatches(QStringView cityName, const CityQuery& query) {
    return FoldForMatch(cityName).contains(query.Folded());
}

bool ZoneCountryMatches(const QString& zoneId, const CityQuery& query) {
    if (zoneId.isEmpty() || query.IsEmpty())
        return false;
    const CountryKeys keys = KeysOfZone(zoneId);
    if (keys.name.isEmpty())
        return false;
    // Short forms must equal the whole query. The name must contain the query after a space, so
    // the query has to start a word: "kingdom" and "united st" match, but "ngdom" does not.
    return keys.shorts.contains(query.Folded()) || keys.name.contains(u' ' + query.Folded());
}

bool CityMatches(QStringView cityName, const QString& zoneId, const CityQuery& query) {
    return query.IsEmpty() || NameMatches(cityName, query) || ZoneCountryMatches(zoneId, query);
}

std::vector<std::size_t> MatchingCities(const std::vector<TCityItem>& cities, QStringView typed) {
    const CityQuery query(typed);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        if (CityMatches(cities[i].name, cities[i].zone, query))
            found.push_back(i);
    }
    return found;
}

// The exact pass comes before the folded pass, so an exact full name beats a city part that only
// matches loosely. A full-name hit returns only the first such city.
CityNameResolution ResolveCityName(const std::vector<TCityItem>& cities, QStringView name) {
    for (const bool folded : {false, true}) {
        if (const TCityItem* city = WithFullName(cities, name, folded))
            return {{city}, false};
        if (std::vector<const TCityItem*> found = WithCityPart(cities, name, folded);
            !found.empty())
            return {std::move(found), false};
    }
    const CityQuery query(name);
    CityNameResolution loose;
    // An empty folded query, such as "..", would be contained in every name, so it matches none.
    if (query.IsEmpty())
        return loose;
    for (const TCityItem& city : cities) {
        if (NameMatches(city.name, query))
            loose.cities.push_back(&city);
    }
    // Several loose matches are returned together and flagged as ambiguous; a single match is not.
    loose.ambiguous = loose.cities.size() > 1;
    return loose;
}
