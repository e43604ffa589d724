#include "citytable.h"

namespace {
std::vector<TCityItem>& Table() {
    static std::vector<TCityItem> table;
    return table;
}
} // namespace

const std::vector<TCityItem>& CityTable() {
    return Table();
}

void SetCityTable(std::vector<TCityItem> cities) {
    Table() = std::move(cities);
}

TMapCityTable& MapCityTable() {
    static TMapCityTable table;
    return table;
}

TBalloonCityTable& BalloonCityTable() {
    static TBalloonCityTable table;
    return table;
}
