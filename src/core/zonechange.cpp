#include "zonechange.h"

#include "localtime.h"
#include "zonetime.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>

namespace {

constexpr qint64 kDaySeconds = 86'400;
// A year from now, leap day included: the change a year ahead on the same date is
// still "within the coming year".
constexpr qint64 kLookAheadDays = 366;

qint64 FloorDiv(qint64 a, qint64 b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

TDateTime FromUnixSeconds(qint64 seconds) {
    return static_cast<double>(seconds) / kDaySeconds + kUnixEpochDays;
}

int OffsetAt(const CityZone& city, qint64 unixSeconds) {
    return CityOffsetSeconds(city, FromUnixSeconds(unixSeconds));
}

// Hours and minutes of a span: "1 h", "30 min", "1:30 h".
QString ShiftText(int seconds) {
    const int minutes = std::abs(seconds) / 60;
    if (minutes % 60 == 0)
        return QStringLiteral("%1 h").arg(minutes / 60);
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1:%2 h").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString OffsetHoursText(int seconds) {
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace

int CityOffsetSeconds(const CityZone& city, TDateTime utc) {
    return static_cast<int>(std::lround((CityTimeAtUtc(city, utc) - utc) * kDaySeconds));
}

int OwnOffsetSeconds() {
    return static_cast<int>(-std::lround(UtcBias() * kDaySeconds));
}

std::optional<ClockChange> NextClockChange(const CityZone& city, TDateTime utc) {
    // A day at a time, then to the second: no place changes its clocks twice in a day.
    const auto start = static_cast<qint64>(std::floor((utc - kUnixEpochDays) * kDaySeconds));
    const int before = OffsetAt(city, start);
    for (qint64 day = 1; day <= kLookAheadDays; ++day) {
        qint64 high = start + day * kDaySeconds;
        if (OffsetAt(city, high) == before)
            continue;
        qint64 low = high - kDaySeconds; // still the offset before
        while (high - low > 1) {
            const qint64 mid = low + (high - low) / 2;
            (OffsetAt(city, mid) == before ? low : high) = mid;
        }
        return ClockChange{high, before, OffsetAt(city, high)};
    }
    return std::nullopt;
}

QString ClockChangeText(const std::optional<ClockChange>& change) {
    if (!change)
        return QStringLiteral("none");
    const int shift = change->offsetAfterSeconds - change->offsetBeforeSeconds;
    // The clocks' own reading at the change: the old offset's time at that instant.
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(
        change->utcSeconds + change->offsetBeforeSeconds, QTimeZone::utc());
    return QStringLiteral("clocks go %1 %2 on %3")
        .arg(shift > 0 ? QStringLiteral("forward") : QStringLiteral("back"), ShiftText(shift),
             wall.toString(QStringLiteral("ddd d MMM yyyy, HH:mm")));
}

QString TimeDifferenceText(int cityOffsetSeconds, int ownOffsetSeconds, TDateTime utc) {
    const int difference = cityOffsetSeconds - ownOffsetSeconds;
    if (difference == 0)
        return QStringLiteral("same time");
    const int minutes = std::abs(difference) / 60;
    QString text =
        (difference > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
        (minutes % 60 == 0 ? QString::number(minutes / 60) : OffsetHoursText(difference)) +
        QStringLiteral(" h");
    // In whole seconds: at local midnight a sum of fractions of a day may fall short.
    const qint64 seconds = std::llround(utc * kDaySeconds);
    const qint64 cityDay = FloorDiv(seconds + cityOffsetSeconds, kDaySeconds);
    const qint64 ownDay = FloorDiv(seconds + ownOffsetSeconds, kDaySeconds);
    if (cityDay > ownDay)
        text += QStringLiteral(", tomorrow");
    else if (cityDay < ownDay)
        text += QStringLiteral(", yesterday");
    return text;
}

QString ZoneText(const CityZone& city, TDateTime utc) {
    const int minutes = CityOffsetSeconds(city, utc) / 60;
    const QString offset = QStringLiteral("UTC%1%2:%3")
                               .arg(minutes < 0 ? QChar(u'-') : QChar(u'+'))
                               .arg(std::abs(minutes) / 60, 2, 10, QChar(u'0'))
                               .arg(std::abs(minutes) % 60, 2, 10, QChar(u'0'));
    const QString abbreviation = ZoneAbbreviation(city.zone, utc);
    return abbreviation.isEmpty() ? offset : abbreviation + QStringLiteral(", ") + offset;
}
