#include "untCityListMan.h"

#include "citymatch.h"
#include "citytables.h"
#include "problems.h"
#include "savenotice.h"
#include "zonetime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

namespace {

enum Column { NameColumn, OffsetColumn, LonColumn, LatColumn, DstColumn, StartsColumn, EndsColumn };

// Rows sort by the city name, alphabetically for the user's language.
class CityNameItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override {
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

// A rule value as a list position; values out of range choose nothing.
int ListIndex(int value, const QComboBox* list) {
    return value >= 1 && value <= list->count() ? value - 1 : -1;
}

// Degrees to six decimals (a tenth of a metre) without trailing zeros: a whole-degree
// position of an older file shows as before ("52").
QString DegreesText(double degrees) {
    QString text = QString::number(degrees, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Hours in the shortest form the file uses: "+5.75", "-3.5", "0".
QString OffsetHoursText(int seconds) {
    const QString hours = QString::number(seconds / 3600.0, 'g', 6);
    return seconds > 0 ? u'+' + hours : hours;
}

} // namespace

TfrmCityListMan::TfrmCityListMan(QWidget* parent, const QString& path)
    : QDialog(parent), editor_(path) {
    BuildControls();
    FormCreate();
}

TfrmCityListMan::~TfrmCityListMan() {
    FormDestroy();
}

void TfrmCityListMan::FormCreate() {
    editor_.Load();
    loadError_ = editor_.LoadError();
    // Changes to a file that could not be read could never be written: offer none.
    for (QPushButton* button : {btnNew, btnSave, btnDelete})
        button->setEnabled(editor_.CanChange());
    LoadCityRows(false);
}

void TfrmCityListMan::LoadCityRows(bool filtered) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CityQuery search(edCountry->text());
    const bool everyCity = !filtered || search.IsEmpty();
    const std::vector<TCityItem> cities = editor_.Cities();
    const std::vector<CityDocument::Values> texts = editor_.CityTexts();

    const QSignalBlocker quiet(lvCity);
    lvCity->setUpdatesEnabled(false);
    lvCity->clearSelection();
    lvCity->setRowCount(0);
    cities_.clear();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        if (!everyCity && !CityMatches(cities[i].name, cities[i].zone, search))
            continue;
        const int row = lvCity->rowCount();
        lvCity->insertRow(row);
        cities_.push_back(cities[i]);
        auto* name = new CityNameItem;
        name->setData(Qt::UserRole, static_cast<int>(cities_.size() - 1));
        lvCity->setItem(row, NameColumn, name);
        SetRowTexts(row, cities[i],
                    texts[i][static_cast<std::size_t>(CityDocument::Field::Offset)]);
    }
    lvCity->sortItems(NameColumn);
    lvCity->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TfrmCityListMan::SetRowTexts(int row, const TCityItem& city, const QString& offset) {
    const bool dst = city.dst != 0;
    const QString texts[] = {
        city.name,
        offset,
        DegreesText(city.lon),
        DegreesText(city.lat),
        dst ? tr("Enabled") : QString(),
        dst ? CityListEditor::RuleText(city.weekno, city.dayofweek, city.month) : QString(),
        dst ? CityListEditor::RuleText(city.weekno1, city.dayofweek1, city.month1) : QString(),
    };
    for (int column = 0; column < lvCity->columnCount(); ++column) {
        QTableWidgetItem* item = lvCity->item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            lvCity->setItem(row, column, item);
        }
        item->setText(texts[column]);
    }
    // The time zone shows in the details of the selected city and as the name's tip.
    lvCity->item(row, NameColumn)
        ->setToolTip(city.zone.isEmpty() ? tr("Own UTC offset and daylight-saving rule")
                                         : tr("Time zone: %1").arg(city.zone));
}

int TfrmCityListMan::SelectedRow() const {
    const QList<QTableWidgetItem*> selected = lvCity->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void TfrmCityListMan::lvCitySelectItem() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const auto index =
        static_cast<std::size_t>(lvCity->item(row, NameColumn)->data(Qt::UserRole).toInt());
    const TCityItem& city = cities_[index];
    edCityName->setText(lvCity->item(row, NameColumn)->text());
    edUTC->setText(lvCity->item(row, OffsetColumn)->text());
    edLong->setText(lvCity->item(row, LonColumn)->text());
    edLat->setText(lvCity->item(row, LatColumn)->text());
    cbDST->setChecked(city.dst != 0);
    cbDSTClick();
    const std::pair<QComboBox*, int> choices[] = {
        {cbWeek, city.weekno},   {cbDay, city.dayofweek},   {cbmonth, city.month},
        {cbWeek1, city.weekno1}, {cbDay1, city.dayofweek1}, {cbmonth1, city.month1}};
    for (const auto& [list, value] : choices)
        list->setCurrentIndex(ListIndex(value, list));
    SelectZone(city.zone);
}

void TfrmCityListMan::SelectZone(const QString& zoneId) {
    const int index = zoneId.isEmpty() ? 0 : cbZone->findText(zoneId);
    if (index >= 0)
        cbZone->setCurrentIndex(index);
    else
        cbZone->setEditText(zoneId); // a zone this system does not know is kept as it is
}

QString TfrmCityListMan::ChosenZone() const {
    const QString text = cbZone->currentText().trimmed();
    return text == kOwnRule ? QString() : text;
}

// Picking a zone fills in its offset and yearly rule, the city's fallback where a system
// lacks the zone.
void TfrmCityListMan::cbZoneChosen() {
    const QString zone = ChosenZone();
    const std::optional<ZoneYearRule> rule = ZoneYearRuleOf(zone, QDate::currentDate().year());
    if (!rule)
        return;
    edUTC->setText(OffsetHoursText(rule->standardOffsetSeconds));
    cbDST->setChecked(rule->dst != 0);
    cbDSTClick();
    const std::pair<QComboBox*, int> choices[] = {
        {cbWeek, rule->weekno},   {cbDay, rule->dayofweek},   {cbmonth, rule->month},
        {cbWeek1, rule->weekno1}, {cbDay1, rule->dayofweek1}, {cbmonth1, rule->month1}};
    for (const auto& [list, value] : choices)
        list->setCurrentIndex(rule->dst != 0 ? ListIndex(value, list) : 0);
}

void TfrmCityListMan::cbDSTClick() {
    for (QComboBox* list : {cbWeek, cbDay, cbmonth, cbWeek1, cbDay1, cbmonth1})
        list->setEnabled(cbDST->isChecked());
}

void TfrmCityListMan::btnClearClick() {
    for (QLineEdit* edit : {edCityName, edUTC, edLong, edLat})
        edit->clear();
    cbDST->setChecked(false);
    cbDSTClick();
    for (QComboBox* list : {cbWeek, cbDay, cbmonth, cbWeek1, cbDay1, cbmonth1})
        list->setCurrentIndex(0);
    cbZone->setCurrentIndex(0);
    edCountry->clear();
}

CityEntry TfrmCityListMan::Entered() const {
    CityEntry entry{edCityName->text(), edUTC->text(),      edLong->text(),
                    edLat->text(),      cbDST->isChecked(), {},
                    ChosenZone()};
    const QComboBox* lists[] = {cbWeek, cbDay, cbmonth, cbWeek1, cbDay1, cbmonth1};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        entry.rule[i] = lists[i]->currentIndex() + 1;
    return entry;
}

// A city keeps its zone unless the user changed its offset or rule while the zone stayed:
// then their own rule wins, and they are told.
QString TfrmCityListMan::KeptZone(const CityDocument::Values& values, const TCityItem& city,
                                  const QString& storedOffset) {
    const QString zone = values[std::size_t(CityDocument::Field::Zone)];
    if (!CityListEditor::RuleChangedUnderZone(values, city, storedOffset))
        return zone;
    QMessageBox::information(
        this, tr("Information"),
        tr("%1 now keeps the UTC offset and daylight-saving rule you entered instead of "
           "the time zone %2.")
            .arg(values[0], zone));
    return {};
}

// Only the rows the search shows are looked at, and a name counts as listed when it
// occurs anywhere in a listed name.
bool TfrmCityListMan::IsNameListed(const QString& name) const {
    for (int row = 0; row < lvCity->rowCount(); ++row) {
        if (lvCity->item(row, NameColumn)->text().contains(name, Qt::CaseSensitive))
            return true;
    }
    return false;
}

void TfrmCityListMan::Warn(const QString& caption, const QString& text) {
    QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, this).exec();
}

