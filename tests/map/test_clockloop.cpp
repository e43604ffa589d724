/*
 * Drives ClockLoop::Tick at fixed instants from a FakeClock against a host that counts shading
 * passes, view draws and wallpaper writes. The rows show the schedule: a pass at second 50 of
 * 10:05 and 10:10 but not 10:06, a draw at second 0 of each minute, and a wallpaper at second 2.
 * With times hidden, a wallpaper comes only at 10:10:02. A due job missed by the timer is served
 * on the next tick. A clock jump of an hour either way, or of three seconds back, serves all three
 * jobs at once. Requests set on the loop are served within the same tick.
 */
#include "clockloop.h"
#include "datelocale.h"
#include "fakeclock.h"

#include <QTest>

namespace {

// Records what the loop asks of the window.
struct RecordingHost : ClockLoopHost {
    bool minimised = false;
    bool wallpaper = false;
    bool showUtc = false;
    bool showTimes = true;
    bool busy = false;
    bool ready = false;
    int passes = 0;
    int draws = 0;
    int wallpapers = 0;
    int firstTicks = 0;
    QString tray;

    bool IsMinimised() const override { return minimised; }
    bool WallpaperMode() const override { return wallpaper; }
    bool ShowUtc() const override { return showUtc; }
    bool ShowTimes() const override { return showTimes; }
    bool RendererBusy() const override { return busy; }
    bool MapReady() const override { return ready; }
    void FirstTick() override { ++firstTicks; }
    void RunShadingPass(TDateTime) override {
        ++passes;
        // The first pass makes the map ready, so a requested pass can be followed by its draw in
        // the same tick.
        ready = true;
    }
    void DrawView(TDateTime) override { ++draws; }
    void WriteWallpaper(TDateTime) override { ++wallpapers; }
    void UpdateTray(TDateTime, const QString& shortTime, const QString& longDate) override {
        tray = shortTime + ' ' + longDate;
    }
};

// TDateTime counts days, so a time is a day fraction and one second is 1/86400, as the loops below
// add.
double At(int h, int m, int s) {
    return EncodeDate(2026, 3, 5) + EncodeTime(h, m, s);
}

} // namespace

