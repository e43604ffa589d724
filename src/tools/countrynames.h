#pragma once

#include <QString>

// The name a country goes by today (its ISO 3166 short name, as the dial code list
// writes it) for a name it had before or a short form the city file uses ("Swaziland"
// gives "Eswatini", "UAE" "United Arab Emirates"); letter case aside. Empty for any other
// name. City names keep the names they were saved with, so lookups go through here.
QString CurrentCountryName(const QString& formerName);