void TfrmCityListMan::btnNewClick() {
    const CityEntry entry = Entered();
    if (const QString problem = CityListEditor::EntryProblem(entry, true); !problem.isEmpty()) {
        Warn(tr("Warning"), problem);
        return;
    }
    const CityDocument::Values values = CityListEditor::ValuesOf(entry);
    if (IsNameListed(values[0])) {
        Warn(tr("Warning!"), tr("This city name already present in the list!"));
        return;
    }
    editor_.Add(values);
    LoadCityRows(true);
}

void TfrmCityListMan::btnSaveClick() {
    const int row = SelectedRow();
    if (row < 0) {
        Warn(tr("Warning"), tr("Please select a city from the list for modification!"));
        return;
    }
    const CityEntry entry = Entered();
    if (const QString problem = CityListEditor::EntryProblem(entry, false); !problem.isEmpty()) {
        Warn(tr("Warning"), problem);
        return;
    }
    CityDocument::Values values = CityListEditor::ValuesOf(entry);
    QTableWidgetItem* nameItem = lvCity->item(row, NameColumn);
    TCityItem& city = cities_[static_cast<std::size_t>(nameItem->data(Qt::UserRole).toInt())];
    values[std::size_t(CityDocument::Field::Zone)] =
        KeptZone(values, city, lvCity->item(row, OffsetColumn)->text());
    SelectZone(values[std::size_t(CityDocument::Field::Zone)]);
    editor_.Update(nameItem->text(), values);
    CityListEditor::ApplyValues(values, city);
    {
        const QSignalBlocker quiet(lvCity);
        SetRowTexts(row, city, values[1]);
        lvCity->sortItems(NameColumn);
    }
    lvCity->scrollToItem(nameItem);
}

