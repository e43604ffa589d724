// Reads "ZONE UNIX_SECONDS OWN_ZONE" lines from stdin and prints, for each, a city of that
// zone as the program describes it at that moment to a user in OWN_ZONE, fields parted by
// tabs: the next clock change ("CHANGE_SECONDS BEFORE AFTER", or "-"), its text, the
// difference to the user's time. check_zone_zoneinfo.py compares them with zoneinfo.
#include "datetime.h"
#include "zonechange.h"
#include "zonetime.h"

#include <QString>
#include <QTextStream>

namespace {

QString ChangeFields(const std::optional<ClockChange>& change) {
    if (!change)
        return QStringLiteral("-");
    return QStringLiteral("%1 %2 %3")
        .arg(change->utcSeconds)
        .arg(change->offsetBeforeSeconds)
        .arg(change->offsetAfterSeconds);
}

} // namespace

int main() {
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 3)
            return 2;
        CityZone city;
        city.zone = fields[0];
        const TDateTime utc = fields[1].toDouble() / 86400.0 + kUnixEpochDays;
        const std::optional<int> own = ZoneOffsetSeconds(fields[2], utc);
        if (!own)
            return 3;
        const std::optional<ClockChange> change = NextClockChange(city, utc);
        out << ChangeFields(change) << '\t' << ClockChangeText(change) << '\t'
            << TimeDifferenceText(CityOffsetSeconds(city, utc), *own, utc) << '\n';
    }
    return 0;
}
