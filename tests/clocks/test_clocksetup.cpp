/*
 * Tests the setting dialogs that add analog and digital clocks, each built straight onto a
 * DesktopClocks whose data folder init empties. A fake time of 12:00:30 on 15 January 2024 and a
 * three-city table make the proposed names, preview texts and offsets fixed. The dialogs read the
 * current city table, so a test that replaces it puts the old one back. A clock is added with
 * btnAddClock and then looked up in AClockList or DClockList. Preview tests read the drawn frame
 * through FirstRowWith and a pixel test.
 */
#include "citytable.h"
#include "clocktestsupport.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "fakeclock.h"
#include "testskins.h"
#include "untAClockSetting.h"
#include "untAnaClock.h"
#include "untDClock.h"
#include "untDClockSetting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestSkins;

namespace {

// Offset as a fraction of a day, the unit tzd uses: 8 hours gives 8 / 24.
TCityItem City(const QString& name, double hours) {
    TCityItem city;
    city.name = name;
    city.tzd = hours / 24.0;
    return city;
}

// The colour a label's text is drawn in, taken from its palette's WindowText role.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// A pixel counts as dark when each channel is below 60; used to find the time text drawn on the
// preview face.
bool Dark(QRgb p) {
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}

} // namespace

class TestClockSetup : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString folder_;
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<DesktopClocks> clocks_;

