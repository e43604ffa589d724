/*
 * Runs the `--times` mode. It takes the requested UTC moments, or the current one when none are
 * given, in Unix milliseconds. It then loads and resolves the cities and prints one block of lines
 * per moment. Each line's offset comes from the city's local time minus UTC. The output is
 * buffered and written only if every city's local time stays within four-digit years.
 */
#include "timescommand.h"

#include "citymatch.h"
#include "citysource.h"
#include "clock.h"
#include "commandline.h"
#include "commandtime.h"
#include "localtime.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Leftover seconds are dropped. For example, -19800 gives 330 minutes, which prints as "-05:30".
QString OffsetText(qint64 seconds) {
    const QChar sign = seconds < 0 ? u'-' : u'+';
    const qint64 minutes = std::llabs(seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(sign)
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// The offset from UTC in effect in `city` at the moment, in whole seconds.
qint64 OffsetSeconds(const TCityItem& city, qint64 utcMsecs) {
    // Converts Unix milliseconds to fractional days, so 0 ms gives `kUnixEpochDays`.
    const TDateTime utc =
        static_cast<double>(utcMsecs) / static_cast<double>(kMSecsPerDay) + kUnixEpochDays;
    // Rounding to whole seconds absorbs the floating-point error of the day fractions.
    return std::llround((CityTimeAtUtc(city, utc) - utc) * 86400.0);
}

QString TimesLine(const TCityItem& city, qint64 localMsecs, qint64 offsetSeconds) {
    // `localMsecs` is already shifted by the offset, so formatting it as UTC shows the city's
    // wall-clock time.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(localMsecs, QTimeZone::utc());
    return city.name + u'\t' + local.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + u'\t' +
           OffsetText(offsetSeconds) + u'\t' + city.zone;
}

} // namespace

bool IsTimesCommand(int argc, char* argv[]) {
    return HasArgument(argc, argv, "--times");
}

int RunTimesCommand(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const ParsedCommand<TimesRequest> parsed = ParseTimesCommand(QCoreApplication::arguments());
    if (!parsed.request)
        return FailCommand(parsed.problem, 2);
    std::vector<qint64> moments = parsed.request->moments;
    if (moments.empty())
        moments.push_back(std::llround((CurrentClock().NowUtc() - kUnixEpochDays) *
                                       static_cast<double>(kMSecsPerDay)));

    const CityLoadResult loaded = LoadCitiesForDisplay();
    if (!loaded.error.isEmpty())
        return FailCommand(loaded.error, 1);
    QString problem;
    const std::optional<std::vector<const TCityItem*>> chosen =
        CitiesNamed(parsed.request->cities, loaded.cities, problem);
    if (!chosen)
        return FailCommand(problem, 2);
    QByteArray out;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        if (i > 0)
            out += '\n';
        for (const TCityItem* city : *chosen) {
            const qint64 offsetSeconds = OffsetSeconds(*city, moments[i]);
            // For example, moment 0 with an offset of 3600 seconds gives 3,600,000 ms, which
            // prints as 1970-01-01 01:00.
            const qint64 localMsecs = moments[i] + offsetSeconds * 1000;
            // Nothing is printed then: a five-digit year would break the date column.
            if (!InFourDigitYears(localMsecs))
                return FailCommand(OutsideFourDigitYearsProblem(moments[i], city->name), 2);
            out += TimesLine(*city, localMsecs, offsetSeconds).toUtf8() + '\n';
        }
    }
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return 0;
}
