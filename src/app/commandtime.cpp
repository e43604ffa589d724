/*
 * Reads and checks the --utc argument, and writes the line that refuses a moment outside
 * four-digit years.
 */
#include "commandtime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

std::optional<qint64> ParseUtcArgument(const QString& text) {
    // Only the plain form: an offset or "Z" would silently change what UTC means here.
    static const QRegularExpression plain(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(:\\d{2})?$"));
    const QString trimmed = text.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return std::nullopt;
    // fromString checks the calendar, rejecting e.g. month 13; without an offset it yields local
    // time, which setTimeZone relabels as UTC with the same date and clock time, so
    // "2026-06-21T12:00" means 12:00 UTC.
    QDateTime at = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    at.setTimeZone(QTimeZone::utc());
    return at.toMSecsSinceEpoch();
}

bool InFourDigitYears(qint64 localMsecs) {
    // Reading the clock as UTC gives its wall-clock year with no further offset.
    const int year = QDateTime::fromMSecsSinceEpoch(localMsecs, QTimeZone::utc()).date().year();
    return year >= 1 && year <= 9999;
}

QString OutsideFourDigitYearsProblem(qint64 utcMsecs, const QString& where) {
    const QString moment = QDateTime::fromMSecsSinceEpoch(utcMsecs, QTimeZone::utc())
                               .toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
    return QStringLiteral("--utc %1 is a date outside the years 1 to 9999 in %2, which cannot "
                          "be shown")
        .arg(moment, where);
}
