#pragma once

#include "citydata.h"
#include "clockinfo.h"
#include "localtime.h"

#include <algorithm>
#include <span>
#include <vector>

// A clock's zone for the time model, and a city's zone for a new clock.
inline CityZone ZoneOf(const ClockInfo& entry) {
    return entry;
}
inline void SetZone(ClockInfo& entry, const CityZone& zone) {
    static_cast<CityZone&>(entry) = zone;
}

// Whether a clock with zone `a` shows the same time as one with `b`.
inline bool SameZone(const CityZone& a, const CityZone& b) {
    return static_cast<const DstRule&>(a) == static_cast<const DstRule&>(b) && a.tzd == b.tzd &&
           a.zone == b.zone;
}

// The first city named exactly `name`, the key a clock keeps; none when there is none.
inline const TCityItem* CityNamed(const std::vector<TCityItem>& cities, const QString& name) {
    const auto found = std::find_if(cities.begin(), cities.end(),
                                    [&name](const TCityItem& city) { return city.name == name; });
    return found == cities.end() ? nullptr : &*found;
}

// Clock files written before clocks kept their city's time zone: each clock without one
// takes the zone of the city of the same name, when the city file has one.
template <class Entry>
void FillMissingZones(std::span<Entry> clocks, const std::vector<TCityItem>& cities) {
    for (Entry& clock : clocks) {
        if (!clock.zone.isEmpty())
            continue;
        for (const TCityItem& city : cities) {
            if (city.name == clock.cityname) {
                clock.zone = city.zone;
                break;
            }
        }
    }
}

template <class Entry> bool AnyZoneMissing(std::span<const Entry> clocks) {
    return std::any_of(clocks.begin(), clocks.end(),
                       [](const Entry& clock) { return clock.zone.isEmpty(); });
}
