/*
 * Drives desktop clock windows through their right-click menus with Qt Test. Each test writes a
 * clock list file into an emptied data folder and loads it through DesktopClocks. It then triggers
 * menu actions and checks the window, the setting dialog it opens and the file saved back. The
 * fake clock from init fixes now at 12:00:30 on 15 January 2024, and the city table from
 * initTestCase gives each city its offset, so Tokyo's 9 hours give the 21:00:30 checked in a
 * dialog. A RemoveAnswerer answers the modal removal question from its own timer while trigger()
 * waits in it.
 */
#include "analogclockmenu.h"
#include "citytable.h"
#include "clockfiles.h"
#include "clocktestsupport.h"
#include "clocktime.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "digitalclockmenu.h"
#include "fakeclock.h"
#include "settings.h"
#include "settingsvalues.h"
#include "setupform.h"
#include "testskins.h"
#include "untAClockSetting.h"
#include "untAnaClock.h"
#include "untDClock.h"
#include "untDClockSetting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// What the two kinds of desktop clock have in their right-click menus: one order, a way
// to change a clock's city and name after it is made, and a Remove that asks first.
namespace {

// Stores the offset as a fraction of a day, the unit tzd uses throughout: 9 hours gives 9 / 24 =
// 0.375, and 8 hours the 8.0 / 24.0 the saved Singapore clock is compared with.
TCityItem City(const QString& name, double hours) {
    TCityItem city;
    city.name = name;
    city.tzd = hours / 24.0;
    return city;
}

// Writes each separator as "-" so the expected lists show where the menu is divided; the texts
// keep their mnemonic ampersands, which the expected lists therefore spell out.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Collects the dialogs of one type now shown as top-level windows; instances that still exist but
// are hidden are left out, so a count of one means one visible dialog.
template <class Dialog> QList<Dialog*> OpenDialogs() {
    QList<Dialog*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible())
            open.append(dialog);
    }
    return open;
}

// QVERIFY2 returns only from this helper when no row has exactly this text, recording the failure
// with the missing text; otherwise the matching row becomes current, as a user's click would make
// it.
void Choose(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

// Hours the clock is ahead of UTC.
int HoursAhead(const DesktopClockWindow* window) {
    // Both times are in days, so the difference times 24 is in hours; qRound turns floating-point
    // residue into a whole number, e.g. a Singapore clock gives 8.
    return qRound((window->GetTime() - ClockNow(CityZone())) * 24);
}

// Answers the question a Remove asks, as a user would: ticks "Don't ask again" or not and
// presses Remove or Cancel. Keeps what each question said.
class RemoveAnswerer : public QObject {
public:
    // Polls every 5 ms rather than answering once, because the question box exists only after
    // trigger() has entered its modal loop; a tick does nothing until a visible QMessageBox is the
    // active modal widget.
    RemoveAnswerer(bool remove, bool dontAskAgain) {
        connect(&timer_, &QTimer::timeout, this, [this, remove, dontAskAgain] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Records each question before answering, so the tests can count how often Remove
            // asked; an empty string stands for a box that had no check box.
            captions.append(box->windowTitle());
            texts.append(box->text());
            checkBoxes.append(box->checkBox() ? box->checkBox()->text() : QString());
            // The tick is set before a button is pressed, so the answer the box returns carries
            // it.
            if (box->checkBox())
                box->checkBox()->setChecked(dontAskAgain);
            for (QAbstractButton* button : box->buttons()) {
                // Remove is a custom button and is found by its text, mnemonic included; Cancel is
                // found as the standard button.
                const bool isRemove = button->text() == QLatin1String("&Remove");
                const bool isCancel = box->standardButton(button) == QMessageBox::Cancel;
                // One button is clicked per question; if none matches, the box stays and the next
                // tick looks again.
                if ((remove && isRemove) || (!remove && isCancel)) {
                    button->click();
                    return;
                }
            }
        });
        // The timer runs as long as the answerer lives, so the same object also answers the second
        // Remove in removeAsksFirst, with the same answer.
        timer_.start(5);
    }
    QStringList captions;
    QStringList texts;
    QStringList checkBoxes;

private:
    QTimer timer_;
};

} // namespace

