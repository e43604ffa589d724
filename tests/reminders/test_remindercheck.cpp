/*
 * Tests CheckRem, the pass that picks the due reminders, against a FakeClock set to chosen UTC
 * moments and machine time zones. CheckAt installs the clock for one call only and hands CheckRem
 * the shared test cities and Now(). FiringsBetween repeats that call every ten seconds over a span
 * to show when, and how often, a reminder fires. The cases cover the one-minute window in the
 * city's own time, the city's date, name matching, the iShown flag, list order, and
 * daylight-saving gaps and repeats.
 */
#include "remindercheck.h"

#include "clock.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "reminderfixtures.h"

#include <QTest>

namespace {

// The check at a UTC moment, the machine being in `zone`.
QList<FiredReminder> CheckAt(TRemList& reminders, TDateTime utc,
                             const QTimeZone& zone = QTimeZone::utc()) {
    // The FakeClock lives only for this call, so Now() reads the faked moment. CheckRem gets the
    // list by reference and sets iShown on what fires, which is how later calls see earlier
    // firings.
    FakeClock clock(utc, zone);
    return CheckRem(reminders, TestCities(), Now());
}

// Runs the check every ten seconds from `fromUtc` to `toUtc`; the UTC moments at which
// something fired.
QList<TDateTime> FiringsBetween(TRemList& reminders, TDateTime fromUtc, TDateTime toUtc) {
    QList<TDateTime> firings;
    // The same list is used at every step, so a reminder that fired and got iShown = 1 stays quiet
    // for the rest of the scan.
    for (TDateTime t = fromUtc; t <= toUtc; t += 10 * kOneSecond) {
        if (!CheckAt(reminders, t).isEmpty())
            firings.append(t);
    }
    return firings;
}

} // namespace

class TestReminderCheck : public QObject {
    Q_OBJECT

private slots:
    // The headings compared below are English text, so the date locale is fixed before any case
    // runs.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // 09:05 PM in Tokyo on 5 March 2011 is 12:05 UTC.
    void firesDuringTheCitysMinuteOnly_data() {
        // Tokyo is UTC+9, so the window is 12:05:00 to 12:05:59 UTC whatever the machine's zone.
        // The Los Angeles and Kolkata rows at +20 s still fire, while Kolkata at -20 s does not.
        QTest::addColumn<int>("secondsAfter1205Utc");
        QTest::addColumn<QString>("machineZone");
        QTest::addColumn<bool>("fires");
        QTest::newRow("one second early") << -1 << "UTC" << false;
        QTest::newRow("21:05:00") << 0 << "UTC" << true;
        QTest::newRow("21:05:30") << 30 << "UTC" << true;
        QTest::newRow("21:05:59") << 59 << "UTC" << true;
        QTest::newRow("21:06:00") << 60 << "UTC" << false;
        // Twelve hours later is 00:05 UTC on 6 March, 09:05 AM in Tokyo: the digits match, but the
        // half of the day and the date do not.
        QTest::newRow("twelve hours later (09:05 AM)") << 12 * 3600 << "UTC" << false;
        QTest::newRow("machine in Los Angeles") << 20 << "America/Los_Angeles" << true;
        QTest::newRow("machine in Kolkata") << 20 << "Asia/Kolkata" << true;
        QTest::newRow("machine in Kolkata, early") << -20 << "Asia/Kolkata" << false;
    }
    void firesDuringTheCitysMinuteOnly() {
        QFETCH(int, secondsAfter1205Utc);
        QFETCH(QString, machineZone);
        QFETCH(bool, fires);
        TRemList reminders{Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")};
        const TDateTime utc = Utc(2011, 3, 5, 12, 5) + secondsAfter1205Utc * kOneSecond;
        const auto fired = CheckAt(reminders, utc, QTimeZone(machineZone.toLatin1()));
        QCOMPARE(fired.size(), fires ? 1 : 0);
        // A firing also sets the reminder's iShown to 1 in the caller's list.
        QCOMPARE(reminders.first().iShown, fires ? 1 : 0);
    }

    void thePopupGetsHeadingMessageAndSound() {
        TRemInfo reminder = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "Call\nhome");
        reminder.PlaySound = "/sounds/chime.wav";
        TRemList reminders{reminder};
        const auto fired = CheckAt(reminders, Utc(2011, 3, 5, 12, 5, 20));
        QCOMPARE(fired.size(), 1);
        // The heading is "It is now", then the reminder's time, "in" and the city.
        QCOMPARE(fired.first().heading, "It is now 09:05 PM in Tokyo, Japan");
        QCOMPARE(fired.first().message, "Call\nhome");
        QCOMPARE(fired.first().sound, "/sounds/chime.wav");
    }

