/*
 * Tests the code that reads clock skins: an INI reader, analog and digital skin records built from
 * its sections, theme names taken from file paths, size tables and the paths to face, hand and
 * bitmap files. Each INI test parses text held in memory through IniFile::FromText, so no file is
 * touched except in the moved-installation case, which builds a real file in a temporary folder.
 * The skin readers sit on top of IniFile and take every missing or unparsable value from their
 * defaults. The path tests go through the folder-plus-askins or folder-plus-dskins layout that the
 * skin files use.
 */
#include "analogskin.h"
#include "digitalskin.h"
#include "inifile.h"
#include "skinfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Uses CRLF endings, a leading ';' comment line, a key with spaces around '=' and value, a
// lower-case key name and a quoted value. It ends with a second header that differs from the first
// only in case, which the section test expects to fold into the first.
const char kAnalogIni[] = "; shipped skins\r\n"
                          "[Blue Steel 1]\r\n"
                          "SecondImage=second1\r\n"
                          "RoundImage = cap1 \r\n"
                          "HourImage=hour1\r\n"
                          "minuteimage=\"minute1\"\r\n"
                          "TYCity=40\r\n"
                          "TYDate=128\r\n"
                          "TextColor=White\r\n"
                          "TXHour=7\r\nTYHour=12\r\nTXMinute=5\r\nTYMinute=10\r\n"
                          "TXSecond=3\r\nTYSecond=20\r\n"
                          "[Wooden]\r\n"
                          "TYCity=forty\r\n"
                          "[blue steel 1]\r\n";

