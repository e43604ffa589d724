// Fonts and window positions through the settings store, on real widgets.
#include "fatalerror.h"
#include "fontblob.h"
#include "settings.h"
#include "settingsui.h"

#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <limits>

class TestSettingsUi : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;

    // The fallback font handed to every ReadSetting call; tests that expect a stored value to be
    // rejected compare the result against a fresh copy of it.
    static FontWithColour Designed() {
        QFont font("Liberation Sans");
        font.setPixelSize(12);
        return {font, Qt::white};
    }

private slots:
    // Points XDG_CONFIG_HOME at a new empty folder before each test, so QSettings writes its store
    // there and no test sees another test's values.
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    }

    void fontRoundTrip() {
        QFont font("Liberation Serif");
        font.setPixelSize(17);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        WriteSetting(Settings::CityTimesFont, {font, QColor(10, 20, 30)});
        const FontWithColour back = ReadSetting(Settings::CityTimesFont, Designed());
        QCOMPARE(back.font.family(), QString("Liberation Serif"));
        QCOMPARE(back.font.pixelSize(), 17);
        QVERIFY(back.font.bold());
        QVERIFY(back.font.italic());
        QVERIFY(back.font.underline());
        QVERIFY(back.font.strikeOut());
        QCOMPARE(back.colour, QColor(10, 20, 30));
    }

    // Fonts designed as Windows families come back as an installed family that has the
    // styles (so the font dialog shows it, with Bold), never as a nameless substitute.
    void windowsFamiliesMapToInstalledOnes_data() {
        QTest::addColumn<QString>("designed");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("Tahoma") << "Tahoma";
        QTest::newRow("Times New Roman") << "Times New Roman";
    }
    void windowsFamiliesMapToInstalledOnes() {
        QFETCH(QString, designed);
        QFont font(designed);
        font.setPixelSize(20);
        font.setBold(true);
        WriteSetting(Settings::DateTimeFont, {font, Qt::white});
        // The family that is read back, not the one written, must be installed and must offer a
        // style whose name contains Bold.
        const QString family = ReadSetting(Settings::DateTimeFont, Designed()).font.family();
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        bool bold = false;
        for (const QString& style : QFontDatabase::styles(family))
            bold = bold || style.contains("Bold");
        QVERIFY2(bold, qPrintable(family));
        QCOMPARE(InstalledFamily(family), family); // an installed family stays itself
    }

    // A point size is kept as the pixel height at 96 dots per inch, as stored fonts are.
    void pointSizeBecomesPixelHeight() {
        QFont font("Liberation Sans", 9);
        const FontBlob blob = BlobFromFont({font, Qt::black});
        // 9 points at 96 dots per inch is 9 × 96 / 72 = 12 pixels, stored as a negative height.
        QCOMPARE(blob.font.height, -12);
        // A font that is not bold is stored with weight 400.
        QCOMPARE(blob.font.weight, 400);
    }

    // Any stored height gives a usable font: the most negative integer once had its
    // sign flipped (undefined behaviour).
    void storedHeightIsBounded_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixels");
        QTest::newRow("-12") << -12 << 12;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("-1000") << -1000 << 1000;
        QTest::newRow("-1001") << -1001 << 1000;
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << 1000;
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << 1000;
    }
    void storedHeightIsBounded() {
        QFETCH(int, height);
        QFETCH(int, pixels);
        FontBlob blob;
        blob.font.height = height;
        blob.font.faceName = u"Liberation Sans";
        // The stored height's magnitude becomes the pixel size, capped at 1000, so -1001, INT_MIN
        // and INT_MAX all give 1000, while 12 and -12 both give 12.
        QCOMPARE(FontFromBlob(blob).font.pixelSize(), pixels);
    }

    void systemColourComesFromThePalette() {
        // A value with the top byte set, such as 0xFF000008, takes its colour from the application
        // palette; an ordinary value such as 0x000000FF holds red in its low byte.
        QCOMPARE(ColourFromValue(0xFF000008),
                 QGuiApplication::palette().color(QPalette::WindowText));
        QCOMPARE(ColourFromValue(0x000000FF), QColor(Qt::red));
    }

    void fontOfWrongSizeLeavesTheDesign_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("95 bytes") << QByteArray(95, '\x01');
        QTest::newRow("absent") << QByteArray();
    }
    void fontOfWrongSizeLeavesTheDesign() {
        QFETCH(QByteArray, stored);
        // The absent row writes nothing, so the key does not exist; both rows must give back the
        // design unchanged.
        if (!stored.isEmpty())
            WriteRegBinary(SettingsKey, "City Times Font", stored);
        const FontWithColour back = ReadSetting(Settings::CityTimesFont, Designed());
        QCOMPARE(back.font, Designed().font);
        QCOMPARE(back.colour, Designed().colour);
    }

    void storedWidthAppliedOnlyAbove40_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("width");
        // The window is resized to 500 by 250 first, so a stored width of 40 leaves it at 500,
        // while the stored height 333 is applied in every row.
        QTest::newRow("40") << 40 << 500;
        QTest::newRow("41") << 41 << 41;
        QTest::newRow("700") << 700 << 700;
    }
    void storedWidthAppliedOnlyAbove40() {
        QFETCH(int, stored);
        QFETCH(int, width);
        WriteRegBinary(SettingsKey, "Window Position",
                       EncodeWindowPosBlob({WindowState::Normal, 300, 200, stored, 333}));
        QWidget window;
        window.resize(500, 250);
        ReadSetting(Settings::WindowPosition, &window);
        QCOMPARE(window.width(), width);
        QCOMPARE(window.height(), 333);
        QVERIFY(!window.isMaximized());
    }

    void maximisedWindowKeepsLastNormalPosition() {
        QWidget window;
        window.setGeometry(40, 60, 640, 320);
        // This first write, while the window is normal, records 40, 60, 640, 320 as the last
        // normal geometry.
        WriteSetting(Settings::WindowPosition, &window);
        window.showMaximized();
        // Waits until the window reports maximised, so that the second write sees the maximised
        // state.
        QVERIFY(QTest::qWaitFor([&] { return window.isMaximized(); }));
        WriteSetting(Settings::WindowPosition, &window);
        const BinaryValue value = ReadRegBinary(SettingsKey, "Window Position");
        const WindowPosBlob stored = DecodeWindowPosBlob(value.data).value();
        QCOMPARE(stored.state, WindowState::Maximized);
        QCOMPARE(stored.width, 640);
        QCOMPARE(stored.height, 320);
        QCOMPARE(stored.left, 40);
        QCOMPARE(stored.top, 60);

        QWidget restored;
        ReadSetting(Settings::WindowPosition, &restored);
        // Checks the state flag rather than isMaximized, since the restored widget is never shown.
        QVERIFY(restored.windowState() & Qt::WindowMaximized);
    }

    void unreadablePositionIsDeleted_data() {
        QTest::addColumn<bool>("binary");
        QTest::newRow("21 bytes") << true;
        QTest::newRow("text") << false;
    }
    void unreadablePositionIsDeleted() {
        QFETCH(bool, binary);
        // A 21-byte value, one byte over the position's length, and a text value are both
        // unreadable as a position.
        if (binary)
            WriteRegBinary(SettingsKey, "Finder Window Position", QByteArray(21, '\x02'));
        else
            WriteRegString(SettingsKey, "Finder Window Position", "garbage");
        QWidget window;
        window.resize(321, 123);
        ReadSetting(Settings::FinderWindowPosition, &window);
        // An unreadable position leaves the widget's size and state alone and removes the key from
        // the store.
        QCOMPARE(window.size(), QSize(321, 123));
        QVERIFY(!window.isMaximized());
        QCOMPARE(ReadRegBinary(SettingsKey, "Finder Window Position").status,
                 BinaryValue::Status::Missing);
    }

    void fatalStartErrorEndsTheProgram() {
        QProcess program;
        // Runs a helper program built next to this test, which must fail at start-up with a normal
        // exit, code 1, and the fatal message as one whole line of standard error.
        program.start(QCoreApplication::applicationDirPath() + "/fatal_start_helper");
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Qt may print notes of its own around the message.
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split(u'\n');
        QVERIFY(lines.contains("Lumeno Ruriv Avivo Pro - Fatal Error: This application has failed "
                               "to start because /usr/share/tempora/day.jpg could not be loaded. "
                               "Re-installing the application may fix this problem."));
    }
};

// QTEST_MAIN creates a full application object, which the widgets and the palette look-up in these
// tests need.
QTEST_MAIN(TestSettingsUi)
#include "test_settingsui.moc"
