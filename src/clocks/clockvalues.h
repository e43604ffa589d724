#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The value forms of the clock files.

// Fixed-point, rounded to 15 significant digits, trailing zeros dropped, "." always:
// 5.5 / 24 gives "0.229166666666667", 0 gives "0". A value of 10^15 days or more (no
// offset at all) is written in exponent form rather than as hundreds of digits.
QString FormatTzd(double days);
// "-1" for true, "0" for false.
QString FormatFlag(bool value);

// "-1", "0", any other number (non-zero is true), "True" or "False" in any letter case;
// anything else is false.
bool ParseFlag(QStringView text);
// Decimal with "." whatever the locale; a text that is no number gives 0.
double ParseTzd(QStringView text);
// Whether an offset (in days) lies within the -14 to +14 hours any place on earth uses.
bool TzdInRange(double days);
// Decimal integer; a text that is no integer gives 0.
int ParseInteger(QStringView text);
// An integer's low 8 bits (300 gives 44, -1 gives 255).
quint8 ParseLowByte(QStringView text);
