#pragma once

#include "citydata.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The user's city file once it exists, else the copy installed with the program.
CityLoadResult LoadCitiesForDisplay();

// The one line that says which cities a name given on the command line could be.
QString AmbiguousCityProblem(const QString& name, const std::vector<const TCityItem*>& cities);

// The names --cities gives to a map, as FillDisplayTable takes them: a name that begins a
// city's name as written stays as it is; one that matches a single city only loosely
// (without its accents, or a part of it) becomes that city's name. None when a name
// could be several cities; `problem` then says which.
std::optional<QStringList> ResolveMapCityNames(const QStringList& names,
                                               const std::vector<TCityItem>& cities,
                                               QString& problem);

// The cities a command names, in the order named, each name found as ResolveCityName
// finds it; every city when no names are given. None when a name matches no city or
// could be several; `problem` then says so in one line.
std::optional<std::vector<const TCityItem*>> CitiesNamed(const std::optional<QStringList>& names,
                                                         const std::vector<TCityItem>& cities,
                                                         QString& problem);
