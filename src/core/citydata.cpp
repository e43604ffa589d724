/*
 * Reads the city file through CityDocument and returns the accepted cities. Cities left out
 * because a value is out of range are reported by name. It also fills the fixed-size display
 * tables from the names the user chose: chosen names are matched in their given order against each
 * city's name prefix.
 */
#include "citydata.h"

#include "citydocument.h"
#include "folders.h"
#include "problems.h"

#include <QDir>

CityLoadResult LoadCityData(const QString& path, LongitudeSign sign) {
    CityDocument document;
    const CityDocument::LoadStatus status = document.Load(path);
    // A missing file also lands here: Load clears the error first, so the result has no cities and
    // no error.
    if (status != CityDocument::LoadStatus::Loaded)
        return {{}, document.Error()};
    QStringList skipped;
    CityLoadResult result{document.Cities(sign, &skipped), {}};
    if (!skipped.isEmpty()) {
        ReportProblemOnce(QStringLiteral("%1: these cities are left out, a value is out of "
                                         "range:\n%2")
                              .arg(QDir::toNativeSeparators(path), skipped.join(u'\n')));
    }
    return result;
}

CityLoadResult LoadCityData() {
    return LoadCityData(CityDataFolder() + QStringLiteral("citydata.dat"));
}

// One chosen name can fill several entries, one for each city whose name begins with it, so a
// later chosen name can find the table already full. A name that matches no city adds nothing.
void FillDisplayTable(const QStringList& chosenNames, const std::vector<TCityItem>& cities,
                      std::span<TCities> table) {
    std::fill(table.begin(), table.end(), TCities{});
    std::size_t next = 0;
    for (const QString& chosen : chosenNames) {
        if (chosen.isEmpty())
            continue;
        for (const TCityItem& city : cities) {
            // This is checked before each city, so a full table ends the whole fill and not only
            // this chosen name.
            if (next >= table.size())
                return;
            // Example: chosen "Paris" and city "Paris, France" both give "Paris", so they match,
            // and so would "Parisville, X". The name is first cut to 32 characters, so a chosen
            // name longer than that never matches.
            const QString prefix = city.name.left(kCityNameMaxLength).left(chosen.size()).trimmed();
            if (prefix != chosen)
                continue;
            TCities& entry = table[next++];
            // All the database fields are copied first; only the label is replaced below.
            static_cast<TCityItem&>(entry) = city;
            const qsizetype comma = chosen.indexOf(u',');
            // "New York, New York" is labelled "New York".
            entry.name = comma < 0 ? chosen : chosen.left(comma);
        }
    }
}

QStringList DefaultDisplayCities() {
    return {QStringLiteral("New York, New York"),   QStringLiteral("Rio de Janeiro, Brazil"),
            QStringLiteral("London, England"),      QStringLiteral("New Delhi, India"),
            QStringLiteral("Washington D.C., USA"), QStringLiteral("Sydney, Australia"),
            QStringLiteral("Singapore, Singapore"), QStringLiteral("Paris, France")};
}
