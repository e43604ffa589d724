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
        ready = true;
    }
    void DrawView(TDateTime) override { ++draws; }
    void WriteWallpaper(TDateTime) override { ++wallpapers; }
    void UpdateTray(TDateTime, const QString& shortTime, const QString& longDate) override {
        tray = shortTime + ' ' + longDate;
    }
};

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
        host.ready = true;
        host.wallpaper = true;
        host.showTimes = showTimes;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, passes);
        QCOMPARE(host.draws, draws);
        QCOMPARE(host.wallpapers, wallpapers);
        QCOMPARE(host.firstTicks, 1);
    }

    // A command's request is served within one tick: the pass, then the redraw.
    void requestedPassRedrawsAtOnce() {
        FakeClock clock(At(10, 6, 17));
        RecordingHost host;
        ClockLoop loop;
        loop.RebuildRequested = true;
        loop.Tick(host, Now());
        QCOMPARE(host.passes, 1);
        QCOMPARE(host.draws, 1);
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
        QVERIFY(!loop.RebuildRequested);
    }

    void noViewBeforeTheFirstPass() {
        FakeClock clock(At(10, 6, 0));
        RecordingHost host;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.draws, 0);
    }

    // The tray shows the local time and date, or UTC's when the window shows UTC.
    void trayText_data() {
        QTest::addColumn<bool>("showUtc");
        QTest::addColumn<QString>("text");
        QTest::newRow("local") << false << "7:30 PM Thursday, March 5, 2026";
        QTest::newRow("UTC") << true << "10:30 AM Thursday, March 5, 2026";
    }
    void trayText() {
        QFETCH(bool, showUtc);
        QFETCH(QString, text);
        FakeClock clock(At(10, 30, 0), QTimeZone("Asia/Tokyo"));
        RecordingHost host;
        host.showUtc = showUtc;
        ClockLoop loop;
        loop.Tick(host, Now());
        QCOMPARE(host.tray, text);
    }
};

QTEST_GUILESS_MAIN(TestClockLoop)
#include "test_clockloop.moc"
