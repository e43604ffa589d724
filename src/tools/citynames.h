#pragma once

#include "citydata.h"

#include <QString>
#include <QStringList>

#include <vector>

// The letters A to Z upper-cased; every other character, accented letters included, as is.
QString AsciiUpper(QStringView text);
// Equal names when the letters A to Z are compared without regard to case.
bool SameNameIgnoringAsciiCase(QStringView a, QStringView b);

// The first city, in table order, whose full name matches `name` with the letters A to Z
// compared without regard to case; nullptr when none does.
const TCityItem* FindCityByName(const std::vector<TCityItem>& cities, QStringView name);

// The names in the order a sorted list shows them: alphabetical for the user's language,
// letter case aside.
QStringList SortedForDisplay(QStringList names);
