/*
 * Formats a TDateTime by scanning the pattern once, left to right: each step copies quoted text,
 * writes AM or PM, expands a run of one token letter, or copies any other character. The date and
 * time parts are decoded once up front. The t tokens and the five- and six-letter d tokens call
 * FormatDateTime again with the locale's own formats, and the last token seen decides whether m
 * means the minute or the month.
 */
#include "dateformat.h"

namespace {

const QString kAmPm = QStringLiteral("AM/PM");

QString Number(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

class PatternFormatter {
public:
    // The 12-hour choice holds for the whole pattern: an AM/PM anywhere makes every h run give 1
    // to 12, even an h written before it.
    PatternFormatter(const QString& pattern, TDateTime value, const DateLocale& locale)
        : pattern_(pattern), value_(value), locale_(locale), date_(DecodeDate(value)),
          time_(DecodeTime(value)), twelveHour_(pattern.contains(kAmPm, Qt::CaseInsensitive)) {}

    QString Run() {
        while (pos_ < pattern_.size())
            Step();
        return out_;
    }

private:
    // Counts a run of one letter without regard to case, so Dd is one day run of 2, and leaves
    // pos_ past the run.
    int TakeRun() {
        const QChar letter = pattern_[pos_].toUpper();
        const qsizetype start = pos_;
        while (pos_ < pattern_.size() && pattern_[pos_].toUpper() == letter)
            ++pos_;
        return static_cast<int>(pos_ - start);
    }

    void Step() {
        const QChar c = pattern_[pos_];
        if (c == u'"' || c == u'\'') {
            // An unclosed quote makes the rest of the pattern literal; pos_ then lands one past
            // the end, which still ends the loop in Run.
            const qsizetype close = pattern_.indexOf(c, pos_ + 1);
            const qsizetype end = close < 0 ? pattern_.size() : close;
            out_ += pattern_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return;
        }
        // Tested before the token switch so the M inside AM/PM is not read as a month; the case of
        // its first letter picks AM or am.
        if (pattern_.mid(pos_, kAmPm.size()).compare(kAmPm, Qt::CaseInsensitive) == 0) {
            const bool pm = time_.hour >= 12;
            QString text = pm ? QStringLiteral("PM") : QStringLiteral("AM");
            out_ += c.isLower() ? text.toLower() : text;
            pos_ += kAmPm.size();
            // An m after AM/PM is a month again, not a minute.
            lastToken_ = u'A';
            return;
        }
        const QChar token = c.toUpper();
        switch (token.unicode()) {
        case u'T':
        case u'D':
        case u'M':
        case u'N':
        case u'Y':
        case u'H':
        case u'S':
            Token(token, TakeRun());
            lastToken_ = token;
            return;
        default:
            out_ += c;
            ++pos_;
        }
    }

    void Token(QChar token, int count) {
        switch (token.unicode()) {
        case u'T':
            out_ += FormatDateTime(count == 1 ? locale_.shortTimeFormat : locale_.longTimeFormat,
                                   value_, locale_);
            break;
        case u'D':
            DayToken(count);
            break;
        case u'M':
            // Literals do not change lastToken_, so in h:mm the colon is skipped over and mm still
            // follows the hour, giving the minute.
            if (lastToken_ == u'H')
                out_ += Number(time_.minute, count >= 2 ? 2 : 1);
            else
                MonthToken(count);
            break;
        case u'N':
            out_ += Number(time_.minute, count >= 2 ? 2 : 1);
            break;
        case u'Y':
            // One or two y give the year modulo 100 (2024 gives 24); three or more give four
            // digits.
            out_ += count <= 2 ? Number(date_.year % 100, 2) : Number(date_.year, 4);
            break;
        case u'H':
            out_ += Number(DisplayHour(), count >= 2 ? 2 : 1);
            break;
        case u'S':
            out_ += Number(time_.second, count >= 2 ? 2 : 1);
            break;
        default:
            break;
        }
    }

    void DayToken(int count) {
        const int weekday = DayOfTheWeek(value_);
        switch (count) {
        case 1:
        case 2:
            out_ += Number(date_.day, count);
            break;
        case 3:
            // DayOfTheWeek is 1 for Monday, matching the Monday-first name arrays.
            out_ += locale_.shortDayNames[weekday - 1];
            break;
        case 4:
            out_ += locale_.longDayNames[weekday - 1];
            break;
        case 5:
            out_ += FormatDateTime(locale_.shortDateFormat, value_, locale_);
            break;
        default:
            out_ += FormatDateTime(locale_.longDateFormat, value_, locale_);
        }
    }

    void MonthToken(int count) {
        if (count <= 2)
            out_ += Number(date_.month, count);
        else if (count == 3)
            out_ += locale_.shortMonthNames[date_.month - 1];
        else
            out_ += locale_.longMonthNames[date_.month - 1];
    }

    int DisplayHour() const {
        if (!twelveHour_)
            return time_.hour;
        const int hour = time_.hour % 12;
        return hour == 0 ? 12 : hour;
    }

    const QString& pattern_;
    TDateTime value_;
    const DateLocale& locale_;
    CalendarDate date_;
    ClockTime time_;
    bool twelveHour_;
    qsizetype pos_ = 0;
    QChar lastToken_;
    QString out_;
};

} // namespace

QString FormatDateTime(const QString& pattern, TDateTime value, const DateLocale& locale) {
    return PatternFormatter(pattern, value, locale).Run();
}

QString FormatDateTime(const QString& pattern, TDateTime value) {
    return FormatDateTime(pattern, value, CurrentDateLocale());
}
