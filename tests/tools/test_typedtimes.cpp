// Times typed into the time fields of the reminder editor and the time zone converter,
// as a user types them: a click into the part, then the digits.
#include "fakeclock.h"
#include "untRemind.h"
#include "untTZConv.h"

#include "datelocale.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<std::unique_ptr<QDialog>()>;

// The reminder list sits at file scope so the capture-free maker lambdas can reach it, and so it
// outlives every dialog they make.
TRemList g_reminders;

// Clicks the field's text on character `position`, as a user points at a part.
void ClickAt(QTimeEdit* field, int position) {
    // The time edit draws its text in an inner line edit, and clicks go to that inner edit.
    QLineEdit* text = field->findChild<QLineEdit*>();
    // Columns are tried from left to right; the cursor position under x reaches position + 1 once
    // x passes the middle of character `position`, so x - 2 lands on that character. For example,
    // position 3 in "07:56 AM" is found near the middle of the '5', and the click lands on the
    // '5'.
    for (int x = 0; x < text->width(); ++x) {
        if (text->cursorPositionAt(QPoint(x, text->height() / 2)) == position + 1) {
            QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x - 2, text->height() / 2));
            return;
        }
    }
    // QFAIL returns only from this helper; the test body then keeps typing unless a failure is
    // already recorded.
    QFAIL("no such character in the field");
}

} // namespace

// QTest::addColumn and QFETCH need the std::function type registered as a metatype.
Q_DECLARE_METATYPE(WindowMaker)

class TestTypedTimes : public QObject {
    Q_OBJECT

    // 10:56 on 1 July 2024, the machine's clock on UTC.
    FakeClock clock_{EncodeDate(2024, 7, 1) + (10 * 60 + 56) * kOneMinute};

private slots:
    // With the English locale the fields show 12-hour text with AM and PM, which the character
    // positions in the rows rely on.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void typedDigitsAndLettersSetTheTime_data() {
        QTest::addColumn<WindowMaker>("window");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QList<int>>("clicks"); // where each typed text goes
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QTime>("expected");
        const QList<std::pair<const char*, WindowMaker>> windows{
            {"reminder", [] { return std::make_unique<TfrmRemind>(g_reminders); }},
            {"converter", [] { return std::make_unique<TfrmTZConv>(); }},
        };
        // Every row is added once for each window, under a name that starts with the window's
        // name, so both dialogs get the same inputs.
        for (const auto& [name, maker] : windows) {
            const auto row = [&](const char* what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(name, what)));
            };
            // "07:56 AM": the hour at 0, the minutes at 3, AM/PM at 6.
            *row("09 hour, 01 minute, P") << maker << QTime(7, 56) << QList<int>{0, 3, 6}
                                          << QStringList{"09", "01", "P"} << QTime(21, 1);
            *row("one digit, then Tab")
                << maker << QTime(7, 56) << QList<int>{0} << QStringList{"1\t"} << QTime(1, 56);
            *row("9 moves on to the minutes")
                << maker << QTime(19, 56) << QList<int>{0} << QStringList{"905"} << QTime(21, 5);
            *row("a minute clicked in its middle")
                << maker << QTime(7, 56) << QList<int>{4} << QStringList{"1\t"} << QTime(7, 1);
            *row("A in the afternoon")
                << maker << QTime(19, 56) << QList<int>{0} << QStringList{"a"} << QTime(7, 56);
            *row("P in the hour's part")
                << maker << QTime(7, 56) << QList<int>{1} << QStringList{"p"} << QTime(19, 56);
        }
    }
    // In "9 moves on to the minutes", no 12-hour hour begins with 9, so the 9 stands alone and
    // "05" goes to the minutes; the PM of 19:56 stays, giving 21:05.
    void typedDigitsAndLettersSetTheTime() {
        QFETCH(WindowMaker, window);
        QFETCH(QTime, start);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, typed);
        QFETCH(QTime, expected);
        // A fresh dialog is made for each row, so no time is carried over from the row before.
        const std::unique_ptr<QDialog> dialog = window();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Making the dialog the active window lets the clicks and key events reach the field even
        // when the platform has not given it focus.
        QApplication::setActiveWindow(dialog.get());
        auto* field = dialog->findChild<QTimeEdit*>();
        QVERIFY(field);
        // The starting time is set before any typing, and it fixes the AM or PM half that the
        // typed hour keeps.
        field->setTime(start);
        field->setFocus();
        for (int i = 0; i < typed.size(); ++i) {
            ClickAt(field, clicks.value(i, -1));
            QTest::keyClicks(field, typed[i]);
        }
        // Only the hour and the minute are compared.
        QCOMPARE(field->time().hour(), expected.hour());
        QCOMPARE(field->time().minute(), expected.minute());
    }
};

QTEST_MAIN(TestTypedTimes)
#include "test_typedtimes.moc"
