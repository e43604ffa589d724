/*
 * Builds the time zone converter dialog: a date, a time and two city pickers, with the converted
 * time and an optional note below them. FormCreate loads the city file once, fills both pickers
 * and wires every input to Recompute. Recompute looks both cities up through FindCity and shows
 * ConvertCityDateTime's result, or clears the output when either name finds no city. When the
 * program's city table signals a change, CitiesChanged refills the pickers from that table, drops
 * the file's list and keeps each choice by name. A load error is held until the window is shown
 * and is then reported once.
 */
#include "untTZConv.h"

#include "citymatch.h"
#include "citynames.h"
#include "citypicker.h"
#include "citytable.h"
#include "citytables.h"
#include "clock.h"
#include "timefield.h"
#include "toolheader.h"
#include "tzconvert.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// Fixed at 26 characters, so the dialog's fixed size does not depend on which city names the file
// holds.
QComboBox* MakeCityList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    AttachCitySearch(list);
    // Wide enough for a long city name, whatever the longest one in the file is.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(26);
    return list;
}

// Hours and minutes only, as a fraction of a day: 13:30 is 810 minutes times kOneMinute; seconds
// are dropped.
TDateTime TimeOfDay(const QTime& time) {
    return (time.hour() * 60 + time.minute()) * kOneMinute;
}

// The time field starts at the current minute, without seconds.
QTime CurrentTimeOfDay() {
    const ClockTime now = DecodeTime(Now());
    return QTime(now.hour, now.minute);
}

QDate Today() {
    const CalendarDate today = DecodeDate(Now());
    return QDate(today.year, today.month, today.day);
}

// Whole-day value that Recompute adds the time of day to.
long long DayNumberOf(const QDate& date) {
    return DayNumber(EncodeDate(date.year(), date.month(), date.day()));
}

} // namespace

// BuildControls must create every widget before FormCreate fills and connects them.
TfrmTZConv::TfrmTZConv(QWidget* parent) : QDialog(parent) {
    BuildControls();
    FormCreate();
}

void TfrmTZConv::BuildControls() {
    setWindowTitle(tr("Time Zone Converter"));
    setMinimumWidth(355);

    dtpDate = new QDateEdit(Today(), this);
    dtpDate->setCalendarPopup(true);
    dtpTime = new TimeField(this);
    dtpTime->setTime(CurrentTimeOfDay());
    cbFrom = MakeCityList(this);
    cbTo = MakeCityList(this);
    edTime = new QLineEdit(this);
    edTime->setReadOnly(true);
    lblNote = new QLabel(this);
    lblNote->setWordWrap(true);
    lblNote->hide();
    btnCancel = new QPushButton(tr("Close"), this);
    btnCancel->setAutoDefault(false); // Enter converts (below); only Esc and a click close

    auto* form = new QFormLayout;
    form->addRow(tr("Select the date"), dtpDate);
    form->addRow(tr("Select the time"), dtpTime);
    form->addRow(tr("Convert from city"), cbFrom);
    form->addRow(tr("Convert to city"), cbTo);
    form->addRow(tr("The time will be"), edTime);
    form->addRow(lblNote);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed, and as large as its texts need
    layout->addWidget(MakeToolHeader(tr("Time Zone Converter"), this));
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    // Esc closes the dialog as "Close" does.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The signals are connected only after the lists are filled and set, so filling them runs no
// conversion; the single Recompute at the end shows the first result.
void TfrmTZConv::FormCreate() {
    const CityLoadResult loaded = LoadCityData();
    loadError_ = loaded.error;
    fileCities_ = loaded.cities;
    FillCityLists(fileCities_);
    for (QComboBox* box : {cbFrom, cbTo}) {
        // An empty list keeps index -1, and Recompute then finds no city.
        if (box->count() > 0)
            box->setCurrentIndex(0);
    }
    connect(&CityTables::Instance(), &CityTables::changed, this, &TfrmTZConv::CitiesChanged);
    connect(cbFrom, &QComboBox::currentTextChanged, this, &TfrmTZConv::Recompute);
    connect(cbTo, &QComboBox::currentTextChanged, this, &TfrmTZConv::Recompute);
    connect(dtpTime, &QTimeEdit::timeChanged, this, &TfrmTZConv::Recompute);
    connect(dtpDate, &QDateEdit::dateChanged, this, &TfrmTZConv::Recompute);
    Recompute();
}

// Both pickers get the same sorted names and the same name-to-zone map; clear() drops each current
// choice, which the caller must restore if it is wanted.
void TfrmTZConv::FillCityLists(const std::vector<TCityItem>& cities) {
    QStringList names;
    for (const TCityItem& city : cities)
        names += city.name;
    names = SortedForDisplay(names);
    const QHash<QString, QString> zones = ZonesByName(cities);
    for (QComboBox* box : {cbFrom, cbTo}) {
        box->clear();
        box->addItems(names);
        SetCityZones(box, zones);
    }
}

// The program's cities were read again: they are now the file's, and a city whose zone
// changed converts by its new zone. The chosen cities stay chosen where they still exist.
void TfrmTZConv::CitiesChanged() {
    // Read before the refill, because clear() loses the current texts.
    const QString from = cbFrom->currentText();
    const QString to = cbTo->currentText();
    {
        // The blockers stop currentTextChanged during the refill, so Recompute runs once, after
        // both choices are restored.
        const QSignalBlocker quietFrom(cbFrom);
        const QSignalBlocker quietTo(cbTo);
        // From now on FindCity answers only from the program's table.
        fileCities_.clear();
        FillCityLists(CityTable());
        for (const auto& [box, name] : {std::pair{cbFrom, from}, std::pair{cbTo, to}}) {
            const int row = box->findText(name, Qt::MatchExactly);
            // A name no longer in the list gets index -1 and is written back as edit text, so it
            // stays shown and FindCity may still match it loosely.
            box->setCurrentIndex(row);
            if (row < 0)
                box->setEditText(name);
        }
    }
    Recompute();
}

void TfrmTZConv::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The error is captured by value before it is cleared, and a zero-delay timer shows it once
    // the window is up; later shows find it empty.
    if (!loadError_.isEmpty()) {
        QTimer::singleShot(0, this, [this, error = loadError_] {
            QMessageBox::critical(this, tr("Error"), error);
        });
        loadError_.clear();
    }
}