class TestClockMenus : public QObject {
    Q_OBJECT
private:
    // Holds the test skins for the whole run; folder_ is its path with a trailing slash and data_
    // the data folder beneath it that init empties.
    QTemporaryDir dir_;
    QString folder_;
    QString data_;
    // Reset after clocks_ in cleanup, so the clock windows are destroyed while the fake time still
    // exists.
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<DesktopClocks> clocks_;

    // The list files LoadClocks reads and the change dialogs save back to, both inside data_.
    QString AFile() const { return AClockFilePath(data_); }
    QString DFile() const { return DClockFilePath(data_); }

    void WriteAnalog(QList<TAClockInfo> clocks) {
        // Fails the test when the save reports an error; an empty string is success.
        QCOMPARE(SaveAnalogClocks(AFile(), std::move(clocks)), QString());
    }
    void WriteDigital(QList<TDClockInfo> clocks) {
        QCOMPARE(SaveDigitalClocks(DFile(), std::move(clocks)), QString());
    }
    void LoadClocks() {
        // Replaces any earlier DesktopClocks, so LoadAndShow reads what the Write calls put in
        // data_ beforehand; they must come first.
        clocks_ = std::make_unique<DesktopClocks>(nullptr, ClockFolders{data_, folder_});
        clocks_->LoadAndShow();
    }
    // Medium, text size 12, no seconds hand, 24 hours, 60% opaque, not on top.
    TAClockInfo CustomAnalog(const QString& city, const QString& shortName) const {
        // Every value here differs from what a new clock's setting dialog proposes (Large, text
        // size 11, opaque, on top), so a change dialog showing them must have read them from this
        // clock.
        TAClockInfo clock = AnalogClock(folder_, QStringLiteral("Wooden"), 150);
        clock.cityname = city;
        clock.shortcityname = shortName;
        clock.TextSize = 12;
        clock.HideSeconds = true;
        clock.HideAMPM = true;
        clock.AlphaValue = 153;
        clock.AlwaysTop = false;
        return clock;
    }

private slots:
    // Runs once: the English locale fixes the texts compared, and the skins and the three-city
    // table are shared by every test.
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
        SetCityTable(
            {City("Amsterdam, Netherlands", 1), City("Singapore", 8), City("Tokyo, Japan", 9)});
    }
    // Runs before each test: empties the data folder, deletes any stored ConfirmClockRemoval value
    // so Remove asks again, and restarts the fake time.
    void init() {
        data_ = folder_ + QStringLiteral("data/");
        QDir(data_).removeRecursively();
        DeleteRegValue(SettingsKey, QString::fromLatin1(Settings::ConfirmClockRemoval.name));
        clock_ = std::make_unique<FakeClock>(EncodeDate(2024, 1, 15) + EncodeTime(12, 0, 30));
    }
    void cleanup() {
        // Windows go first, while the fake clock they read still exists.
        clocks_.reset();
        clock_.reset();
    }

    // The items both kinds have come in one order; the analog clock's size sits among
    // them where the digital clock has nothing.
    void menusListTheirItemsInOneOrder_data() {
        QTest::addColumn<bool>("analog");
        QTest::addColumn<QStringList>("captions");
        // The analog row has the size item with its own separator where the digital row has none;
        // the hide items carry different mnemonics in the two menus.
        QTest::newRow("analog") << true
                                << QStringList{"Change City…",
                                               "&Change Theme",
                                               "-",
                                               "Change Clock Size",
                                               "-",
                                               "&Hide Time",
                                               "Hide Seconds Hand",
                                               "Hide AM/PM",
                                               "-",
                                               "&Opacity",
                                               "&Always on the top",
                                               "-",
                                               "&Remove"};
        QTest::newRow("digital") << false << QStringList{"Change City…",
                                                         "&Change Theme",
                                                         "-",
                                                         "&Hide Date",
                                                         "Hide &Seconds",
                                                         "Hide AM/&PM",
                                                         "-",
                                                         "&Opacity",
                                                         "&Always on the top",
                                                         "-",
                                                         "&Remove"};
    }
    void menusListTheirItemsInOneOrder() {
        QFETCH(bool, analog);
        QFETCH(QStringList, captions);
        QWidget owner;
        // Built on a plain owner widget with no clock, so only the items and their order are
        // compared.
        const QMenu* menu =
            analog ? BuildAnalogClockMenu(&owner).popClock : BuildDigitalClockMenu(&owner).popClock;
        QCOMPARE(Captions(menu->actions()), captions);
    }

    // Checks that the change dialog is filled from the clock it came from, then that city, name,
    // theme and AM/PM changes reach the window, its list entry and the saved file.
    void analogChangeCityStartsFromTheClockAndChangesIt() {
        WriteAnalog({CustomAnalog(QStringLiteral("Tokyo, Japan"), QStringLiteral("Tokio & Co"))});
        LoadClocks();
        TfrmAnaClock* window = clocks_->AClockList()[0]->frmsrc.get();
        window->Menu().miChangeCity->trigger();
        window->Menu().miChangeCity->trigger(); // the open one comes forward
        // One visible dialog after two triggers means the second trigger reused the open one.
        const QList<TfrmAClockSetting*> open = OpenDialogs<TfrmAClockSetting>();
        QCOMPARE(open.size(), 1);
        // The QPointer becomes null once the dialog is deleted after OK, which QTRY_VERIFY waits
        // for.
        const QPointer<TfrmAClockSetting> dialog = open.first();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Change Analog Clock"));
        QCOMPARE(CurrentText(dialog->lbCities), QStringLiteral("Tokyo, Japan"));
        QCOMPARE(dialog->edCity->text(), QStringLiteral("Tokio & Co"));
        QCOMPARE(CurrentText(dialog->lbThemes), QStringLiteral("Wooden"));
        QCOMPARE(CurrentText(dialog->lbClockSize), QStringLiteral("Medium"));
        QCOMPARE(CurrentText(dialog->lbTSize), QStringLiteral("12"));
        QCOMPARE(dialog->TextSize(), 12);
        QVERIFY(dialog->cbHidesec->isChecked());
        QVERIFY(dialog->cbHideAMPM->isChecked());
        QVERIFY(!dialog->cbHideDate->isChecked());
        // The preview takes the clock's own width of 150, not the dialog's default size.
        QCOMPARE(dialog->PreviewLook().images.face.size(), QSize(150, 150));
        // In change mode the add button reads OK and the close button Cancel.
        QCOMPARE(dialog->btnAddClock->text(), QStringLiteral("OK"));
        QCOMPARE(dialog->btnClose->text(), QStringLiteral("Cancel"));

        Choose(dialog->lbCities, QStringLiteral("Singapore"));
        dialog->edCity->setText(QStringLiteral("Lion City"));
        Choose(dialog->lbThemes, QStringLiteral("Blue Steel 1"));
        dialog->cbHideAMPM->click();
        dialog->btnAddClock->click();
        // QTRY_VERIFY processes events until the dialog object is gone.
        QTRY_VERIFY(dialog.isNull());

        const TAClockInfo& changed = window->Settings();
        QCOMPARE(changed.cityname, QStringLiteral("Singapore"));
        QCOMPARE(changed.shortcityname, QStringLiteral("Lion City"));
        // Eight hours come from Singapore's entry in the city table, so the clock's time moved
        // with its city.
        QCOMPARE(HoursAhead(window), 8);
        QCOMPARE(changed.ThemeFile, AnalogThemeFile(folder_, QStringLiteral("Blue Steel 1")));
        // The menu's theme check follows the new theme, the first of the theme items.
        QVERIFY(window->Menu().themeItems.first()->isChecked());
        QVERIFY(!changed.HideAMPM);
        QVERIFY(changed.HideSeconds);
        // Width and text size, untouched in the dialog, keep 150 and 12.
        QCOMPARE(changed.clockwidth, 150);
        QCOMPARE(changed.TextSize, 12);
        QCOMPARE(changed.AlphaValue, quint8(153)); // what the dialog does not show stays
        QVERIFY(!changed.AlwaysTop);
        // Changing a clock does not move its window.
        QCOMPARE(window->pos(), QPoint(300, 200));
        // The window title shows the short name, not the city.
        QCOMPARE(window->windowTitle(), QStringLiteral("Lion City"));
        // The DesktopClocks list entry changes as well as the window.
        QCOMPARE(clocks_->AClockList()[0]->cityname, QStringLiteral("Singapore"));

        // Reading the file back shows OK saved the change with no further call.
        const ClockListContents<TAClockInfo> saved = LoadAClockList(AFile(), folder_);
        QCOMPARE(saved.clocks.size(), std::size_t(1));
        QCOMPARE(saved.clocks[0].cityname, QStringLiteral("Singapore"));
        QCOMPARE(saved.clocks[0].shortcityname, QStringLiteral("Lion City"));
        // The offset is saved as a fraction of a day, 8 / 24.
        QCOMPARE(saved.clocks[0].tzd, 8.0 / 24.0);
        QCOMPARE(saved.clocks[0].ThemeFile, changed.ThemeFile);
        QCOMPARE(saved.clocks[0].AlphaValue, quint8(153));
        QCOMPARE(QPoint(saved.clocks[0].x, saved.clocks[0].y), QPoint(300, 200));
    }

    void digitalChangeCityStartsFromTheClockAndChangesIt() {
        TDClockInfo tokyo = DigitalClock(folder_, QStringLiteral("Fire Brick"));
        tokyo.shortcityname = QStringLiteral("Tokio");
        tokyo.HideDate = true;
        tokyo.HideAMPM = true;
        WriteDigital({tokyo});
        LoadClocks();
        TfrmDClock* window = clocks_->DClockList()[0]->frmsrc.get();
        window->Menu().miChangeCity->trigger();
        // Exactly one visible digital dialog after the trigger.
        QCOMPARE(OpenDialogs<TfrmDClockSetting>().size(), 1);
        const QPointer<TfrmDClockSetting> dialog = OpenDialogs<TfrmDClockSetting>().first();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Change Digital Clock"));
        QCOMPARE(CurrentText(dialog->lbCities), QStringLiteral("Tokyo, Japan"));
        QCOMPARE(dialog->edCity->text(), QStringLiteral("Tokio"));
        QCOMPARE(CurrentText(dialog->lbThemes), QStringLiteral("Fire Brick"));
        QVERIFY(dialog->cbHideDate->isChecked());
        QVERIFY(dialog->cbAMPM->isChecked());
        QVERIFY(!dialog->cbHidesec->isChecked());
        // HideDate set makes the dialog use the small bitmap, which has no date area.
        QVERIFY(dialog->ThemeFile().endsWith(QLatin1String("FireBricksmall.bmp")));
        QVERIFY(dialog->lblDate->isHidden());
        // 12:00:30 plus Tokyo's 9 hours, in 24-hour form because HideAMPM is set.
        QCOMPARE(dialog->lblTime->text(), QStringLiteral("21:00:30")); // Tokyo's time

        Choose(dialog->lbCities, QStringLiteral("Amsterdam, Netherlands"));
        // Choosing a city overwrites the name field with the city's full name, so the short name
        // must be typed after choosing.
        QCOMPARE(dialog->edCity->text(), QStringLiteral("Amsterdam, Netherlands"));
        dialog->edCity->setText(QStringLiteral("Dam"));
        dialog->cbHideDate->click();
        dialog->btnAddClock->click();
        QTRY_VERIFY(dialog.isNull());

        const TDClockInfo& changed = window->Settings();
        QCOMPARE(changed.cityname, QStringLiteral("Amsterdam, Netherlands"));
        QCOMPARE(window->CityLabel()->text(), QStringLiteral("Dam"));
        // 12:00:30 plus Amsterdam's one hour; still 24-hour, since HideAMPM was left set.
        QCOMPARE(window->TimeLabel()->text(), QStringLiteral("13:00:30"));
        QVERIFY(!changed.HideDate);
        QCOMPARE(window->Image()->pixmap().height(), 80); // the full bitmap, with the date
        QVERIFY(changed.HideAMPM);
        // The window keeps its place through the change.
        QCOMPARE(window->pos(), QPoint(320, 240));
        const ClockListContents<TDClockInfo> saved = LoadDClockList(DFile());
        QCOMPARE(saved.clocks.size(), std::size_t(1));
        QCOMPARE(saved.clocks[0].cityname, QStringLiteral("Amsterdam, Netherlands"));
        QCOMPARE(saved.clocks[0].shortcityname, QStringLiteral("Dam"));
        // One hour saved as a fraction of a day, 1 / 24.
        QCOMPARE(saved.clocks[0].tzd, 1.0 / 24.0);
        QVERIFY(!saved.clocks[0].HideDate);
    }

    // Another clock's city is refused as when adding; the clock's own city is not.
    // Cancel leaves the clock as it was.
    void changeCityToACityWithAClockWarns() {
        // Two clocks, so the first clock's dialog can try the second one's city.
        WriteAnalog({CustomAnalog(QStringLiteral("Tokyo, Japan"), QStringLiteral("Tokyo")),
                     CustomAnalog(QStringLiteral("Singapore"), QStringLiteral("Singapore"))});
        LoadClocks();
        TfrmAnaClock* window = clocks_->AClockList()[0]->frmsrc.get();
        // Collects the messages shown while it lives, for counting below.
        MessageCatcher messages;
        window->Menu().miChangeCity->trigger();
        const QPointer<TfrmAClockSetting> dialog = OpenDialogs<TfrmAClockSetting>().first();
        Choose(dialog->lbCities, QStringLiteral("Singapore"));
        dialog->btnAddClock->click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].text, QStringLiteral("City already added !"));
        // The refusal keeps the dialog open and leaves the clock on Tokyo.
        QVERIFY(dialog->isVisible());
        QCOMPARE(window->Settings().cityname, QStringLiteral("Tokyo, Japan"));

        dialog->edCity->setText(QStringLiteral("Edo"));
        // Cancel drops the name typed, so the clock keeps "Tokyo".
        dialog->btnClose->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(window->Settings().shortcityname, QStringLiteral("Tokyo"));

        window->Menu().miChangeCity->trigger();
        const QPointer<TfrmAClockSetting> again = OpenDialogs<TfrmAClockSetting>().first();
        // Keeping the clock's own city is not a duplicate: OK closes the dialog and no second
        // message comes.
        again->edCity->setText(QStringLiteral("Edo"));
        again->btnAddClock->click();
        QTRY_VERIFY(again.isNull());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(window->Settings().shortcityname, QStringLiteral("Edo"));
        // The new name reached the saved file too.
        QCOMPARE(LoadAClockList(AFile()).clocks[0].shortcityname, QStringLiteral("Edo"));
    }

    // A clock whose city the city file no longer has keeps its city and its time zone
    // when only its name changes.
    void aCityMissingFromTheCityFileStays() {
        TAClockInfo atlantis = CustomAnalog(QStringLiteral("Atlantis"), QStringLiteral("Atlantis"));
        // Five hours written into the clock itself; the city table has no Atlantis entry to take
        // an offset from.
        atlantis.tzd = 5.0 / 24.0;
        WriteAnalog({atlantis});
        LoadClocks();
        TfrmAnaClock* window = clocks_->AClockList()[0]->frmsrc.get();
        window->Menu().miChangeCity->trigger();
        const QPointer<TfrmAClockSetting> dialog = OpenDialogs<TfrmAClockSetting>().first();
        // No row is selected for a city absent from the table; OK then keeps the clock's stored
        // city and tzd rather than taking one from a row.
        QCOMPARE(dialog->lbCities->currentItem(), nullptr);
        QCOMPARE(dialog->edCity->text(), QStringLiteral("Atlantis"));
        dialog->edCity->setText(QStringLiteral("Poseidonia"));
        dialog->btnAddClock->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(window->Settings().cityname, QStringLiteral("Atlantis"));
        QCOMPARE(window->Settings().shortcityname, QStringLiteral("Poseidonia"));
        // The five hours come from the stored tzd, since no table entry exists.
        QCOMPARE(HoursAhead(window), 5);
    }

    // A dialog changing a clock that is removed goes with it.
    void changeDialogClosesWhenItsClockGoes() {
        // With confirmation off, Remove acts at once, with no question to answer.
        WriteSetting(Settings::ConfirmClockRemoval, 0);
        WriteDigital({DigitalClock(folder_)});
        LoadClocks();
        TfrmDClock* window = clocks_->DClockList()[0]->frmsrc.get();
        window->Menu().miChangeCity->trigger();
        const QPointer<TfrmDClockSetting> dialog = OpenDialogs<TfrmDClockSetting>().first();
        window->Menu().miRemove->trigger();
        // The open change dialog is gone once its clock is removed.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(clocks_->DClockList().isEmpty());
    }

    // Remove asks once. Cancel keeps the clock; "Don't ask again" is kept only with
    // Remove, and then the next Remove does not ask.
    void removeAsksFirst_data() {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("dontAskAgain");
        // Cancel with the tick set checks that the tick is not stored when nothing is removed.
        QTest::newRow("cancel") << false << false;
        QTest::newRow("cancel, don't ask again ticked") << false << true;
        QTest::newRow("remove") << true << false;
        QTest::newRow("remove, don't ask again") << true << true;
    }
    void removeAsksFirst() {
        QFETCH(bool, remove);
        QFETCH(bool, dontAskAgain);
        // Two clocks, so one remains for the second Remove; Lima's city differs from the first
        // clock's, so both can be listed.
        TDClockInfo lima = DigitalClock(folder_);
        lima.cityname = QStringLiteral("Lima, Peru");
        lima.shortcityname = QStringLiteral("Lima");
        WriteDigital({DigitalClock(folder_), lima});
        LoadClocks();
        // Made before the trigger, whose modal question its timer answers.
        RemoveAnswerer answerer(remove, dontAskAgain);
        const QPointer<TfrmDClock> tokyo = clocks_->DClockList()[0]->frmsrc.get();
        tokyo->Menu().miRemove->trigger();

        // The checks right after trigger() show the question was asked and answered once, within
        // the call.
        QCOMPARE(answerer.captions, QStringList{"Remove Clock"});
        QCOMPARE(answerer.texts, QStringList{"Remove the clock of Tokyo from the desktop?"});
        QCOMPARE(answerer.checkBoxes, QStringList{"Don't ask again"});
        // Remove takes the clock from the list and from the saved file; Cancel leaves both.
        QCOMPARE(clocks_->DClockList().size(), remove ? 1 : 2);
        QCOMPARE(LoadDClockList(DFile()).clocks.size(), std::size_t(remove ? 1 : 2));
        if (remove)
            QTRY_VERIFY(tokyo.isNull());
        else
            QVERIFY(tokyo && tokyo->isVisible());
        // Only Remove with the tick stores 0; every other answer leaves the setting reading 1.
        const bool stored = remove && dontAskAgain;
        QCOMPARE(ReadSetting(Settings::ConfirmClockRemoval), stored ? 0 : 1);

        // The next Remove asks again, or removes at once.
        const DigitalClockList& list = clocks_->DClockList();
        // In both cases the last entry is Lima, so the second Remove always has a clock to act on.
        const QPointer<TfrmDClock> last = list[list.size() - 1]->frmsrc.get();
        last->Menu().miRemove->trigger();
        // A second caption means the second Remove asked; the answerer repeats its answer, so
        // after a Cancel both clocks still remain.
        QCOMPARE(answerer.captions.size(), stored ? 1 : 2);
        QCOMPARE(clocks_->DClockList().size(), remove ? 0 : 2);
    }
};

// Creates the application the windows and dialogs need and runs every slot above.
QTEST_MAIN(TestClockMenus)
#include "test_clockmenus.moc"
