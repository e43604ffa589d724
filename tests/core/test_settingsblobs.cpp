/*
 * Checks the byte layouts that settings values take when stored as raw data: lists of UTF-16
 * strings, a 96-byte font record with its colour, and a 20-byte window position made of five
 * little-endian 32-bit integers. Each layout test encodes known values, compares bytes at fixed
 * offsets and decodes the bytes back to the same value. Other tests feed short, long or malformed
 * data to the decoders. The last tests check the functions that turn a stored position into a
 * window restore, and a window's state into a position to store.
 */
#include "settingsblobs.h"

#include <QTest>

// Registers WindowPosBlob with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry it as a column in storingAWindow.
Q_DECLARE_METATYPE(WindowPosBlob)

class TestSettingsBlobs : public QObject {
    Q_OBJECT
private slots:
    void stringListLayout() {
        const QByteArray data = EncodeMultiSz({"London, England", "Paris, France"});
        QCOMPARE(data.size(), 62); // 15 + 1 + 13 + 1 + 1 UTF-16 units
        QCOMPARE(data.mid(0, 4), QByteArray("L\0o\0", 4));
        QCOMPARE(data.mid(30, 2), QByteArray("\0\0", 2)); // after "London, England"
        QCOMPARE(data.right(4), QByteArray("\0\0\0\0", 4));
        QCOMPARE(DecodeMultiSz(data), QStringList({"London, England", "Paris, France"}));
    }

