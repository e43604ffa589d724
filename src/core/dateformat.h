#pragma once

#include "datelocale.h"
#include "datetime.h"

#include <QString>

// Formats a date-time with a pattern. Letters are read without regard to case:
//   t / tt        the locale's short / long time
//   d dd          day of the month without / with leading zero
//   ddd dddd      short / long weekday name
//   ddddd dddddd  the locale's short / long date
//   m mm          month number, or the minute when it follows an hour token
//   mmm mmmm      short / long month name
//   n nn          minute
//   yy yyyy       two- / four-digit year
//   h hh          hour, 12-hour when the pattern holds "AM/PM" (0 shows as 12)
//   s ss          second
//   AM/PM am/pm   the letters AM or PM, in the case written
//   "..." '...'   literal text
// Any other character is copied.
QString FormatDateTime(const QString& pattern, TDateTime value, const DateLocale& locale);
QString FormatDateTime(const QString& pattern, TDateTime value);