class TestClockLoop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // Which of the three jobs run at a given second, with nothing requested.
    void schedule_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("showTimes");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("wallpapers");
        QTest::newRow("10:05:50 shades") << At(10, 5, 50) << true << 1 << 0 << 0;
        QTest::newRow("10:06:50 does nothing") << At(10, 6, 50) << true << 0 << 0 << 0;
        QTest::newRow("10:06:00 redraws") << At(10, 6, 0) << true << 0 << 1 << 0;
        QTest::newRow("10:06:02 wallpaper with times") << At(10, 6, 2) << true << 0 << 0 << 1;
        QTest::newRow("10:06:02 no wallpaper without times")
            << At(10, 6, 2) << false << 0 << 0 << 0;
        QTest::newRow("10:10:02 wallpaper without times") << At(10, 10, 2) << false << 0 << 0 << 1;
    }
    void schedule() {
        QFETCH(double, time);
        QFETCH(bool, showTimes);
        QFETCH(int, passes);
        QFETCH(int, draws);
        QFETCH(int, wallpapers);
        FakeClock clock(time);
        RecordingHost host;
        // With the map ready and wallpaper mode on, only the time decides which jobs run.
        host.ready = true;
        host.wallpaper = true;
        host.showTimes = showTimes;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, passes);
        QCOMPARE(host.draws, draws);
        QCOMPARE(host.wallpapers, wallpapers);
        // FirstTick is called on the first Tick whatever else runs.
        QCOMPARE(host.firstTicks, 1);
    }

    // A command's request is served within one tick: the pass, then the redraw.
    void requestedPassRedrawsAtOnce() {
        // 10:06:17 is no scheduled second, so the pass and the draw both come from the request.
        FakeClock clock(At(10, 6, 17));
        RecordingHost host;
        ClockLoop loop;
        loop.RebuildRequested = true;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 1);
        QCOMPARE(host.draws, 1);
        // Both flags are cleared once served, so the second tick at the same instant adds nothing.
        QVERIFY(!loop.RebuildRequested && !loop.RedrawRequested);
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 1);
        QCOMPARE(host.draws, 1);
    }

    void scheduledPassWaitsForTheMinute() {
        FakeClock clock(At(10, 5, 50));
        RecordingHost host;
        host.ready = true;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 1);
        // The pass at 10:05:50 runs, but the draw waits for second 0.
        QCOMPARE(host.draws, 0);
    }

    void nothingDrawnWhileMinimised() {
        FakeClock clock(At(10, 5, 50));
        RecordingHost host;
        host.minimised = true;
        host.ready = true;
        ClockLoop loop;
        loop.RebuildRequested = true;
        loop.RedrawRequested = true;
        loop.Tick(host, Now());
        // Even at 10:06:00, a draw second, nothing is drawn while minimised.
        clock.SetUtc(At(10, 6, 0));
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 0);
        QCOMPARE(host.draws, 0);
        QVERIFY(loop.RedrawRequested); // served once the window is back
    }

    // Minimised in wallpaper mode the map is still shaded, for the wallpaper.
    void wallpaperModeShadesWhileMinimised() {
        FakeClock clock(At(10, 5, 50));
        RecordingHost host;
        // The map is neither ready nor shown, yet the pass runs.
        host.minimised = true;
        host.wallpaper = true;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 1);
        QCOMPARE(host.draws, 0);
    }

    void busyRendererDropsTheRequest() {
        FakeClock clock(At(10, 6, 17));
        RecordingHost host;
        host.busy = true;
        ClockLoop loop;
        loop.RebuildRequested = true;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 0);
        // The request is cleared without a pass, so it is dropped rather than kept for later.
        QVERIFY(!loop.RebuildRequested);
    }

    void noViewBeforeTheFirstPass() {
        // Second 0 would draw, but no pass has made the map ready.
        FakeClock clock(At(10, 6, 0));
        RecordingHost host;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.draws, 0);
    }

    // What a run of ticks at these times serves, whatever seconds the timer hit.
    void ticksServeWhatFellDue_data() {
        QTest::addColumn<QList<double>>("ticks");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("wallpapers");
        QTest::newRow("second 0 skipped: drawn at second 1")
            << QList<double>{At(10, 6, 58), At(10, 6, 59), At(10, 7, 1)} << 0 << 1 << 0;
        QTest::newRow("second 50 skipped: shaded at 51")
            << QList<double>{At(10, 10, 49), At(10, 10, 51)} << 1 << 0 << 0;
        QTest::newRow("second 2 skipped: wallpaper at 3")
            << QList<double>{At(10, 7, 1), At(10, 7, 3)} << 0 << 0 << 1;
        // From 10:06:57 to 10:07:09, both 10:07:00 and 10:07:02 fell due, giving one draw and one
        // wallpaper; no second 50 lies between them, so there is no pass.
        QTest::newRow("a late tick still draws its minute")
            << QList<double>{At(10, 6, 57), At(10, 7, 9)} << 0 << 1 << 1;
        // Repeating 10:05:50 and 10:06:00 serves each job once, not twice.
        QTest::newRow("a doubled second serves once")
            << QList<double>{At(10, 5, 50), At(10, 5, 50), At(10, 6, 0), At(10, 6, 0)} << 1 << 1
            << 0;
        QTest::newRow("an hour forward shades and draws at once")
            << QList<double>{At(10, 6, 10), At(11, 6, 10)} << 1 << 1 << 1;
        QTest::newRow("an hour back shades and draws at once")
            << QList<double>{At(10, 6, 10), At(9, 6, 10)} << 1 << 1 << 1;
        // Going back two seconds serves nothing, while going back three seconds already counts as
        // a jump and serves all three jobs.
        QTest::newRow("two seconds back is no jump")
            << QList<double>{At(10, 6, 10), At(10, 6, 8)} << 0 << 0 << 0;
        QTest::newRow("three seconds back is one")
            << QList<double>{At(10, 6, 10), At(10, 6, 7)} << 1 << 1 << 1;
    }
    void ticksServeWhatFellDue() {
        QFETCH(QList<double>, ticks);
        QFETCH(int, passes);
        QFETCH(int, draws);
        QFETCH(int, wallpapers);
        RecordingHost host;
        host.ready = true;
        host.wallpaper = true;
        ClockLoop loop;
        for (const double tick : ticks) {
            // A fresh FakeClock per tick gives Now() that tick's instant.
            const FakeClock clock(tick);
            loop.Tick(host, Now());
        }
        QCOMPARE(host.passes, passes);
        QCOMPARE(host.draws, draws);
        QCOMPARE(host.wallpapers, wallpapers);
    }

    // Ticking every second for an hour: one draw a minute, one pass every five.
    void anHourOfTicks() {
        RecordingHost host;
        host.ready = true;
        ClockLoop loop;
        for (int s = 0; s < 3600; ++s) {
            // From 10:00:30, the hour holds draws at 10:01:00 through 11:00:00, sixty in all, and
            // passes at 10:00:50 through 10:55:50, twelve in all.
            const FakeClock clock(At(10, 0, 30) + s / 86400.0);
            loop.Tick(host, Now());
        }
        QCOMPARE(host.draws, 60);
        QCOMPARE(host.passes, 12);
    }

    // Back from ten minutes minimised, the map is shaded and drawn on the first tick.
    void restoredWindowCatchesUp() {
        RecordingHost host;
        host.ready = true;
        ClockLoop loop;
        {
            const FakeClock clock(At(10, 5, 50));
            loop.Tick(host, Now());
        }
        host.minimised = true;
        // Ten minutes of ticks while minimised, with wallpaper mode off, add no pass or draw, not
        // even at 10:10:50.
        for (int s = 1; s < 600; ++s) {
            const FakeClock clock(At(10, 5, 50) + s / 86400.0);
            loop.Tick(host, Now());
        }
        QCOMPARE(host.passes, 1);
        QCOMPARE(host.draws, 0);
        host.minimised = false;
        const FakeClock clock(At(10, 15, 50));
        // The first tick after restoring runs a pass and a draw, though second 50 is no draw
        // second.
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 2);
        QCOMPARE(host.draws, 1);
    }

    // The tray shows the local time and date, or UTC's when the window shows UTC.
    void trayText_data() {
        QTest::addColumn<bool>("showUtc");
        QTest::addColumn<QString>("text");
        // Tokyo is UTC+9 with no summer time, so 10:30 UTC shows as 7:30 PM local time on the same
        // date.
        QTest::newRow("local") << false << "7:30 PM Thursday, March 5, 2026";
        QTest::newRow("UTC") << true << "10:30 AM Thursday, March 5, 2026";
    }
    void trayText() {
        QFETCH(bool, showUtc);
        QFETCH(QString, text);
        // The clock's zone serves as the local zone here, which only the local row shows.
        FakeClock clock(At(10, 30, 0), QTimeZone("Asia/Tokyo"));
        RecordingHost host;
        host.showUtc = showUtc;
        ClockLoop loop;
        loop.Tick(host, Now());
        // The tray text is the short time, a space, then the long date.
        QCOMPARE(host.tray, text);
    }
};

QTEST_GUILESS_MAIN(TestClockLoop)
#include "test_clockloop.moc"
