/*
 * Tests the analog desktop clock window against skins written into a temporary folder, with time
 * fixed at 03:00:30 Tokyo time. Each test builds windows through Make, which configures, themes
 * and starts each window and then registers it in a fresh clock list. Changes made through a
 * window's menu can therefore be checked on its list entry as well as on its drawn frame. init
 * gives every test the same instant and an empty list. Pixel checks sample points where the face
 * or a hand must fall at that time, compared within a tolerance.
 */
#include "clocklist.h"
#include "clocktestsupport.h"
#include "clockwindow.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "settingsvalues.h"
#include "testskins.h"
#include "untAnaClock.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestSkins;

namespace {

// 03:00:30 in Tokyo.
TDateTime TokyoThreeOClockUtc() {
    // TDateTime counts days: 3 June 18:00:30 minus one day is 2 June 18:00:30 UTC, and nine hours
    // on gives 03:00:30 on 3 June in Tokyo.
    return EncodeDate(2024, 6, 3) + EncodeTime(18, 0, 30) - 1.0;
}

// Separators become "-", so a whole menu layout compares as one string list.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Items keep their menu order, so a comparison against a one-item list also proves that only that
// item is checked.
QList<QAction*> Checked(const QList<QAction*>& items) {
    QList<QAction*> checked;
    for (QAction* item : items) {
        if (item->isChecked())
            checked.append(item);
    }
    return checked;
}

} // namespace

class TestAnaClock : public QObject {
    Q_OBJECT
private:
    // Lives for the whole run, so the skins are written only once.
    QTemporaryDir dir_;
    // Ends in '/', since theme paths are built by appending "askins/..." directly.
    QString folder_;
    std::unique_ptr<FakeClock> clock_;
    // Owns the windows made by Make, so the raw pointers Make returns stay valid until cleanup or
    // removal.
    std::unique_ptr<ClockList<TAClockInfo, TfrmAnaClock>> list_;

    // A clock as the start-up creates it, with its entry in list_.
    TfrmAnaClock* Make(const TAClockInfo& info, bool show = true) {
        auto window = std::make_unique<TfrmAnaClock>(folder_);
        window->Configure(info);
        window->SetClockData();
        window->SetTheme();
        window->SetStartClock(true);
        // The pointer is taken before the move, because `window` is empty once the list owns the
        // window.
        TfrmAnaClock* made = window.get();
        list_->Add(info, std::move(window));
        // Menu-only tests pass false so that no window appears on screen.
        if (show)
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
        clock_ = std::make_unique<FakeClock>(TokyoThreeOClockUtc());
        list_ = std::make_unique<ClockList<TAClockInfo, TfrmAnaClock>>();
    }
    void cleanup() {
        // The list goes before the fake clock, so the windows it owns are destroyed while the
        // fixed time still exists.
        list_.reset();
        clock_.reset();
    }

    void menuItemsInOrder() {
        TfrmAnaClock* window = Make(AnalogClock(folder_), false);
        const AnalogClockMenu& menu = window->Menu();
        QCOMPARE(Captions(menu.popClock->actions()),
                 (QStringList{"Change City…", "&Change Theme", "-", "Change Clock Size", "-",
                              "&Hide Time", "Hide Seconds Hand", "Hide AM/PM", "-", "&Opacity",
                              "&Always on the top", "-", "&Remove"}));
        // The test skins provide 18 themes; only the first and last captions are pinned.
        QCOMPARE(menu.themeItems.size(), 18);
        QCOMPARE(menu.themeItems.first()->text(), QStringLiteral("Blue Steel 1"));
        QCOMPARE(menu.themeItems.last()->text(), QStringLiteral("Wooden"));
        QCOMPARE(Captions(menu.sizeItems), (QStringList{"Small", "Medium", "Large"}));
        QCOMPARE(Captions(menu.opacityItems), (QStringList{"20%", "40%", "60%", "80%", "100%"}));
    }

    void showsTheFaceWithTransparentCorners() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        // The default width of 200 gives a 200x200 window at the record's x 300, y 200.
        QCOMPARE(window->size(), QSize(200, 200));
        QCOMPARE(window->pos(), QPoint(300, 200));
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        const QImage shown = window->grab().toImage();
        // Both sampled corners lie outside the round face, so they must be fully transparent.
        QCOMPARE(qAlpha(shown.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(shown.pixel(198, 1)), 0);
        // At 03:00:30 the hour hand points right, through (125,100), and the minute hand points
        // up, through (100,60); (60,140) touches neither.
        QVERIFY(Near(shown.pixelColor(60, 140), kSteelFace));
        QVERIFY(Near(shown.pixelColor(125, 100), kSteelHour));
        QVERIFY(Near(shown.pixelColor(100, 60), kSteelMinute));
        QVERIFY(window->Menu().themeItems.first()->isChecked()); // its theme
        QVERIFY(window->Menu().sizeItems.last()->isChecked());   // Large
    }

