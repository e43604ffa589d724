#pragma once

#include <QString>
#include <QtGlobal>

class TfrmAnaClock;

// One analog desktop clock as the clock list and the clock file keep it. The list owns
// its entries; `frmsrc` is the window showing the entry, owned elsewhere.
class TAClockInfo {
public:
    QString ThemeFile; // full path of the Large face image
    QString SecondImage;
    QString RoundImage; // empty: no centre cap
    QString HourImage;
    QString MinuteImage;
    QString TextColor; // "Black" or "White"
    int TYCity = 0;    // text tops for the 200-pixel face
    int TYDate = 0;
    int TextSize = 0; // pixels
    QString cityname; // the key: one analog clock per city
    QString shortcityname;
    bool HideDate = false; // the time text inside the face
    bool HideSeconds = false;
    bool HideAMPM = false;
    double tzd = 0; // days
    int dst = 0;
    int weekno = 0;
    int weekno1 = 0;
    int dayofweek = 0;
    int dayofweek1 = 0;
    int month = 0;
    int month1 = 0;
    QString zone; // IANA zone id; empty for a city with its own offset and rule
    TfrmAnaClock* frmsrc = nullptr;
    int x = 0; // screen position as last saved
    int y = 0;
    int clockwidth = 0;
    int clockheight = 0;
    int clockrad = 0;
    bool AlwaysTop = false;
    quint8 AlphaValue = 0;
};
