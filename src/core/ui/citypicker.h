#pragma once

#include "citydata.h"

#include <QHash>
#include <QString>

#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

// Every city picker finds cities the same way as the user types (CityMatches): a list
// gets a filter box above it, an editable box a popup of the cities that match.

// Where a picker's row keeps its city's IANA zone, so that a country finds it.
inline constexpr int kCityZoneRole = Qt::UserRole + 71;

// Each city's zone by its full name.
QHash<QString, QString> ZonesByName(const std::vector<TCityItem>& cities);

// Gives every row of the list or box the zone of the city it shows. `fullName` turns a
// row's text into the city's name where the two differ.
void SetCityZones(QListWidget* list, const QHash<QString, QString>& zones);
void SetCityZones(QComboBox* box, const QHash<QString, QString>& zones,
                  QString (*fullName)(const QString& rowText) = nullptr);

// Shows only the rows that match the text; hidden rows are deselected so that nothing
// out of sight is acted on.
void FilterCityRows(QListWidget* list, const QString& typed);
// A filter box for the list: typing narrows it at once.
QLineEdit* MakeCityFilterBox(QListWidget* list, QWidget* parent = nullptr);

// Makes the box editable with a popup of the cities that match the typed text; choosing
// one makes it the box's current item.
void AttachCitySearch(QComboBox* box);
// The rows of the box that match the text, as its popup lists them.
std::vector<int> MatchingRows(const QComboBox* box, const QString& typed);
