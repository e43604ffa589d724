// The City and Time Zone Manager on a city file in a temporary folder.
#include "citydata.h"
#include "filesizelimit.h"
#include "untCityListMan.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// Builds one city element with whole-degree lon 2 and lat 48 and no decimal position elements, as
// an older file holds them. rule is seven comma-separated numbers filling dst, weekno, dow, month,
// weekno1, dow1 and month1 in that order, so "1,2,7,3,1,7,11" is on, from the second Sunday of
// March to the first Sunday of November.
QString CityXml(const QString& name, const QString& offset = "+1",
                const QString& rule = "0,0,0,0,0,0,0") {
    const QStringList r = rule.split(',');
    return QString("<city><name>%1</name><offset>%2</offset><lon>2</lon><lat>48</lat>"
                   "<dst>%3</dst><weekno>%4</weekno><dow>%5</dow><month>%6</month>"
                   "<weekno1>%7</weekno1><dow1>%8</dow1><month1>%9</month1></city>")
        .arg(name, offset, r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
}

// Answers the next message box with `button`, keeping its title and text.
class MessageBoxAnswer : public QObject {
public:
    // Must be built before the click: the click opens a modal box whose own event loop blocks the
    // caller, and this timer fires inside that loop every 5 ms until it finds the active modal
    // QMessageBox. It records what the box showed, then clicks button to close it. If no box ever
    // opens, the fields stay empty and the timer runs until this object is destroyed.
    explicit MessageBoxAnswer(QMessageBox::StandardButton button = QMessageBox::Ok) {
        connect(&timer_, &QTimer::timeout, this, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // Stopping before the click keeps a later tick from answering some other box.
            timer_.stop();
            box->button(button)->click();
        });
        timer_.start(5);
    }
    // Filled only once a box has been answered; empty means none was seen.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer timer_;
};

} // namespace

