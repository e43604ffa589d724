/*
 * Checks the tray icon's balloon, the text the balloon shows, and the clock face drawn on the
 * icon. Some tests drive a TrayIcon alone: they emit its QSystemTrayIcon's activated signal and
 * call Tick with a callback that supplies the balloon text, so Countdown and LastBalloon show what
 * a tick did. The other tests run the whole program through TestProgram, which writes the stored
 * options into a temporary settings folder first; Start then builds the window and its options
 * component, and TickAt runs one scene tick under a fake clock. The image helpers measure drawn
 * icons by WCAG luminance, by the span of rows holding light ink, and by counts of differing
 * pixels.
 */
#include "citytable.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "mainwindow.h"
#include "settings.h"
#include "settingsvalues.h"
#include "tray.h"
#include "trayclockicon.h"
#include "wcsettings.h"

#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>

namespace {

// The sum is a single day count; the balloon test reads it back as days from 30 December 1899,
// with the time of day as the fraction.
TDateTime Utc(int year, int month, int day, int hour, int minute, int second = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second);
}

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // The sRGB channel is made linear before weighting: 255 gives 1.0, 0 gives 0, and values
        // at or below 0.03928 after scaling are only divided by 12.92.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1.0 and black has 0.
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// Rows of the image's upper or lower half holding light pixels (the digits' ink).
int InkRows(const QImage& image, int firstRow, int lastRow) {
    int top = -1;
    int bottom = -1;
    // The result spans from the first lit row to the last lit row, so unlit rows between them
    // still count: ink in rows 2 and 6 gives 5.
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Luminance(image.pixel(x, y)) > 0.6) {
                top = top < 0 ? y : top;
                bottom = y;
                // One light pixel is enough to mark a row, so the scan of that row stops there.
                break;
            }
        }
    }
    // A range with no light pixel at all measures 0.
    return top < 0 ? 0 : bottom - top + 1;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    // Only a's size is walked, so b must be at least as large as a.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TrayClockFace Face(const char* hours, const char* minutes) {
    return {QLatin1String(hours), QLatin1String(minutes)};
}

// The main program with a settings and data folder of its own: the stored options are
// written first, then the window and its options component start.
struct TestProgram {
    QTemporaryDir home;
    std::unique_ptr<TWorldClock> window;
    std::unique_ptr<TWCSettings> settings;

    // The variables are set before any setting is read or written, so WriteSetting in a test and
    // the program itself both use this temporary folder.
    TestProgram() {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    }
    ~TestProgram() {
        // The settings component was built on the window's model and hot keys, so it is destroyed
        // first, while the window still exists.
        settings.reset();
        window.reset();
    }
    // Call this only after the test has written its stored options, because they are read while
    // the window and settings start; FormCreate returns an empty string when it succeeds.
    void Start() {
        window = std::make_unique<TWorldClock>();
        settings = std::make_unique<TWCSettings>(window->Model(), window->HotKeys());
        window->SetSettings(settings.get());
        QCOMPARE(settings->FormCreate(), QString());
    }
    TrayIcon& Tray() const { return *window->findChild<TrayIcon*>(); }
    QSystemTrayIcon& Icon() const { return *window->findChild<QSystemTrayIcon*>(); }
    QImage IconImage(int size) const { return Icon().icon().pixmap(size, size).toImage(); }
    // The fake clock lives only for this one TimerTimer call, so each tick sees exactly the given
    // moment in the given local zone.
    void TickAt(TDateTime utc, const QTimeZone& zone = QTimeZone::utc()) {
        FakeClock clock(utc, zone);
        window->Scene().TimerTimer();
    }
};

} // namespace

