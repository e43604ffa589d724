#pragma once

#include "citydata.h"
#include "datetime.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The time finder's two ways of listing the cities.
enum class SearchType { City = 0, Country = 1 };

// The stored "Search Type" as a search: 1 is the country search, anything else the city.
SearchType SearchTypeFromIndex(int index);

// "Paris, France" becomes "France, Paris" and back; a name without a comma is doubled
// ("Singapore" gives "Singapore, Singapore"). Only the first comma counts, so a name
// with two commas does not come back from two swaps.
QString SwapCityName(const QString& name);

// What the finder's list shows for a city.
QString SearchListName(const QString& cityName, SearchType type);
// The names of every city as the list shows them, sorted as a sorted list shows them.
QStringList SearchListNames(const std::vector<TCityItem>& cities, SearchType type);

// The key that finds a city's country in the dial code list: the trimmed text after the
// first comma (at most 32 characters) and a tab; empty for a name without a comma.
QString CountryKey(const QString& cityName);

// The dial code of a city's country: its line of the list, or "+1" when the list has
// none; empty when the name has no comma.
QString DialCodeOfCity(const QString& cityName, const QStringList& dialCodeLines);

// The dial code of a city: by the country of its time zone (the tz database's
// zone-to-country table) when it has a zone the system knows, so that "Atlanta,
// Georgia" is in the United States; the name's code only where that country has it
// (Kosovo on Serbia's zone). By the name after the comma for a city without a zone.
QString DialCodeOfCity(const TCityItem& city, const QStringList& dialCodeLines,
                       const QStringList& countryCodeLines);

// The ISO 3166 code of the country of an IANA zone ("US"); empty when the zone is
// unknown or belongs to no country.
QString ZoneCountryCode(const QString& zoneId);

// What the finder shows for a city.
struct FinderResult {
    QString name; // as stored
    QString time; // the locale's short time
    QString date; // the locale's long date
    QString code;
};

// Looks up the text of the finder's search box (a swapped name in the country search)
// at the machine's local time `now`; none when it names no city. The time is written
// with `timeFormat` (the pattern language of FormatDateTime).
std::optional<FinderResult> LookUpCity(const QString& searchText, SearchType type,
                                       const std::vector<TCityItem>& cities,
                                       const QStringList& dialCodeLines, TDateTime now,
                                       const QString& timeFormat = QStringLiteral("t"),
                                       const QStringList& countryCodeLines = {});
