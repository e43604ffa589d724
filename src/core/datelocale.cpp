/*
 * Builds the DateLocale that patterns read, either from a QLocale or as fixed English, and turns
 * Qt date and time formats into this program's pattern language so they can go straight to
 * FormatDateTime. A process-wide override, once set, replaces the system locale, which is
 * otherwise built once on first use.
 */
#include "datelocale.h"

#include <QLocale>

#include <optional>

namespace {

// Compares case-sensitively, because Qt's M and m are different tokens.
int RunLength(const QString& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && text[end] == text[start])
        ++end;
    return static_cast<int>(end - start);
}

// Letters that are not Qt tokens are literal in Qt but may be tokens in our language,
// so they are quoted; quotes inside are written as a separate quoted run.
void AppendLiteral(QString& out, const QString& literal) {
    if (literal.isEmpty())
        return;
    // A literal holding a double quote is wrapped in single quotes instead, since the formatter
    // ends a quoted run at the next copy of its opening quote.
    const QChar quote = literal.contains(u'"') ? u'\'' : u'"';
    out += quote + literal + quote;
}

std::optional<DateLocale> g_override;

} // namespace

QString PatternFromQtFormat(const QString& qtFormat) {
    QString out;
    qsizetype i = 0;
    while (i < qtFormat.size()) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            const qsizetype close = qtFormat.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? qtFormat.size() : close;
            // Qt writes a literal quote as two quotes in a row; that empty run becomes a single
            // quote wrapped in double quotes.
            AppendLiteral(out,
                          end == i + 1 ? QStringLiteral("'") : qtFormat.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const int run = RunLength(qtFormat, i);
        i += run;
        switch (c.unicode()) {
        case u'd':
        case u'h':
        case u's':
            out += QString(run, c);
            break;
        case u'H':
            out += QString(run, u'h');
            break;
        case u'M':
            out += QString(run, u'm');
            break;
        case u'm':
            // Qt's m and mm are the minute; they become n or nn, never more than two letters.
            out += QString(qMin(run, 2), u'n');
            break;
        case u'y':
            // Runs of three or more become yyyy and shorter runs yy.
            out += QString(run >= 3 ? 4 : 2, u'y');
            break;
        case u'A':
        case u'a':
            // Swallows the p of Qt's AP or ap so it is not copied as a literal letter.
            if (i < qtFormat.size() && qtFormat[i].toLower() == u'p')
                ++i;
            out += c == u'A' ? QStringLiteral("AM/PM") : QStringLiteral("am/pm");
            break;
        case u'z':
        case u't': // milliseconds and the zone name have no place in our patterns
            break;
        default:
            if (c.isLetter())
                AppendLiteral(out, QString(run, c));
            else
                out += QString(run, c);
        }
    }
    // Trims spaces left where dropped z or t tokens stood: h:mm:ss t gives h:nn:ss.
    return out.trimmed();
}

DateLocale DateLocale::FromQLocale(const QLocale& locale) {
    DateLocale result;
    for (int m = 1; m <= 12; ++m) {
        result.shortMonthNames[m - 1] = locale.monthName(m, QLocale::ShortFormat);
        result.longMonthNames[m - 1] = locale.monthName(m, QLocale::LongFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        result.shortDayNames[d - 1] = locale.dayName(d, QLocale::ShortFormat);
        result.longDayNames[d - 1] = locale.dayName(d, QLocale::LongFormat);
    }
    result.shortDateFormat = PatternFromQtFormat(locale.dateFormat(QLocale::ShortFormat));
    result.longDateFormat = PatternFromQtFormat(locale.dateFormat(QLocale::LongFormat));
    result.shortTimeFormat = PatternFromQtFormat(locale.timeFormat(QLocale::ShortFormat));
    result.longTimeFormat = PatternFromQtFormat(locale.timeFormat(QLocale::LongFormat));
    return result;
}

DateLocale DateLocale::English() {
    DateLocale result;
    result.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    result.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    result.shortDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    result.longDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                           "Friday", "Saturday", "Sunday"};
    result.shortDateFormat = QStringLiteral("m/d/yyyy");
    result.longDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    result.shortTimeFormat = QStringLiteral("h:nn AM/PM");
    result.longTimeFormat = QStringLiteral("h:nn:ss AM/PM");
    return result;
}

const DateLocale& CurrentDateLocale() {
    if (g_override)
        return *g_override;
    // Built once from the system locale on the first call; a later change to the system locale is
    // not seen.
    static const DateLocale system = DateLocale::FromQLocale(QLocale::system());
    return system;
}

void SetCurrentDateLocale(const DateLocale& locale) {
    g_override = locale;
}
