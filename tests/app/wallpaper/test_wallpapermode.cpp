// Wallpaper mode against the real settings store and a recording desktop: the picture's
// size and file, what is remembered and given back, and the mode's flags.
#include "settings.h"
#include "settingsvalues.h"
#include "wallpaperimage.h"
#include "wallpapermode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// A desktop that shows whatever it is given, as a real one would, and records the calls.
class RecordingDesktop final : public WallpaperService {
public:
    // What Current reports; init sets it to the user's own wallpaper, and only a successful Set
    // changes it.
    QString shown;
    // Every path passed to Set, in order, refused ones included, so tests can count attempts and
    // see the last one.
    QStringList sets;
    // When set, Set fails with the text "refused" and leaves shown as it was.
    bool refuse = false;
    bool Set(const QString& imagePath, QString* error) override {
        sets << imagePath;
        if (refuse) {
            if (error)
                *error = QStringLiteral("refused");
            return false;
        }
        shown = imagePath;
        return true;
    }
    QString Current() const override { return shown; }
    QString Name() const override { return QStringLiteral("recording"); }
    // Counts UseCentredStyle calls, which is how the tests see that the style was prepared.
    int centredStyles = 0;
    void UseCentredStyle() override { ++centredStyles; }
};

// The wallpaper the desktop shows before the mode ever writes; tests check that it is what gets
// remembered and given back.
const QString kUsersWallpaper = QStringLiteral("/home/user/Pictures/lake.jpg");

// The facts of a bitmap file's headers.
struct BitmapHeader {
    // The default values are what a failed read returns, so a missing or short file fails the "BM"
    // check.
    QByteArray magic;
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
};

// Reads the 14-byte file header and the 40-byte info header, 54 bytes in all: width at offset 18,
// height at 22, bits per pixel at 28 and compression at 30, all little-endian as the BMP format
// lays them out.
BitmapHeader ReadBitmapHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.read(54);
    if (data.size() < 54)
        return {};
    const char* d = data.constData();
    return {data.left(2), qFromLittleEndian<qint32>(d + 18), qFromLittleEndian<qint32>(d + 22),
            qFromLittleEndian<quint16>(d + 28), qFromLittleEndian<quint32>(d + 30)};
}

// A shade raster whose top half is red and bottom half blue.
Raster TwoColourShade() {
    // The 2048 x 1024 size, shared with SquareShade, is the map size the proportions test's scale
    // factors are worked from.
    Raster shade(2048, 1024);
    for (int y = 0; y < shade.Height(); ++y)
        for (int x = 0; x < shade.Width(); ++x)
            y < shade.Height() / 2 ? shade.Set(x, y, 0, 0, 255) : shade.Set(x, y, 255, 0, 0);
    return shade;
}

// A blue map with a red square of 256 x 256 pixels in its middle.
Raster SquareShade() {
    Raster shade(2048, 1024);
    for (int y = 0; y < shade.Height(); ++y)
        for (int x = 0; x < shade.Width(); ++x) {
            // A pixel's centre, x + 0.5, within 128 of 1024 gives columns 896 to 1151, 256 in all;
            // rows 384 to 639 likewise.
            const bool inSquare = std::abs(x + 0.5 - 1024) < 128 && std::abs(y + 0.5 - 512) < 128;
            inSquare ? shade.Set(x, y, 0, 0, 255) : shade.Set(x, y, 255, 0, 0);
        }
    return shade;
}

// Strong red with weak blue, green ignored, so blended edge pixels count only when mostly red.
bool Red(QRgb pixel) {
    return qRed(pixel) > 128 && qBlue(pixel) < 128;
}

// The bounds of the red pixels along the middle row and column.
QRect RedBounds(const QImage& image) {
    // Only the middle row and middle column are scanned. With no red at all, left stays above
    // right and the rectangle is invalid; otherwise its width is right - left + 1.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int x = 0; x < image.width(); ++x)
        if (Red(image.pixel(x, image.height() / 2)))
            left = std::min(left, x), right = std::max(right, x);
    for (int y = 0; y < image.height(); ++y)
        if (Red(image.pixel(image.width() / 2, y)))
            top = std::min(top, y), bottom = std::max(bottom, y);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// How many rows at the top are black across their whole width.
int BlackRowsAtTop(const QImage& image) {
    // Samples every seventh pixel of each row; the first row with any sample greyer than 8 ends
    // the count and its index is the number of black rows, and an all-black image returns its
    // height.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); x += 7)
            if (qGray(image.pixel(x, y)) > 8)
                return y;
    return image.height();
}

} // namespace

