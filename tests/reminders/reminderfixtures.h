#pragma once

#include "citydata.h"
#include "datetime.h"
#include "reminder.h"

#include <QString>

#include <vector>

// Cities and reminders the reminder tests share.

// Tokyo (UTC+9, no daylight saving), Paris (UTC+1, last Sunday of March to last Sunday
// of October), New York (UTC-5, second Sunday of March to first Sunday of November).
TCityItem Tokyo();
TCityItem Paris();
TCityItem NewYork();
TCityItem City(const QString& name, double offsetHours, DstRule rule = {});
std::vector<TCityItem> TestCities();

// The UTC moment of a date and time.
TDateTime Utc(int year, int month, int day, int hour, int minute, int second = 0);

TRemInfo Reminder(const QString& city, int year, int month, int day, const QString& time,
                  const QString& message = QStringLiteral("Call home"));

// The three cities as a city file: `<citydata><city><name>…</name>…</city>…</citydata>`.
QByteArray CityFileText(const QStringList& names);