class TestCityListMan : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    // Each test uses this one file name inside its own temporary folder.
    QString Path() const { return dir_->filePath("citydata.dat"); }

    void WriteFile(const QByteArray& content) {
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void WriteCities(const QString& cities) {
        WriteFile(
            ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<citydata>" + cities + "</citydata>\n")
                .toUtf8());
    }
    QByteArray FileBytes() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Closing the form with done(0) is what writes the file, so the cities are read only after it.
    std::vector<TCityItem> FileCitiesAfterSave(TfrmCityListMan& form) const {
        form.done(0);
        return FileCities();
    }
    std::vector<TCityItem> FileCities() const {
        return LoadCityData(Path(), LongitudeSign::AsStored).cities;
    }
    // Gives the names in the list's display order, which is sorted and follows the search.
    static QStringList Captions(const TfrmCityListMan& form) {
        QStringList names;
        for (int row = 0; row < form.lvCity->rowCount(); ++row)
            names += form.lvCity->item(row, 0)->text();
        return names;
    }
    // Selects the first exact match; selecting a row is what fills the edit fields.
    static void Select(TfrmCityListMan& form, const QString& name) {
        const QList<QTableWidgetItem*> found = form.lvCity->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        form.lvCity->selectRow(found.first()->row());
    }
    // Sets only the four text fields; the DST, rule and zone controls keep their state.
    static void Enter(TfrmCityListMan& form, const QString& name, const QString& offset,
                      const QString& lon = "0", const QString& lat = "0") {
        form.edCityName->setText(name);
        form.edUTC->setText(offset);
        form.edLong->setText(lon);
        form.edLat->setText(lat);
    }
    // Clicks a button that may show a message box; gives the box's text, empty when none.
    static QString ClickAnswering(QPushButton* button,
                                  QMessageBox::StandardButton answer = QMessageBox::Ok) {
        // Armed before the click, for the reason given at MessageBoxAnswer.
        MessageBoxAnswer box(answer);
        button->click();
        return box.text;
    }

private slots:
    // Gives each test a fresh folder; replacing the pointer deletes the previous folder together
    // with its file.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void listsEveryCitySortedWithItsTexts() {
        WriteCities(CityXml("Paris, France") +
                    CityXml("New York, New York", "-5", "1,2,7,3,1,7,11") +
                    CityXml("Adelaide, Australia", "+9.5", "1,1,7,10,1,7,4"));
        TfrmCityListMan form(nullptr, Path());
        // Rows are sorted by name, while the file keeps its own order.
        QCOMPARE(Captions(form),
                 QStringList({"Adelaide, Australia", "New York, New York", "Paris, France"}));
        // Columns are 0 name, 1 offset as typed, 2 longitude, 3 latitude, 4 DST state, 5 start
        // rule and 6 end rule; row 1 is New York after sorting.
        QCOMPARE(form.lvCity->item(1, 1)->text(), QString("-5"));
        QCOMPARE(form.lvCity->item(1, 2)->text(), QString("2"));
        QCOMPARE(form.lvCity->item(1, 3)->text(), QString("48"));
        QCOMPARE(form.lvCity->item(1, 4)->text(), QString("Enabled"));
        // Stored weekno 2, dow 7 and month 3 read as Second Sunday of March.
        QCOMPARE(form.lvCity->item(1, 5)->text(), QString("Second Sunday of March"));
        QCOMPARE(form.lvCity->item(1, 6)->text(), QString("First Sunday of November"));
        // Paris's all-zero rule leaves its DST columns blank.
        QCOMPARE(form.lvCity->item(2, 4)->text(), QString());
        QCOMPARE(form.lvCity->item(2, 5)->text(), QString());
        form.done(0);
    }

    void selectingARowFillsTheFields() {
        WriteCities(CityXml("New York, New York", "-5", "1,2,7,3,1,7,11") +
                    CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        Select(form, "New York, New York");
        QCOMPARE(form.edCityName->text(), QString("New York, New York"));
        QCOMPARE(form.edUTC->text(), QString("-5"));
        QVERIFY(form.cbDST->isChecked());
        // With DST on, the rule combos are enabled and show the stored positions.
        QVERIFY(form.cbWeek->isEnabled());
        QCOMPARE(form.cbWeek->currentText(), QString("Second"));
        QCOMPARE(form.cbDay->currentText(), QString("Sunday"));
        QCOMPARE(form.cbmonth1->currentText(), QString("November"));
        Select(form, "Paris, France");
        QVERIFY(!form.cbDST->isChecked());
        // Without DST the combos are disabled and have no current entry.
        QVERIFY(!form.cbWeek->isEnabled());
        QCOMPARE(form.cbWeek->currentIndex(), -1);
        form.done(0);
    }

    // Accepted: an optional sign, digits with at most one point on either side, and blanks around.
    // Refused: a comma, a lone sign, two signs or points, words, nan and exponents.
    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("+5.5") << "+5.5" << true;
        QTest::newRow("-3.5") << "-3.5" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("40.5") << "40.5" << true;
        QTest::newRow("blanks around") << " 5 " << true;
        QTest::newRow(".5") << ".5" << true;
        QTest::newRow("5.") << "5." << true;
        QTest::newRow("comma") << "5,5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("sign only") << "+" << false;
        QTest::newRow("two signs") << "+-5" << false;
        QTest::newRow("two points") << "5.5.5" << false;
        QTest::newRow("letters") << "five" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("exponent") << "1e999" << false;
    }
    // Whatever is accepted reads back from the file as the number typed.
    void numbers() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(TfrmCityListMan::IsValidNumber(text), valid);
        if (valid) {
            // The trimmed text goes straight into a file, not through the form, and is read back
            // by LoadCityData.
            WriteCities(CityXml("A, B", text.trimmed()));
            if (std::fabs(text.toDouble()) <= 14) {
                // tzd holds the offset as a fraction of a day, so times 24 gives the hours: "+5.5"
                // reads as 5.5 / 24.
                QCOMPARE(FileCities().at(0).tzd * 24, text.toDouble());
            } else { // no offset on earth: the readers leave the city out
                QVERIFY(FileCities().empty());
            }
        }
    }

    void offsetWithACommaIsRefusedAndWithAPointAccepted() {
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        // A comma is not taken as a decimal point.
        Enter(form, "Mumbai, India", "5,5");
        QCOMPARE(ClickAnswering(form.btnNew), QString("Please enter correct UTC offset!"));
        QCOMPARE(form.lvCity->rowCount(), 1);
        Enter(form, "Mumbai, India", "+5.5", "73", "19");
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        // The list sorts Mumbai first, while the file appends it after Paris, hence index 1 below.
        QCOMPARE(Captions(form), QStringList({"Mumbai, India", "Paris, France"}));
        form.done(0);
        const std::vector<TCityItem> cities = FileCities();
        QCOMPARE(cities.size(), std::size_t(2));
        QCOMPARE(cities[1].name, QString("Mumbai, India"));
        QCOMPARE(cities[1].tzd, 5.5 / 24);
        QCOMPARE(cities[1].lon, 73.0);
    }

    // In each row every field after the failing one is also invalid, so the message shown proves
    // the order of name, offset, longitude, latitude: the first failing check wins.
    void checksComeInOrderWithTheirMessages_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        // A name of blanks counts as empty.
        QTest::newRow("name") << QStringList{"  ", "x", "x", "x"} << "Please enter city name!";
        QTest::newRow("offset") << QStringList{"A, B", "", "x", "x"}
                                << "Please enter correct UTC offset!";
        QTest::newRow("longitude")
            << QStringList{"A, B", "1", "4,5", "x"} << "Please enter correct Longitude!";
        QTest::newRow("latitude") << QStringList{"A, B", "1", "4", "lat"}
                                  << "Please enter correct Latitude!";
        // Longitude must lie within ±180, and it is checked before the equally invalid latitude.
        QTest::newRow("longitude past the date line")
            << QStringList{"A, B", "1", "-180.5", "91.5"} << "Please enter correct Longitude!";
        // Latitude must lie within ±90; the -90.01 row shows that even a hundredth past the south
        // pole is refused.
        QTest::newRow("latitude past the pole")
            << QStringList{"A, B", "1", "4", "91.5"} << "Please enter correct Latitude!";
        QTest::newRow("latitude past the south pole")
            << QStringList{"A, B", "1", "4", "-90.01"} << "Please enter correct Latitude!";
    }
    void checksComeInOrderWithTheirMessages() {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        Enter(form, fields[0], fields[1], fields[2], fields[3]);
        MessageBoxAnswer box;
        form.btnNew->click();
        QCOMPARE(box.text, message);
        // These checks use the title "Warning", unlike the duplicate-name box with "Warning!".
        QCOMPARE(box.title, QString("Warning"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // A refused entry adds no row.
        QCOMPARE(form.lvCity->rowCount(), 1);
    }

    // The position is written as typed in the decimal elements, with whole degrees rounded
    // half to even beside them for older readers; the list shows the decimals.
    void positionsAreWrittenAsTyped_data() {
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<double>("readLon");
        QTest::addColumn<double>("readLat");
        QTest::addColumn<QString>("shownLon");
        QTest::addColumn<QString>("wholeLon");
        QTest::addColumn<QString>("wholeLat");
        // 51.51 rounds to 52 and -0.13 to 0 in the whole-degree elements.
        QTest::newRow("London") << "-0.13"
                                << "51.51" << -0.13 << 51.51 << "-0.13"
                                << "0"
                                << "52";
        // The decimal element keeps the trimmed text with its plus sign, while the list shows
        // 151.2093 without it.
        QTest::newRow("blanks and a plus") << " +151.2093 "
                                           << "-33.8688" << 151.2093 << -33.8688 << "151.2093"
                                           << "151"
                                           << "-34";
        // Halves go to the even neighbour: 2.5 to 2 and -0.5 to 0, written without a minus.
        QTest::newRow("ties to even") << "2.5"
                                      << "-0.5" << 2.5 << -0.5 << "2.5"
                                      << "2"
                                      << "0";
        // The range ends themselves are accepted.
        QTest::newRow("date line and pole") << "-180"
                                            << "90" << -180.0 << 90.0 << "-180"
                                            << "-180"
                                            << "90";
    }
    void positionsAreWrittenAsTyped() {
        QFETCH(QString, lon);
        QFETCH(QString, lat);
        QFETCH(double, readLon);
        QFETCH(double, readLat);
        QFETCH(QString, shownLon);
        QFETCH(QString, wholeLon);
        QFETCH(QString, wholeLat);
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        Enter(form, "Xy, Z", "+1", lon, lat);
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        // Row 1 is the new city, sorted after Paris, and the list shows its decimal value.
        QCOMPARE(form.lvCity->item(1, 2)->text(), shownLon);
        // In the file the new city is appended, so it is entry 1.
        const TCityItem city = FileCitiesAfterSave(form).at(1);
        QCOMPARE(city.lon, readLon);
        QCOMPARE(city.lat, readLat);
        const QByteArray bytes = FileBytes();
        // Only lon is trimmed, since only the lon column carries blanks.
        QVERIFY(bytes.contains("<longitude>" + lon.trimmed().toUtf8() + "</longitude>"));
        QVERIFY(bytes.contains("<latitude>" + lat.toUtf8() + "</latitude>"));
        QVERIFY(bytes.contains("<lon>" + wholeLon.toUtf8() + "</lon>"));
        QVERIFY(bytes.contains("<lat>" + wholeLat.toUtf8() + "</lat>"));
    }

    // A city of an older file lists its whole degrees and gains decimals when updated.
    void anOlderCityGainsDecimalsWhenUpdated() {
        WriteCities(CityXml("Paris, France") + CityXml("Lyon, France"));
        TfrmCityListMan form(nullptr, Path());
        Select(form, "Paris, France");
        // Without decimal elements the fields show the whole degrees.
        QCOMPARE(form.edLong->text(), QString("2"));
        QCOMPARE(form.edLat->text(), QString("48"));
        form.edLat->setText("48.8566");
        form.edLong->setText("2.3522");
        QCOMPARE(ClickAnswering(form.btnSave), QString());
        // Paris is row 1, after Lyon, in the sorted list.
        QCOMPARE(form.lvCity->item(1, 3)->text(), QString("48.8566"));
        Select(form, "Lyon, France");
        QCOMPARE(ClickAnswering(form.btnSave), QString()); // unchanged, saved all the same
        const std::vector<TCityItem> cities = FileCitiesAfterSave(form);
        QCOMPARE(cities.at(0).lat, 48.8566);
        QCOMPARE(cities.at(0).lon, 2.3522);
        // Lyon keeps 48 but gains decimal elements from its whole degrees, hence two latitude
        // elements and a longitude of 2.
        QCOMPARE(cities.at(1).lat, 48.0);
        const QByteArray bytes = FileBytes();
        QCOMPARE(bytes.count("<latitude>"), 2);
        // Paris's whole latitude is 48.8566 rounded to 49.
        QVERIFY(bytes.contains("<lat>49</lat>"));
        QVERIFY(bytes.contains("<longitude>2</longitude>"));

        // Read back into the manager, the decimals are what it lists and edits.
        TfrmCityListMan again(nullptr, Path());
        Select(again, "Paris, France");
        QCOMPARE(again.edLat->text(), QString("48.8566"));
        QCOMPARE(again.edLong->text(), QString("2.3522"));
    }

    void aRuleListWithoutChoiceIsRefusedWhenSaving() {
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        // Clearing first sets every rule combo to its first entry, so only the end month is left
        // without a choice.
        form.btnClear->click();
        Enter(form, "Rome, Italy", "+1");
        // click emits clicked as a user's tick would, which setChecked does not.
        form.cbDST->click();
        form.cbmonth1->setCurrentIndex(-1);
        QCOMPARE(ClickAnswering(form.btnNew),
                 QString("Please enter correct values for DST start and end time!"));
        QCOMPARE(form.lvCity->rowCount(), 1);
    }

    void aNameWithinAListedNameIsRefused() {
        WriteCities(CityXml("New York, New York"));
        TfrmCityListMan form(nullptr, Path());
        // A typed name is refused when it occurs within a listed name.
        Enter(form, "New York", "-5");
        MessageBoxAnswer box;
        form.btnNew->click();
        QCOMPARE(box.title, QString("Warning!"));
        QCOMPARE(box.text, QString("This city name already present in the list!"));
        QCOMPARE(form.lvCity->rowCount(), 1);
    }

    void aLongerNameIsAccepted() {
        // The reverse is allowed: a listed name inside the typed one.
        WriteCities(CityXml("New York"));
        TfrmCityListMan form(nullptr, Path());
        Enter(form, "New York, New York", "-5");
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        QCOMPARE(form.lvCity->rowCount(), 2);
    }

    void theSearchListsMatchingNamesInAnyCase() {
        WriteCities(CityXml("London, England") + CityXml("Paris, France") +
                    CityXml("Londrina, Brazil") + CityXml("East London, South Africa"));
        TfrmCityListMan form(nullptr, Path());
        // keyClicks types key by key; matching ignores case and finds the text anywhere in the
        // name.
        QTest::keyClicks(form.edCountry, "lond");
        QCOMPARE(Captions(form),
                 QStringList({"East London, South Africa", "London, England", "Londrina, Brazil"}));
        // A search of blanks lists every city again.
        form.edCountry->setText("  ");
        QCOMPARE(form.lvCity->rowCount(), 4);
    }

    void theSearchLimitsTheDuplicateCheck() {
        WriteCities(CityXml("London, England") + CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        Enter(form, "Paris, France", "+1");
        // The duplicate check looks only at the rows the search lists.
        QCOMPARE(ClickAnswering(form.btnNew),
                 QString("This city name already present in the list!"));
        // With the list narrowed to London, Paris is no longer listed, so a second Paris is added
        // and the file ends with three cities.
        form.edCountry->setText("lond");
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        form.done(0);
        QCOMPARE(FileCities().size(), std::size_t(3));
    }

    void aDstRuleIsWrittenAsPositions() {
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        form.btnClear->click();
        Enter(form, "Boston, Massachusetts", "-5", "-71", "42");
        form.cbDST->click();
        // Combo indexes are one below the stored numbers: week 1 is Second, day 6 Sunday, month 2
        // March and month 10 November.
        form.cbWeek->setCurrentIndex(1);
        form.cbDay->setCurrentIndex(6);
        form.cbmonth->setCurrentIndex(2);
        form.cbWeek1->setCurrentIndex(0);
        form.cbDay1->setCurrentIndex(6);
        form.cbmonth1->setCurrentIndex(10);
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        const QList<QTableWidgetItem*> row =
            form.lvCity->findItems("Boston, Massachusetts", Qt::MatchExactly);
        QCOMPARE(form.lvCity->item(row.first()->row(), 5)->text(),
                 QString("Second Sunday of March"));
        QCOMPARE(form.lvCity->item(row.first()->row(), 6)->text(),
                 QString("First Sunday of November"));
        form.done(0);
        const TCityItem boston = FileCities().at(1);
        QCOMPARE(boston.dst, 1);
        // DstRule's fields follow the file's order: dst, weekno, dow, month, weekno1, dow1,
        // month1.
        QCOMPARE(DstRule(boston), (DstRule{1, 2, 7, 3, 1, 7, 11}));
        QVERIFY(FileBytes().contains("<weekno>2</weekno>"));
        QVERIFY(FileBytes().contains("<month1>11</month1>"));
    }

    // A city keeps its zone through a save that leaves its offset and rule alone; changing
    // either makes it a city with its own rule, and the user is told.
    void aZoneCityKeepsItsZoneUntilItsRuleChanges() {
        // The zone element goes inside the city that CityXml writes.
        WriteCities(QString(CityXml("Paris, France", "+1", "1,5,7,3,5,7,10"))
                        .replace("</city>", "<zone>Europe/Paris</zone></city>"));
        TfrmCityListMan form(nullptr, Path());
        Select(form, "Paris, France");
        // A zone shows as the tooltip of the name cell and as the zone combo's choice.
        QCOMPARE(form.lvCity->item(0, 0)->toolTip(), QString("Time zone: Europe/Paris"));
        QCOMPARE(form.cbZone->currentText(), QString("Europe/Paris"));
        // Changing only the latitude leaves the offset and rule alone, so the zone survives and no
        // message appears.
        form.edLat->setText("49");
        QCOMPARE(ClickAnswering(form.btnSave), QString());
        QCOMPARE(FileCitiesAfterSave(form).at(0).zone, QString("Europe/Paris"));

        TfrmCityListMan again(nullptr, Path());
        Select(again, "Paris, France");
        // A new offset drops the zone: the message names the zone given up, the combo returns to
        // entry 0 and the tooltip loses it.
        again.edUTC->setText("+2");
        QVERIFY(ClickAnswering(again.btnSave).contains("instead of the time zone Europe/Paris"));
        QCOMPARE(again.cbZone->currentIndex(), 0);
        QVERIFY(!again.lvCity->item(0, 0)->toolTip().contains("Europe/Paris"));
        const TCityItem paris = FileCitiesAfterSave(again).at(0);
        QCOMPARE(paris.zone, QString());
        QVERIFY(!FileBytes().contains("<zone>"));
    }

    // Picking a zone for a new city proposes its offset and this year's rule.
    void pickingAZoneFillsItsOffsetAndRule() {
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        form.btnClear->click();
        Enter(form, "Sydney, Australia", "", "151", "-34");
        form.cbZone->setCurrentIndex(form.cbZone->findText("Australia/Sydney"));
        // Emits activated by hand, as a user's pick would, since setCurrentIndex does not emit
        // activated.
        QMetaObject::invokeMethod(form.cbZone, "activated",
                                  Q_ARG(int, form.cbZone->currentIndex()));
        // The empty offset is replaced by the zone's +10, and Sydney's rule starts in October
        // (index 9) and ends in April (index 3).
        QCOMPARE(form.edUTC->text(), QString("+10"));
        QVERIFY(form.cbDST->isChecked());
        QCOMPARE(form.cbmonth->currentIndex(), 9);  // October
        QCOMPARE(form.cbmonth1->currentIndex(), 3); // April
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        const TCityItem sydney = FileCitiesAfterSave(form).at(1);
        QCOMPARE(sydney.zone, QString("Australia/Sydney"));
        // tzd stores the standard offset, not the summer one.
        QCOMPARE(sydney.tzd, 10.0 / 24.0);
    }

    void updatingToNoDaylightSavingWritesZeros() {
        // Two cities share one name with different offsets.
        WriteCities(CityXml("Boston, Massachusetts", "-5", "1,2,7,3,1,7,11") +
                    CityXml("Boston, Massachusetts", "-6", "1,2,7,3,1,7,11"));
        TfrmCityListMan form(nullptr, Path());
        Select(form, "Boston, Massachusetts");
        // The click unticks DST, which was on for the selected city.
        form.cbDST->click();
        // The blanks are trimmed before the offset is shown and stored.
        form.edUTC->setText(" -4 ");
        QCOMPARE(ClickAnswering(form.btnSave), QString());
        const int row = form.lvCity->currentRow();
        QCOMPARE(form.lvCity->item(row, 1)->text(), QString("-4"));
        // Turning DST off clears the three DST columns.
        for (int column : {4, 5, 6})
            QCOMPARE(form.lvCity->item(row, column)->text(), QString());
        form.done(0);
        const std::vector<TCityItem> cities = FileCities();
        // The first Boston of the file takes the update and an all-zero rule.
        QCOMPARE(DstRule(cities[0]), DstRule{});
        QCOMPARE(cities[0].tzd, -4.0 / 24);
        QCOMPARE(DstRule(cities[1]), (DstRule{1, 2, 7, 3, 1, 7, 11})); // only the first changes
    }

    void updatingWithoutASelectionIsRefused() {
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        // Typed fields without a selected row are not enough to update.
        Enter(form, "Paris, France", "+2");
        QCOMPARE(ClickAnswering(form.btnSave),
                 QString("Please select a city from the list for modification!"));
    }

    void deleteRemovesTheFirstOfTwoEqualNames() {
        WriteCities(CityXml("Paris, France", "+1") + CityXml("Rome, Italy") +
                    CityXml("Paris, France", "+2"));
        TfrmCityListMan form(nullptr, Path());
        Select(form, "Paris, France");
        // Answering No keeps all three rows.
        MessageBoxAnswer no(QMessageBox::No);
        form.btnDelete->click();
        QCOMPARE(no.text, QString("Are you sure you want to delete the city?"));
        QCOMPARE(no.icon, QMessageBox::Question);
        QCOMPARE(form.lvCity->rowCount(), 3);
        Select(form, "Paris, France");
        ClickAnswering(form.btnDelete, QMessageBox::Yes);
        QCOMPARE(form.lvCity->rowCount(), 2);
        form.done(0);
        // The first Paris in file order, the one at +1, is removed, leaving Rome and the Paris at
        // +2.
        const std::vector<TCityItem> cities = FileCities();
        QCOMPARE(cities.size(), std::size_t(2));
        QCOMPARE(cities[0].name, QString("Rome, Italy"));
        QCOMPARE(cities[1].tzd, 2.0 / 24);
    }

    void newEntryClearsTheFieldsAndTheSearch() {
        WriteCities(CityXml("London, England") + CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        // The search narrows the list to Paris before the clear.
        form.edCountry->setText("par");
        Select(form, "Paris, France");
        form.btnClear->click();
        QCOMPARE(form.edCityName->text(), QString());
        QVERIFY(!form.cbDST->isChecked());
        QVERIFY(!form.cbWeek->isEnabled());
        // Clearing resets the combos to their first entries and leaves them disabled with DST off.
        QCOMPARE(form.cbWeek->currentText(), QString("First"));
        QCOMPARE(form.cbDay->currentText(), QString("Monday"));
        QCOMPARE(form.cbmonth->currentText(), QString("January"));
        // Clearing also empties the search, so both cities are listed again.
        QCOMPARE(form.lvCity->rowCount(), 2);
    }

    void closingWithoutChangesRewritesTheFile() {
        // A layout with a cities root and no position elements is still read.
        WriteFile("<?xml version=\"1.0\"?><cities><city><name>Paris, France</name>"
                  "<offset>+1</offset></city></cities>");
        const QByteArray before = FileBytes();
        {
            TfrmCityListMan form(nullptr, Path());
            form.btnClose->click();
            // Close accepts the dialog.
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        // The file is written again even though nothing changed, and the city survives in the new
        // bytes.
        QVERIFY(FileBytes() != before);
        QCOMPARE(FileCities().at(0).name, QString("Paris, France"));
    }

    // The disk refuses the new file part way (its size limit here, as a full disk
    // would): the window stays open with the change until the user gives up or it is
    // saved.
    void aFileThatCannotBeSavedKeepsTheWindowAndTheChange() {
        WriteCities(CityXml("Paris, France"));
        const QByteArray before = FileBytes();
        TfrmCityListMan form(nullptr, Path());
        form.show();
        Enter(form, "Oslo, Norway", "+1");
        QCOMPARE(ClickAnswering(form.btnNew), QString());

        QString said;
        {
            // The limit lasts for this scope and is set just 10 bytes above the old file's size,
            // so the new file, which also holds Oslo, cannot be written in full.
            const FileSizeLimit limit(before.size() + 10); // the new file is longer
            QVERIFY(limit.IsSet());
            // Cancel gives up on saving and leaves the window open.
            said = ClickAnswering(form.btnClose, QMessageBox::Cancel);
        }
        QVERIFY2(said.contains("could not be saved"), qPrintable(said));
        QVERIFY(said.contains("citydata.dat"));
        QVERIFY(form.isVisible());
        // The failed write leaves the old file as it was, byte for byte.
        QCOMPARE(FileBytes(), before);

        // With the limit gone, Close writes the file without a message and hides the window.
        QCOMPARE(ClickAnswering(form.btnClose), QString()); // with room again
        QVERIFY(!form.isVisible());
        QCOMPARE(FileCities().size(), std::size_t(2));
    }

    void anUnreadableFileIsLeftByteForByte() {
        // Cut off in the middle of an element, so the XML cannot be parsed.
        const QByteArray broken = "<?xml version=\"1.0\"?><citydata><city><name>Paris";
        WriteFile(broken);
        TfrmCityListMan form(nullptr, Path());
        // The error box comes up only once the window is shown, so QTRY_VERIFY waits until the
        // timer has answered it.
        MessageBoxAnswer box;
        form.show();
        QTRY_VERIFY(!box.text.isEmpty());
        QVERIFY(box.text.contains("citydata.dat"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // Nothing is loaded, and the buttons that change cities are disabled.
        QCOMPARE(form.lvCity->rowCount(), 0);
        QVERIFY(!form.btnNew->isEnabled());
        QVERIFY(!form.btnSave->isEnabled());
        QVERIFY(!form.btnDelete->isEnabled());
        form.btnClose->click();
        // Closing after the read error leaves the broken file exactly as it was.
        QCOMPARE(FileBytes(), broken);
    }

    void aMissingFileIsCreatedOnlyWhenACityIsAdded() {
        {
            // Without a file the list is empty, and closing writes nothing.
            TfrmCityListMan form(nullptr, Path());
            QCOMPARE(form.lvCity->rowCount(), 0);
            form.done(0);
        }
        QVERIFY(!QFile::exists(Path()));
        TfrmCityListMan form(nullptr, Path());
        Enter(form, "Oslo, Norway", "+1");
        QCOMPARE(ClickAnswering(form.btnNew), QString());
        QCOMPARE(form.lvCity->rowCount(), 1);
        form.done(0);
        // The first added city creates the file on close.
        QCOMPARE(FileCities().at(0).name, QString("Oslo, Norway"));
    }

    void theListFollowsTheWindowSize() {
        WriteCities(CityXml("Paris, France"));
        TfrmCityListMan form(nullptr, Path());
        form.resize(900, 700);
        form.show();
        // Waits for the window to be exposed before reading any sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The list keeps fixed margins: 25 narrower and 295 shorter than the window.
        QCOMPARE(form.lvCity->width(), form.width() - 25);
        QCOMPARE(form.lvCity->height(), form.height() - 295);
        form.done(0);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and message boxes need.
QTEST_MAIN(TestCityListMan)
#include "test_citylistman.moc"
