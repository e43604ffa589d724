#include "timescommand.h"

#include "citysource.h"
#include "clock.h"
#include "commandline.h"
#include "localtime.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

int Fail(const QString& line, int code) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return code;
}

QString OffsetText(qint64 seconds) {
    const QChar sign = seconds < 0 ? u'-' : u'+';
    const qint64 minutes = std::llabs(seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(sign)
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString TimesLine(const TCityItem& city, qint64 utcMsecs) {
    const TDateTime utc =
        static_cast<double>(utcMsecs) / static_cast<double>(kMSecsPerDay) + kUnixEpochDays;
    const qint64 offsetSeconds = std::llround((CityTimeAtUtc(city, utc) - utc) * 86400.0);
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(utcMsecs + offsetSeconds * 1000, QTimeZone::utc());
    return city.name + u'\t' + local.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + u'\t' +
           OffsetText(offsetSeconds) + u'\t' + city.zone;
}

// The cities a name given on the command line stands for: the city of that exact name,
// else every city whose name is that name followed by a comma ("Paris" for "Paris, France").
std::vector<const TCityItem*> CitiesNamed(const QString& name,
                                          const std::vector<TCityItem>& cities) {
    std::vector<const TCityItem*> found;
    for (const TCityItem& city : cities) {
        if (city.name == name)
            return {&city};
    }
    for (const TCityItem& city : cities) {
        if (city.name.startsWith(name + u','))
            found.push_back(&city);
    }
    return found;
}

} // namespace

bool IsTimesCommand(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--times")
            return true;
    }
    return false;
}

int RunTimesCommand(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const ParsedCommand<TimesRequest> parsed = ParseTimesCommand(QCoreApplication::arguments());
    if (!parsed.request)
        return Fail(parsed.problem, 2);
    const qint64 utcMsecs = parsed.request->utcMsecs.value_or(std::llround(
        (CurrentClock().NowUtc() - kUnixEpochDays) * static_cast<double>(kMSecsPerDay)));

    const CityLoadResult loaded = LoadCitiesForDisplay();
    if (!loaded.error.isEmpty())
        return Fail(loaded.error, 1);
    std::vector<const TCityItem*> chosen;
    if (parsed.request->cities) {
        for (const QString& name : *parsed.request->cities) {
            const std::vector<const TCityItem*> found = CitiesNamed(name, loaded.cities);
            if (found.empty())
                return Fail(QStringLiteral("unknown city: ") + name, 2);
            chosen.insert(chosen.end(), found.begin(), found.end());
        }
    } else {
        for (const TCityItem& city : loaded.cities)
            chosen.push_back(&city);
    }
    QByteArray out;
    for (const TCityItem* city : chosen)
        out += TimesLine(*city, utcMsecs).toUtf8() + '\n';
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return 0;
}
