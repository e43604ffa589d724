/*
 * Free functions that forward to the CityTables singleton. Edits made through the display-table
 * references are overwritten the next time the tables are refilled.
 */
#include "citytable.h"

#include "citytables.h"

const std::vector<TCityItem>& CityTable() {
    return CityTables::Instance().Cities();
}

void SetCityTable(std::vector<TCityItem> cities) {
    CityTables::Instance().SetCities(std::move(cities));
}

TMapCityTable& MapCityTable() {
    return CityTables::Instance().MapCities();
}

TBalloonCityTable& BalloonCityTable() {
    return CityTables::Instance().BalloonCities();
}
