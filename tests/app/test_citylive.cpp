// A city added or edited in the City and Time Zone Manager reaches the running program at
// once: the map, the converter, the city list and the map's city chooser.
#include "citylabels.h"
#include "citytable.h"
#include "citytables.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "folders.h"
#include "mainwindow.h"
#include "untAddRemCity.h"
#include "untCityList.h"
#include "untCityListMan.h"
#include "untTZConv.h"
#include "wcsettings.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

namespace {

// Builds one <city> element for the city file, with longitude 2, latitude 48 and every
// daylight-saving field 0; the <zone> element is written only when a zone is given, so
// CityXml("Lima, Peru", "-5") carries no zone at all.
QString CityXml(const QString& name, const QString& offset, const QString& zone = {}) {
    return QString("<city><name>%1</name><offset>%2</offset><lon>2</lon><lat>48</lat><dst>0</dst>"
                   "<weekno>0</weekno><dow>0</dow><month>0</month><weekno1>0</weekno1>"
                   "<dow1>0</dow1><month1>0</month1>%3</city>")
        .arg(name, offset, zone.isEmpty() ? QString() : "<zone>" + zone + "</zone>");
}

// Searches the map's city table by exact label and returns a pointer into that table, or null when
// no entry matches; the tests use the null to show that a city is not on the map yet.
const TCities* MapCity(const QString& label) {
    for (const TCities& city : MapCityTable()) {
        if (city.name == label)
            return &city;
    }
    return nullptr;
}

} // namespace

class TestCityLive : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;

    static QString CityFile() { return CityDataFolder() + "citydata.dat"; }

    // The directory is created first because each test starts in a fresh data folder from init(),
    // where the city data folder may not exist yet. A failed open returns through QVERIFY from
    // this helper only, not from the calling test.
    static void WriteCityFile(const QString& cities) {
        QDir().mkpath(CityDataFolder());
        QFile file(CityFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("<?xml version=\"1.0\"?><citydata>" + cities + "</citydata>").toUtf8());
    }

    // The real manager, on the program's city file: one city typed in and saved.
    static void AddCityInManager(const QString& name, const QString& offset, const QString& lon,
                                 const QString& lat) {
        // The manager is made, filled and closed within this call, so the city file is written
        // before the caller checks anything.
        TfrmCityListMan manager;
        manager.edCityName->setText(name);
        manager.edUTC->setText(offset);
        manager.edLong->setText(lon);
        manager.edLat->setText(lat);
        manager.btnNew->click();
        manager.done(0); // closing writes the file
    }

    static void GiveZoneInManager(const QString& name, const QString& zone) {
        TfrmCityListMan manager;
        // The row is found by the city's exact full name; the QVERIFY returns from the helper
        // before first() could be called on an empty result.
        const QList<QTableWidgetItem*> found = manager.lvCity->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        manager.lvCity->selectRow(found.first()->row());
        manager.cbZone->setCurrentIndex(manager.cbZone->findText(zone));
        // setCurrentIndex alone does not emit QComboBox::activated, which Qt sends only for a
        // user's choice, so the signal is invoked by name with the new index to run what a user's
        // pick would run.
        QMetaObject::invokeMethod(manager.cbZone, "activated",
                                  Q_ARG(int, manager.cbZone->currentIndex()));
        manager.btnSave->click();
        manager.done(0);
    }

