// Reads "LAT LON_EAST ZONE YYYY-MM-DD" lines from stdin and prints, for each, the sun's
// day at that place on that local date as the program computes it:
// "KIND RISE SET LENGTH", the moments in Unix seconds ("-" for none), the length in
// seconds. check_sun_ephem.py compares them with PyEphem.
#include "datetime.h"
#include "suntimes.h"

#include <QDate>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <optional>

namespace {

QString Seconds(const std::optional<TDateTime>& utc) {
    if (!utc)
        return QStringLiteral("-");
    return QString::number(std::llround((*utc - kUnixEpochDays) * 86400.0));
}

QString Kind(SunDay::Kind kind) {
    switch (kind) {
    case SunDay::Kind::PolarDay:
        return QStringLiteral("polarday");
    case SunDay::Kind::PolarNight:
        return QStringLiteral("polarnight");
    default:
        return QStringLiteral("ordinary");
    }
}

} // namespace

int main() {
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 4)
            return 2;
        TCityItem city;
        city.lat = fields[0].toDouble();
        city.lon = -fields[1].toDouble(); // the program holds longitudes west positive
        city.zone = fields[2];
        const QDate date = QDate::fromString(fields[3], QStringLiteral("yyyy-MM-dd"));
        const SunDay day = SunDayOf(city, EncodeDate(date.year(), date.month(), date.day()));
        out << Kind(day.kind) << ' ' << Seconds(day.sunriseUtc) << ' ' << Seconds(day.sunsetUtc)
            << ' ' << std::llround(day.dayLength * 86400.0) << '\n';
    }
    return 0;
}