private slots:
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
        SetCityTable(
            {City("Amsterdam, Netherlands", 1), City("Singapore", 8), City("Tokyo, Japan", 9)});
    }
    void init() {
        clock_ = std::make_unique<FakeClock>(EncodeDate(2024, 1, 15) + EncodeTime(12, 0, 30));
        QDir(folder_ + QStringLiteral("data")).removeRecursively();
        // Each test gets a new DesktopClocks over an empty folder, so clock lists and the
        // duplicate-city check start empty.
        clocks_ = std::make_unique<DesktopClocks>(
            nullptr, ClockFolders{folder_ + QStringLiteral("data/"), folder_});
    }
    void cleanup() {
        // Windows go first, while the fake clock they read still exists.
        clocks_.reset();
        clock_.reset();
    }

    void analogProposesTheNameBeforeTheComma() {
        TfrmAClockSetting dialog(*clocks_, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Analog Ruriv Avivo on your Desktop"));
        // A fixed dialog, as large as its texts need in the fonts and theme at hand.
        dialog.layout()->activate();
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // The preview stays 200 by 200.
        QCOMPARE(dialog.pbPreview->size(), QSize(200, 200));
        // One row per city in the table.
        QCOMPARE(dialog.lbCities->count(), 3);
        QCOMPARE(dialog.lbThemes->count(), 2); // the sections of the skin file
        // A new analog clock is proposed Large with text size 11.
        QCOMPARE(dialog.lbClockSize->currentItem()->text(), QStringLiteral("Large"));
        QCOMPARE(dialog.lbTSize->currentItem()->text(), QStringLiteral("11"));
        // Only the part before the comma is proposed: "Amsterdam, Netherlands" gives "Amsterdam";
        // Singapore has no comma and stays whole.
        QCOMPARE(dialog.edCity->text(), QStringLiteral("Amsterdam"));
        dialog.lbCities->setCurrentRow(1);
        QCOMPARE(dialog.edCity->text(), QStringLiteral("Singapore"));
    }

    // A city added while the dialog is open is offered at once; the city chosen and the
    // name typed for it stay, and the clock added is that city's.
    void anOpenDialogTakesANewCityInAndKeepsTheChoice() {
        // Kept so the shared table can be restored for later tests.
        const std::vector<TCityItem> before = CityTable();
        TfrmDClockSetting dialog(*clocks_, nullptr);
        dialog.lbCities->setCurrentRow(1);
        dialog.edCity->setText("SG");
        // Singapore moves from row 1 to row 2, so the dialog must keep its choice by name when it
        // refills the list.
        SetCityTable({City("Amsterdam, Netherlands", 1), City("Berlin, Germany", 1),
                      City("Singapore", 8), City("Tokyo, Japan", 9)});
        QCOMPARE(dialog.lbCities->count(), 4);
        QCOMPARE(dialog.lbCities->currentItem()->text(), QStringLiteral("Singapore"));
        // The name typed is not replaced when the list is refilled.
        QCOMPARE(dialog.edCity->text(), QStringLiteral("SG"));
        dialog.btnAddClock->click();
        // Restored before the checks, so a failed check cannot leave four cities behind.
        SetCityTable(before);
        QCOMPARE(clocks_->DClockList().size(), 1);
        QCOMPARE(clocks_->DClockList()[0]->cityname, QStringLiteral("Singapore"));
        QCOMPARE(clocks_->DClockList()[0]->shortcityname, QStringLiteral("SG"));
        QCOMPARE(clocks_->DClockList()[0]->tzd, 8 / 24.0);
    }

    void analogMediumThenTextSize12() {
        TfrmAClockSetting dialog(*clocks_, nullptr);
        dialog.lbClockSize->setCurrentRow(1); // Medium
        // Choosing Medium proposes text size 10.
        QCOMPARE(dialog.lbTSize->currentItem()->text(), QStringLiteral("10"));
        QCOMPARE(dialog.TextSize(), 10);
        // Changing the text size leaves the clock size as it was.
        dialog.lbTSize->setCurrentRow(3); // 12
        QCOMPARE(dialog.lbClockSize->currentItem()->text(), QStringLiteral("Medium"));
        dialog.edCity->setText(QStringLiteral("Dam"));
        dialog.btnAddClock->click();
        QCOMPARE(clocks_->AClockList().size(), 1);
        const auto& entry = *clocks_->AClockList().first();
        QCOMPARE(entry.TextSize, 12);
        // Medium is 150 wide, with a radius of half that, 75.
        QCOMPARE(entry.clockwidth, 150);
        QCOMPARE(entry.clockrad, 75);
        QCOMPARE(entry.cityname, QStringLiteral("Amsterdam, Netherlands"));
        QCOMPARE(entry.shortcityname, QStringLiteral("Dam"));
        QCOMPARE(entry.tzd, 1.0 / 24.0);
        QCOMPARE(entry.frmsrc->size(), QSize(150, 150));
        // The new window's size menu marks Medium, its second entry.
        QVERIFY(entry.frmsrc->Menu().sizeItems[1]->isChecked());
    }

    void analogNewClockIsTopmostAndOpaque() {
        TfrmAClockSetting dialog(*clocks_, nullptr);
        // cbHideDate sets HideDate, which the clock's menu then shows checked as its Hide Time
        // item.
        dialog.cbHideDate->click();
        dialog.btnAddClock->click();
        const auto& entry = *clocks_->AClockList().first();
        QVERIFY(entry.AlwaysTop);
        // A new clock starts fully opaque and on top whatever the dialog shows.
        QCOMPARE(entry.AlphaValue, quint8(255));
        QCOMPARE(entry.ThemeFile, folder_ + QStringLiteral("askins/Blue Steel 1.png"));
        QCOMPARE(entry.HourImage, QStringLiteral("hour1"));
        QVERIFY(entry.HideDate);
        TfrmAnaClock* window = entry.frmsrc.get();
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), TfrmAnaClock::kDefaultPosition);
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->Menu().miAlwaysOnTop->isChecked());
        QVERIFY(window->Menu().miHideTime->isChecked());
        // The fifth opacity item is the one checked for an opacity of 255.
        QVERIFY(window->Menu().opacityItems[4]->isChecked());
        // Adding writes the list file at once.
        QVERIFY(QFile::exists(folder_ + QStringLiteral("data/aclocks.dat"))); // saved at once
    }

    void analogSameCityTwiceWarns() {
        MessageCatcher messages;
        TfrmAClockSetting dialog(*clocks_, nullptr);
        // The second click proposes the same default city, so it is refused.
        dialog.btnAddClock->click();
        dialog.btnAddClock->click();
        QCOMPARE(clocks_->AClockList().size(), 1);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().caption, QStringLiteral("Warning !"));
        QCOMPARE(messages.messages.first().text, QStringLiteral("City already added !"));
        QCOMPARE(messages.messages.first().kind, ClockMessageKind::Warning);
    }

    void analogPreviewHidesTheTime() {
        TfrmAClockSetting dialog(*clocks_, nullptr);
        dialog.show();
        // Waits until the preview has painted a frame to read.
        QTRY_VERIFY(!dialog.PreviewFrame().isNull());
        // With the time shown, dark pixels appear at row 130 or lower within the box at 50,125 of
        // 100 by 20; hiding it leaves none there.
        QVERIFY(FirstRowWith(dialog.PreviewFrame(), QRect(50, 125, 100, 20), Dark) >= 130);
        dialog.cbHideDate->click();
        // Repaints at once, so the frame read next already has the time hidden.
        dialog.pbPreview->repaint();
        QCOMPARE(FirstRowWith(dialog.PreviewFrame(), QRect(50, 125, 100, 20), Dark), -1);
    }

    void analogPreviewDrawsWhiteTextOpaque() {
        TfrmAClockSetting dialog(*clocks_, nullptr);
        dialog.lbThemes->setCurrentRow(1); // Wooden: white text
        dialog.show();
        QTRY_VERIFY(!dialog.PreviewFrame().isNull());
        QCOMPARE(dialog.PreviewLook().textColour,
                 std::optional<QColor>(QColor(255, 255, 255, 255)));
        // Only red and green are tested, so white and near-white text both pass.
        const auto white = [](QRgb p) { return qRed(p) > 170 && qGreen(p) > 170; };
        const int top = FirstRowWith(dialog.PreviewFrame(), QRect(40, 45, 120, 20), white);
        // On failure the message shows the row found.
        QVERIFY2(top >= 50, qPrintable(QString::number(top)));
    }

    void digitalProposesTheWholeName() {
        TfrmDClockSetting dialog(*clocks_, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Digital Ruriv Avivo on your Desktop"));
        dialog.layout()->activate();
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // The digital dialog proposes the whole city name, comma and all.
        QCOMPARE(dialog.edCity->text(), QStringLiteral("Amsterdam, Netherlands"));
        QCOMPARE(dialog.lblCity->text(), QStringLiteral("Amsterdam, Netherlands"));
        // 13:00:30 in Amsterdam, shown in 12-hour form because AM/PM is not hidden by default.
        QCOMPARE(dialog.lblTime->text(), QStringLiteral("01:00:30 PM"));
        // The date follows the English locale set in initTestCase.
        QCOMPARE(dialog.lblDate->text(), QStringLiteral("Mon, 15 Jan, 2024"));
        QCOMPARE(TextColour(dialog.lblTime), QColor(255, 255, 255));
    }

    void digitalHideDateSwitchesTheBitmap() {
        TfrmDClockSetting dialog(*clocks_, nullptr);
        dialog.show();
        dialog.lbThemes->setCurrentRow(1); // Fire Brick
        // The preview file name drops the space in the theme name.
        QCOMPARE(dialog.ThemeFile(), folder_ + QStringLiteral("dskins/FireBrick.bmp"));
        QCOMPARE(dialog.imgpreview->size(), QSize(140, 80));
        dialog.cbHideDate->click();
        // Hiding the date switches to the small bitmap and the preview shrinks from 80 to 60
        // pixels high.
        QCOMPARE(dialog.ThemeFile(), folder_ + QStringLiteral("dskins/FireBricksmall.bmp"));
        QCOMPARE(dialog.imgpreview->size(), QSize(140, 60));
        QVERIFY(!dialog.lblDate->isVisible());
        dialog.cbHideDate->click();
        QCOMPARE(dialog.imgpreview->size(), QSize(140, 80));
        QVERIFY(dialog.lblDate->isVisible());
        // A colour the skin file does not give is 2 in the preview.
        QCOMPARE(TextColour(dialog.lblCity), QColor(2, 0, 0));
        QCOMPARE(TextColour(dialog.lblTime), QColor(255, 255, 0));
    }

    void digitalOptionsChangeTheTimeLine() {
        TfrmDClockSetting dialog(*clocks_, nullptr);
        dialog.cbHidesec->click();
        // Hiding seconds drops them from the time line.
        QCOMPARE(dialog.lblTime->text(), QStringLiteral("01:00 PM"));
        dialog.cbAMPM->click();
        // Clearing cbAMPM switches the line to 24-hour form.
        QCOMPARE(dialog.lblTime->text(), QStringLiteral("13:00"));
        dialog.edCity->setText(QStringLiteral("Home"));
        // The city label follows the name field as it is typed.
        QCOMPARE(dialog.lblCity->text(), QStringLiteral("Home"));
    }

    void digitalAddKeepsTheThemeNameWithItsSpaces() {
        TfrmDClockSetting dialog(*clocks_, nullptr);
        dialog.lbThemes->setCurrentRow(1); // Fire Brick
        dialog.lbCities->setCurrentRow(2);
        dialog.cbHidesec->click();
        dialog.btnAddClock->click();
        QCOMPARE(clocks_->DClockList().size(), 1);
        const auto& entry = *clocks_->DClockList().first();
        // The clock keeps the theme name with its space, unlike the file the preview uses.
        QCOMPARE(entry.ThemeFile, folder_ + QStringLiteral("dskins/Fire Brick.bmp"));
        QCOMPARE(entry.cityname, QStringLiteral("Tokyo, Japan"));
        // The short name is the whole city name, as the dialog proposes it.
        QCOMPARE(entry.shortcityname, QStringLiteral("Tokyo, Japan"));
        QVERIFY(entry.HideSeconds);
        QVERIFY(entry.AlwaysTop);
        QCOMPARE(entry.AlphaValue, quint8(255));
        TfrmDClock* window = entry.frmsrc.get();
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), TfrmDClock::kDefaultPosition);
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->Menu().miAlwaysOnTop->isChecked());
        QVERIFY(window->Menu().miHideSeconds->isChecked());
        // 21:00 in Tokyo, in 12-hour form and without seconds.
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("09:00 PM"));
    }

    void digitalSameCityTwiceWarns() {
        MessageCatcher messages;
        TfrmDClockSetting dialog(*clocks_, nullptr);
        dialog.btnAddClock->click();
        dialog.btnAddClock->click();
        // One clock, one warning for the second, duplicate click.
        QCOMPARE(clocks_->DClockList().size(), 1);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text, QStringLiteral("City already added !"));
    }

    void dialogsAreModelessAndMany() {
        // Two calls give two analog dialogs, not one brought forward, and none of the three is
        // modal.
        clocks_->OpenAnalogSetup();
        clocks_->OpenAnalogSetup();
        clocks_->OpenDigitalSetup();
        int analog = 0;
        int digital = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            analog += qobject_cast<TfrmAClockSetting*>(window) ? 1 : 0;
            digital += qobject_cast<TfrmDClockSetting*>(window) ? 1 : 0;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                QVERIFY(!dialog->isModal());
        }
        QCOMPARE(analog, 2);
        QCOMPARE(digital, 1);
    }

    void escapeClosesAndFreesTheDialog() {
        // Created with new and no parent; the QPointer shows the dialog deletes itself when
        // closed.
        auto* dialog = new TfrmDClockSetting(*clocks_, nullptr);
        QPointer<TfrmDClockSetting> guard(dialog);
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());
    }

    void closeButtonFreesTheDialog() {
        auto* dialog = new TfrmAClockSetting(*clocks_, nullptr);
        QPointer<TfrmAClockSetting> guard(dialog);
        dialog->show();
        dialog->btnClose->click();
        // Close stops Timer1 straight away, before the dialog is deleted.
        QVERIFY(!dialog->Timer1.isActive());
        QTRY_VERIFY(guard.isNull());
    }
};

// Creates the application the dialogs and windows need and runs every slot above.
QTEST_MAIN(TestClockSetup)
#include "test_clocksetup.moc"
