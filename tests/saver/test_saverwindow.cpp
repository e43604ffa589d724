// The screen saver's window on the offscreen platform, with an injected clock and its
// own settings and data folders: what it shows, and what ends it.
#include "citytable.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "folders.h"
#include "saversettings.h"
#include "saverwindow.h"
#include "settingsvalues.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// 21 June 2026, 12:00 UTC.
const TDateTime kNoonUtc = EncodeDate(2026, 6, 21) + 0.5;

// Names of the map's city entries that carry a label. The order is the map table's, so stored
// cities "Tokyo, Japan" and "Cairo, Egypt" come back as "Cairo" then "Tokyo".
QStringList MapLabels() {
    QStringList labels;
    for (const TCities& city : MapCityTable())
        if (!city.name.isEmpty())
            labels << city.name;
    return labels;
}

// Sends a buttonless move synchronously, with local and window position equal. The window has
// handled it by the time this returns.
void MoveTo(QWidget& window, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
}

// Alpha is ignored; only the colour channels must all be 0.
bool Black(QRgb pixel) {
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

} // namespace

// Each test gets a fresh temporary home from init(), and cleanup() drops the window that Start()
// made.
class TestSaverWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<TScreenSaverWindow> window_;

    // As the program starts: first-run files, the window, then the settings component.
    void Start() {
        // This copies the default city file into the data folder only when none is there yet.
        CheckBasicFiles({QStringLiteral("citydata.dat")});
        window_ = std::make_unique<TScreenSaverWindow>();
        // The settings are applied to the scene of the window just made, so the window has to
        // exist first.
        LoadSaverOptions(window_->Scene());
    }

    void StartShown() {
        Start();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The main program's settings file inside the temporary config folder. noSettingIsWritten
    // expects it never to appear.
    QString SettingsFile() const { return home_->filePath("config/Quilvar/Ruriv Avivo 1.0.conf"); }

private slots:
    void initTestCase() {
        // Runs once for all tests: which program is running and an English date locale.
        SetRunningProgram(Program::ScreenSaver);
        SetCurrentDateLocale(DateLocale::English());
    }

    void init() {
        // XDG_CONFIG_HOME and XDG_DATA_HOME are pointed into the new temporary folder, so each
        // test starts with no settings and no city file.
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
        // Empties the city table so cities loaded by an earlier test do not carry over.
        SetCityTable({});
    }

    void cleanup() { window_.reset(); }

    void firstRunCopiesTheCityFile() {
        Start();
        QVERIFY(QFile::exists(CityDataFolder() + "citydata.dat"));
        // At least 1000 cities shows the full default file was loaded, not a handful.
        QVERIFY(CityTable().size() >= 1000);
    }

    void theUsersCityFileIsKept() {
        QDir().mkpath(CityDataFolder());
        QFile file(CityDataFolder() + "citydata.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A one-city file is written before Start, so the first-run copy must leave it in place.
        file.write("<?xml version=\"1.0\"?><citydata><city><name>Oslo, Norway</name><offset>+1"
                   "</offset><lon>11</lon><lat>60</lat></city></citydata>");
        file.close();
        Start();
        QCOMPARE(CityTable().size(), std::size_t(1));
        QCOMPARE(MapLabels(), QStringList()); // Oslo is none of the default cities
    }

    void theEightDefaultCitiesWhenNoneAreStored() {
        Start();
        QCOMPARE(MapLabels(),
                 QStringList({"London", "New Delhi", "New York", "Paris", "Rio de Janeiro",
                              "Singapore", "Sydney", "Washington D.C."}));
    }

    void onlyTheStoredCities() {
        // The stored cities come from the main program's settings, which Start reads through
        // LoadSaverOptions.
        WriteSetting(Settings::DisplayCities, QStringList{"Tokyo, Japan", "Cairo, Egypt"});
        Start();
        QCOMPARE(MapLabels(), QStringList({"Cairo", "Tokyo"}));
    }

    void theStoredMapOptionsShow() {
        // The stored value 2 must come out as MapView::Australasia, and DesktopShowTimes 0 must
        // turn the shown times off.
        WriteSetting(Settings::MapView, 2);
        WriteSetting(Settings::ShowDateLine, 1);
        WriteSetting(Settings::ShowDate, 1);
        WriteSetting(Settings::DesktopShowTimes, 0);
        WriteSetting(Settings::MapTimeFormat, QString("HH:mm"));
        WriteSetting(Settings::DesktopDateTimePosition, 1);
        Start();
        const MapViewOptions& options = window_->Scene().ViewOptions();
        QCOMPARE(options.view, MapView::Australasia);
        QVERIFY(options.dateLine);
        QVERIFY(options.showDate);
        QVERIFY(options.shading); // "Show Shadow" defaults to on
        QCOMPARE(options.mapTimeFormat, QString("HH:mm"));
        QCOMPARE(options.dateAlignment, 1);
        QVERIFY(!window_->Scene().ShowsTimes());
    }

    // With no stored setting, the view is Europe and the times are shown in a 12-hour format.
    void theDefaults() {
        Start();
        const MapViewOptions& options = window_->Scene().ViewOptions();
        QCOMPARE(options.view, MapView::Europe);
        QVERIFY(options.shading);
        QCOMPARE(options.mapTimeFormat, QString("hh:mm AM/PM"));
        QVERIFY(window_->Scene().ShowsTimes());
    }

    // The map is the size of the primary screen, whatever the stored window size.
    void theMapCoversThePrimaryScreen() {
        // A stored window size of 0 must not shrink the window below the screen.
        WriteSetting(Settings::WindowSize, 0);
        // The fixed noon clock makes the drawn map the same on every run.
        FakeClock clock(kNoonUtc);
        StartShown();
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(window_->geometry(), screen->geometry());
        QCOMPARE(window_->Scene().MapSize(), TScreenSaverWindow::ScreenPixels());
        // The loading label shows until the first timer tick draws the map. The tick is called
        // directly instead of waiting for the timer.
        QVERIFY(window_->LoadingLabel()->isVisible());
        window_->Scene().TimerTimer();
        QCOMPARE(window_->Display().size(), TScreenSaverWindow::ScreenPixels());
        QVERIFY(!window_->LoadingLabel()->isVisible());
        const QImage shown = window_->grab().toImage();
        // A non-black centre pixel shows that the grabbed window holds the drawn map.
        QVERIFY(!Black(shown.pixel(shown.width() / 2, shown.height() / 2)));
    }

    // A 16:9 screen: the 2:1 map is stretched to it, no black bands.
    void aWideScreenIsFilled() {
        FakeClock clock(kNoonUtc);
        // A scene with no window. DrawFitted is given a function that reports a 1920×1080 surface.
        MapScene scene;
        scene.DrawFitted([] { return QSize(1920, 1080); });
        LoadSaverOptions(scene);
        scene.TimerTimer();
        const QImage image = scene.Image();
        QCOMPARE(image.size(), QSize(1920, 1080));
        // Samples every 97th pixel of the top and bottom rows (x = 0 to 1843) and every 53rd pixel
        // of the first and last columns (y = 0 to 1060). A black band along any edge would hit one
        // of them.
        for (int x = 0; x < 1920; x += 97) {
            QVERIFY2(!Black(image.pixel(x, 0)), qPrintable(QString::number(x)));
            QVERIFY2(!Black(image.pixel(x, 1079)), qPrintable(QString::number(x)));
        }
        for (int y = 0; y < 1080; y += 53) {
            QVERIFY(!Black(image.pixel(0, y)));
            QVERIFY(!Black(image.pixel(1919, y)));
        }
    }

    // A small preview draws the labels small, so they fit its map as they fit the screen's.
    void aPreviewScalesItsFonts_data() {
        // The expected scale is the surface size relative to the primary screen: a quarter of each
        // side gives 0.25.
        QTest::addColumn<QSize>("surface");
        QTest::addColumn<double>("scale");
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QTest::newRow("the whole screen") << screen << 1.0;
        QTest::newRow("a quarter of its width")
            << QSize(screen.width() / 4, screen.height() / 4) << 0.25;
        // Doubling only the width still gives 1.0, so a surface larger than the screen does not
        // enlarge the fonts.
        QTest::newRow("wider than the screen") << QSize(screen.width() * 2, screen.height()) << 1.0;
    }
    void aPreviewScalesItsFonts() {
        QFETCH(QSize, surface);
        QFETCH(double, scale);
        MapScene scene;
        scene.DrawFitted([surface] { return surface; });
        scene.FitSurface();
        // The 0.01 tolerance absorbs the integer division that made the quarter-size surface.
        QVERIFY(std::abs(scene.FontScale() - scale) < 0.01);
    }

    void jitterIsIgnoredAndThreePixelsEnd() {
        StartShown();
        // Later moves are measured from (300, 200). Offsets of at most 2 on each axis keep the
        // window, and (300, 203), 3 down, closes it.
        MoveTo(*window_, 300, 200); // only recorded
        MoveTo(*window_, 302, 198);
        MoveTo(*window_, 298, 201);
        MoveTo(*window_, 300, 202);
        QVERIFY(window_->isVisible());
        MoveTo(*window_, 300, 203);
        QVERIFY(!window_->isVisible());
    }

    void aKeyEnds() {
        StartShown();
        // Even a lone modifier key ends the screen saver.
        QTest::keyClick(window_.get(), Qt::Key_Shift);
        QVERIFY(!window_->isVisible());
    }

    void aButtonEnds_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void aButtonEnds() {
        QFETCH(Qt::MouseButton, button);
        StartShown();
        QTest::mousePress(window_.get(), button, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!window_->isVisible());
    }

    void theWheelEnds() {
        StartShown();
        // One wheel notch (an angle delta of 120) with no button held.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window_.get(), &wheel);
        QVERIFY(!window_->isVisible());
    }

    void theCursorIsHiddenWhileItShows() {
        StartShown();
        // While showing, the cursor is blank and the scene runs. Closing stops the scene and
        // brings the arrow back.
        QCOMPARE(window_->cursor().shape(), Qt::BlankCursor);
        QVERIFY(window_->Scene().Running());
        window_->close();
        QVERIFY(!window_->Scene().Running());
        QCOMPARE(window_->cursor().shape(), Qt::ArrowCursor);
    }

    // It reads the main program's settings and never writes one.
    void noSettingIsWritten() {
        FakeClock clock(kNoonUtc);
        StartShown();
        window_->Scene().TimerTimer();
        // The move from (1, 1) to (9, 9) is 8 pixels on each axis, enough to close the window.
        MoveTo(*window_, 1, 1);
        MoveTo(*window_, 9, 9);
        QVERIFY(!window_->isVisible());
        // The window is destroyed before the check, so anything written at teardown would already
        // be on disk. The later cleanup() only resets an empty pointer.
        cleanup();
        QVERIFY(!QFile::exists(SettingsFile()));
    }
};

// The window tests use widgets, so they need a full application rather than the GUI-less main.
QTEST_MAIN(TestSaverWindow)
#include "test_saverwindow.moc"
