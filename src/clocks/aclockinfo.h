#pragma once

#include "clockinfo.h"

// One analog desktop clock as the clock list and the clock file keep it. ThemeFile is
// the full path of the Large face image; HideDate hides the time text inside the face.
struct TAClockInfo : ClockInfo {
    QString SecondImage;
    QString RoundImage; // empty: no centre cap
    QString HourImage;
    QString MinuteImage;
    QString TextColor; // "Black" or "White"
    int TYCity = 0;    // text tops for the 200-pixel face
    int TYDate = 0;
    int TextSize = 0; // pixels
    int clockwidth = 0;
    int clockheight = 0;
    int clockrad = 0;
};
