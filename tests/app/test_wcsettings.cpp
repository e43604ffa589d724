// The Program Options dialog and the map city dialog, against the real settings store.
#include "autostart.h"
#include "citytable.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "optionsfixture.h"
#include "settings.h"
#include "settingsvalues.h"
#include "untAddRemCity.h"
#include "untCityList.h"
#include "wcsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The list starts empty and holds whatever ReadRegStrings puts into it from the "Balloon Cities"
// value under SettingsKey, so the tests compare the store itself rather than the dialog's view of
// it.
QStringList StoredBalloonCities() {
    QStringList list;
    ReadRegStrings(SettingsKey, "Balloon Cities", list);
    return list;
}

} // namespace

// Each test function gets a fresh temporary home with the XDG config and data folders pointed into
// it, so the settings store and the city file are new for every test and no test sees another's
// writes.
class TestWcSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    // Built in init only after the XDG variables point at the temporary home, so the fixture's
    // model reads that home's store; cleanup releases it before the next init replaces home_.
    std::unique_ptr<OptionsFixture> host_;

    // Makes the exactly matching entry of the balloon page's full city list current, which is what
    // AddCity2 acts on. QVERIFY here returns from this helper only, so a missing name records a
    // failure while the calling test goes on.
    void SelectInAllCities(TWCSettings& settings, const QString& name) {
        auto* all = settings.findChild<QListWidget*>("lbAllCities2");
        const auto found = all->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        all->setCurrentItem(found.first());
    }

