// Where a window goes so that it stays on its screen's usable area.
#include "screenfit.h"

#include <QTest>

#include <array>

// Each row gives a frame and the screen's usable area and expects the top-left point the window is
// moved to.
class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void keptOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1050); // 1920 x 1080 less a 30-pixel panel
        QTest::newRow("inside stays") << QRect(100, 100, 800, 500) << screen << QPoint(100, 100);
        // The right edge at 2300 is past 1920, so x becomes 1920 - 800 = 1120 and y stays the
        // same.
        QTest::newRow("past the right edge")
            << QRect(1500, 100, 800, 500) << screen << QPoint(1120, 100);
        // The bottom at 1400 is past 1050, so y becomes 1050 - 500 = 550.
        QTest::newRow("below the panel") << QRect(100, 900, 800, 500) << screen << QPoint(100, 550);
        QTest::newRow("above the top") << QRect(100, -40, 800, 500) << screen << QPoint(100, 0);
        // The frame is taller than the 1050 rows, so it is pinned to the top; its right edge at
        // 1856 fits, so x stays at 50.
        QTest::newRow("1800 map, centred, taller than the screen")
            << QRect(50, -15, 1806, 1010 + 100) << screen << QPoint(50, 0);
        // Too large both ways, the frame keeps its top-left corner at the area's origin.
        QTest::newRow("2000 map: wider and taller")
            << QRect(-43, -60, 2006, 1200) << screen << QPoint(0, 0);
        // The area runs from x 1920 to 3200, so a frame ending at 3800 moves to 3200 - 800 = 2400.
        QTest::newRow("second monitor")
            << QRect(3000, 100, 800, 500) << QRect(1920, 0, 1280, 1024) << QPoint(2400, 100);
    }
    void keptOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(KeptOnScreen(frame, available), expected);
    }

    // The widths the map offers, and a window that adds 8 x 90 pixels to its map.
    void fittingMapSize_data() {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("shown");
        const QSize fullHd(1920, 1050);
        QTest::newRow("800 on a full-HD screen") << 3 << fullHd << 3;
        // 1808 fits 1920, and 900 rows plus 90 fill the 990 rows exactly, so an exact fit is
        // accepted.
        QTest::newRow("1800 x 900 fits 1920 x 1050 with 90 to spare") << 7 << QSize(1920, 990) << 7;
        QTest::newRow("1800 x 900 is 1 pixel too tall") << 7 << QSize(1920, 989) << 6;
        QTest::newRow("2000 is too wide for full HD: 1800") << 8 << fullHd << 7;
        // 1608 is wider than 1366; 1208 fits, and 600 rows plus 90 make 690, under 738, so index 5
        // is chosen.
        QTest::newRow("2000 on 1366 x 738: 1200") << 8 << QSize(1366, 738) << 5;
        QTest::newRow("a screen smaller than every size: the smallest")
            << 4 << QSize(300, 200) << 0;
        QTest::newRow("2000 on 2560 x 1410") << 8 << QSize(2560, 1410) << 8;
    }
    void fittingMapSize() {
        QFETCH(int, wanted);
        QFETCH(QSize, available);
        QFETCH(int, shown);
        // The wanted and shown values are indices into this list: 3 is 800, 7 is 1800, and 8 is
        // 2000.
        const std::array<int, 9> widths{400, 480, 600, 800, 1000, 1200, 1600, 1800, 2000};
        QCOMPARE(FittingMapSize(wanted, widths, QSize(8, 90), available), shown);
    }
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "test_screenfit.moc"
