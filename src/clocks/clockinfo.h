#pragma once

#include "localtime.h"

#include <QString>
#include <QtGlobal>

// What every desktop clock keeps, analog or digital: its city with the city's zone (the
// offset and daylight-saving rule as the clock files name them), its skin, the texts it
// hides and where and how it stands on the desktop.
struct ClockInfo : CityZone {
    QString ThemeFile;
    QString cityname; // the key: one clock of a kind per city
    QString shortcityname;
    bool HideDate = false;
    bool HideSeconds = false;
    bool HideAMPM = false;
    int x = 0; // screen position as last saved
    int y = 0;
    bool AlwaysTop = false;
    quint8 AlphaValue = 0;
};
