/*
 * Builds the tray balloon text line by line, one time a line, all derived from a single UTC moment
 * and tagged with a weekday when it is not the local day.
 */
#include "balloon.h"

#include "dateformat.h"
#include "localtime.h"

namespace {

const QChar kLineBreak(13);

// The time, and the weekday in brackets when it is not the local day.
QString TimeWithDay(TDateTime t, const QString& pattern, const QString& localDay) {
    QString text = FormatDateTime(pattern, t);
    const QString day = FormatDateTime(QStringLiteral("ddd"), t);
    if (day != localDay)
        text += QStringLiteral(" (") + day + u')';
    return text;
}

} // namespace

QString GetBalloonText(TDateTime localTime, bool showUtc, std::span<const TCities> cities,
                       const QString& timePattern) {
    const QString localDay = FormatDateTime(QStringLiteral("ddd"), localTime);
    QString text = QStringLiteral("Local time:     \t") + FormatDateTime(timePattern, localTime);
    // UTC is the local time plus UtcBias(); each city's time is then derived from that UTC moment.
    const TDateTime utc = localTime + UtcBias();
    if (showUtc)
        text += kLineBreak + QStringLiteral("UTC time:     \t") +
                TimeWithDay(utc, timePattern, localDay);
    // At most eight cities, stopping at the first with an empty name.
    for (const TCities& city : cities.first(std::min<std::size_t>(cities.size(), 8))) {
        if (city.name.isEmpty())
            break;
        QString label = city.name + u':';
        // Labels shorter than 15 characters are padded to 16 so the tab lands at one stop, e.g.
        // "Oslo:" gets 11 spaces; longer labels stay as they are.
        if (label.size() < 15)
            label = label.leftJustified(16);
        text += kLineBreak + label + u'\t' +
                TimeWithDay(CityTimeAtUtc(city, utc), timePattern, localDay);
    }
    // The cut falls wherever the limit's last character is, possibly mid-line.
    return text.left(kBalloonTextLimit);
}
