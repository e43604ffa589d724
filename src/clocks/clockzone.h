#pragma once

#include "localtime.h"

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
}
