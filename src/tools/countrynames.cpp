/*
 * Maps a country name as it follows the comma in stored city names to the name the dial code list
 * uses now, through a fixed table of former and current names. The table is scanned in order and
 * compared without regard to letter case. Any name not in the table maps to nothing.
 */
#include "countrynames.h"

#include <iterator>

namespace {

// One table row; both members point at UTF-16 string literals, which live for the whole run, so
// the table can be constexpr.
struct Rename {
    const char16_t* former;
    const char16_t* current;
};

// Names that follow the comma in the shipped city names (and so in stored city files)
// but are no longer the ones the dial code list shows.
constexpr Rename kRenames[] = {
    {u"Bosnia-Herzegovina", u"Bosnia and Herzegovina"},
    {u"BVI", u"Virgin Islands (British)"},
    {u"Cape Verde", u"Cabo Verde"},
    {u"Central African Rep.", u"Central African Republic"},
    {u"Christmas Is.", u"Christmas Island"},
    {u"Cocos Islands", u"Cocos (Keeling) Islands"},
    {u"Czech Republic", u"Czechia"},
    {u"Dominican Rep.", u"Dominican Republic"},
    {u"Macau", u"Macao"},
    {u"Macedonia", u"North Macedonia"},
    {u"N. Mariana Islands", u"Northern Mariana Islands"},
    {u"Saint Vincent", u"Saint Vincent and the Grenadines"},
    {u"St. Kitts and Nevis", u"Saint Kitts and Nevis"},
    {u"St. Pierre & Miquelon", u"Saint Pierre and Miquelon"},
    {u"Swaziland", u"Eswatini"},
    {u"Trinidad & Tobago", u"Trinidad and Tobago"},
    {u"Turkey", u"Türkiye"},
    {u"Turks and Caicos", u"Turks and Caicos Islands"},
    {u"UAE", u"United Arab Emirates"},
    {u"USA", u"United States of America"},
    {u"USVI", u"Virgin Islands (U.S.)"},
    {u"Vatican City", u"Holy See"},
};

} // namespace

// The whole name must match a row's former name, case aside, so "usa" finds the "USA" row but "USA
// " with a trailing blank finds nothing; the first matching row wins.
QString CurrentCountryName(const QString& formerName) {
    for (const Rename& rename : kRenames) {
        if (formerName.compare(QStringView(rename.former), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(rename.current);
    }
    // The empty result is what FindDialCode checks to stop retrying.
    return {};
}