    void aDayOffInTheCitysTimeDoesNotFire_data() {
        QTest::addColumn<int>("day");
        QTest::newRow("day before") << 4;
        QTest::newRow("day after") << 6;
    }
    void aDayOffInTheCitysTimeDoesNotFire() {
        QFETCH(int, day);
        TRemList reminders{Reminder("Tokyo, Japan", 2011, 3, day, "09:05 PM")};
        // 12:05:20 UTC is 09:05 PM on 5 March in Tokyo, so a reminder dated a day either side must
        // stay silent.
        QVERIFY(CheckAt(reminders, Utc(2011, 3, 5, 12, 5, 20)).isEmpty());
    }

    // 12:30 AM on 6 March in Tokyo is still 5 March in UTC: the city's date counts.
    void theDateIsTheCitysNotTheMachines() {
        TRemList reminders{Reminder("Tokyo, Japan", 2011, 3, 6, "12:30 AM")};
        // 15:30:05 UTC on 5 March plus nine hours is 00:30 on 6 March in Tokyo, which matches the
        // reminder's date.
        QCOMPARE(CheckAt(reminders, Utc(2011, 3, 5, 15, 30, 5)).size(), 1);
    }

    void theCityNameMatchesInAnyLetterCase_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("fires");
        QTest::newRow("as in the file") << "Tokyo, Japan" << true;
        QTest::newRow("lower case") << "tokyo, japan" << true;
        QTest::newRow("capitals") << "TOKYO, JAPAN" << true;
        QTest::newRow("misspelt") << "Tokio, Japan" << false;
        // Only letter case may differ: a shortened name or a misspelt one finds no city and fires
        // nothing.
        QTest::newRow("without country") << "Tokyo" << false;
        QTest::newRow("not in the database") << "Atlantis" << false;
    }
    void theCityNameMatchesInAnyLetterCase() {
        QFETCH(QString, city);
        QFETCH(bool, fires);
        TRemList reminders{Reminder(city, 2011, 3, 5, "09:05 PM")};
        const auto fired = CheckAt(reminders, Utc(2011, 3, 5, 12, 5, 20));
        QCOMPARE(fired.size(), fires ? 1 : 0);
        if (fires) // the heading spells the city as the reminder does
            QCOMPARE(fired.first().heading, "It is now 09:05 PM in " + city);
    }

    void firesOnlyOnce() {
        TRemList reminders{Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")};
        const auto firings =
            FiringsBetween(reminders, Utc(2011, 3, 5, 12, 0), Utc(2011, 3, 5, 12, 10));
        // The scan from 12:00 to 12:10 passes six samples inside the window (12:05:00 to
        // 12:05:50), yet only the first fires, because that firing sets iShown.
        QCOMPARE(firings.size(), 1);
        QCOMPARE(firings.first(), Utc(2011, 3, 5, 12, 5));
    }

    void onlyShownOneCountsAsFired_data() {
        // Only an iShown of exactly 1 holds a reminder back; 0, 2 and -1 all count as pending.
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("fires");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("-1") << -1 << true;
    }
    void onlyShownOneCountsAsFired() {
        QFETCH(int, shown);
        QFETCH(bool, fires);
        TRemInfo reminder = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM");
        reminder.iShown = shown;
        TRemList reminders{reminder};
        QCOMPARE(CheckAt(reminders, Utc(2011, 3, 5, 12, 5, 20)).size(), fires ? 1 : 0);
    }

    void twoDueInOnePassBothFireInListOrder() {
        TRemList reminders{Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "first"),
                           Reminder("Paris, France", 2011, 3, 5, "10:00 AM", "not yet"),
                           Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "second")};
        // At 12:05:20 UTC it is 09:05 PM in Tokyo and, with Paris on UTC+1 before its March
        // change, 01:05 PM in Paris. The 10:00 AM Paris reminder is not due and keeps iShown 0, so
        // the two that fire come back in list order.
        const auto fired = CheckAt(reminders, Utc(2011, 3, 5, 12, 5, 20));
        QCOMPARE(fired.size(), 2);
        QCOMPARE(fired[0].message, "first");
        QCOMPARE(fired[1].message, "second");
        QCOMPARE(fired[1].heading, "It is now 01:05 PM in Paris, France");
        QCOMPARE(reminders[1].iShown, 0);
    }

    // New York's daylight saving of 2024 starts on Sunday 10 March and covers the whole
    // day: its clock goes from 11:59 PM on 9 March straight to 01:00 AM.
    void aTimeThatDaylightSavingSkipsNeverFires() {
        TRemList reminders{Reminder("New York, USA", 2024, 3, 10, "12:30 AM", "skipped"),
                           Reminder("New York, USA", 2024, 3, 10, "01:30 AM", "happens")};
        QList<FiredReminder> fired;
        // The scan runs from 10 PM on 9 March (UTC-5) to 04:00 AM on 10 March (UTC-4). 05:00 UTC
        // already reads 01:00 AM, so 12:30 AM never appears, and 01:30 AM fires at 05:30 UTC.
        for (TDateTime t = Utc(2024, 3, 10, 3, 0); t <= Utc(2024, 3, 10, 8, 0);
             t += 10 * kOneSecond)
            fired += CheckAt(reminders, t);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.first().message, "happens");
        // The skipped reminder is never marked; it stays pending.
        QCOMPARE(reminders.first().iShown, 0);
    }

    // It ends after Sunday 3 November 2024: 12:30 AM of 4 November comes twice.
    void aTimeThatComesTwiceFiresTheFirstTime() {
        TRemList reminders{Reminder("New York, USA", 2024, 11, 4, "12:30 AM")};
        const auto firings =
            FiringsBetween(reminders, Utc(2024, 11, 4, 3, 0), Utc(2024, 11, 4, 7, 0));
        // 12:30 AM on 4 November is reached at 04:30 UTC (UTC-4) and again at 05:30 UTC (UTC-5).
        // The test expects one firing, at the first.
        QCOMPARE(firings.size(), 1);
        QCOMPARE(firings.first(), Utc(2024, 11, 4, 4, 30));
    }

    // A city with its time zone follows the real clock around a change, not the yearly
    // rule's whole days: on 7 November 2027 New York is back on standard time from 2 AM,
    // so 07:00 AM there is 12:00 UTC (the rule alone would say 11:00).
    void aZoneCityFiresOnceAtItsRealClockTime() {
        TCityItem newYork = NewYork();
        newYork.zone = QStringLiteral("America/New_York");
        TRemList reminders{Reminder("New York, USA", 2027, 11, 7, "07:00 AM")};
        QList<TDateTime> firings;
        for (TDateTime t = Utc(2027, 11, 7, 10, 0); t <= Utc(2027, 11, 7, 13, 0);
             t += 10 * kOneSecond) {
            // The machine is placed in Berlin, so the only way to hit 12:00 UTC is through the
            // city's own zone.
            FakeClock clock(t, QTimeZone("Europe/Berlin"));
            if (!CheckRem(reminders, {newYork}, Now()).isEmpty())
                firings.append(t);
        }
        QCOMPARE(firings.size(), 1);
        QCOMPARE(firings.first(), Utc(2027, 11, 7, 12, 0));
    }

    void aLaterCityOfTheSameNameCanMatch() {
        // Both cities share the name. Only the second (UTC-6) puts 12:05:20 UTC at 06:05 AM, since
        // the first gives 07:05, so the check must go on past the first name that matches.
        const std::vector<TCityItem> cities{City("Springfield", -5), City("Springfield", -6)};
        TRemList reminders{Reminder("Springfield", 2011, 3, 5, "06:05 AM")};
        FakeClock clock(Utc(2011, 3, 5, 12, 5, 20));
        const auto fired = CheckRem(reminders, cities, Now());
        QCOMPARE(fired.size(), 1);
    }

    void nothingToCheck() {
        TRemList reminders;
        QVERIFY(CheckAt(reminders, Utc(2011, 3, 5, 12, 5, 20)).isEmpty());
        // Neither an empty list nor a default reminder checked at moment 0.0 yields a firing.
        TRemList zeroDate{TRemInfo{}};
        QVERIFY(CheckAt(zeroDate, 0.0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReminderCheck)
#include "test_remindercheck.moc"
