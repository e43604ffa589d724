// The map scene both programs show, on the offscreen platform with an injected clock: the
// main window's 2:1 map and the screen saver's fitted one draw the same pixels where they
// should, and the program's duties (wallpaper, tray) come when they are due.
#include "citytable.h"
#include "fakeclock.h"
#include "folders.h"
#include "mapscene.h"
#include "options.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// 21 June 2026, 12:00:17 UTC: day over Europe, night over the Pacific.
const TDateTime kStart = EncodeDate(2026, 6, 21) + EncodeTime(12, 0, 17);
constexpr TDateTime kSecond = 1.0 / 86400.0;

LoadedOptions StoredOptions(int view, bool shading) {
    LoadedOptions options;
    options.mapView = view;
    options.shading = shading;
    return options;
}

// What the program showing a scene was asked to do.
struct DutyLog {
    int firstTicks = 0;
    int wallpapers = 0;
    int trayTicks = 0;
    bool minimised = false;
    bool wallpaperOn = true;

    MapSceneDuties Duties() {
        MapSceneDuties duties;
        duties.minimised = [this] { return minimised; };
        duties.wallpaperOn = [this] { return wallpaperOn; };
        duties.firstTick = [this] { ++firstTicks; };
        duties.writeWallpaper = [this](TDateTime) { ++wallpapers; };
        duties.updateTray = [this](TDateTime, const QString&, const QString&) { ++trayTicks; };
        return duties;
    }
};

} // namespace

class TestMapScene : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        CheckBasicFiles({QStringLiteral("citydata.dat")});
        SetCityTable(LoadCityData().cities);
        QStringList names = DefaultDisplayCities();
        names.sort();
        FillDisplayTable(names, CityTable(), MapCityTable());
    }

    // A surface of the map's own shape, as wide as the screen, shows what the window's map
    // of that width shows: the same shade, labels, date and sun, pixel for pixel.
    void theWindowAndTheSaverDrawTheSameMap_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("shading");
        QTest::newRow("Europe, shaded") << 0 << true;
        QTest::newRow("Pacific, unshaded") << 1 << false;
    }
    void theWindowAndTheSaverDrawTheSameMap() {
        QFETCH(int, view);
        QFETCH(bool, shading);
        FakeClock clock(kStart);
        const int width = QGuiApplication::primaryScreen()->geometry().width();
        MapScene window;
        window.UseOptions(StoredOptions(view, shading));
        window.SetMapWidth(width);
        window.RequestRebuildAndRedraw(); // as the main window asks for a new size
        MapScene saver;
        saver.DrawFitted([width] { return QSize(width, width / 2); });
        saver.UseOptions(StoredOptions(view, shading));
        saver.FitSurface();
        QCOMPARE(saver.FontScale(), 1.0);
        window.TimerTimer();
        saver.TimerTimer();
        QVERIFY(window.MapReady() && saver.MapReady());
        const QImage drawn = window.Image();
        QCOMPARE(drawn.size(), QSize(width, width / 2));
        QVERIFY(drawn == saver.Image());
        // Not two empty pictures: a city label is drawn where the plain map has none.
        QVERIFY(drawn != QImage(drawn.size(), drawn.format()));
    }

    // A narrower surface is not a stretched copy: the saver's fitted drawing covers it,
    // while the window keeps its 2:1 map.
    void aSurfaceOfOtherShapeIsCovered() {
        FakeClock clock(kStart);
        MapScene saver;
        saver.DrawFitted([] { return QSize(1200, 900); });
        saver.UseOptions(LoadedOptions{});
        saver.FitSurface();
        QSignalSpy drawn(&saver, &MapScene::ViewDrawn);
        saver.TimerTimer();
        QCOMPARE(drawn.count(), 1);
        QCOMPARE(saver.Image().size(), QSize(1200, 900));
    }

    // Ticks at these seconds after kStart (the first tick is at 12:00:17): how many times
    // the view is drawn, the wallpaper written (city times shown: every minute) and the
    // tray told (every tick).
    void dutiesComeWhenDue_data() {
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("wallpapers");
        QTest::newRow("one tick") << QList<int>{0} << false << 1 << 1;
        QTest::newRow("three minutes, every second") << [] {
            QList<int> every;
            for (int s = 0; s <= 180; ++s)
                every << s;
            return every;
        }() << false << 4 << 4;
        // 12:00:59 to 12:01:03 misses seconds 0 and 2: the minute is served all the same.
        QTest::newRow("seconds 0 to 2 skipped") << QList<int>{0, 42, 46} << false << 2 << 2;
        QTest::newRow("the same second twice") << QList<int>{0, 43, 43, 46} << false << 2 << 2;
        QTest::newRow("an hour's jump") << QList<int>{0, 3600} << false << 2 << 2;
        QTest::newRow("an hour back") << QList<int>{3600, 0} << false << 2 << 2;
        // Minimised: no view, but the wallpaper goes on.
        QTest::newRow("minimised") << QList<int>{0, 46, 106} << true << 0 << 3;
    }
    void dutiesComeWhenDue() {
        QFETCH(QList<int>, ticks);
        QFETCH(bool, minimised);
        QFETCH(int, draws);
        QFETCH(int, wallpapers);
        FakeClock clock(kStart);
        DutyLog log;
        log.minimised = minimised;
        MapScene scene;
        scene.SetDuties(log.Duties());
        scene.UseOptions(LoadedOptions{});
        scene.SetMapWidth(400);
        scene.RequestRebuildAndRedraw();
        scene.Loop().WallpaperRequested = true; // as a window shown with the wallpaper on
        QSignalSpy drawn(&scene, &MapScene::ViewDrawn);
        for (const int second : ticks) {
            clock.SetUtc(kStart + second * kSecond);
            scene.TimerTimer();
        }
        QCOMPARE(log.firstTicks, 1);
        QCOMPARE(log.trayTicks, ticks.size());
        QCOMPARE(drawn.count(), draws);
        QCOMPARE(log.wallpapers, wallpapers);
    }

    // With the wallpaper off nothing is written, whatever falls due.
    void noWallpaperWhenItIsOff() {
        FakeClock clock(kStart);
        DutyLog log;
        log.wallpaperOn = false;
        MapScene scene;
        scene.SetDuties(log.Duties());
        scene.SetMapWidth(400);
        scene.Loop().WallpaperRequested = true;
        for (int second = 0; second <= 130; ++second) {
            clock.SetUtc(kStart + second * kSecond);
            scene.TimerTimer();
        }
        QCOMPARE(log.wallpapers, 0);
        QCOMPARE(log.trayTicks, 131);
    }
};

QTEST_MAIN(TestMapScene)
#include "test_mapscene.moc"