    void stringListReading_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("strings");
        // Builds the bytes from a pointer and an explicit unit count, so embedded zero units are
        // kept rather than ending the data; each unit is two bytes.
        const auto utf16 = [](const char16_t* s, int units) {
            return QByteArray(reinterpret_cast<const char*>(s), units * 2);
        };
        // The double zero after "ab" ends the list, so the "cd" that follows is never read.
        QTest::newRow("second string empty") << utf16(u"ab\0\0cd\0\0", 8) << QStringList{"ab"};
        QTest::newRow("empty list") << utf16(u"\0", 1) << QStringList{};
        QTest::newRow("no data") << QByteArray() << QStringList{};
        QTest::newRow("missing final zero") << utf16(u"ab\0cd", 5) << QStringList{"ab", "cd"};
        QTest::newRow("non-Latin") << utf16(u"S\u00e3o\0\0", 5) << QStringList{u"S\u00e3o"_qs};
    }
    void stringListReading() {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, strings);
        QCOMPARE(DecodeMultiSz(data), strings);
    }

    void emptyListIsOneZero() { QCOMPARE(EncodeMultiSz({}), QByteArray("\0\0", 2)); }

    void fontLayout() {
        FontBlob blob;
        // Stored little-endian at offset 0, so 0x00332211 becomes the bytes 11 22 33 00.
        blob.colour = 0x00332211;
        blob.font.height = -13;
        blob.font.weight = 700;
        blob.font.italic = 1;
        blob.font.strikeOut = 1;
        // With its length: GCC 12 reads the assignment of the bare literal, inlined from a
        // precompiled <string>, as an over-read (a false -Wstringop-overread).
        blob.font.faceName = std::u16string(u"Tahoma", 6);
        const QByteArray data = EncodeFontBlob(blob);
        QCOMPARE(data.size(), 96);
        QCOMPARE(data.mid(0, 4), QByteArray("\x11\x22\x33\x00", 4));
        QCOMPARE(data.mid(4, 4), QByteArray("\xF3\xFF\xFF\xFF", 4));  // -13
        QCOMPARE(data.mid(20, 4), QByteArray("\xBC\x02\x00\x00", 4)); // 700
        // Offset 24 holds italic, 25 stays zero and 26 holds strikeOut; byte 27 comes from a
        // FontBlob default this test does not set.
        QCOMPARE(data.mid(24, 8), QByteArray("\x01\x00\x01\x01\x00\x00\x00\x00", 8));
        QCOMPARE(data.mid(32, 4), QByteArray("T\0a\0", 4));
        // "Tahoma" fills 6 units (12 bytes) from offset 32 to 44; everything after it, up to byte
        // 96, is zero.
        QCOMPARE(data.mid(44, 52), QByteArray(52, '\0'));
        QCOMPARE(DecodeFontBlob(data), std::optional<FontBlob>(blob));
    }

    void faceNameKeepsAtMost31Units() {
        FontBlob blob;
        // The name field runs from offset 32 to 96, which is 32 units, so forty units are cut to
        // 31 and one unit is left for the terminator.
        blob.font.faceName = std::u16string(40, u'x');
        const std::optional<FontBlob> back = DecodeFontBlob(EncodeFontBlob(blob));
        QVERIFY(back.has_value());
        QCOMPARE(back->font.faceName.size(), std::size_t(31));
    }

    void fontOfWrongSize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("95 bytes") << 95;
        QTest::newRow("97 bytes") << 97;
        QTest::newRow("empty") << 0;
    }
    void fontOfWrongSize() {
        QFETCH(int, size);
        QVERIFY(!DecodeFontBlob(QByteArray(size, '\1')).has_value());
    }

    void windowPositionLayout() {
        // Maximized is stored as 2 and left -5 as FB FF FF FF, then top 100, width 800 (0x320) and
        // height 400 (0x190), four bytes each.
        const WindowPosBlob blob{WindowState::Maximized, -5, 100, 800, 400};
        const QByteArray data = EncodeWindowPosBlob(blob);
        QCOMPARE(data.size(), 20);
        QCOMPARE(data.left(8), QByteArray("\x02\x00\x00\x00\xFB\xFF\xFF\xFF", 8));
        QCOMPARE(data.mid(8, 12), QByteArray("\x64\0\0\0\x20\x03\0\0\x90\x01\0\0", 12));
        QCOMPARE(DecodeWindowPosBlob(data), std::optional<WindowPosBlob>(blob));
    }

    void windowPositionShortAndLongData() {
        // Data shorter than 20 bytes still decodes, with the missing fields read as zero; 21 bytes
        // is refused.
        const std::optional<WindowPosBlob> shortBlob = DecodeWindowPosBlob(QByteArray("\x02", 1));
        QVERIFY(shortBlob.has_value());
        QCOMPARE(shortBlob->state, WindowState::Maximized);
        QCOMPARE(shortBlob->width, 0);
        QVERIFY(!DecodeWindowPosBlob(QByteArray(21, '\0')).has_value());
    }

    void restoringAWindow_data() {
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<bool>("withSize");
        QTest::addColumn<int>("appliedWidth"); // 0: left alone
        QTest::newRow("width 40 not applied") << 40 << true << 0;
        QTest::newRow("width 41 applied") << 41 << true << 41;
        QTest::newRow("without size nothing applied") << 800 << false << 0;
    }
    void restoringAWindow() {
        QFETCH(int, storedWidth);
        QFETCH(bool, withSize);
        QFETCH(int, appliedWidth);
        const WindowRestore restore =
            RestoreFromWindowPos({WindowState::Normal, 10, 20, storedWidth, 300}, withSize);
        QCOMPARE(restore.width.value_or(0), appliedWidth);
        // The height follows withSize alone, even in the row where a width of 40 is not applied.
        QCOMPARE(restore.height.has_value(), withSize);
        QVERIFY(!restore.maximize);
    }

    void restoringMaximised() {
        QVERIFY(RestoreFromWindowPos({WindowState::Maximized, 0, 0, 0, 0}, false).maximize);
        QVERIFY(!RestoreFromWindowPos({WindowState::Minimized, 0, 0, 0, 0}, true).maximize);
    }

    void storingAWindow_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("withSize");
        QTest::addColumn<WindowPosBlob>("expected");
        QTest::newRow("normal with size")
            << 0 << true << WindowPosBlob{WindowState::Normal, 50, 60, 700, 350};
        // Without size, a normal window stores its new position but keeps the last stored width
        // and height, 3 and 4.
        QTest::newRow("normal without size")
            << 0 << false << WindowPosBlob{WindowState::Normal, 50, 60, 3, 4};
        // A maximised or minimised window stores only its new state; the position and size stay
        // those of the last normal window, 1, 2, 3, 4.
        QTest::newRow("maximised keeps last normal")
            << 2 << true << WindowPosBlob{WindowState::Maximized, 1, 2, 3, 4};
        QTest::newRow("minimised keeps last normal")
            << 1 << true << WindowPosBlob{WindowState::Minimized, 1, 2, 3, 4};
    }
    void storingAWindow() {
        QFETCH(int, state);
        QFETCH(bool, withSize);
        QFETCH(WindowPosBlob, expected);
        const WindowPosBlob last{WindowState::Normal, 1, 2, 3, 4};
        QCOMPARE(
            WindowPosToStore(last, static_cast<WindowState>(state), 50, 60, 700, 350, withSize),
            expected);
    }
};

QTEST_GUILESS_MAIN(TestSettingsBlobs)
#include "test_settingsblobs.moc"
