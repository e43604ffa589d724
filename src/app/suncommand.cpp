/*
 * Runs the `--sun` mode. It parses the request, loads the cities, resolves the named ones, and
 * writes one tab-separated line per city to standard output. A date given on the command line is
 * used for every city. Without one, each city uses its own local date at the current UTC moment,
 * so two cities can print different dates.
 */
#include "suncommand.h"

#include "citysource.h"
#include "clock.h"
#include "commandline.h"
#include "localtime.h"
#include "suntimes.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <cstdio>

namespace {

QString SunLine(const TCityItem& city, TDateTime localDate) {
    const SunDay day = SunDayOf(city, localDate);
    const CalendarDate date = DecodeDate(localDate);
    QString times;
    switch (day.kind) {
    case SunDay::Kind::PolarDay:
        times = QStringLiteral("polar day");
        break;
    case SunDay::Kind::PolarNight:
        times = QStringLiteral("polar night");
        break;
    // Any kind other than the two polar ones prints both times.
    default:
        times = SunClockText(day.sunriseLocal) + u'\t' + SunClockText(day.sunsetLocal);
    }
    return city.name + u'\t' +
           QDate(date.year, date.month, date.day).toString(QStringLiteral("yyyy-MM-dd")) + u'\t' +
           times + u'\t' + DayLengthText(day.dayLength);
}

} // namespace

bool IsSunCommand(int argc, char* argv[]) {
    return HasArgument(argc, argv, "--sun");
}

int RunSunCommand(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const ParsedCommand<SunRequest> parsed = ParseSunCommand(QCoreApplication::arguments());
    // A request or city-name problem exits with 2, and a failure to load the cities exits with 1.
    if (!parsed.request)
        return FailCommand(parsed.problem, 2);
    const CityLoadResult loaded = LoadCitiesForDisplay();
    if (!loaded.error.isEmpty())
        return FailCommand(loaded.error, 1);
    QString problem;
    const std::optional<std::vector<const TCityItem*>> chosen =
        CitiesNamed(parsed.request->cities, loaded.cities, problem);
    if (!chosen)
        return FailCommand(problem, 2);

    std::optional<TDateTime> asked;
    if (parsed.request->julianDay) {
        const QDate date = QDate::fromJulianDay(*parsed.request->julianDay);
        asked = EncodeDate(date.year(), date.month(), date.day());
    }
    const TDateTime utc = CurrentClock().NowUtc();
    QByteArray out;
    for (const TCityItem* city : *chosen) {
        // The floor keeps only the local day. For example, a local time of 45000.75 becomes 45000,
        // that date's midnight.
        const TDateTime date = asked ? *asked : std::floor(CityTimeAtUtc(*city, utc));
        out += SunLine(*city, date).toUtf8() + '\n';
    }
    // All lines are built first and written in one call, so a failure before this point prints no
    // partial output.
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return 0;
}