void TfrmCityListMan::btnDeleteClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Warning"), tr("Are you sure you want to delete the city?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes && editor_.Remove(lvCity->item(row, NameColumn)->text()))
        LoadCityRows(true);
    editor_.DropEmptyElements();
}

void TfrmCityListMan::edCountryChange() {
    LoadCityRows(true);
}

void TfrmCityListMan::done(int /*result*/) {
    if (!SaveOnClose())
        return; // stays open: the user frees space and closes again
    QDialog::done(QDialog::Accepted);
}

// The whole list is written back on every close, changed or not, except over a file that
// could not be read, and a missing file stays missing until a city is added.
void TfrmCityListMan::FormDestroy() {
    if (!editor_.NeedsSave())
        return;
    const QString error = editor_.Save();
    editor_.Discard();
    SavedAs(error);
}

// False while the user would rather keep the window, and the changes, than lose them.
bool TfrmCityListMan::SaveOnClose() {
    while (editor_.NeedsSave()) {
        const QString error = editor_.Save();
        if (error.isEmpty()) {
            SavedAs({});
            break;
        }
        const auto answer = QMessageBox::critical(
            this, tr("Error"),
            tr("The city file could not be saved:\n%1\n\nMend the cause and try again, close "
               "without saving, or cancel to keep the window open with your changes.")
                .arg(error),
            QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Discard)
            break;
    }
    editor_.Discard();
    return true;
}

// A file written is read again by the running program, whose map and lists then show
// it; a failure to save is told the way every failed save is.
void TfrmCityListMan::SavedAs(const QString& error) {
    ReportSaveOutcome(tr("The city file"), error);
    if (!error.isEmpty())
        return;
    if (const QString problem = CityTables::Instance().ReloadIfFrom(editor_.Path());
        !problem.isEmpty())
        ReportProblemOnce(problem);
}
