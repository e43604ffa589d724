#include "commandtime.h"

#include <QDateTime>
#include <QTimeZone>

std::optional<qint64> ParseUtcArgument(const QString& text) {
    // Only the plain form: an offset or "Z" would silently change what UTC means here.
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 16 || trimmed.size() > 19 || trimmed.at(10) != u'T')
        return std::nullopt;
    QDateTime at = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    at.setTimeZone(QTimeZone::utc());
    return at.toMSecsSinceEpoch();
}
