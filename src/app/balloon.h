#pragma once

#include "citydata.h"

#include <QString>

#include <span>

// The tray balloon's text for the local time `localTime`: the local time, the UTC time
// when the window shows UTC, then each balloon city's time, its weekday added when its
// date differs from the local one. Lines end in a carriage return; at most 255
// characters.
QString GetBalloonText(TDateTime localTime, bool showUtc, std::span<const TCities> cities);

inline constexpr int kBalloonTextLimit = 255;
