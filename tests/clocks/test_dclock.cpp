/*
 * Tests the digital clock window, TfrmDClock, against the skins that TestSkins writes into a
 * temporary folder, with a fake clock fixed at 00:30 in Tokyo. Each test builds a window through
 * Make, which hands it to a ClockList that owns it, and then works it through its popup menu,
 * checking the labels, bitmap, mask, colours and the stored TDClockInfo entry. init and cleanup
 * give each test its own clock and list, so no window or menu state carries over. Skin failures
 * reach the tests as messages caught by MessageCatcher, and some arrive later, which is why those
 * checks poll.
 */
#include "clocklist.h"
#include "clocktestsupport.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "settingsvalues.h"
#include "testskins.h"
#include "untDClock.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace TestSkins;

namespace {

// 00:30:00 on Monday 13 December 2010 in Tokyo.
TDateTime TokyoHalfPastMidnightUtc() {
    // Tokyo is UTC+9, so 9 hours are taken off the local time, which gives 15:30 UTC on the 12th.
    return EncodeDate(2010, 12, 13) + EncodeTime(0, 30, 0) - 9.0 / 24.0;
}

// Separators become "-", so a whole menu can be compared as one list.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestDClock : public QObject {
    Q_OBJECT
private:
    // Holds the test skins for the whole run; folder_ is its path with a trailing '/', as the skin
    // path functions expect.
    QTemporaryDir dir_;
    QString folder_;
    std::unique_ptr<FakeClock> clock_;
    // Owns every window made by a test; resetting it closes them all.
    std::unique_ptr<ClockList<TDClockInfo, TfrmDClock>> list_;

