#pragma once

#include "citydata.h"

#include <QString>

#include <span>

// The tray balloon's text for the local time `localTime`: the local time, the UTC time
// when the window shows UTC, then each balloon city's time in the order the user chose
// them, its weekday added when its date differs from the local one. Every time is written
// with `timePattern`, the map's own ("hh:mm AM/PM" or "HH:mm"), so the balloon and the map
// agree on 12 or 24 hours. Lines end in a carriage return; at most 255 characters.
QString GetBalloonText(TDateTime localTime, bool showUtc, std::span<const TCities> cities,
                       const QString& timePattern);

inline constexpr int kBalloonTextLimit = 255;
