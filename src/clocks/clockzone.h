#pragma once

#include "citydata.h"
#include "localtime.h"

#include <algorithm>
#include <span>
#include <vector>

// A clock entry keeps its city's offset and daylight-saving rule as separate fields, as
// the clock files name them; these move them to and from the time model's CityZone.
template <class Entry> CityZone ZoneOf(const Entry& entry) {
    CityZone zone;
    zone.tzd = entry.tzd;
    zone.dst = entry.dst;
    zone.weekno = entry.weekno;
    zone.dayofweek = entry.dayofweek;
    zone.month = entry.month;
    zone.weekno1 = entry.weekno1;
    zone.dayofweek1 = entry.dayofweek1;
    zone.month1 = entry.month1;
    zone.zone = entry.zone;
    return zone;
}

template <class Entry> void SetZone(Entry& entry, const CityZone& zone) {
    entry.tzd = zone.tzd;
    entry.dst = zone.dst;
    entry.weekno = zone.weekno;
    entry.dayofweek = zone.dayofweek;
    entry.month = zone.month;
    entry.weekno1 = zone.weekno1;
    entry.dayofweek1 = zone.dayofweek1;
    entry.month1 = zone.month1;
    entry.zone = zone.zone;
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
