/*
 * Picks the city file to load and turns command-line names into cities, using ResolveCityName for
 * loose matches. Both resolvers stop at the first ambiguous name, leaving AmbiguousCityProblem's
 * line in `problem`.
 */
#include "citysource.h"

#include "citymatch.h"
#include "folders.h"

#include <QFileInfo>

#include <algorithm>

CityLoadResult LoadCitiesForDisplay() {
    const QString userFile = CityDataFolder() + QStringLiteral("citydata.dat");
    // An existing user file wins even if it then fails to load; the installed copy is read only
    // when there is none.
    if (QFileInfo::exists(userFile))
        return LoadCityData(userFile);
    return LoadCityData(ProgramFolder() + QStringLiteral("citydata.dat"));
}

QString AmbiguousCityProblem(const QString& name, const std::vector<const TCityItem*>& cities) {
    QStringList names;
    for (const TCityItem* city : cities)
        names << city->name;
    // The candidates are joined with "; ", e.g. name X with cities A and B gives "ambiguous city:
    // X could be A; B".
    return QStringLiteral("ambiguous city: %1 could be %2")
        .arg(name, names.join(QStringLiteral("; ")));
}

std::optional<QStringList> ResolveMapCityNames(const QStringList& names,
                                               const std::vector<TCityItem>& cities,
                                               QString& problem) {
    QStringList resolved;
    for (const QString& name : names) {
        const bool begins =
            std::any_of(cities.begin(), cities.end(),
                        [&name](const TCityItem& city) { return city.name.startsWith(name); });
        // A name that begins some city's name skips loose matching; the empty resolution then
        // keeps it unchanged.
        const CityNameResolution found =
            begins ? CityNameResolution{} : ResolveCityName(cities, name);
        if (found.ambiguous) {
            problem = AmbiguousCityProblem(name, found.cities);
            return std::nullopt;
        }
        // Only a single loose match rewrites the name; no match, or several that are not
        // ambiguous, keeps it as given.
        resolved << (found.cities.size() == 1 ? found.cities.front()->name : name);
    }
    return resolved;
}

std::optional<std::vector<const TCityItem*>> CitiesNamed(const std::optional<QStringList>& names,
                                                         const std::vector<TCityItem>& cities,
                                                         QString& problem) {
    std::vector<const TCityItem*> chosen;
    if (!names) {
        // Pointers into `cities` stay valid only while that vector is not changed.
        for (const TCityItem& city : cities)
            chosen.push_back(&city);
        return chosen;
    }
    for (const QString& name : *names) {
        const CityNameResolution found = ResolveCityName(cities, name);
        if (found.ambiguous) {
            problem = AmbiguousCityProblem(name, found.cities);
            return std::nullopt;
        }
        if (found.cities.empty()) {
            problem = QStringLiteral("unknown city: ") + name;
            return std::nullopt;
        }
        // Every match of an unambiguous name is appended, so naming a city twice lists it twice.
        chosen.insert(chosen.end(), found.cities.begin(), found.cities.end());
    }
    return chosen;
}