void TfrmTZConv::keyPressEvent(QKeyEvent* event) {
    // Enter is taken here before QDialog sees it, so Enter converts and never presses a button or
    // closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A name typed but not picked from the list is taken, and shown as the city found.
        for (QComboBox* box : {cbFrom, cbTo}) {
            // When the text resolves to a city under another name, e.g. "sao paulo", the picker
            // switches to that city's own entry.
            if (const TCityItem* city = FindCity(box->currentText());
                city && box->currentText() != city->name) {
                const int row = box->findText(city->name, Qt::MatchExactly);
                if (row >= 0)
                    box->setCurrentIndex(row);
            }
        }
        Recompute();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The cities of the program's table; until they change, also those of the file read when
// the window opened.
const TCityItem* TfrmTZConv::FindCity(const QString& name) const {
    // Exact names first, the program's table before the file's list.
    for (const std::vector<TCityItem>* cities : {&CityTable(), &fileCities_}) {
        if (const TCityItem* city = FindCityByName(*cities, name))
            return city;
    }
    // Typed as the pickers match ("sao paulo"), when that names one city only.
    if (name.trimmed().isEmpty())
        return nullptr;
    for (const std::vector<TCityItem>* cities : {&CityTable(), &fileCities_}) {
        // A loose match counts only if it names one city; two or more give no city.
        if (const CityNameResolution found = ResolveCityName(*cities, name);
            found.cities.size() == 1)
            return found.cities.front();
    }
    return nullptr;
}

void TfrmTZConv::Recompute() {
    const TCityItem* from = FindCity(cbFrom->currentText());
    const TCityItem* to = FindCity(cbTo->currentText());
    if (from == nullptr || to == nullptr) {
        edTime->clear();
        lblNote->clear();
        lblNote->hide();
        return;
    }
    // The date's day number plus the day fraction: day D at 13:30 becomes D plus 810 times
    // kOneMinute.
    const TDateTime chosen =
        static_cast<TDateTime>(DayNumberOf(dtpDate->date())) + TimeOfDay(dtpTime->time());
    const Conversion conversion = ConvertCityDateTime(*from, *to, chosen);
    edTime->setText(ConvertedTimeText(conversion));
    lblNote->setText(ConversionNote(conversion));
    // The note shows only when the conversion gives one.
    lblNote->setVisible(!lblNote->text().isEmpty());
}
