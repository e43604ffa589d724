#pragma once

#include "citydata.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Finding a city from what the user types: the text may stand anywhere in the name and
// is compared without regard to case, accents or punctuation, so "sao paulo" finds
// "São Paulo, Brazil". Every city picker and the command line match the same way.

// The form in which typed text and names are compared: accents and other combining marks
// dropped, letters without a decomposition spelled out (ø as o, æ as ae, ß as ss), case
// folded, apostrophes and full stops dropped, and every other run of non-letters and
// non-digits a single space, trimmed.
QString FoldForMatch(QStringView text);

// Typed text, folded once for matching many cities.
class CityQuery {
public:
    explicit CityQuery(QStringView typed);
    bool IsEmpty() const { return folded_.isEmpty(); }
    const QString& Folded() const { return folded_; }

private:
    QString folded_;
};

// Whether the text stands anywhere in the city's name.
bool NameMatches(QStringView cityName, const CityQuery& query);

// Whether the text names the country of the city's IANA zone: its ISO code ("US") or a
// common short form ("USA", "UK"), or the start of the country's name or of one of its
// words ("United States", "Kingdom"). False for a city without a zone the system knows.
bool ZoneCountryMatches(const QString& zoneId, const CityQuery& query);

// Whether a picker shows the city for the text: by its name or its zone's country. Empty
// text shows every city.
bool CityMatches(QStringView cityName, const QString& zoneId, const CityQuery& query);

// The positions in `cities` of every city CityMatches shows, in table order.
std::vector<std::size_t> MatchingCities(const std::vector<TCityItem>& cities, QStringView typed);

// What a city name given on the command line stands for.
struct CityNameResolution {
    std::vector<const TCityItem*> cities; // empty when nothing matches
    bool ambiguous = false;               // several cities matched only loosely
};

// The cities a name given by hand stands for. The city of that exact name wins; else
// every city whose name is that name followed by a comma ("Paris" for "Paris, France");
// else the same two rules compared as FoldForMatch does; else the one city whose name
// holds the text. Several such cities make the name ambiguous: `cities` lists them.
CityNameResolution ResolveCityName(const std::vector<TCityItem>& cities, QStringView name);