private slots:
    // Set once for the whole run so that day and month names in later comparisons, such as "Fri, 6
    // Mar 2026", come out in English whatever the machine's locale.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // The environment is set before OptionsFixture is made; reversing the order would let the
    // fixture open a store outside the temporary home.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
        // The shipped city file as the user's own.
        QDir().mkpath(home_->filePath("data/LumenoWorldClock"));
        // Copies the city file from beside the test program into the user's data folder; the
        // destination is always new here, so the copy never meets an existing file.
        QFile::copy(QCoreApplication::applicationDirPath() + "/citydata.dat",
                    home_->filePath("data/LumenoWorldClock/citydata.dat"));
        host_ = std::make_unique<OptionsFixture>();
    }

    void cleanup() { host_.reset(); }

    // The store is changed behind the dialog's back to see whether Apply writes the balloon list
    // when nothing was edited: without an edit the outside value must survive, and after an edit
    // the dialog's own list replaces it.
    void balloonCitiesRewrittenOnlyWhenChanged() {
        WriteRegStrings(SettingsKey, "Balloon Cities", {"Paris, France"});
        TWCSettings settings(host_->model, host_->bindings);
        QCOMPARE(settings.FormCreate(), QString());
        QVERIFY(!settings.findChild<QPushButton*>()->isHidden());
        WriteRegStrings(SettingsKey, "Balloon Cities", {"Changed, Elsewhere"});
        settings.ApplyChanges();
        QCOMPARE(StoredBalloonCities(), QStringList{"Changed, Elsewhere"});
        // Adding a name already listed changes nothing in the list, yet counts as an edit.
        SelectInAllCities(settings, "Paris, France");
        settings.AddCity2();
        settings.ApplyChanges();
        QCOMPARE(StoredBalloonCities(), QStringList{"Paris, France"});
    }

    // Cities join the balloon list at its end and are stored and shown in that order,
    // also across a new load; removing one keeps the order of the rest.
    void balloonCitiesKeepTheChosenOrder() {
        // Trace: Tokyo is loaded, then Cairo, Auckland and London are appended, giving Tokyo,
        // Cairo, Auckland, London; row 1 is Cairo, and removing it must leave the other three in
        // the same order.
        WriteRegStrings(SettingsKey, "Balloon Cities", {"Tokyo, Japan"});
        TWCSettings settings(host_->model, host_->bindings);
        QCOMPARE(settings.FormCreate(), QString());
        for (const char* name : {"Cairo, Egypt", "Auckland, New Zealand", "London, England"}) {
            SelectInAllCities(settings, name);
            settings.AddCity2();
        }
        auto* shown = settings.findChild<QListWidget*>("lbDispCities2");
        shown->setCurrentRow(1); // Cairo
        settings.RemCity2();
        settings.ApplyChanges();
        const QStringList chosen{"Tokyo, Japan", "Auckland, New Zealand", "London, England"};
        QCOMPARE(StoredBalloonCities(), chosen);
        // InitSettings reloads from the store; both the shown list and BalloonCityTable must keep
        // the stored order, and each table entry holds only the text before the first comma, such
        // as "Tokyo".
        settings.InitSettings();
        for (int i = 0; i < chosen.size(); ++i) {
            QCOMPARE(shown->item(i)->text(), chosen[i]);
            QCOMPARE(BalloonCityTable()[static_cast<std::size_t>(i)].name,
                     chosen[i].section(',', 0, 0));
        }
    }

    // The tray icon's time: loaded from the store, any unknown value as none, and stored
    // by OK as the dialog shows it.
    void trayIconTimeLoadsAndApplies_data() {
        // Each row gives the stored tray value, the expected check box state and the expected
        // combo index; the value 7 stands for any value the dialog does not know.
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("choice");
        QTest::newRow("none") << 0 << false << 0;
        QTest::newRow("local time") << 1 << true << 0;
        QTest::newRow("first balloon city") << 2 << true << 1;
        QTest::newRow("unknown") << 7 << false << 0;
    }
    void trayIconTimeLoadsAndApplies() {
        QFETCH(int, stored);
        QFETCH(bool, checked);
        QFETCH(int, choice);
        WriteSetting(Settings::TrayIconTime, stored);
        TWCSettings settings(host_->model, host_->bindings);
        QCOMPARE(settings.FormCreate(), QString());
        auto* check = settings.findChild<QCheckBox*>("cbTrayTime");
        auto* combo = settings.findChild<QComboBox*>("cboTrayTime");
        QVERIFY(check && combo);
        QCOMPARE(check->isChecked(), checked);
        QCOMPARE(combo->currentIndex(), choice);
        QCOMPARE(combo->isEnabled(), checked);
        // Options().trayClock takes the stored value when it is known; the unknown 7 becomes 0,
        // the same as none.
        QCOMPARE(static_cast<int>(settings.Options().trayClock), checked ? stored : 0);
        settings.show();
        // The check box is on the Balloon page, so that page is made current before the mouse
        // click is sent to the box.
        settings.findChild<QTabWidget*>()->setCurrentIndex(1); // "Balloon"
        QTest::mouseClick(check, Qt::LeftButton);              // a change enables Apply
        QVERIFY(
            settings.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->isEnabled());
        QCOMPARE(combo->isEnabled(), !checked);
        // When the box was off, the click turns it on and index 1 is chosen, which must store 2,
        // the value the "first balloon city" row loads as index 1; when it was on, the click turns
        // it off and 0 is stored.
        if (!checked)
            combo->setCurrentIndex(1);
        settings.ApplyChanges();
        QCOMPARE(ReadSetting(Settings::TrayIconTime), checked ? 0 : 2);
        QCOMPARE(static_cast<int>(settings.Options().trayClock), checked ? 0 : 2);
        settings.hide();
    }

    // Apply is found by its caption. It starts disabled, cbShowBalloonClick counts as an edit that
    // enables it, and a fresh load through InitSettings disables it again.
    void applyDisabledAfterALoad() {
        TWCSettings settings(host_->model, host_->bindings);
        settings.FormCreate();
        QPushButton* apply = nullptr;
        for (QPushButton* b : settings.findChildren<QPushButton*>())
            if (b->text() == "Apply")
                apply = b;
        QVERIFY(apply);
        QVERIFY(!apply->isEnabled());
        settings.cbShowBalloonClick();
        QVERIFY(apply->isEnabled());
        settings.InitSettings();
        QVERIFY(!apply->isEnabled());
        // FormCreate and InitSettings each count as a load in the fixture, so two loads here make
        // the count at least 2.
        QVERIFY(host_->loads >= 2); // each load sets the map size
    }

    // The program makes the button row when the dialog first shows; what was set on
    // Apply before then holds, and the row is inside the dialog.
    void buttonRowMadeWhenShown() {
        // With ButtonRow::WhenShown no button box exists after FormCreate; the Apply state set by
        // an edit before the first show must carry over into the row that show makes.
        TWCSettings settings(host_->model, host_->bindings, nullptr,
                             TWCSettings::ButtonRow::WhenShown);
        QCOMPARE(settings.FormCreate(), QString());
        QVERIFY(!settings.findChild<QDialogButtonBox*>());
        settings.cbShowBalloonClick(); // an edit: Apply is on
        settings.show();
        auto* row = settings.findChild<QDialogButtonBox*>();
        QVERIFY(row);
        QPushButton* apply = row->button(QDialogButtonBox::Apply);
        QVERIFY(apply);
        QVERIFY(apply->isEnabled());
        QVERIFY(row->button(QDialogButtonBox::Ok) && row->button(QDialogButtonBox::Cancel));
        // The row's geometry is in dialog coordinates, so containment in rect() checks that it
        // lies wholly inside the dialog.
        QVERIFY(settings.rect().contains(row->geometry()));
        settings.InitSettings();
        QVERIFY(!apply->isEnabled());
        settings.hide();
        settings.show(); // one row, however often it shows
        QCOMPARE(settings.findChildren<QDialogButtonBox*>().size(), 1);
        settings.hide();
    }

    // Eight stored balloon cities fill the list: the ninth add is refused, the count stays 8, the
    // add button turns off and the table's last slot, index 7, still holds a city.
    void ninthBalloonCityRefused() {
        const QStringList eight{"Paris, France",          "London, England",
                                "Tokyo, Japan",           "Sydney, Australia",
                                "Singapore, Singapore",   "New Delhi, India",
                                "Rio de Janeiro, Brazil", "New York, New York"};
        WriteRegStrings(SettingsKey, "Balloon Cities", eight);
        TWCSettings settings(host_->model, host_->bindings);
        settings.FormCreate();
        auto* shown = settings.findChild<QListWidget*>("lbDispCities2");
        auto* add = settings.findChild<QPushButton*>("btnAddCity2");
        QCOMPARE(shown->count(), 8);
        SelectInAllCities(settings, "Cairo, Egypt");
        settings.AddCity2();
        QCOMPARE(shown->count(), 8);
        QVERIFY(!add->isEnabled());
        QCOMPARE(BalloonCityTable()[7].name.isEmpty(), false);
    }

    // The user's order on the map until the next options load sorts it.
    void mapCitiesInTheUsersOrder() {
        // The add and remove city dialog writes "Display Cities" in the order cities were added,
        // and MapCityTable follows that order at once (Paris first); only the next options load
        // through InitSettings sorts it, putting London before Paris.
        TWCSettings settings(host_->model, host_->bindings);
        settings.FormCreate();
        TfrmAddRemCity dialog;
        for (const char* name : {"Paris, France", "London, England"}) {
            // The selection is cleared before each city so that btnAddClick adds just that one
            // city, keeping Paris ahead of London.
            dialog.AvailableCities()->clearSelection();
            dialog.AvailableCities()->findItems(name, Qt::MatchExactly).first()->setSelected(true);
            dialog.btnAddClick();
        }
        dialog.cmdApplyClick();
        QStringList stored;
        ReadRegStrings(SettingsKey, "Display Cities", stored);
        QCOMPARE(stored, QStringList({"Paris, France", "London, England"}));
        QCOMPARE(MapCityTable()[0].name, QString("Paris"));
        settings.InitSettings();
        QCOMPARE(MapCityTable()[0].name, QString("London"));
        QCOMPARE(MapCityTable()[1].name, QString("Paris"));
    }

    // Lima is stored already and stays first without a copy; of the two new cities, Cairo comes
    // before Oslo because they are added in the available list's top-to-bottom order, not in the
    // order they were selected.
    void addingSelectedKeepsTopToBottomOrderWithoutDuplicates() {
        WriteRegStrings(SettingsKey, "Display Cities", {"Lima, Peru"});
        TfrmAddRemCity dialog;
        for (const char* name : {"Oslo, Norway", "Lima, Peru", "Cairo, Egypt"})
            dialog.AvailableCities()->findItems(name, Qt::MatchExactly).first()->setSelected(true);
        dialog.btnAddClick();
        QStringList chosen;
        for (int i = 0; i < dialog.SelectedCities()->count(); ++i)
            chosen << dialog.SelectedCities()->item(i)->text();
        QCOMPARE(chosen, QStringList({"Lima, Peru", "Cairo, Egypt", "Oslo, Norway"}));
    }

    // The filter box narrows the available cities as the user types, without regard to
    // case or accents, and by country; a city it hides is deselected and never added.
    void addRemoveFilterBoxNarrowsTheCities_data() {
        // Each row gives the typed text, names that must stay visible and names that must be
        // hidden; "usa" keeps cities listed under a state and "uk" keeps England, Scotland and
        // Wales but not Ontario.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("accents left out")
            << "sao paulo" << QStringList{"São Paulo, Brazil"} << QStringList{"Sa'dah, Yemen"};
        QTest::newRow("capitals") << "BOGOTA" << QStringList{"Bogotá, Colombia"}
                                  << QStringList{"Paris, France"};
        QTest::newRow("Reykjavik")
            << "reykjavik" << QStringList{"Reykjavík, Iceland"} << QStringList{"Oslo, Norway"};
        QTest::newRow("USA") << "usa" << QStringList{"Chicago, Illinois", "New York, New York"}
                             << QStringList{"London, England", "London, Ontario"};
        QTest::newRow("UK") << "uk"
                            << QStringList{"London, England", "Edinburgh, Scotland",
                                           "Cardiff, Wales"}
                            << QStringList{"London, Ontario", "Chicago, Illinois"};
    }
    void addRemoveFilterBoxNarrowsTheCities() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        // An empty display list leaves every city in the available list, so each row's names can
        // be looked up there.
        WriteRegStrings(SettingsKey, "Display Cities", {});
        TfrmAddRemCity dialog;
        dialog.show();
        QListWidget* all = dialog.AvailableCities();
        // Every city is selected before typing, so the later add shows whether cities hidden by
        // the filter were deselected: every added city must be among the visible ones.
        all->selectAll();
        QTest::keyClicks(dialog.CityFilter(), typed);
        QStringList visible;
        for (int row = 0; row < all->count(); ++row) {
            if (!all->item(row)->isHidden())
                visible << all->item(row)->text();
        }
        for (const QString& name : shown)
            QVERIFY2(visible.contains(name), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!visible.contains(name), qPrintable(name));
        dialog.btnAddClick();
        QVERIFY(dialog.SelectedCities()->count() > 0);
        for (int row = 0; row < dialog.SelectedCities()->count(); ++row)
            QVERIFY(visible.contains(dialog.SelectedCities()->item(row)->text()));
        dialog.CityFilter()->clear(); // every city again
        for (int row = 0; row < all->count(); ++row)
            QVERIFY(!all->item(row)->isHidden());
    }

    // The balloon page offers every city of the file, duplicates kept, sorted by name,
    // after every load.
    void balloonPageListsEveryCitySorted() {
        // The same dialog is loaded twice; the count must equal CityTable's size both times, so
        // duplicates are kept and a second load must not append to the first.
        TWCSettings settings(host_->model, host_->bindings);
        for (int load = 0; load < 2; ++load) {
            QCOMPARE(settings.FormCreate(), QString());
            auto* all = settings.findChild<QListWidget*>("lbAllCities2");
            QCOMPARE(static_cast<std::size_t>(all->count()), CityTable().size());
            QVERIFY(all->count() >= 1000);
            // QString::compare without a case option orders by UTF-16 code units, so this checks
            // that order and not a locale collation.
            for (int i = 1; i < all->count(); ++i)
                QVERIFY2(all->item(i - 1)->text().compare(all->item(i)->text()) <= 0,
                         qPrintable(all->item(i)->text()));
            QVERIFY(all->isSortingEnabled());
        }
    }

    // Rows sorted by city whatever the file order; times in the stored map format.
    void allCitiesList() {
        // The clock is fixed at 15:04 UTC on 5 March 2026, so Tokyo at UTC+9 reads 00:04 on Friday
        // 6 March under the "HH:mm" format.
        WriteSetting(Settings::MapTimeFormat, QString("HH:mm"));
        FakeClock clock(EncodeDate(2026, 3, 5) + EncodeTime(15, 4, 0));
        TfrmCityList list;
        list.LoadTime();
        QTreeWidget* rows = list.Rows();
        QVERIFY(rows->topLevelItemCount() >= 1000);
        for (int i = 1; i < rows->topLevelItemCount(); ++i)
            QVERIFY(rows->topLevelItem(i - 1)->text(0).compare(rows->topLevelItem(i)->text(0)) <=
                    0);
        const auto tokyo = rows->findItems("Tokyo, Japan", Qt::MatchExactly);
        QCOMPARE(tokyo.size(), 1);
        QCOMPARE(tokyo.first()->text(1), QString("Fri, 6 Mar 2026"));
        QCOMPARE(tokyo.first()->text(2), QString("00:04"));
        // The same item is read again after the second LoadTime, so the list must update its rows
        // in place; a rebuilt list would leave the old item showing 00:04.
        clock.SetUtc(EncodeDate(2026, 3, 5) + EncodeTime(15, 5, 0));
        list.LoadTime();
        QCOMPARE(tokyo.first()->text(2), QString("00:05"));
        // Each city's own date: PyEphem at the shipped positions (sun's centre 50' below
        // an airless horizon) gives Tokyo 06:04:56 to 17:40:10 on 6 March and London
        // 06:37:03 to 17:47:39 on 5 March; the tz database puts London's next change at
        // 01:00 UTC on 29 March 2026 and gives Japan none.
        const QStringList tokyoDay{"06:05", "17:40", "11:35", "JST, UTC+09:00"};
        // Columns 3 to 6 are sunrise, sunset, day length and zone, each rounded to the minute:
        // 06:04:56 becomes 06:05, 17:40:10 becomes 17:40, and the 11:35:14 between them becomes
        // 11:35.
        QCOMPARE(DayColumns(tokyo.first()), tokyoDay);
        QCOMPARE(tokyo.first()->text(8), QString("none"));
        const auto london = rows->findItems("London, England", Qt::MatchExactly);
        QCOMPARE(london.size(), 1);
        // London: 06:37:03 and 17:47:39 round to 06:37 and 17:48, and the 11:10:36 between them
        // rounds to 11:11.
        const QStringList londonDay{"06:37", "17:48", "11:11", "GMT, UTC+00:00"};
        QCOMPARE(DayColumns(london.first()), londonDay);
        QCOMPARE(london.first()->text(8),
                 QString("clocks go forward 1 h on Sun 29 Mar 2026, 01:00"));
    }

    static QStringList DayColumns(const QTreeWidgetItem* row) {
        return {row->text(3), row->text(4), row->text(5), row->text(6)};
    }

    // Apply with the box on records this test program's own path for starting at login; after the
    // entry is pointed at another path directly, a reload must show the box off, since the entry
    // no longer names this program.
    void startAtLoginFollowsTheProgramPath() {
        TWCSettings settings(host_->model, host_->bindings);
        settings.FormCreate();
        auto* startup = settings.findChild<QCheckBox*>("cbStartup");
        QVERIFY(!startup->isChecked());
        startup->setChecked(true);
        settings.ApplyChanges();
        QCOMPARE(StartAtLoginProgram(), QCoreApplication::applicationFilePath());
        QVERIFY(EnableStartAtLogin("/moved/elsewhere/tempora", nullptr));
        settings.InitSettings();
        QVERIFY(!startup->isChecked());
    }

    // The session's autostart folder cannot take the entry: the user is told, and the
    // box shows that the program will not start with the session.
    void startAtLoginThatCannotBeRecordedIsReported() {
        // A plain file named autostart stands where the autostart folder would be made, so
        // recording the entry has to fail.
        QDir().mkpath(home_->filePath("config"));
        QFile blocker(home_->filePath("config/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        TWCSettings settings(host_->model, host_->bindings);
        settings.FormCreate();
        auto* startup = settings.findChild<QCheckBox*>("cbStartup");
        startup->setChecked(true);
        QString shown;
        QTimer answer;
        // ApplyChanges shows its message box modally and does not return until it closes; this
        // timer fires inside that box's event loop every 5 ms, keeps the text and closes the box
        // with Ok.
        connect(&answer, &QTimer::timeout, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        answer.start(5);
        settings.ApplyChanges();
        QVERIFY2(shown.startsWith("Starting with the session could not be changed"),
                 qPrintable(shown));
        // After the failure the box is turned back off and no program is recorded, matching what
        // the session will actually do.
        QVERIFY(!startup->isChecked());
        QCOMPARE(StartAtLoginProgram(), std::nullopt);
    }
};

QTEST_MAIN(TestWcSettings)
#include "test_wcsettings.moc"
