// Where a window goes so that it stays on its screen's usable area.
#include "screenfit.h"

#include <QTest>

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void keptOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1050); // 1920 x 1080 less a 30-pixel panel
        QTest::newRow("inside stays") << QRect(100, 100, 800, 500) << screen << QPoint(100, 100);
        QTest::newRow("past the right edge")
            << QRect(1500, 100, 800, 500) << screen << QPoint(1120, 100);
        QTest::newRow("below the panel") << QRect(100, 900, 800, 500) << screen << QPoint(100, 550);
        QTest::newRow("above the top") << QRect(100, -40, 800, 500) << screen << QPoint(100, 0);
        QTest::newRow("1800 map, centred, taller than the screen")
            << QRect(50, -15, 1806, 1010 + 100) << screen << QPoint(50, 0);
        QTest::newRow("2000 map: wider and taller")
            << QRect(-43, -60, 2006, 1200) << screen << QPoint(0, 0);
        QTest::newRow("second monitor")
            << QRect(3000, 100, 800, 500) << QRect(1920, 0, 1280, 1024) << QPoint(2400, 100);
    }
    void keptOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(KeptOnScreen(frame, available), expected);
    }
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "test_screenfit.moc"
