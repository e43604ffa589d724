// The end by the mouse: jitter of up to two pixels is ignored, three pixels along
// either axis from the first position ends the screen saver, and a slow drift counts
// from the first position.
#include "movementtest.h"

#include <QList>
#include <QPoint>
#include <QTest>

class TestMovementTest : public QObject {
    Q_OBJECT

private slots:
    void firstMoveOnlyRecords() {
        MovementTest test;
        QVERIFY(!test.Recorded());
        QVERIFY(!test.Ends(5000, -5000));
        QVERIFY(test.Recorded());
    }

    void moves_data() {
        QTest::addColumn<QList<QPoint>>("later"); // after a first move at (100, 100)
        QTest::addColumn<bool>("ends");
        QTest::newRow("same place") << QList<QPoint>{{100, 100}} << false;
        QTest::newRow("1 right") << QList<QPoint>{{101, 100}} << false;
        QTest::newRow("2 right, 2 down") << QList<QPoint>{{102, 102}} << false;
        QTest::newRow("2 left, 2 up") << QList<QPoint>{{98, 98}} << false;
        QTest::newRow("3 right") << QList<QPoint>{{103, 100}} << true;
        QTest::newRow("3 left") << QList<QPoint>{{97, 100}} << true;
        QTest::newRow("3 down") << QList<QPoint>{{100, 103}} << true;
        QTest::newRow("3 up") << QList<QPoint>{{100, 97}} << true;
        QTest::newRow("jitter back and forth")
            << QList<QPoint>{{102, 100}, {98, 101}, {100, 98}, {101, 102}} << false;
        QTest::newRow("slow drift adds up")
            << QList<QPoint>{{101, 100}, {102, 100}, {103, 100}} << true;
        QTest::newRow("2 and 2 diagonally is no move") << QList<QPoint>{{102, 98}} << false;
    }
    void moves() {
        QFETCH(QList<QPoint>, later);
        QFETCH(bool, ends);
        MovementTest test;
        QVERIFY(!test.Ends(100, 100));
        bool ended = false;
        for (const QPoint& point : later)
            ended = test.Ends(point.x(), point.y()) || ended;
        QCOMPARE(ended, ends);
    }
};

QTEST_GUILESS_MAIN(TestMovementTest)
#include "test_movementtest.moc"
