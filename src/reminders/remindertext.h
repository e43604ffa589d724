#pragma once

#include "datetime.h"

#include <QString>

#include <optional>

// The texts a reminder keeps its date and time in.

// "dd.MM.yyyy" whatever the user's locale (5 March 2011 is "05.03.2011").
QString FormatRemDate(TDateTime date);
// Day and month of one or two digits, a four-digit year, "." between them; surrounding
// blanks are allowed. Nothing for any other text or a day that does not exist.
std::optional<TDateTime> ParseRemDate(const QString& text);

// The clock time as "hh:mm AM/PM": 21:05 is "09:05 PM", 00:30 is "12:30 AM". The check
// compares this text with the city's formatted time, so both come from here.
QString FormatRemTime(TDateTime time);
QString FormatRemTime(int hour, int minute);
// Reads such a text back ("12:15 AM" is 00:15); a 24-hour "21:05" without AM or PM is
// read too. Nothing for a text that is no clock time.
std::optional<ClockTime> ParseRemTime(const QString& text);

// The heading of a fired reminder's popup.
QString ReminderHeading(const QString& formattedTime, const QString& city);

// True when the names are equal once the letters A to Z are taken without their case.
bool SameCityName(const QString& a, const QString& b);
