// The balloon text, the hot key dispatch and the theme rules.
#include "balloon.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "hotkeycode.h"
#include "hotkeys.h"
#include "themes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only the label and offset are set; tzd holds the offset as a fraction of a day, so -5 hours is
// -5/24.
TCities City(const QString& label, double hours) {
    TCities city;
    city.name = label;
    city.tzd = hours / 24;
    return city;
}

} // namespace

class TestDesktopParts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void balloonText_data() {
        QTest::addColumn<QList<QString>>("labels");
        QTest::addColumn<bool>("showUtc");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const QString twelve = "hh:mm AM/PM";
        // "Local time:" is 11 characters, padded with five spaces to 16 before the tab.
        const QString local = "Local time:     \t10:30 PM";
        QTest::newRow("no cities") << QList<QString>{} << false << twelve << local;
        // "HH:mm" gives 24-hour times; the lines are joined with \r.
        QTest::newRow("UTC line, 24 hours") << QList<QString>{} << true << "HH:mm"
                                            << "Local time:     \t22:30\rUTC time:     \t13:30";
        QTest::newRow("UTC line, 12 hours")
            << QList<QString>{} << true << twelve << local + "\rUTC time:     \t01:30 PM";
        // "New York:" is padded to 16; a 14-character label plus its colon is not.
        QTest::newRow("padding") << QList<QString>{"New York", "Fourteen chars"} << false << twelve
                                 << local + "\rNew York:       \t08:30 AM" +
                                        "\rFourteen chars:\t08:30 AM";
        // 13 letters and a colon make 14, padded by two spaces to 16, while the row above shows 15
        // characters with the colon getting none.
        QTest::newRow("a label of 13 is padded")
            << QList<QString>{"Thirteen char"} << false << twelve
            << local + "\rThirteen char:  \t08:30 AM";
    }
    void balloonText() {
        QFETCH(QList<QString>, labels);
        QFETCH(bool, showUtc);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        // 22:30 in Tokyo is 13:30 UTC; the cities sit at UTC-5.
        FakeClock clock(EncodeDate(2026, 3, 5) + EncodeTime(13, 30, 0), QTimeZone("Asia/Tokyo"));
        std::vector<TCities> cities;
        for (const QString& label : labels)
            cities.push_back(City(label, -5));
        QCOMPARE(GetBalloonText(clock.NowLocal(), showUtc, cities, pattern), text);
    }

    // A city already on tomorrow gets its weekday; the text never passes 255 characters.
    void balloonTomorrowAndLimit() {
        FakeClock clock(EncodeDate(2026, 3, 5) + EncodeTime(20, 0, 0)); // Thursday, UTC
        std::vector<TCities> cities{City("Auckland", 13), City("Paris", 1)};
        const QString twelve = "hh:mm AM/PM";
        const QString text = GetBalloonText(clock.NowLocal(), false, cities, twelve);
        // Auckland at +13: 20:00 plus 13 hours is 09:00 on Friday, so its weekday is added; Paris
        // at +1 is 21:00 that Thursday and gets none.
        QVERIFY(text.contains("Auckland:       \t09:00 AM (Fri)"));
        QVERIFY(text.endsWith("Paris:          \t09:00 PM"));
        // Eight copies of a 29-character label plus the UTC line run past 255 characters, so the
        // text is cut to exactly 255.
        std::vector<TCities> many(8, City("A very long city label indeed", 0));
        QCOMPARE(GetBalloonText(clock.NowLocal(), true, many, twelve).size(), 255);
    }

    void firstMatchingHotKeyWins() {
        // The index of the first entry equal to the code is returned: 0x4041 stands at 1 and 3,
        // and the answer is 1.
        QCOMPARE(HotKeyRow(0x4041, {0, 0x4041, 0, 0x4041, 0}), 1);
        QCOMPARE(HotKeyRow(0x4042, {0, 0x4041, 0, 0, 0}), -1);
        // A code of 0 matches no row even when every entry is 0, so empty slots are never found.
        QCOMPARE(HotKeyRow(0, {0, 0, 0, 0, 0}), -1);
    }

    void hotKeyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // The rows show the modifiers adding 0x4000 for Ctrl, 0x8000 for Alt and 0x2000 for Shift
        // over the low byte: Ctrl+Alt+K is 0x4000 + 0x8000 + 0x4B = 0xC04B.
        QTest::newRow("Ctrl+Alt+K")
            << int(Qt::Key_K) << int(Qt::ControlModifier | Qt::AltModifier) << 0xC04B;
        QTest::newRow("Shift+F5") << int(Qt::Key_F5) << int(Qt::ShiftModifier) << 0x2074;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 0x4031;
        QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier) << 0x8020;
    }
    void hotKeyCodes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        const QKeyCombination keys{Qt::KeyboardModifiers(modifiers), Qt::Key(key)};
        // Checked both ways, so each code must turn back into the same keys.
        QCOMPARE(HotKeyCodeFromKeys(keys), code);
        QCOMPARE(KeysFromHotKeyCode(code), keys);
    }

    void themeIndexRules() {
        // The folder holds only Shine.qss, so index 2 is expected to load that file and index 1 to
        // find none.
        QTemporaryDir skins;
        QFile shine(skins.filePath("Shine.qss"));
        QVERIFY(shine.open(QIODevice::WriteOnly));
        shine.write("QWidget { color: #123456; }");
        shine.close();
        const QString folder = skins.path() + "/";
        QVERIFY(SetTheme(2, folder));
        QVERIFY(qApp->styleSheet().contains("#123456"));
        QVERIFY(!SetTheme(7, folder)); // changes nothing
        QVERIFY(!SetTheme(-1, folder));
        QVERIFY(qApp->styleSheet().contains("#123456"));
        QVERIFY(!SetTheme(1, folder)); // no such skin file: the look stays
        QVERIFY(qApp->styleSheet().contains("#123456"));
        QVERIFY(SetTheme(0, folder));
        // Index 0 loads no file and leaves the application with no style sheet.
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    void shippedSkinsExist() {
        // The loop starts at 1 because index 0, the system look, uses no skin file.
        for (std::size_t i = 1; i < kThemeNames.size(); ++i)
            QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/Skins/" +
                                   kThemeNames[i] + ".qss"),
                     kThemeNames[i]);
    }
};

QTEST_MAIN(TestDesktopParts)
#include "test_desktopparts.moc"