    // Configure runs before the window joins the list, and the raw pointer stays valid only while
    // list_ holds the window.
    TfrmDClock* Make(const TDClockInfo& info) {
        auto window = std::make_unique<TfrmDClock>(folder_);
        window->Configure(info);
        TfrmDClock* made = window.get();
        list_->Add(info, std::move(window));
        made->show();
        return made;
    }

private slots:
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
        // Remove without the question, which test_clockmenus asks.
        WriteSetting(Settings::ConfirmClockRemoval, 0);
    }
    void init() {
        clock_ = std::make_unique<FakeClock>(TokyoHalfPastMidnightUtc());
        list_ = std::make_unique<ClockList<TDClockInfo, TfrmDClock>>();
    }
    // The windows are destroyed while the fake clock is still in place, and only then the clock.
    void cleanup() {
        list_.reset();
        clock_.reset();
    }

    void menuItemsInOrder() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        const DigitalClockMenu& menu = window->Menu();
        QCOMPARE(
            Captions(menu.popClock->actions()),
            (QStringList{"Change City…", "&Change Theme", "-", "&Hide Date", "Hide &Seconds",
                         "Hide AM/&PM", "-", "&Opacity", "&Always on the top", "-", "&Remove"}));
        QCOMPARE(Captions(menu.themeItems),
                 (QStringList{"Dark Blue", "Black", "Dark Red", "Fire Brick", "Forest Green",
                              "Gray", "Sky Blue", "Orange", "Deep Pink", "Violet"}));
        // Index 6 is Sky Blue, the theme DigitalClock starts with.
        QVERIFY(menu.themeItems[6]->isChecked());
    }

    void skinTextsAndShape() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        QCOMPARE(window->pos(), QPoint(320, 240));
        // The window is shaped to the bitmap: the image sits one pixel in and the mask covers
        // exactly the same rectangle.
        QCOMPARE(window->Image()->geometry(), QRect(1, 1, 140, 80));
        QCOMPARE(window->mask(), QRegion(1, 1, 140, 80));
        QCOMPARE(window->CityLabel()->text(), QStringLiteral("Tokyo"));
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("12:30:00 AM"));
        QCOMPARE(window->DateLabel()->text(), QStringLiteral("Mon, 13 Dec, 2010"));
        QCOMPARE(TextColour(window->TimeLabel()), QColor(255, 255, 255));
        QCOMPARE(TextColour(window->DateLabel()), QColor(255, 0, 0));
        QCOMPARE(TextColour(window->CityLabel()), QColor(0, 255, 0));
        QCOMPARE(window->CityLabel()->geometry(), QRect(1, 5, 138, 18));
        QCOMPARE(window->TimeLabel()->geometry(), QRect(1, 31, 138, 22));
        QCOMPARE(window->DateLabel()->geometry(), QRect(2, 65, 137, 13));
        QVERIFY(window->TimeLabel()->font().bold());
        QVERIFY(window->DateLabel()->font().italic());
        const QImage shown = window->grab().toImage();
        // Pixel (3, 75) lies in the date band of the 80-pixel bitmap, so it shows the skin's own
        // colour.
        QVERIFY(Near(shown.pixelColor(3, 75), kSkyBlue));
    }

    void hidingTheDateUsesTheShortBitmap() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        QSignalSpy changed(window, &TfrmDClock::Changed);
        window->Menu().miHideDate->trigger();
        // The short bitmap is 60 pixels tall; the mask follows it and the stored entry changes
        // with one Changed signal.
        QCOMPARE(window->Image()->size(), QSize(140, 60));
        QCOMPARE(window->mask(), QRegion(1, 1, 140, 60));
        QVERIFY(!window->DateLabel()->isVisible());
        QVERIFY(list_->first()->HideDate);
        QCOMPARE(changed.count(), 1);
        window->Menu().miHideDate->trigger();
        QCOMPARE(window->mask(), QRegion(1, 1, 140, 80));
        QVERIFY(window->DateLabel()->isVisible());
        QVERIFY(!list_->first()->HideDate);
    }

    void timeFormsFollowTheMenu() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        window->Menu().miHideSeconds->trigger();
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("12:30 AM"));
        window->Menu().miHideAMPM->trigger();
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("00:30"));
        QVERIFY(list_->first()->HideSeconds);
        QVERIFY(list_->first()->HideAMPM);
        // The displayed time does not change on its own here, so UpdateClock is called after
        // moving the clock: 00:30 plus 13 hours reads 13:30 in 24-hour form without seconds.
        clock_->SetUtc(clock_->NowUtc() + 13 * kOneHour);
        window->UpdateClock();
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("13:30"));
    }

    void themeItemSwitchesTheSkin() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        window->Menu().themeItems[3]->trigger(); // Fire Brick
        // The stored theme file keeps the spaced theme name, not the bitmap name without spaces.
        QCOMPARE(list_->first()->ThemeFile, folder_ + QStringLiteral("dskins/Fire Brick.bmp"));
        QVERIFY(Near(window->grab().toImage().pixelColor(3, 75), kFireBrick));
        QCOMPARE(TextColour(window->TimeLabel()), QColor(255, 255, 0));
        QCOMPARE(TextColour(window->CityLabel()), QColor(0, 0, 0)); // missing key
        QVERIFY(window->Menu().themeItems[3]->isChecked());
        QVERIFY(!window->Menu().themeItems[6]->isChecked());
    }

    // A theme whose bitmap cannot be loaded reports an error naming the missing bitmap and leaves
    // both the shown picture and the stored theme file on Sky Blue.
    void unreadableBitmapKeepsThePictureAndIsReported() {
        MessageCatcher messages;
        TfrmDClock* window = Make(DigitalClock(folder_));
        window->Menu().themeItems[0]->trigger(); // Dark Blue: no bitmap in the test skins
        // The message can arrive after trigger returns, so the count is polled.
        QTRY_COMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, ClockMessageKind::Error);
        QVERIFY(messages.messages.first().text.contains(QStringLiteral("DarkBlue.bmp")));
        QVERIFY(Near(window->grab().toImage().pixelColor(3, 75), kSkyBlue));
        QVERIFY(list_->first()->ThemeFile.endsWith(QStringLiteral("Sky Blue.bmp")));
    }

    // With no bitmap at creation the window still takes the full 140 × 80 size and mask, and the
    // labels work.
    void missingBitmapAtStartGivesAPlainFace() {
        MessageCatcher messages;
        TfrmDClock* window = Make(DigitalClock(folder_, "Violet"));
        QCOMPARE(window->Image()->size(), QSize(140, 80));
        QCOMPARE(window->mask(), QRegion(1, 1, 140, 80));
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("12:30:00 AM"));
        QTRY_COMPARE(messages.messages.size(), 1);
    }

    // A clock file may name any path as the skin: a pipe there once blocked the program.
    void aBitmapThatMustNotBeReadGivesAPlainFace() {
        MessageCatcher messages;
        QTemporaryDir elsewhere;
        const QString pipe = elsewhere.filePath("Pipe.bmp");
        // mkfifo creates a named pipe; reading it would wait for a writer, so the window must
        // report it without opening it.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        TDClockInfo info = DigitalClock(folder_);
        info.ThemeFile = pipe;
        TfrmDClock* window = Make(info);
        QCOMPARE(window->Image()->size(), QSize(140, 80));
        QTRY_COMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().text.contains(pipe));
    }

    // Item 2 sets 60% opacity: 0.6 × 255 = 153, stored as the entry's byte alpha.
    void opacity60Is153() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        window->Menu().opacityItems[2]->trigger();
        QCOMPARE(qRound(window->windowOpacity() * 255), 153);
        QCOMPARE(list_->first()->AlphaValue, quint8(153));
        QVERIFY(window->Menu().opacityItems[2]->isChecked());
        QVERIFY(!window->Menu().opacityItems[4]->isChecked());
    }

    void alwaysOnTopToggles() {
        TDClockInfo info = DigitalClock(folder_);
        info.AlwaysTop = false;
        TfrmDClock* window = Make(info);
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Changing window flags in Qt hides and re-creates the window, so the position is checked
        // again afterwards.
        window->Menu().miAlwaysOnTop->trigger();
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(list_->first()->AlwaysTop);
        QCOMPARE(window->pos(), QPoint(320, 240));
    }

    void draggingByALabelMovesTheWindow() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        // childAt gives no label at the time label's place, so the press reaches the window
        // itself.
        QWidget* target = window->childAt(70, 40); // the time label lets the mouse through
        QVERIFY(target == nullptr || target == window);
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(70, 40));
        QTest::mouseMove(window, QPoint(60, 50));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(60, 50));
        // The mouse moves by (−10, +10), so the window moves from (320, 240) to (310, 250).
        QCOMPARE(window->pos(), QPoint(310, 250));
    }

    void removeTakesTheEntryOut() {
        TfrmDClock* window = Make(DigitalClock(folder_));
        QPointer<TfrmDClock> guard(window);
        // The entry leaves the list at once, but the window may be destroyed only once events are
        // processed, so the guard is polled.
        window->Menu().miRemove->trigger();
        QVERIFY(list_->isEmpty());
        QTRY_VERIFY(guard.isNull());
    }
};

// QTEST_MAIN creates a full application object, which the widgets here need, unlike the GUI-less
// mains of the other tests.
QTEST_MAIN(TestDClock)
#include "test_dclock.moc"
