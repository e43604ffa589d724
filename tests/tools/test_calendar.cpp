// The calendar window: the shown year, stepping, typing a year, today in red.
#include "Calendar.h"
#include "calendarview.h"
#include "fakeclock.h"

#include "settings.h"
#include "settingsvalues.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The first argument of each Refreshed emission, in order, as an int.
QList<int> Years(const QSignalSpy& spy) {
    QList<int> years;
    for (const QList<QVariant>& call : spy)
        years += call.at(0).toInt();
    return years;
}

// Counts strongly red pixels (red above 200, green and blue below 80) in a grab of the widget.
// This detects the mark for today.
int RedPixels(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// The clock member is current for the test object's lifetime, so every slot sees 17 May 2024 at
// noon as today.
class TestCalendar : public QObject {
    Q_OBJECT

    // 17 May 2024.
    FakeClock clock_{EncodeDate(2024, 5, 17) + 0.5};

private slots:
    void opensOnTheCurrentYear() {
        TWCCalendar calendar;
        calendar.show();
        QCOMPARE(calendar.ShownYear(), 2024);
        QCOMPARE(calendar.lbYear->text(), QString("2024"));
        QCOMPARE(calendar.size(), QSize(643, 522));
        QCOMPARE(calendar.PaintBox1->geometry(), QRect(0, 46, 642, 438));
    }

    // Each prefix typed is itself a valid year, so the calendar redraws four times: for 1, 19, 199
    // and 1999.
    void typing1999RedrawsAfterEveryKey() {
        TWCCalendar calendar;
        calendar.show();
        QSignalSpy refreshed(&calendar, &TWCCalendar::Refreshed);
        calendar.lbYear->selectAll();
        QTest::keyClicks(calendar.lbYear, "1999");
        QCOMPARE(Years(refreshed), QList<int>({1, 19, 199, 1999}));
        QCOMPARE(calendar.PaintBox1->Year(), 1999);
    }

    void lettersAreNotAccepted() {
        TWCCalendar calendar;
        calendar.show();
        calendar.lbYear->selectAll();
        // Letters are dropped, so the digits that remain spell 2024 again.
        QTest::keyClicks(calendar.lbYear, "20ab2Z4");
        QCOMPARE(calendar.lbYear->text(), QString("2024"));
        QCOMPARE(calendar.ShownYear(), 2024);
    }

    // Typing -5 or 0 leaves the shown year at 2024. The year 1 is the lowest reachable year: there
    // the left button is disabled and a further click stays at 1. At 9999 the right button is
    // disabled.
    void yearsOutsideTheCalendarAreRefused() {
        TWCCalendar calendar;
        calendar.show();
        calendar.lbYear->selectAll();
        QTest::keyClicks(calendar.lbYear, "-5");
        QCOMPARE(calendar.ShownYear(), 2024);
        calendar.lbYear->selectAll();
        QTest::keyClicks(calendar.lbYear, "0");
        QCOMPARE(calendar.ShownYear(), 2024);
        calendar.lbYear->selectAll();
        QTest::keyClicks(calendar.lbYear, "2");
        calendar.btnLeft->click();
        QCOMPARE(calendar.ShownYear(), 1);
        QVERIFY(!calendar.btnLeft->isEnabled());
        calendar.btnLeft->click();
        QCOMPARE(calendar.ShownYear(), 1);
        calendar.lbYear->selectAll();
        QTest::keyClicks(calendar.lbYear, "9999");
        QVERIFY(!calendar.btnRight->isEnabled());
    }

    // Stepping to 2025 removes every red pixel, and stepping back to 2024 brings them back.
    void todayIsRedOnlyInItsOwnYear() {
        TWCCalendar calendar;
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QVERIFY(RedPixels(calendar.PaintBox1) > 0);
        calendar.btnRight->click();
        QCOMPARE(calendar.ShownYear(), 2025);
        QCOMPARE(RedPixels(calendar.PaintBox1), 0);
        calendar.btnLeft->click();
        QVERIFY(RedPixels(calendar.PaintBox1) > 0);
    }

    void thePositionIsStoredOnClosing() {
        // The stored value is deleted first, so its presence afterwards shows that closing wrote
        // it.
        DeleteRegValue(SettingsKey, "Calendar Window Position");
        TWCCalendar calendar;
        calendar.show();
        calendar.btnCancel->click();
        // The button named btnCancel closes the dialog as accepted.
        QCOMPARE(calendar.result(), int(QDialog::Accepted));
        QCOMPARE(ReadRegBinary(SettingsKey, "Calendar Window Position").status,
                 BinaryValue::Status::Present);
    }
};

// Grabbing the widgets needs a full application.
QTEST_MAIN(TestCalendar)
#include "test_calendar.moc"