private slots:
    // Times such as "05:00 AM" and "14:00" below are compared as text, so every test runs with the
    // English date locale.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void init() {
        // Each test gets a new temporary folder, with XDG_CONFIG_HOME and XDG_DATA_HOME pointed
        // into it, so a file written by one test is not read by the next; the previous folder is
        // deleted when home_ is replaced.
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
    }

    // The running map asks for a redraw, the chosen city is on its table without being
    // chosen again, and its label is laid out east of Paris, where it was typed.
    void aCityAddedInTheManagerShowsOnTheRunningMap() {
        // The clock stands at noon on 2024-07-01: EncodeDate gives the day and 0.5 adds half a
        // day.
        FakeClock clock(EncodeDate(2024, 7, 1) + 0.5);
        TWorldClock window;
        TWCSettings settings(window.Model(), window.HotKeys());
        window.SetSettings(&settings);
        // An empty string from FormCreate is the success the test needs before the window is used.
        QCOMPARE(settings.FormCreate(), QString());
        window.show();
        // The first tick draws the map, after which no redraw is pending; this gives the
        // RedrawRequested check after the addition a clean start.
        window.Scene().TimerTimer();
        QVERIFY(window.Scene().MapReady());
        QVERIFY(!window.Scene().Loop().RedrawRequested);
        // Atlantis is chosen before it exists, so it is on no table until the manager adds it, as
        // the null check confirms.
        CityTables::Instance().ChooseMapCities({"Paris", "Atlantis"});
        QVERIFY(MapCity("Atlantis") == nullptr);

        AddCityInManager("Atlantis, Ocean", "+2", "30", "10");

        // The full name is on the program's city list, while the map table holds only the part
        // before the comma, "Atlantis".
        QVERIFY(FindCityItem("Atlantis, Ocean"));
        QVERIFY(window.Scene().Loop().RedrawRequested);
        const TCities* atlantis = MapCity("Atlantis");
        const TCities* paris = MapCity("Paris");
        QVERIFY(atlantis && paris);
        const MapGeometry g = MapGeometry::For(1000, 500, MapView::Europe);
        const std::vector<CityLabel> labels =
            LayOutCityLabels(g, MapCityTable(), "hh:nn", Now(), QFont(), {});
        const auto label = [&labels](const QString& name) {
            return std::find_if(labels.begin(), labels.end(),
                                [&name](const CityLabel& l) { return l.name == name; });
        };
        QVERIFY(label("Atlantis") != labels.end());
        // Atlantis was typed at longitude 30, so its dot lies to the right of Paris's.
        QVERIFY(label("Atlantis")->dot.x() > label("Paris")->dot.x());
        QVERIFY(label("Atlantis")->dot.y() > label("Paris")->dot.y()); // 10°N lies south
        // Noon UTC plus the typed offset of +2 gives 14:00 in the "hh:nn" pattern.
        QCOMPARE(label("Atlantis")->time, QString("14:00"));
        // A second tick draws and clears the request, which shows that the request came from the
        // addition and does not stay set.
        window.Scene().TimerTimer();
        QVERIFY(!window.Scene().Loop().RedrawRequested);
    }

    // A converter left open converts by the zone the city was given: New York is four
    // hours behind UTC in July, where its own rule had said seven.
    void anEditedZoneReachesAnOpenConverter() {
        // Gotham has a fixed offset of -7 and no zone, and Reykjavik has +0.
        WriteCityFile(CityXml("Gotham, New York", "-7") + CityXml("Reykjavik, Iceland", "+0"));
        QVERIFY(CityTables::Instance().Load().isEmpty());
        TfrmTZConv converter;
        converter.dtpDate->setDate(QDate(2024, 7, 1));
        converter.dtpTime->setTime(QTime(12, 0));
        converter.cbFrom->setCurrentIndex(converter.cbFrom->findText("Reykjavik, Iceland"));
        converter.cbTo->setCurrentIndex(converter.cbTo->findText("Gotham, New York"));
        // 12:00 at +0 less seven hours gives 05:00 AM.
        QCOMPARE(converter.edTime->text(), QString("05:00 AM"));

        GiveZoneInManager("Gotham, New York", "America/New_York");

        // Gotham was written first, so it is row 0 of the program's city table.
        QCOMPARE(CityTable().at(0).zone, QString("America/New_York"));
        QCOMPARE(converter.cbFrom->currentText(), QString("Reykjavik, Iceland"));
        QCOMPARE(converter.cbTo->currentText(), QString("Gotham, New York"));
        // Under its zone, New York keeps daylight-saving time in July at UTC-4, so 12:00 in
        // Reykjavik becomes 08:00 AM.
        QCOMPARE(converter.edTime->text(), QString("08:00 AM"));
    }

    // Lists left open take the new city in and keep what the user had chosen.
    void openListsTakeANewCityInAndKeepTheirChoice() {
        WriteCityFile(CityXml("Paris, France", "+1") + CityXml("Lima, Peru", "-5"));
        QVERIFY(CityTables::Instance().Load().isEmpty());
        TfrmCityList list;
        // Lima, the second row, is made current so the test can see that choice survive the
        // reload.
        list.Rows()->setCurrentItem(list.Rows()->findItems("Lima, Peru", Qt::MatchExactly).at(0));
        TfrmAddRemCity chooser;
        chooser.AvailableCities()
            ->findItems("Paris, France", Qt::MatchExactly)
            .at(0)
            ->setSelected(true);

        AddCityInManager("Atlantis, Ocean", "+2", "30", "10");

        // The two cities written plus the one added make 3 rows.
        QCOMPARE(list.Rows()->topLevelItemCount(), 3);
        QCOMPARE(list.Rows()->currentItem()->text(0), QString("Lima, Peru"));
        const QTreeWidgetItem* added =
            list.Rows()->findItems("Atlantis, Ocean", Qt::MatchExactly).value(0);
        QVERIFY(added);
        QVERIFY(!added->text(2).isEmpty()); // its time, before the next second
        // The added city joins the available cities, 3 in all, while Paris remains the only one
        // selected.
        QCOMPARE(chooser.AvailableCities()->count(), 3);
        const QList<QListWidgetItem*> selected = chooser.AvailableCities()->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0)->text(), QString("Paris, France"));
    }

private:
    // True when any entry of the program's city table has this exact full name.
    static bool FindCityItem(const QString& name) {
        return std::any_of(CityTable().begin(), CityTable().end(),
                           [&name](const TCityItem& city) { return city.name == name; });
    }
};

// QTEST_MAIN gives the test a full QApplication, which its windows need.
QTEST_MAIN(TestCityLive)
#include "test_citylive.moc"
