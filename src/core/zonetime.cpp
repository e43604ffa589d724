/*
 * Looks up UTC offsets and abbreviations for zone ids at instants given as TDateTime day numbers,
 * and turns a zone's changes within one year into a daylight-saving rule. Each thread keeps every
 * zone it has asked about in a hash, together with the offset of the span between transitions that
 * it looked at last. Repeated questions within that span skip the zone lookup. Ids the system does
 * not know, and instants outside the range the bounds below allow, get no answer. ZoneYearRuleOf
 * builds its own QTimeZone and does not use the cache.
 */
#include "zonetime.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The range checks accept kFirstDay and stop short of kLastDay.
constexpr double kFirstDay = -693'593.0; // 0001-01-01
constexpr double kLastDay = 2'958'466.0; // 10000-01-01

// One zone with the offset of the span of time that was last asked about.
struct CachedZone {
    QTimeZone zone;
    qint64 fromMsecs = 0; // the span [from, until) holds `offset`
    qint64 untilMsecs = 0;
    int offset = 0;
};

CachedZone& Cached(const QString& zoneId) {
    // Every zone a process shows stays known for the rest of the run: a few hundred at
    // most. Loading a zone reads its tzfile, so each is loaded once per thread.
    thread_local QHash<QString, CachedZone> zones;
    auto it = zones.find(zoneId);
    if (it == zones.end()) {
        CachedZone entry;
        // An unknown id still gets an entry with an invalid zone, so later calls do not look it up
        // again.
        entry.zone = QTimeZone(zoneId.toUtf8());
        it = zones.insert(zoneId, entry);
    }
    return *it;
}

void Refresh(CachedZone& cached, qint64 msecs) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
    cached.offset = cached.zone.offsetFromUtc(at);
    cached.fromMsecs = msecs;
    // Without transitions the span is this one millisecond, so any other instant refreshes again.
    cached.untilMsecs = msecs + 1;
    if (!cached.zone.hasTransitions())
        return;
    const QTimeZone::OffsetData next = cached.zone.nextTransition(at);
    cached.untilMsecs =
        next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    // Asking from one millisecond later makes a transition that falls exactly at msecs the start
    // of the span.
    const QTimeZone::OffsetData previous = cached.zone.previousTransition(at.addMSecs(1));
    cached.fromMsecs = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch()
                                                : std::numeric_limits<qint64>::min();
}

} // namespace

std::optional<int> ZoneOffsetSeconds(const QString& zoneId, TDateTime utc) {
    // The negated comparison also rejects NaN.
    if (zoneId.isEmpty() || !(utc >= kFirstDay && utc < kLastDay))
        return std::nullopt;
    CachedZone& cached = Cached(zoneId);
    if (!cached.zone.isValid())
        return std::nullopt;
    const auto msecs =
        static_cast<qint64>(std::llround((utc - kUnixEpochDays) * double(kMSecsPerDay)));
    // A cached span that has not been filled yet is empty (from 0 until 0), so the first lookup
    // always refreshes.
    if (msecs < cached.fromMsecs || msecs >= cached.untilMsecs)
        Refresh(cached, msecs);
    return cached.offset;
}

QString ZoneAbbreviation(const QString& zoneId, TDateTime utc) {
    if (zoneId.isEmpty() || !(utc >= kFirstDay && utc < kLastDay))
        return {};
    const QTimeZone& zone = Cached(zoneId).zone;
    if (!zone.isValid())
        return {};
    const auto msecs =
        static_cast<qint64>(std::llround((utc - kUnixEpochDays) * double(kMSecsPerDay)));
    const QString name = zone.abbreviation(QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc()));
    // Only names made of letters count, so a numeric name such as "-03" yields empty, and ZoneText
    // then shows the offset alone.
    const bool letters = !name.isEmpty() && std::all_of(name.begin(), name.end(),
                                                        [](QChar c) { return c.isLetter(); });
    return letters ? name : QString();
}

bool IsKnownZone(const QString& zoneId) {
    return !zoneId.isEmpty() && Cached(zoneId).zone.isValid();
}

namespace {

// "The n-th weekday of the month" for a date; 5 means the last, so that a rule such as
// "last Sunday of October" holds in other years too.
void SetRuleDay(const QDate& date, int& weekno, int& dayofweek, int& month) {
    // For the 25th of a 31-day month, 25 + 7 = 32 > 31 gives 5 (the last); for the 8th, 15 ≤ 31
    // gives (8 − 1) / 7 + 1 = 2.
    weekno = date.day() + 7 > date.daysInMonth() ? 5 : (date.day() - 1) / 7 + 1;
    dayofweek = date.dayOfWeek();
    month = date.month();
}

} // namespace

std::optional<ZoneYearRule> ZoneYearRuleOf(const QString& zoneId, int year) {
    const QTimeZone zone(zoneId.toUtf8());
    if (!zone.isValid())
        return std::nullopt;
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), QTimeZone::utc());
    ZoneYearRule rule;
    // Used when the year yields no rule: the standard offset about half a year after the first of
    // January.
    rule.standardOffsetSeconds = zone.standardTimeOffset(from.addDays(182));
    const QTimeZone::OffsetDataList changes = zone.transitions(from, to);
    // Only a year with exactly two changes one hour apart becomes a rule; any other year returns
    // the standard offset alone.
    if (changes.size() != 2)
        return rule;
    const int first = changes[0].offsetFromUtc;
    const int second = changes[1].offsetFromUtc;
    if (std::abs(first - second) != 3600)
        return rule;
    const int standard = std::min(first, second);
    // The change to the larger offset is the one that starts daylight saving.
    const QTimeZone::OffsetData& on = first > second ? changes[0] : changes[1];
    const QTimeZone::OffsetData& off = first > second ? changes[1] : changes[0];
    rule.standardOffsetSeconds = standard;
    rule.dst = 1;
    // Each day is read in local standard time: a change at 16:00 UTC in a zone at UTC+10 falls on
    // the next local day.
    SetRuleDay(on.atUtc.addSecs(standard).date(), rule.weekno, rule.dayofweek, rule.month);
    SetRuleDay(off.atUtc.addSecs(standard).date(), rule.weekno1, rule.dayofweek1, rule.month1);
    return rule;
}
