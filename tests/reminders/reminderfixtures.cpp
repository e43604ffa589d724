/*
 * Builds the cities, UTC moments, reminders and city-file bytes that the reminder tests share.
 * Each named city goes through City, which lays a daylight-saving rule over a fresh item and turns
 * whole hours into the day fraction that tzd holds.
 */
#include "reminderfixtures.h"

TCityItem City(const QString& name, double offsetHours, DstRule rule) {
    TCityItem city;
    // TCityItem derives from DstRule, so assigning through the base reference copies every rule
    // field onto the city; the default empty rule is what Tokyo gets.
    static_cast<DstRule&>(city) = rule;
    city.name = name;
    // tzd is a fraction of a day: Tokyo's 9 hours give 9 / 24 = 0.375, and New York's -5 give
    // about -0.2083.
    city.tzd = offsetHours / kHoursPerDay;
    return city;
}

TCityItem Tokyo() {
    return City(QStringLiteral("Tokyo, Japan"), 9);
}

TCityItem Paris() {
    return City(QStringLiteral("Paris, France"), 1, DstRule{1, 5, 7, 3, 5, 7, 10});
}

TCityItem NewYork() {
    return City(QStringLiteral("New York, USA"), -5, DstRule{1, 2, 7, 3, 1, 7, 11});
}

std::vector<TCityItem> TestCities() {
    return {Paris(), Tokyo(), NewYork()};
}

TDateTime Utc(int year, int month, int day, int hour, int minute, int second) {
    return EncodeDateTime({year, month, day}, {hour, minute, second, 0});
}

TRemInfo Reminder(const QString& city, int year, int month, int day, const QString& time,
                  const QString& message) {
    TRemInfo reminder;
    reminder.RemDate = EncodeDate(year, month, day);
    reminder.RemTime = time;
    reminder.RemCity = city;
    reminder.RemMsg = message;
    return reminder;
}

QByteArray CityFileText(const QStringList& names) {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<citydata>\n";
    for (const QString& name : names) {
        // Every field but the name is written as zero, and each name goes in as its UTF-8 bytes as
        // given.
        text += "<city><name>" + name.toUtf8() +
                "</name><offset>0</offset><lon>0</lon><lat>0</lat><dst>0</dst>"
                "<weekno>0</weekno><dow>0</dow><month>0</month><weekno1>0</weekno1>"
                "<dow1>0</dow1><month1>0</month1></city>\n";
    }
    return text + "</citydata>\n";
}
