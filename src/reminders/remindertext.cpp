/*
 * Formats and parses the date and clock-time texts that a reminder stores, builds the popup
 * heading and compares city names. The check compares a reminder's stored time with a formatted
 * city time as text, so both texts come from FormatRemTime.
 */
#include "remindertext.h"

#include "dateformat.h"

#include <QRegularExpression>

namespace {

const QString kRemTimePattern = QStringLiteral("hh:mm AM/PM");

char16_t AsciiUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

QString FormatRemDate(TDateTime date) {
    const CalendarDate d = DecodeDate(date);
    // Each field is zero-padded to a fixed width, so a year below 1000 still gets four digits.
    return QStringLiteral("%1.%2.%3")
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.year, 4, 10, QLatin1Char('0'));
}

std::optional<TDateTime> ParseRemDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The groups are passed as year, month, day; TryEncodeDate turns a day that does not exist
    // into nothing.
    return TryEncodeDate(match.captured(3).toInt(), match.captured(2).toInt(),
                         match.captured(1).toInt());
}

QString FormatRemTime(TDateTime time) {
    return FormatDateTime(kRemTimePattern, time);
}

QString FormatRemTime(int hour, int minute) {
    return FormatRemTime(EncodeTime(hour, minute, 0));
}

std::optional<ClockTime> ParseRemTime(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2})\s*:\s*(\d{2})\s*(AM|PM)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    // The match ignores case, so "pm" becomes "PM" here.
    const QString half = match.captured(3).toUpper();
    if (minute > 59)
        return std::nullopt;
    if (half.isEmpty()) {
        if (hour > 23)
            return std::nullopt;
    } else {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
        hour = hour % 12 + (half == u"PM" ? 12 : 0);
    }
    return ClockTime{hour, minute, 0, 0};
}

QString ReminderHeading(const QString& formattedTime, const QString& city) {
    return QStringLiteral("It is now %1 in %2").arg(formattedTime, city);
}

bool SameCityName(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Only a to z are folded, so other letters must match in case too. Folding never changes
        // the length, which is why unequal sizes are rejected first.
        if (AsciiUpper(a[i].unicode()) != AsciiUpper(b[i].unicode()))
            return false;
    }
    return true;
}
