#pragma once

#include <QString>
#include <QtGlobal>

class TfrmDClock;

// One digital desktop clock as the clock list and the clock file keep it. The list owns
// its entries; `frmsrc` is the window showing the entry, owned elsewhere.
class TDClockInfo {
public:
    QString ThemeFile; // the skin folder + theme name (spaces kept) + ".bmp"
    QString cityname;  // the key: one digital clock per city
    QString shortcityname;
    bool HideDate = false; // the date line; the "small" bitmap is shown instead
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
    TfrmDClock* frmsrc = nullptr;
    int x = 0; // screen position as last saved
    int y = 0;
    bool AlwaysTop = false;
    quint8 AlphaValue = 0;
};