    void textsInTheSkinColourJustShortOfOpaque() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        const QImage frame = window->Frame();
        // "Tokyo" at TYCity 40 and the time at TYDate 130, both in black.
        const auto dark = [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; };
        const int cityTop = FirstRowWith(frame, QRect(60, 35, 80, 20), dark);
        QVERIFY(cityTop >= 40 && cityTop <= 43);
        const int timeTop = FirstRowWith(frame, QRect(50, 125, 100, 20), dark);
        QVERIFY(timeTop >= 130 && timeTop <= 133);
    }

    void mediumClockPutsTheCityAt30() {
        // Width 150 selects Medium, and that size puts the city text at row 30 instead of 40.
        TfrmAnaClock* window = Make(AnalogClock(folder_, "Blue Steel 1", 150));
        QCOMPARE(window->size(), QSize(150, 150));
        QVERIFY(window->Menu().sizeItems[1]->isChecked());
        const auto dark = [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; };
        const int cityTop = FirstRowWith(window->Frame(), QRect(40, 20, 70, 20), dark);
        QVERIFY2(cityTop >= 30 && cityTop <= 33, qPrintable(QString::number(cityTop)));
    }

    void changingTheThemeAtMinuteZeroShowsTheNewHands() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        QSignalSpy changed(window, &TfrmAnaClock::Changed);
        // Picking a theme copies that skin's settings into the list entry: file, hour image, empty
        // round image, text colour and city row. Changed fires once.
        window->Menu().themeItems.last()->trigger(); // "Wooden"
        QVERIFY(Near(window->Frame().pixelColor(125, 100), kWoodenHour));
        QVERIFY(Near(window->Frame().pixelColor(60, 140), kWoodenFace));
        QCOMPARE(Checked(window->Menu().themeItems), {window->Menu().themeItems.last()});
        const TAClockInfo& entry = *list_->first();
        QCOMPARE(entry.ThemeFile, folder_ + QStringLiteral("askins/Wooden.png"));
        QCOMPARE(entry.HourImage, QStringLiteral("hour2"));
        QCOMPARE(entry.RoundImage, QString());
        QCOMPARE(entry.TextColor, QStringLiteral("White"));
        QCOMPARE(entry.TYCity, 50);
        QCOMPARE(changed.count(), 1);
    }

    void sizeMenuResizesAndSetsTheTextSize() {
        TAClockInfo info = AnalogClock(folder_);
        // The size menu overrides this dialog choice: Medium sets 10 and Small sets 9.
        info.TextSize = 12; // chosen in the setup dialog
        TfrmAnaClock* window = Make(info);
        QAction* medium = window->Menu().sizeItems[1];
        medium->trigger();
        QCOMPARE(window->size(), QSize(150, 150));
        QCOMPARE(list_->first()->clockwidth, 150);
        QCOMPARE(list_->first()->clockheight, 150);
        QCOMPARE(list_->first()->clockrad, 75);
        QCOMPARE(list_->first()->TextSize, 10);
        // Picking the size already checked leaves exactly one size checked rather than unchecking
        // it.
        medium->trigger(); // the size already checked stays checked
        QVERIFY(medium->isChecked());
        QCOMPARE(Checked(window->Menu().sizeItems).size(), 1);
        window->Menu().sizeItems[0]->trigger();
        QCOMPARE(window->size(), QSize(100, 100));
        QCOMPARE(list_->first()->TextSize, 9);
        // At 100x100 the centre is (50,50), so the three o'clock hour hand passes (65,50).
        QVERIFY(Near(window->Frame().pixelColor(65, 50), kSteelHour));
    }

    void hideItemsToggleTheirFlags() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        const auto dark = [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; };
        // Hide Time sets the HideDate field, and the time's rows then show no dark pixel.
        window->Menu().miHideTime->trigger();
        QVERIFY(list_->first()->HideDate);
        QCOMPARE(FirstRowWith(window->Frame(), QRect(50, 125, 100, 20), dark), -1);
        window->Menu().miHideSeconds->trigger();
        QVERIFY(list_->first()->HideSeconds);
        // At 30 seconds the second hand points straight down, so once it is hidden (100,140) shows
        // bare face.
        QVERIFY(Near(window->Frame().pixelColor(100, 140), kSteelFace));
        window->Menu().miHideAMPM->trigger();
        QVERIFY(list_->first()->HideAMPM);
        window->Menu().miHideTime->trigger();
        QVERIFY(!list_->first()->HideDate);
        QVERIFY(!window->Menu().miHideTime->isChecked());
    }

    void opacityItemsSetTheConstantAlpha() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        QCOMPARE(Checked(window->Menu().opacityItems), {window->Menu().opacityItems[4]});
        // 60% of 255 is 153, which is stored and also set as the window opacity.
        window->Menu().opacityItems[2]->trigger(); // 60%
        QCOMPARE(list_->first()->AlphaValue, quint8(153));
        QCOMPARE(qRound(window->windowOpacity() * 255), 153);
        QCOMPARE(Checked(window->Menu().opacityItems), {window->Menu().opacityItems[2]});
    }

    void alpha100ChecksNoOpacityItem() {
        TAClockInfo info = AnalogClock(folder_);
        // The items stand for 51, 102, 153, 204 and 255, so 100 matches none and none is checked.
        info.AlphaValue = 100;
        TfrmAnaClock* window = Make(info);
        QCOMPARE(qRound(window->windowOpacity() * 255), 100);
        QVERIFY(Checked(window->Menu().opacityItems).isEmpty());
    }

    void alwaysOnTopTogglesWithoutMovingOrHiding() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->Menu().miAlwaysOnTop->isChecked());
        window->Menu().miAlwaysOnTop->trigger();
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Both the widget's flags and the native window's flags are checked. Changing a widget's
        // window flags hides it in Qt, so the test also checks that the window stays visible at
        // 300,200.
        QVERIFY(!window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!list_->first()->AlwaysTop);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), QPoint(300, 200));
        window->Menu().miAlwaysOnTop->trigger();
        QVERIFY(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(list_->first()->AlwaysTop);
    }

    void draggingMovesTheWindow() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        QSignalSpy moved(window, &TfrmAnaClock::Moved);
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(window, QPoint(80, 90));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(80, 90));
        // A drag by (30,40) moves the window from (300,200) to (330,240).
        QCOMPARE(window->pos(), QPoint(330, 240));
        QVERIFY(moved.count() > 0);
    }

    void removeTakesTheEntryOut() {
        TAClockInfo other = AnalogClock(folder_);
        other.cityname = QStringLiteral("Lima, Peru");
        Make(AnalogClock(folder_));
        TfrmAnaClock* second = Make(other);
        // QPointer turns null once the window is deleted, which QTRY_VERIFY waits for while the
        // event loop runs.
        QPointer<TfrmAnaClock> guard(second);
        QSignalSpy removed(second, &TfrmAnaClock::RemoveRequested);
        second->Menu().miRemove->trigger();
        QCOMPARE(removed.count(), 1);
        // Only the entry of the removed window goes; Tokyo's stays.
        QCOMPARE(list_->size(), 1);
        QCOMPARE(list_->first()->cityname, QStringLiteral("Tokyo, Japan"));
        QTRY_VERIFY(guard.isNull());
    }

    void removingAClockWithoutEntryOnlyCloses() {
        // This window has no list entry and no owner, so only its own removal ends it.
        auto* window = new TfrmAnaClock(folder_);
        window->Configure(AnalogClock(folder_));
        window->SetClockData();
        window->SetStartClock(true);
        window->show();
        QPointer<TfrmAnaClock> guard(window);
        window->Menu().miRemove->trigger();
        QTRY_VERIFY(guard.isNull());
    }

    void updateListLeavesThePositionToTheSaver() {
        TfrmAnaClock* window = Make(AnalogClock(folder_));
        window->move(10, 20);
        window->UpdateList();
        // Moving the window and updating the list leaves x at its stored 300.
        QCOMPARE(list_->first()->x, 300);
    }

    void unknownTextColourDrawsNoTextOnAFreshClock() {
        QFile ini(folder_ + QStringLiteral("askins/aclock.ini"));
        QVERIFY(ini.open(QIODevice::Append));
        // A Gray section naming an unknown colour is appended to the skins' ini, with the Blue
        // Steel face copied as its image.
        ini.write("[Gray]\r\nHourImage=hour1\r\nTYCity=40\r\nTextColor=Purple\r\n");
        ini.close();
        QFile::copy(folder_ + QStringLiteral("askins/Blue Steel 1.png"),
                    folder_ + QStringLiteral("askins/Gray.png"));
        TfrmAnaClock* window = Make(AnalogClock(folder_, "Gray"));
        const auto dark = [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; };
        // A new clock in that theme shows no dark text in the city band.
        QCOMPARE(FirstRowWith(window->Frame(), QRect(40, 30, 120, 20), dark), -1);
        // A clock that had black keeps it when a theme names another colour.
        TAClockInfo tokyo = AnalogClock(folder_);
        tokyo.cityname = QStringLiteral("Osaka, Japan");
        TfrmAnaClock* black = Make(tokyo);
        ItemWithCaption(black->Menu().themeItems, QStringLiteral("Gray"))->trigger();
        // Switching an existing black-text clock to Gray keeps black text, found from row 40 down.
        QVERIFY(FirstRowWith(black->Frame(), QRect(40, 30, 120, 20), dark) >= 40);
    }

    void missingFaceStillShowsAClock() {
        TAClockInfo info = AnalogClock(folder_, "Violet");
        TfrmAnaClock* window = Make(info);
        QCOMPARE(window->size(), QSize(200, 200));
        // Without a face image, the window still has the full size and a visible pixel near the
        // top of the circle.
        QVERIFY(qAlpha(window->Frame().pixel(100, 20)) > 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test, with init before and
// cleanup after each one.
QTEST_MAIN(TestAnaClock)
#include "test_anaclock.moc"