// The tray icon's balloon must never cover what a press on the icon opens. Without a
// tray host the icon has no place on the screen, so a click arms the balloon instead of
// the pointer resting on it; the tick that follows shows it. A middle click asks for the
// balloon in either mode.
class TestTray : public QObject {
    Q_OBJECT
private slots:
    // English is set so that the day names and dates in the balloon and in the expected strings
    // match.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void aPressOnTheIconCancelsTheBalloon_data() {
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("togglesWindow");
        // The menu only cancels the balloon; a double click also toggles the window.
        QTest::newRow("menu") << int(QSystemTrayIcon::Context) << false;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    }
    void aPressOnTheIconCancelsTheBalloon() {
        QFETCH(int, press);
        QFETCH(bool, togglesWindow);
        QMenu menu;
        TrayIcon tray(&menu, nullptr);
        tray.SetBalloonMode(true);
        QSignalSpy toggles(&tray, &TrayIcon::ToggleWindow);
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        // In balloon mode a click arms the balloon (Countdown 1) instead of showing it at once.
        emit icon->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(tray.Countdown(), 1); // armed: the next tick would show it
        emit icon->activated(QSystemTrayIcon::ActivationReason(press));
        QCOMPARE(tray.Countdown(), -1);
        tray.Tick(QStringLiteral("10:00 AM"), QStringLiteral("14 December, 2026"),
                  [] { return QStringLiteral("London 10:00 AM"); });
        // Once cancelled, the balloon stays at -1 through a tick, so the text callback is never
        // used.
        QCOMPARE(tray.Countdown(), -1); // and no tick brings it back
        QCOMPARE(toggles.size(), togglesWindow ? 1 : 0);
    }

    void anArmedBalloonShowsOnTheNextTick() {
        QMenu menu;
        TrayIcon tray(&menu, nullptr);
        tray.SetBalloonMode(true);
        emit tray.findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
        bool asked = false;
        tray.Tick(QStringLiteral("10:00 AM"), QStringLiteral("14 December, 2026"), [&] {
            asked = true;
            return QStringLiteral("London 10:00 AM");
        });
        QVERIFY(asked);
        // The callback ran, which means this tick showed the balloon, and the countdown is now
        // spent at 0.
        QCOMPARE(tray.Countdown(), 0);
    }

    // With or without balloon mode, and even over a balloon armed by hovering: one
    // balloon at the next tick, and the window stays where it is.
    void aMiddleClickShowsTheBalloon_data() {
        QTest::addColumn<bool>("balloonMode");
        QTest::addColumn<bool>("armedBefore");
        QTest::newRow("balloon mode") << true << false;
        QTest::newRow("tooltip mode") << false << false;
        QTest::newRow("already armed") << true << true;
    }
    void aMiddleClickShowsTheBalloon() {
        QFETCH(bool, balloonMode);
        QFETCH(bool, armedBefore);
        QMenu menu;
        TrayIcon tray(&menu, nullptr);
        tray.SetBalloonMode(balloonMode);
        QSignalSpy toggles(&tray, &TrayIcon::ToggleWindow);
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        if (armedBefore)
            emit icon->activated(QSystemTrayIcon::Trigger);
        emit icon->activated(QSystemTrayIcon::MiddleClick);
        int asked = 0;
        const auto text = [&] {
            ++asked;
            return QStringLiteral("Local time:     \t10:00 AM\rLondon:         \t10:00 AM");
        };
        tray.Tick(QStringLiteral("10:00 AM"), QStringLiteral("Monday, 14 December, 2026"), text);
        QCOMPARE(asked, 1);
        QCOMPARE(tray.LastBalloon().title, QString("Monday, 14 December, 2026"));
        // The '\r' between lines in the supplied text comes out as '\n' in the shown balloon.
        QCOMPARE(tray.LastBalloon().text,
                 QString("Local time:     \t10:00 AM\nLondon:         \t10:00 AM"));
        tray.Tick(QStringLiteral("10:00 AM"), QStringLiteral("Monday, 14 December, 2026"), text);
        // The second tick shows nothing, because each middle click is worth exactly one balloon.
        QCOMPARE(asked, 1); // once per click
        QCOMPARE(toggles.size(), 0);
    }

    // The balloon writes every time as the map does, 12 or 24 hours without seconds, and
    // lists the cities in the stored order. Times are checked against Qt's own reading of
    // the tz database and Qt's own formatting.
    void balloonFollowsTheMapFormatAndTheUsersOrder_data() {
        QTest::addColumn<QString>("mapFormat");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("zones");
        QTest::addColumn<bool>("showUtc");
        QTest::addColumn<double>("utc");
        // The seconds are set on purpose, so that their absence in the balloon is actually
        // checked.
        const double july = Utc(2026, 7, 14, 13, 5, 42);
        // At 23:10 UTC it is 00:10 on Wednesday in Paris and in Berlin, while New York is at 18:10
        // on Tuesday.
        const double january = Utc(2026, 1, 20, 23, 10, 7); // midnight in Paris
        QTest::newRow("12 hours, chosen order")
            << "hh:mm AM/PM" << QStringList{"Tokyo, Japan", "London, England", "New York, New York"}
            << QStringList{"Asia/Tokyo", "Europe/London", "America/New_York"} << false << july;
        QTest::newRow("24 hours, reverse of A-Z")
            << "HH:mm" << QStringList{"Tokyo, Japan", "Sydney, Australia", "Paris, France"}
            << QStringList{"Asia/Tokyo", "Australia/Sydney", "Europe/Paris"} << false << july;
        QTest::newRow("12 hours at midnight, UTC line")
            << "hh:mm AM/PM" << QStringList{"Paris, France", "Auckland, New Zealand"}
            << QStringList{"Europe/Paris", "Pacific/Auckland"} << true << january;
        QTest::newRow("24 hours, UTC line")
            << "HH:mm" << QStringList{"New York, New York", "London, England"}
            << QStringList{"America/New_York", "Europe/London"} << true << january;
    }
    void balloonFollowsTheMapFormatAndTheUsersOrder() {
        QFETCH(QString, mapFormat);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, zones);
        QFETCH(bool, showUtc);
        QFETCH(double, utc);
        TestProgram program;
        WriteSetting(Settings::MapTimeFormat, mapFormat);
        WriteSetting(Settings::BalloonCities, stored);
        WriteFlag(Settings::ShowUtc, showUtc);
        program.Start();
        emit program.Icon().activated(QSystemTrayIcon::MiddleClick);
        const QTimeZone local("Europe/Berlin");
        program.TickAt(utc, local);

        const bool twelve = mapFormat.contains("AM/PM");
        // A TDateTime is turned into a QDateTime by adding its days, times 86,400,000 ms, to 30
        // December 1899; for example, 1.5 gives 31 December 1899 at 12:00.
        const QDateTime moment = QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc())
                                     .addMSecs(qRound64(utc * 86'400'000.0));
        const auto timeIn = [&](const QTimeZone& zone) {
            const QDateTime there = moment.toTimeZone(zone);
            QString text = there.time().toString(twelve ? "hh:mm AP" : "HH:mm");
            // A place whose weekday differs from local Berlin gets a short day name: in the
            // January rows, New York shows "06:10 PM (Tue)".
            if (there.date().dayOfWeek() != moment.toTimeZone(local).date().dayOfWeek())
                text += " (" +
                        QLocale(QLocale::English)
                            .dayName(there.date().dayOfWeek(), QLocale::ShortFormat) +
                        ")";
            return text;
        };
        const QStringList lines = program.Tray().LastBalloon().text.split('\n');
        // The "Local time:" label is padded with spaces to 16 characters, and the UTC label is
        // written as the balloon spells it.
        QStringList expected{"Local time:     \t" + timeIn(local)};
        if (showUtc)
            expected << "UTC time:     \t" + timeIn(QTimeZone::utc());
        for (qsizetype i = 0; i < stored.size(); ++i) {
            // Only the city part before the first comma is used, with a colon added; a label under
            // 15 characters is padded to 16, so "Tokyo:" gets ten spaces before the tab.
            const QString label = stored[i].section(',', 0, 0) + ':';
            expected << (label.size() < 15 ? label.leftJustified(16) : label) + '\t' +
                            timeIn(QTimeZone(zones[i].toLatin1()));
        }
        QCOMPARE(lines, expected);
    }

    // The icon's time as the map shows the hour, checked against Qt's formatting.
    void iconFaceFollowsTheMapFormat_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // Hours 0 and 12 test the 12 AM and 12 PM cases, and 23:59 tests the last minute of the
        // day.
        for (const auto& [hour, minute] : {std::pair{0, 5}, {9, 0}, {10, 8}, {12, 30}, {23, 59}})
            QTest::addRow("%02d:%02d", hour, minute) << hour << minute;
    }
    void iconFaceFollowsTheMapFormat() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        const QTime time(hour, minute);
        const TDateTime value = EncodeDate(2026, 12, 14) + EncodeTime(hour, minute, 0);
        const TrayClockFace twelve = TrayClockFaceAt(value, IsTwelveHourPattern("hh:mm AM/PM"));
        // The face has no AM/PM: 00:05 gives "1205 AM" from Qt, and its first four characters
        // "1205" are what the face must hold.
        QCOMPARE(twelve.hours + twelve.minutes, time.toString("hhmm AP").left(4));
        const TrayClockFace day = TrayClockFaceAt(value, IsTwelveHourPattern("HH:mm"));
        QCOMPARE(day.hours + day.minutes, time.toString("HHmm"));
    }

    // At every panel size: light digits on a dark plate, each row of digits nearly half
    // the icon high, every digit unlike every other, and two times unlike each other.
    void iconDigitsAreLegible_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32})
            QTest::addRow("%d px", size) << size;
    }
    void iconDigitsAreLegible() {
        QFETCH(int, size);
        const QImage image = DrawTrayClock(size, Face("10", "08"));
        QCOMPARE(image.size(), QSize(size, size));
        double lightest = 0;
        double darkest = 1;
        int plate = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Pixels that are not fully opaque are skipped, so only the plate and the digits
                // are measured.
                if (qAlpha(pixel) < 255)
                    continue;
                lightest = std::max(lightest, Luminance(pixel));
                darkest = std::min(darkest, Luminance(pixel));
                plate += Luminance(pixel) < 0.05;
            }
        }
        // This is WCAG's contrast ratio; for example, pure white on pure black gives 1.05 / 0.05 =
        // 21.
        QVERIFY2((lightest + 0.05) / (darkest + 0.05) >= 7, "contrast under 7:1");
        // Near-black pixels must cover over a third of the icon: more than 85 of the 256 pixels at
        // 16 px.
        QVERIFY2(plate > size * size / 3, "no plate behind the digits");
        const int half = size / 2;
        // Each half's ink must span at least 40% of the size: 7 rows at 16 px, and 13 rows at 32
        // px.
        QVERIFY2(InkRows(image, 0, half - 1) * 100 >= size * 40, "hours too small");
        QVERIFY2(InkRows(image, half, size - 1) * 100 >= size * 40, "minutes too small");

        // A different time must change at least one pixel per pixel of size.
        QVERIFY(DifferingPixels(image, DrawTrayClock(size, Face("11", "59"))) >= size);
        for (char a = '0'; a <= '9'; ++a) {
            for (char b = a + 1; b <= '9'; ++b) {
                const QString da(2, QChar(a));
                const QString db(2, QChar(b));
                const int differ =
                    DifferingPixels(DrawTrayClock(size, {da, da}), DrawTrayClock(size, {db, db}));
                // The required difference is 8 pixels at 16 and 22 px, 12 at 24 px, and 16 at 32
                // px; size / 8 is integer division, so 22 gives 2.
                QVERIFY2(differ >= 4 * std::max(2, size / 8),
                         qPrintable(QString("%1 and %2 look alike").arg(a).arg(b)));
            }
        }
    }

    // Off, the program's own icon; on, the time, redrawn when the minute turns and not
    // in between; the second choice shows the first balloon city's time.
    void iconShowsTheTimeAndChangesAtTheMinute() {
        TestProgram program;
        WriteSetting(Settings::BalloonCities, QStringList{"Tokyo, Japan", "London, England"});
        program.Start();
        const QImage plain = program.IconImage(32);
        program.TickAt(Utc(2026, 12, 14, 10, 8, 30));
        // With the stored TrayIconTime still 0, a tick leaves the program's own icon as it was.
        QCOMPARE(program.IconImage(32), plain);

        WriteSetting(Settings::TrayIconTime, 1);
        // InitSettings reads the newly stored value back into the running program.
        program.settings->InitSettings();
        program.TickAt(Utc(2026, 12, 14, 10, 8, 30));
        QCOMPARE(program.IconImage(32), DrawTrayClock(32, Face("10", "08")));
        const qint64 drawn = program.Icon().icon().cacheKey();
        program.TickAt(Utc(2026, 12, 14, 10, 8, 58));
        // The icon keeps the same cache key, which shows it was not replaced within the same
        // minute.
        QCOMPARE(program.Icon().icon().cacheKey(), drawn);
        program.TickAt(Utc(2026, 12, 14, 10, 9, 0));
        QCOMPARE(program.IconImage(32), DrawTrayClock(32, Face("10", "09")));

        WriteSetting(Settings::TrayIconTime, 2);
        program.settings->InitSettings();
        program.TickAt(Utc(2026, 12, 14, 10, 9, 1));
        // 10:09 UTC is 19:09 in Tokyo, and the expected face is taken in 12-hour form as "07" and
        // "09".
        const QTime tokyo = QDateTime(QDate(2026, 12, 14), QTime(10, 9, 1), QTimeZone::utc())
                                .toTimeZone(QTimeZone("Asia/Tokyo"))
                                .time();
        QCOMPARE(program.IconImage(32),
                 DrawTrayClock(32, {tokyo.toString("hh AP").left(2), tokyo.toString("mm")}));

        WriteSetting(Settings::TrayIconTime, 0);
        program.settings->InitSettings();
        program.TickAt(Utc(2026, 12, 14, 10, 9, 2));
        // Going back to 0 brings back the exact image captured at the start.
        QCOMPARE(program.IconImage(32), plain);
    }
};

// QTEST_MAIN is used because the tests create widgets and tray icons, which need a full
// QApplication.
QTEST_MAIN(TestTray)
#include "test_tray.moc"