class TestWallpaperMode : public QObject {
    Q_OBJECT

    const QByteArray tmpdir_ = qgetenv("TMPDIR");
    std::unique_ptr<QTemporaryDir> home_;
    // Made once for the test object; theMapKeepsItsProportions assigns SquareShade to it.
    Raster shade_ = TwoColourShade();
    RecordingDesktop desktop_;

    // Builds the least input WriteWallpaper needs: the shade raster, a white date font and shading
    // off. When the caller passes no error pointer a local string takes its place, so
    // WriteWallpaper always gets one.
    bool Write(WallpaperMode& mode, QSize screen = {1920, 1080}, QString* error = nullptr) {
        MapViewSources sources;
        sources.shade = &shade_;
        sources.dateFont.colour = Qt::white;
        MapViewOptions options;
        options.shading = false;
        QString ignored;
        return mode.WriteWallpaper(sources, options, true, {}, 46000.5, screen,
                                   error ? error : &ignored);
    }

private slots:
    // The order matters: TMPDIR is restored before the home is made and pointed at the home only
    // afterwards, with the XDG config and cache folders set in between.
    void init() {
        qputenv("TMPDIR", tmpdir_); // the folder each test's own is made in
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home_->filePath("cache").toUtf8());
        // The shared temporary folder is never used: a write there would show here.
        qputenv("TMPDIR", home_->path().toUtf8());
        // A fresh desktop with no recorded calls, showing the user's own wallpaper.
        desktop_ = RecordingDesktop();
        desktop_.shown = kUsersWallpaper;
    }

    // Any positive screen size comes back unchanged, odd widths and portrait included; a zero
    // width or height gives an invalid QSize.
    void sizes_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("odd width") << QSize(1366, 768) << QSize(1366, 768);
        QTest::newRow("portrait") << QSize(1080, 1920) << QSize(1080, 1920);
        QTest::newRow("no screen") << QSize(0, 0) << QSize();
        QTest::newRow("no height") << QSize(1920, 0) << QSize();
    }
    void sizes() {
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        QCOMPARE(WallpaperSize(screen), expected);
    }

    // Covering or letterboxed, the picture is the whole screen: the desktop has nothing
    // left to fill, and full height no longer changes it.
    void writesA24BitBitmapOfTheWallpaperSize_data() {
        // Every row must give a 24-bit uncompressed bitmap of exactly the screen's width and
        // height, whatever the letterbox and full height settings.
        QTest::addColumn<bool>("letterbox");
        QTest::addColumn<bool>("fullHeight");
        QTest::newRow("cover") << false << false;
        QTest::newRow("cover, full height") << false << true;
        QTest::newRow("letterbox") << true << false;
    }
    void writesA24BitBitmapOfTheWallpaperSize() {
        QFETCH(bool, letterbox);
        QFETCH(bool, fullHeight);
        WriteFlag(Settings::LetterboxMap, letterbox);
        WriteFlag(Settings::DesktopFullHeight, fullHeight);
        WallpaperMode mode(desktop_);
        QVERIFY(Write(mode));

        // The picture goes under XDG_CACHE_HOME in a tempora folder; since TMPDIR points at the
        // home's root, a write to the temporary folder would leave wcwallpaper.bmp there instead.
        const QString file = home_->filePath("cache/tempora/wcwallpaper.bmp");
        QCOMPARE(WallpaperMode::WallpaperFile(), file);
        QVERIFY(!QFile::exists(home_->filePath("wcwallpaper.bmp")));
        const BitmapHeader header = ReadBitmapHeader(file);
        QCOMPARE(header.magic, QByteArray("BM"));
        QCOMPARE(header.bitsPerPixel, quint16(24));
        QCOMPARE(header.compression, 0u);
        QCOMPARE(header.width, 1920);
        // Height is compared as an absolute value because a BMP may store a negative height for
        // rows written top to bottom.
        QCOMPARE(qAbs(header.height), 1080);
        QCOMPARE(desktop_.shown, file);
    }

    // A red square of 256 x 256 map pixels in the middle of a blue map: on the wallpaper
    // it must stay square, wherever the map is cut or framed. 1920 x 1080 covered scales
    // the map by 1080/1024 (the square 270 pixels); letterboxed by 1920/2048 (240 pixels)
    // with 60 black rows above and below.
    void theMapKeepsItsProportions_data() {
        // Cover: 1024 rows scaled to 1080 is a factor of 1080/1024, so 256 becomes 270 and the
        // 2160-pixel width is cut to 1920. Letterbox: 1920/2048 = 0.9375 gives a 1920 x 960 map, a
        // 240-pixel square, and (1080 - 960) / 2 = 60 black rows.
        QTest::addColumn<bool>("letterbox");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("blackRows");
        QTest::newRow("cover") << false << 270 << 0;
        QTest::newRow("letterbox") << true << 240 << 60;
    }
    void theMapKeepsItsProportions() {
        QFETCH(bool, letterbox);
        QFETCH(int, side);
        QFETCH(int, blackRows);
        shade_ = SquareShade();
        WriteFlag(Settings::LetterboxMap, letterbox);
        WallpaperMode mode(desktop_);
        QVERIFY(Write(mode));
        const QImage image(WallpaperMode::WallpaperFile());
        QCOMPARE(image.size(), QSize(1920, 1080));
        const QRect square = RedBounds(image);
        // Two pixels of slack allow for smoothed edges; the square's centre must also lie within
        // two pixels of the screen's centre, 960 by 540.
        QVERIFY2(std::abs(square.width() - side) <= 2 && std::abs(square.height() - side) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(square.width()).arg(square.height())));
        QVERIFY(std::abs(square.center().x() - 960) <= 2 &&
                std::abs(square.center().y() - 540) <= 2);
        QCOMPARE(BlackRowsAtTop(image), blackRows);
    }

    // The default is Cover; one toggle switches to Letterbox, marks the settings changed, stores
    // 1, and a new mode object reads Letterbox back from the store.
    void theLetterboxSwitchIsStoredAndMarksAChange() {
        WallpaperMode mode(desktop_);
        QCOMPARE(mode.Fit(), MapFit::Cover);
        mode.ToggleLetterbox();
        QCOMPARE(mode.Fit(), MapFit::Letterbox);
        QVERIFY(mode.WallpaperSettingsChanged);
        QCOMPARE(ReadSetting(Settings::LetterboxMap), 1);
        QCOMPARE(WallpaperMode(desktop_).Fit(), MapFit::Letterbox);
    }

    // The first write stores what the desktop showed before it, the user's wallpaper, as OldWall.
    void firstWriteRemembersTheUsersWallpaper() {
        WallpaperMode mode(desktop_);
        QVERIFY(Write(mode));
        QCOMPARE(ReadSetting(Settings::OldWall), kUsersWallpaper);
    }

    // After the first write the desktop shows the map file, yet later writes must not remember it;
    // closing with the mode on and remove on exit at its default gives the user's wallpaper back
    // and returns no error.
    void restoreAfterTwoWritesGivesTheUsersWallpaperBack() {
        WriteFlag(Settings::DesktopWallpaper, true);
        WallpaperMode mode(desktop_);
        QVERIFY(Write(mode));
        QVERIFY(Write(mode));
        QVERIFY(Write(mode));
        QCOMPARE(ReadSetting(Settings::OldWall), kUsersWallpaper);
        QCOMPARE(mode.MainWindowClosing(), QString());
        QCOMPARE(desktop_.shown, kUsersWallpaper);
    }

    // The second mode object starts while the desktop still shows the map file; it must keep the
    // stored user's wallpaper rather than record the map file, so clearing gives the user's
    // wallpaper back.
    void aRestartWithOurWallpaperStillShownKeepsTheUsers() {
        WallpaperMode first(desktop_);
        QVERIFY(Write(first));
        // Remove on exit was off: the map stayed, and the next run writes again.
        WallpaperMode second(desktop_);
        QVERIFY(Write(second));
        QVERIFY(second.ClearWallpaper());
        QCOMPARE(desktop_.shown, kUsersWallpaper);
    }

    // OldWall absent, or naming a wcwallpaper.bmp as a Windows path or a file URI, counts as
    // nothing remembered: clearing sets an empty path once and the desktop shows none.
    void clearingWithoutARememberedWallpaperLeavesNone_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("oldWall");
        QTest::newRow("missing") << false << QString();
        QTest::newRow("our own file") << true << QStringLiteral("C:\\Temp\\WCWallpaper.bmp");
        QTest::newRow("our own URI") << true << QStringLiteral("file:///tmp/wcwallpaper.bmp");
    }
    void clearingWithoutARememberedWallpaperLeavesNone() {
        QFETCH(bool, stored);
        QFETCH(QString, oldWall);
        if (stored)
            WriteSetting(Settings::OldWall, oldWall);
        WallpaperMode mode(desktop_);
        QVERIFY(mode.ClearWallpaper());
        QCOMPARE(desktop_.sets, QStringList{QString()});
        QCOMPARE(desktop_.shown, QString());
    }

    // Only with the mode on and remove on exit both set does closing give the user's wallpaper
    // back; every row writes successfully first, so otherwise the map file stays shown.
    void exitGivesBackOnlyWithModeAndRemoveOnExit_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("removeOnExit");
        QTest::addColumn<bool>("restored");
        QTest::newRow("on, remove") << true << true << true;
        QTest::newRow("on, keep") << true << false << false;
        QTest::newRow("off, remove") << false << true << false;
    }
    void exitGivesBackOnlyWithModeAndRemoveOnExit() {
        QFETCH(bool, on);
        QFETCH(bool, removeOnExit);
        QFETCH(bool, restored);
        WriteFlag(Settings::DesktopRemoveOnExit, removeOnExit);
        WriteFlag(Settings::DesktopWallpaper, on);
        WallpaperMode mode(desktop_);
        QVERIFY(Write(mode));
        QCOMPARE(mode.MainWindowClosing(), QString());
        QCOMPARE(desktop_.shown == kUsersWallpaper, restored);
    }

    // A desktop that refuses the user's own wallpaper back leaves the map on it: that is
    // said, whether the mode was switched off or the program ended.
    void aWallpaperThatCannotBeGivenBackIsReported_data() {
        QTest::addColumn<bool>("atExit");
        QTest::newRow("mode switched off") << false;
        QTest::newRow("program ends") << true;
    }
    // With the mode on, ApplyWallpaperMode returns true; after the write the desktop refuses, the
    // attempt to set the user's wallpaper is still made, and the desktop's "refused" text must
    // reach the error by either route.
    void aWallpaperThatCannotBeGivenBackIsReported() {
        QFETCH(bool, atExit);
        WriteFlag(Settings::DesktopWallpaper, true);
        WriteFlag(Settings::DesktopRemoveOnExit, true);
        WallpaperMode mode(desktop_);
        QVERIFY(mode.ApplyWallpaperMode());
        QVERIFY(Write(mode));
        desktop_.refuse = true;
        QString error;
        if (atExit) {
            error = mode.MainWindowClosing();
        } else {
            mode.SetOn(false);
            QVERIFY(!mode.ApplyWallpaperMode(&error));
        }
        QVERIFY2(error.contains(QStringLiteral("refused")), qPrintable(error));
        QCOMPARE(desktop_.sets.last(), kUsersWallpaper);
    }

    // A desktop that never took the map (a Wayland session) still shows the user's own
    // wallpaper: switching off or ending says nothing about giving it back.
    void aDesktopThatNeverTookTheMapHearsNothingMore_data() {
        QTest::addColumn<bool>("atExit");
        QTest::newRow("mode switched off") << false;
        QTest::newRow("program ends") << true;
    }
    // The desktop refuses from the start, so Write fails with exactly "refused"; the error is
    // cleared so that any message from switching off or closing afterwards would show.
    void aDesktopThatNeverTookTheMapHearsNothingMore() {
        QFETCH(bool, atExit);
        WriteFlag(Settings::DesktopWallpaper, true);
        WriteFlag(Settings::DesktopRemoveOnExit, true);
        desktop_.refuse = true;
        WallpaperMode mode(desktop_);
        QVERIFY(mode.ApplyWallpaperMode());
        QString error;
        QVERIFY(!Write(mode, {1920, 1080}, &error));
        QCOMPARE(error, QStringLiteral("refused"));
        error.clear();
        if (atExit) {
            error = mode.MainWindowClosing();
        } else {
            mode.SetOn(false);
            QVERIFY(!mode.ApplyWallpaperMode(&error));
        }
        QCOMPARE(error, QString());
    }

    // With an empty store, remove on exit defaults to on and the mode to off.
    void removeOnExitIsOnByDefault() {
        QVERIFY(WallpaperMode(desktop_).RemoveOnExit());
        QVERIFY(!WallpaperMode(desktop_).On());
    }

    // A refused Set makes Write return false with the desktop's own text, unchanged, as the error.
    void aRefusedWallpaperIsReported() {
        desktop_.refuse = true;
        WallpaperMode mode(desktop_);
        QString error;
        QVERIFY(!Write(mode, {1920, 1080}, &error));
        QCOMPARE(error, QStringLiteral("refused"));
    }

    // Each row blocks one step of the path, a file where a folder goes or a folder where the
    // picture goes; the error must name that step, no Set is attempted and OldWall stays
    // unwritten.
    void aFailedSaveIsReportedAndNothingIsSet_data() {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a file in place of the cache folder") << "cache"
                                                             << "cache/tempora";
        QTest::newRow("a file in place of our folder") << "cache/tempora"
                                                       << "cache/tempora";
        QTest::newRow("a file in place of the picture") << "cache/tempora/wcwallpaper.bmp"
                                                        << "wcwallpaper.bmp";
    }
    void aFailedSaveIsReportedAndNothingIsSet() {
        QFETCH(QString, blocked);
        QFETCH(QString, expected);
        const QString path = home_->filePath(blocked);
        // For the picture itself a folder of its name is made; otherwise the parent folders are
        // made and an empty file is created at the blocked path.
        if (blocked.endsWith(".bmp"))
            QVERIFY(QDir().mkpath(path)); // a folder where the picture goes
        else
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()) &&
                    QFile(path).open(QIODevice::WriteOnly));
        WallpaperMode mode(desktop_);
        QString error;
        QVERIFY(!Write(mode, {1920, 1080}, &error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY(desktop_.sets.isEmpty());
        QCOMPARE(ReadSetting(Settings::OldWall), QString());
    }

    // The picture shows where the user lives and when they are at the screen: its folder
    // is the user's alone, made so, and closed again when it was left open to others.
    void thePictureLivesInAFolderOfTheUsersOwn_data() {
        // Either the folder does not exist yet, or it exists with mode 0757, writable by others;
        // after a write it must be exactly 0700 either way.
        QTest::addColumn<bool>("existedOpen");
        QTest::newRow("made") << false;
        QTest::newRow("left open to others") << true;
    }
    void thePictureLivesInAFolderOfTheUsersOwn() {
        QFETCH(bool, existedOpen);
        const QString folder = home_->filePath("cache/tempora");
        if (existedOpen) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
        }
        WallpaperMode mode(desktop_);
        QString error;
        QVERIFY2(Write(mode, {1920, 1080}, &error), qPrintable(error));
        QCOMPARE(QFileInfo(WallpaperMode::WallpaperFile()).absolutePath(), folder);
        struct stat made {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &made), 0);
        // Masking with 07777 keeps the setuid, setgid and sticky bits as well as the permission
        // bits, so any of those set would also fail the comparison.
        QCOMPARE(made.st_mode & 07777, mode_t(0700));
    }

    // With the mode off at load, nothing is applied; switching on stores 1, and ApplyWallpaperMode
    // returns true, marks the mode applied and prepares the centred style once, but sets no
    // picture itself.
    void switchingOnPreparesTheStyleAndAsksForAWrite() {
        WallpaperMode mode(desktop_);
        mode.SettingsInitialised();
        QVERIFY(!mode.WallpaperApplied);
        mode.SetOn(true);
        QCOMPARE(ReadSetting(Settings::DesktopWallpaper), 1);
        QVERIFY(mode.ApplyWallpaperMode());
        QVERIFY(mode.WallpaperApplied);
        QCOMPARE(desktop_.centredStyles, 1);
        // The style is the desktop's own business: no Windows values in this file.
        for (const QString& key : {DesktopKey, IeDesktopKey}) {
            // The third argument is what comes back when the value is absent, so "?" means the
            // mode wrote nothing there.
            QCOMPARE(ReadRegString(key, "TileWallpaper", "?"), QStringLiteral("?"));
            QCOMPARE(ReadRegString(key, "WallpaperStyle", "?"), QStringLiteral("?"));
        }
        QVERIFY(desktop_.sets.isEmpty());
    }

    // A settings file from before, with the Windows style values in it, still works:
    // they are left as they are and nothing reads them.
    void oldWindowsStyleValuesAreIgnored() {
        // Style values written beforehand must neither stop the mode from applying and writing nor
        // be changed by it.
        for (const QString& key : {DesktopKey, IeDesktopKey}) {
            WriteRegString(key, "TileWallpaper", "1");
            WriteRegString(key, "WallpaperStyle", "2");
        }
        WallpaperMode mode(desktop_);
        mode.SettingsInitialised();
        mode.SetOn(true);
        QVERIFY(mode.ApplyWallpaperMode());
        QCOMPARE(desktop_.centredStyles, 1);
        QString error;
        QVERIFY2(Write(mode, {1920, 1080}, &error), qPrintable(error));
        QCOMPARE(desktop_.sets, QStringList{WallpaperMode::WallpaperFile()});
        QCOMPARE(ReadRegString(DesktopKey, "TileWallpaper", "?"), QStringLiteral("1"));
        QCOMPARE(ReadRegString(IeDesktopKey, "WallpaperStyle", "?"), QStringLiteral("2"));
    }

    // The mode is on in the store, so SettingsInitialised already marks it applied; applying with
    // nothing changed returns false and prepares no style.
    void applyWithNothingChangedWritesNoStyle() {
        WriteFlag(Settings::DesktopWallpaper, true);
        WallpaperMode mode(desktop_);
        mode.SettingsInitialised();
        QVERIFY(mode.WallpaperApplied);
        QVERIFY(!mode.ApplyWallpaperMode());
        QCOMPARE(desktop_.centredStyles, 0);
        QCOMPARE(ReadRegString(DesktopKey, "TileWallpaper", "?"), QStringLiteral("?"));
    }

    // A toggled wallpaper option sets the changed flag, which makes apply return true even though
    // the mode was applied already; the next SettingsInitialised clears the flag.
    void aChangedWallpaperOptionIsAppliedAgain() {
        WriteFlag(Settings::DesktopWallpaper, true);
        WallpaperMode mode(desktop_);
        mode.SettingsInitialised();
        mode.ToggleFullHeight();
        QVERIFY(mode.WallpaperSettingsChanged);
        QVERIFY(mode.ApplyWallpaperMode());
        mode.SettingsInitialised();
        QVERIFY(!mode.WallpaperSettingsChanged);
    }

    // Two writes record two sets; switching off gives the user's wallpaper back as the third,
    // stores 0 and returns false because no write is wanted. A second apply must add no set, so
    // the count stays 3.
    void switchingOffGivesTheDesktopBack() {
        WriteFlag(Settings::DesktopWallpaper, true);
        WallpaperMode mode(desktop_);
        mode.SettingsInitialised();
        QVERIFY(Write(mode));
        QVERIFY(Write(mode));
        mode.SetOn(false);
        QVERIFY(!mode.ApplyWallpaperMode());
        QVERIFY(!mode.WallpaperApplied);
        QCOMPARE(desktop_.shown, kUsersWallpaper);
        QCOMPARE(ReadSetting(Settings::DesktopWallpaper), 0);
        // Already given back: applying again changes nothing.
        QVERIFY(!mode.ApplyWallpaperMode());
        QCOMPARE(desktop_.sets.size(), 3);
    }

    // Each command stores its setting at once: full height goes from off to 1, remove on exit from
    // its default on to 0, and a new mode object reads all three back.
    void menuCommandsStoreTheirSettings() {
        WallpaperMode mode(desktop_);
        mode.ToggleFullHeight();
        mode.ToggleRemoveOnExit();
        mode.SetDateAlignment(2);
        QCOMPARE(ReadSetting(Settings::DesktopFullHeight), 1);
        QCOMPARE(ReadSetting(Settings::DesktopRemoveOnExit), 0);
        QCOMPARE(ReadSetting(Settings::DesktopDateTimePosition), 2);
        WallpaperMode reread(desktop_);
        QVERIFY(reread.FullHeight());
        QVERIFY(!reread.RemoveOnExit());
        QCOMPARE(reread.DateAlignment(), 2);
    }

    void theDateFollowsTheWallpaperAlignment() {
        // White date text on the red top band: its columns show where it went.
        auto dateColumns = [this](int alignment) {
            WriteSetting(Settings::DesktopDateTimePosition, alignment);
            WallpaperMode mode(desktop_);
            Write(mode);
            const QImage image(WallpaperMode::WallpaperFile());
            int left = image.width();
            for (int y = 10; y < 40; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGreen(image.pixel(x, y)) > 200)
                        left = std::min(left, x);
            return left;
        };
        // Alignment 0 puts the text near the left edge; alignment 1 puts its start past column
        // 1000.
        QVERIFY(dateColumns(0) < 100);
        QVERIFY(dateColumns(1) > 1000);
    }
};

QTEST_MAIN(TestWallpaperMode)
#include "test_wallpapermode.moc"
