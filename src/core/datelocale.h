#pragma once

#include <QString>

#include <array>

class QLocale;

// The names and formats that date and time patterns take from the user's locale.
// The four formats are written in this program's own pattern language (dateformat.h).
struct DateLocale {
    std::array<QString, 12> shortMonthNames; // January first
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames; // Monday first
    std::array<QString, 7> longDayNames;
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;

    static DateLocale FromQLocale(const QLocale& locale);
    // A fixed United States English locale, independent of the machine (tests pin it).
    static DateLocale English();
};

// The locale that patterns use: the system locale unless replaced (tests replace it).
const DateLocale& CurrentDateLocale();
void SetCurrentDateLocale(const DateLocale& locale);

// Turns a Qt date/time format ("h:mm AP", "dddd, MMMM d, yyyy") into the pattern
// language: Qt's "m" is the minute and "M" the month, ours reads "n" and "m".
QString PatternFromQtFormat(const QString& qtFormat);
