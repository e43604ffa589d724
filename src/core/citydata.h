#pragma once

#include "localtime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

// One city of the database. Readers hold the longitude west positive (the file's value
// negated), except the City and Time Zone Manager, which keeps the file's sign.
struct TCityItem : CityZone {
    QString name;     // "City, Country"; at most 32 characters as written by this program
    double lat = 0.0; // degrees, north positive
    double lon = 0.0; // degrees
};

// One city chosen for display (map or tray balloon). The same fields as a database
// city, but `name` is the label: the city name up to its first comma. An entry with an
// empty name is free; a table is filled from its first entry on without gaps.
struct TCities : TCityItem {};

inline constexpr int kCityNameMaxLength = 32;
inline constexpr std::size_t kMapCityCapacity = 64;
inline constexpr std::size_t kBalloonCityCapacity = 8;
using TMapCityTable = std::array<TCities, kMapCityCapacity>;
using TBalloonCityTable = std::array<TCities, kBalloonCityCapacity>;

enum class LongitudeSign { WestPositive, AsStored };

struct CityLoadResult {
    std::vector<TCityItem> cities; // file order, duplicates kept
    QString error;                 // the XML reader's message when the file is unreadable
};

// Reads a city file. A missing file gives no cities and no error.
CityLoadResult LoadCityData(const QString& path, LongitudeSign sign = LongitudeSign::WestPositive);
// Reads the user's city file, CityDataFolder() + "citydata.dat".
CityLoadResult LoadCityData();

// Fills `table` (cleared first) with every city whose name begins with a chosen name,
// in the order of the chosen names, until the table is full. `cities` are reader
// records (longitude west positive).
void FillDisplayTable(const QStringList& chosenNames, const std::vector<TCityItem>& cities,
                      std::span<TCities> table);

// The cities shown where the user has chosen none.
QStringList DefaultDisplayCities();
