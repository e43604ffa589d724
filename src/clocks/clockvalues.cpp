/*
 * Converts the values of the clock files between text and numbers: time offsets in days, flags
 * written as -1 and 0, and integers, with a range check for offsets.
 */
#include "clockvalues.h"

#include "datetime.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSignificantDigits = 15;
}

QString FormatTzd(double days) {
    if (!std::isfinite(days) || days == 0.0)
        return QStringLiteral("0");
    // The decimal exponent sets how many decimals give 15 significant digits: 5.5 / 24 = 0.2291...
    // has exponent -1, so 15 decimals.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(days))));
    if (exponent >= kSignificantDigits)
        return QString::number(days, 'g', kSignificantDigits);
    const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
    QString text = QString::number(days, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A tiny negative value rounds to "-0", which is written as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString FormatFlag(bool value) {
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool ParseFlag(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return ParseDecimal(trimmed) != 0.0;
}

double ParseTzd(QStringView text) {
    return ParseDecimal(text);
}

bool TzdInRange(double days) {
    constexpr double kMaxOffsetHours = 14.0;
    // Compared in hours: 0.6 days is 14.4 hours and fails.
    return std::fabs(days * kHoursPerDay) <= kMaxOffsetHours;
}

int ParseInteger(QStringView text) {
    return ParseWholeNumber(text);
}

quint8 ParseLowByte(QStringView text) {
    // The cast to unsigned keeps the two's complement bits, so -1 gives 255.
    return static_cast<quint8>(static_cast<unsigned>(ParseWholeNumber(text)) & 0xFFu);
}
