// Writing the skins: images read back to check them, and the two INI files the clocks read.
#pragma once

#include "analogthemes.h"
#include "digitalthemes.h"

#include <QImage>
#include <QString>

#include <vector>

// A PNG with alpha, at the strongest compression. Returns false after printing why.
bool writePng(const QImage& image, const QString& path);

// A 24-bit Windows bitmap, rows bottom up, every padding byte zero (Qt's writer does not
// promise that, so the same image could give other bytes). Returns false after printing why.
bool writeBmp(const QImage& image, const QString& path);

// aclock.ini: one section per theme, in menu order, with the hand files and pivots.
struct HandFiles {
    QString hour, minute, second, cap; // base names; cap empty when the theme has none
    QPoint hourPivot, minutePivot, secondPivot;
};
QByteArray analogIni(const std::vector<AnalogTheme>& themes, const std::vector<HandFiles>& files);

// dclock.ini: one section per theme, in menu order, with its three colours.
QByteArray digitalIni(const std::vector<DigitalTheme>& themes);

bool writeBytes(const QByteArray& bytes, const QString& path);