// Creates the parent folders and then an empty file at path; QVERIFY returns from this void helper
// on failure, so the calling test fails.
void Touch(const QString& path) {
    QDir().mkpath(FolderOf(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestClockSkins : public QObject {
    Q_OBJECT
private slots:
    // "blue steel 1" is not listed again, so section names are compared without case and each one
    // appears once, in the order first seen.
    void iniSectionsInFileOrderOnce() {
        const IniFile ini = IniFile::FromText(QString::fromLatin1(kAnalogIni));
        QCOMPARE(ini.Sections(), (QStringList{"Blue Steel 1", "Wooden"}));
    }

    // Section and key names match without case ("A", "X"); "0x10" and "$ff" both read as hex (16,
    // 255); "12abc" is rejected whole and gives the default, not 12; a missing section or key
    // gives the default passed in.
    void iniValues() {
        const IniFile ini = IniFile::FromText(QStringLiteral("[a]\nx = 0x10\ny=$ff\nz=12abc\n"));
        QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("X"), -1), 16);
        QCOMPARE(ini.ReadInteger(QStringLiteral("a"), QStringLiteral("y"), -1), 255);
        QCOMPARE(ini.ReadInteger(QStringLiteral("a"), QStringLiteral("z"), -1), -1);
        QCOMPARE(ini.ReadInteger(QStringLiteral("b"), QStringLiteral("x"), 7), 7);
        QCOMPARE(ini.ReadString(QStringLiteral("a"), QStringLiteral("w"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    void missingIniFileHasNoSections() {
        QVERIFY(IniFile::Load(QStringLiteral("/nonexistent/aclock.ini")).Sections().isEmpty());
    }

    // The reader strips spaces ("cap1 ") and quotes ("minute1") and finds "minuteimage" under its
    // proper-cased name.
    void analogSkinSection() {
        const IniFile ini = IniFile::FromText(QString::fromLatin1(kAnalogIni));
        const AnalogSkin skin = ReadAnalogSkin(ini, QStringLiteral("Blue Steel 1"));
        QCOMPARE(skin.secondImage, QStringLiteral("second1"));
        QCOMPARE(skin.roundImage, QStringLiteral("cap1"));
        QCOMPARE(skin.hourImage, QStringLiteral("hour1"));
        QCOMPARE(skin.minuteImage, QStringLiteral("minute1"));
        QCOMPARE(skin.tyCity, 40);
        QCOMPARE(skin.tyDate, 128);
        QCOMPARE(skin.textColor, QStringLiteral("White"));
        QCOMPARE(skin.txHour, 7);
        QCOMPARE(skin.tyHour, 12);
        QCOMPARE(skin.txMinute, 5);
        QCOMPARE(skin.tyMinute, 10);
        QCOMPARE(skin.txSecond, 3);
        QCOMPARE(skin.tySecond, 20);
    }

    // A section with an unparsable value ("forty") and a section that does not exist give the same
    // defaults: empty image names, 0 offsets and "Black" text.
    void analogSkinDefaults() {
        const IniFile ini = IniFile::FromText(QString::fromLatin1(kAnalogIni));
        for (const QString& theme : {QStringLiteral("Wooden"), QStringLiteral("Missing")}) {
            const AnalogSkin skin = ReadAnalogSkin(ini, theme);
            QCOMPARE(skin.hourImage, QString());
            QCOMPARE(skin.roundImage, QString());
            QCOMPARE(skin.tyCity, 0);
            QCOMPARE(skin.textColor, QStringLiteral("Black"));
        }
    }

    // The theme name is the last path part without its extension, whichever separator is used;
    // "a.png.png" gives "a", so both extensions are stripped.
    void themeNameFromFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("theme");
        QTest::newRow("unix path") << "/usr/share/tempora/askins/Blue Steel 1.png"
                                   << "Blue Steel 1";
        QTest::newRow("windows path") << "C:\\Program Files\\Clock\\askins\\Wooden.png"
                                      << "Wooden";
        QTest::newRow("extension twice") << "/x/a.png.png"
                                         << "a";
        QTest::newRow("no extension") << "/x/Classic"
                                      << "Classic";
        QTest::newRow("bitmap") << "/x/dskins/Sky Blue.bmp"
                                << "Sky Blue";
    }
    void themeNameFromFile() {
        QFETCH(QString, file);
        QFETCH(QString, theme);
        QCOMPARE(ThemeNameFromFile(file), theme);
    }

    // The radius is half the width (100 gives 50) and the text size grows with it (9, then 10);
    // 120 is not a listed width yet gives the "Large" caption, and 0 gives width 200.
    void analogSizes() {
        QCOMPARE(AnalogSizeFor(100).rad, 50);
        QCOMPARE(AnalogSizeFor(100).textSize, 9);
        QCOMPARE(AnalogSizeFor(150).rad, 75);
        QCOMPARE(AnalogSizeFor(150).textSize, 10);
        QCOMPARE(AnalogSizeFor(200).rad, 100);
        QCOMPARE(AnalogSizeFor(120).caption, "Large");
        QCOMPARE(AnalogSizeFor(0).width, 200);
    }

    // A skin top is scaled from the 200-pixel face to the width: 40 × 150 / 200 = 30 and 41 × 150
    // / 200 = 30.75, while 200 leaves it as written.
    void mediumCityTextTopIs30ForTYCity40() {
        QCOMPARE(ScaledTextTop(40, 150), 30.0f);
        QCOMPARE(ScaledTextTop(40, 100), 20.0f);
        QCOMPARE(ScaledTextTop(41, 200), 41.0f);
        QCOMPARE(ScaledTextTop(41, 150), 30.75f);
    }

    // Widths 100 and 150 pick the small and medium subfolders; 200 and the unlisted 175 both fall
    // back to the theme file itself.
    void analogFacePaths() {
        const QString folder = QStringLiteral("/opt/t/");
        const QString theme = AnalogThemeFile(folder, QStringLiteral("Blue Steel 1"));
        QCOMPARE(theme, QStringLiteral("/opt/t/askins/Blue Steel 1.png"));
        QCOMPARE(AnalogFacePath(folder, theme, 100),
                 QStringLiteral("/opt/t/askins/small/Blue Steel 1.png"));
        QCOMPARE(AnalogFacePath(folder, theme, 150),
                 QStringLiteral("/opt/t/askins/medium/Blue Steel 1.png"));
        QCOMPARE(AnalogFacePath(folder, theme, 200), theme);
        QCOMPARE(AnalogFacePath(folder, theme, 175), theme);
        QCOMPARE(AnalogImagePath(folder, QStringLiteral("hour1")),
                 QStringLiteral("/opt/t/askins/hour1.png"));
        QCOMPARE(AnalogIniPath(folder), QStringLiteral("/opt/t/askins/aclock.ini"));
    }

    // A saved path from another folder (here a Windows path) is mapped by its file name to the
    // askins folder now in use when a file by that name is there; when none is, the saved path
    // comes back as it was.
    void largeFaceFromAMovedInstallation() {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        Touch(AnalogThemeFile(folder, QStringLiteral("Wooden")));
        const QString saved = QStringLiteral("C:\\Old Place\\askins\\Wooden.png");
        QCOMPARE(AnalogFacePath(folder, saved, 200),
                 AnalogThemeFile(folder, QStringLiteral("Wooden")));
        const QString gone = QStringLiteral("/old/askins/Gone.png");
        QCOMPARE(AnalogFacePath(folder, gone, 200), gone);
    }

    // The bitmap name is the theme with its spaces removed, plus "small" before the extension for
    // the short form.
    void digitalBitmaps_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("small");
        QTest::newRow("Sky Blue") << "Sky Blue"
                                  << "SkyBlue.bmp"
                                  << "SkyBluesmall.bmp";
        QTest::newRow("Fire Brick") << "Fire Brick"
                                    << "FireBrick.bmp"
                                    << "FireBricksmall.bmp";
        QTest::newRow("Black") << "Black"
                               << "Black.bmp"
                               << "Blacksmall.bmp";
    }
    // The folder name holds both a space and ".bmp", so these checks also show that only the file
    // part is changed, not the folder.
    void digitalBitmaps() {
        QFETCH(QString, theme);
        QFETCH(QString, full);
        QFETCH(QString, small);
        const QString folder = QStringLiteral("/opt/my clock.bmp/");
        const QString themeFile = DigitalThemeFile(folder, theme);
        QCOMPARE(themeFile, folder + "dskins/" + theme + ".bmp");
        QCOMPARE(DigitalBitmapPath(themeFile, false), folder + "dskins/" + full);
        QCOMPARE(DigitalBitmapPath(themeFile, true), folder + "dskins/" + small);
        QCOMPARE(ThemeNameFromFile(themeFile), theme);
    }

    // The low byte is red: 255 gives pure red, and 0x00FF8000 splits into red 0x00, green 0x80 =
    // 128 and blue 0xFF = 255. The third argument of ReadDigitalSkin fills every colour that is
    // missing from the section or when the section is missing.
    void digitalColours() {
        QCOMPARE(ColourFromBgr(255), (RgbColour{255, 0, 0}));
        QCOMPARE(ColourFromBgr(16777215), (RgbColour{255, 255, 255}));
        QCOMPARE(ColourFromBgr(0x00FF8000), (RgbColour{0, 128, 255}));
        const IniFile ini =
            IniFile::FromText(QStringLiteral("[Sky Blue]\nTimeColor=16777215\nCityColor=255\n"));
        const DigitalSkin window = ReadDigitalSkin(ini, QStringLiteral("Sky Blue"), 0);
        QCOMPARE(window.timeColor, 16777215);
        QCOMPARE(window.cityColor, 255);
        QCOMPARE(window.dateColor, 0);
        QCOMPARE(ReadDigitalSkin(ini, QStringLiteral("Sky Blue"), 2).dateColor, 2);
        QCOMPARE(ReadDigitalSkin(ini, QStringLiteral("Gray"), 2).timeColor, 2);
    }
};

QTEST_GUILESS_MAIN(TestClockSkins)
#include "test_clockskins.moc"
