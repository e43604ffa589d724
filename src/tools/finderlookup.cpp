/*
 * Turns the city table into what the time finder lists and shows. In the country search, names are
 * swapped to "country, city". For a chosen name the finder shows the local time, the date and the
 * dial code. LookUpCity swaps the search text back, finds the city by name, and fills the result
 * through CityLocalTime, FormatDateTime and DialCodeOfCity. The dial code comes from the country
 * of the city's time zone where the country code list has it, and otherwise from the name after
 * the comma.
 */
#include "finderlookup.h"

#include "citynames.h"
#include "dateformat.h"
#include "dialcodefile.h"
#include "zonetime.h"

#include <QLocale>
#include <QTimeZone>

SearchType SearchTypeFromIndex(int index) {
    // Only the exact value of Country maps to it; any other index, negative or out of range, falls
    // back to the city search.
    return index == static_cast<int>(SearchType::Country) ? SearchType::Country : SearchType::City;
}

QString SwapCityName(const QString& name) {
    const qsizetype comma = name.indexOf(u',');
    if (comma < 0)
        return name + QStringLiteral(", ") + name;
    // The text after the comma is cut to kCityNameMaxLength characters, as CountryKey cuts it.
    // "Paris, France" gives "France, Paris".
    return name.mid(comma + 1).trimmed().left(kCityNameMaxLength) + QStringLiteral(", ") +
           name.left(comma).trimmed();
}

QString SearchListName(const QString& cityName, SearchType type) {
    return type == SearchType::Country ? SwapCityName(cityName) : cityName;
}

QStringList SearchListNames(const std::vector<TCityItem>& cities, SearchType type) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(cities.size()));
    for (const TCityItem& city : cities)
        names += SearchListName(city.name, type);
    return SortedForDisplay(names);
}

QString CountryKey(const QString& cityName) {
    const qsizetype comma = cityName.indexOf(u',');
    if (comma < 0)
        return {};
    // "Paris,  France " gives "France\t", which finds the line "France\t+33".
    return cityName.mid(comma + 1).trimmed().left(kCityNameMaxLength) + u'\t';
}

QString DialCodeOfCity(const QString& cityName, const QStringList& dialCodeLines) {
    const QString key = CountryKey(cityName);
    if (key.isEmpty())
        return {};
    // A name after the comma with no line, such as a state or province, falls back to
    // kDefaultDialCode.
    return FindDialCode(dialCodeLines, key).value_or(kDefaultDialCode);
}

QString ZoneCountryCode(const QString& zoneId) {
    if (!IsKnownZone(zoneId))
        return {};
    const QLocale::Territory territory = QTimeZone(zoneId.toUtf8()).territory();
    // AnyTerritory means the zone has no country; it becomes empty, so CountryDialCodes finds
    // nothing.
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(territory);
}

QString DialCodeOfCity(const TCityItem& city, const QStringList& dialCodeLines,
                       const QStringList& countryCodeLines) {
    const QStringList codes = CountryDialCodes(countryCodeLines, ZoneCountryCode(city.zone));
    if (codes.isEmpty())
        return DialCodeOfCity(city.name, dialCodeLines);
    const std::optional<QString> byName = FindDialCode(dialCodeLines, CountryKey(city.name));
    // The name's own code wins only when it is among the zone country's codes. For "Atlanta,
    // Georgia" on a US zone, Georgia's code is not among the US codes, so the country's first code
    // is used.
    return byName && codes.contains(*byName) ? *byName : codes.first();
}

std::optional<FinderResult> LookUpCity(const QString& searchText, SearchType type,
                                       const std::vector<TCityItem>& cities,
                                       const QStringList& dialCodeLines, TDateTime now,
                                       const QString& timeFormat,
                                       const QStringList& countryCodeLines) {
    const QString name = SearchListName(searchText, type); // swapping twice gives it back
    const TCityItem* city = FindCityByName(cities, name);
    // A text that names no city once swapped back gives no result.
    if (city == nullptr)
        return std::nullopt;
    const TDateTime local = CityLocalTime(*city, now);
    return FinderResult{city->name, FormatDateTime(timeFormat, local),
                        FormatDateTime(QStringLiteral("dddddd"), local),
                        DialCodeOfCity(*city, dialCodeLines, countryCodeLines)};
}
