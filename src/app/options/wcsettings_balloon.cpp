// The options dialog's Balloon page: the balloon, the time in the tray icon, and the
// cities the balloon shows.
#include "wcsettings.h"

#include "citypicker.h"
#include "citytables.h"
#include "trayclockchoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Texts in row order, row 0 first; for the display list that is the order the cities were added.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QListWidget* List(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    return list;
}

} // namespace

// Builds the balloon switch with its Test button, the tray clock choice, and the two city lists
// with the arrow buttons between them. The tray clock choice reports its edits straight to
// SetApplyEnabled, while the other controls go through their handlers.
QWidget* TWCSettings::MakeBalloonPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* balloon = new QGroupBox(QStringLiteral(" Balloon "));
    auto* balloonBox = new QVBoxLayout(balloon);
    auto* text = new QLabel(QStringLiteral(
        "Ruriv Avivo can pop up a balloon showing the current time in up to 8 cities when "
        "you point to the icon in the system tray."));
    text->setWordWrap(true);
    cbShowBalloon_ = new QCheckBox(QStringLiteral("Show Balloon"));
    cbShowBalloon_->setObjectName(QStringLiteral("cbShowBalloon"));
    btnTestBalloon_ = Button(QStringLiteral("Test"), QStringLiteral("btnTestBalloon"));
    balloonBox->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(cbShowBalloon_);
    row->addStretch();
    row->addWidget(btnTestBalloon_);
    balloonBox->addLayout(row);
    layout->addWidget(balloon);
    trayClock_ = new TrayClockChoice;
    layout->addWidget(trayClock_);

    auto* cities = new QGroupBox(QStringLiteral(" Cities Displayed in Balloon "));
    auto* grid = new QGridLayout(cities);
    lbAllCities2_ = List("lbAllCities2");
    // Only the all-cities list sorts; the displayed list keeps its order.
    lbAllCities2_->setSortingEnabled(true);
    // The filter box is made for lbAllCities2_, the list it filters.
    edFindCity2_ = MakeCityFilterBox(lbAllCities2_);
    edFindCity2_->setObjectName(QStringLiteral("edFindCity2"));
    // The balloon lists the cities in the order they were chosen, as the map does.
    lbDispCities2_ = List("lbDispCities2");
    btnAddCity2_ = Button(QStringLiteral(">"), QStringLiteral("btnAddCity2"));
    btnRemCity2_ = Button(QStringLiteral("<"), QStringLiteral("btnRemCity2"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(btnAddCity2_);
    arrows->addWidget(btnRemCity2_);
    arrows->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("All cities")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Displayed cities")), 0, 2);
    grid->addWidget(edFindCity2_, 1, 0);
    grid->addWidget(lbAllCities2_, 2, 0);
    grid->addLayout(arrows, 2, 1);
    // The displayed list spans rows 1 and 2, next to both the filter box and the all-cities list.
    grid->addWidget(lbDispCities2_, 1, 2, 2, 1);
    layout->addWidget(cities);

    connect(btnAddCity2_, &QPushButton::clicked, this, &TWCSettings::AddCity2);
    connect(btnRemCity2_, &QPushButton::clicked, this, &TWCSettings::RemCity2);
    connect(cbShowBalloon_, &QCheckBox::clicked, this, &TWCSettings::cbShowBalloonClick);
    connect(btnTestBalloon_, &QPushButton::clicked, this, &TWCSettings::btnTestBalloonClick);
    // Any user change of the tray clock makes Apply available.
    connect(trayClock_, &TrayClockChoice::Edited, this, [this] { SetApplyEnabled(true); });
    return page;
}

// Some fourteen hundred names at every start: sorted as plain strings, in the order the
// list's own sort gives (case-sensitive, not locale-aware), and added at once. The list
// compares its items through QVariant, ten times the work.
void TWCSettings::FillAllCities(const std::vector<TCityItem>& cities) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(cities.size()));
    for (const TCityItem& city : cities)
        names << city.name;
    names.sort(Qt::CaseSensitive);
    lbAllCities2_->clear();
    // Sorting is off while the names go in, so the whole list is added without being re-sorted;
    // they are already in the order the list's own sort gives.
    lbAllCities2_->setSortingEnabled(false);
    lbAllCities2_->addItems(names);
    lbAllCities2_->setSortingEnabled(true);
    // Zones and the filter are applied after the refill, so the text already in the filter box
    // still holds for the new rows.
    SetCityZones(lbAllCities2_, ZonesByName(cities));
    FilterCityRows(lbAllCities2_, edFindCity2_->text());
}

void TWCSettings::ShowEditedBalloon() {
    cbShowBalloon_->setChecked(edited_.balloon);
    trayClock_->SetChoice(edited_.trayClock);
    lbDispCities2_->clear();
    // Added in stored order, which is the order the balloon shows.
    lbDispCities2_->addItems(edited_.balloonCities);
    // The shared balloon table is made to match the list just shown.
    RefreshBCityList();
    // Test is available only when the balloon is on and at least one city is listed.
    btnTestBalloon_->setEnabled(cbShowBalloon_->isChecked() && lbDispCities2_->count() > 0);
}

void TWCSettings::TakeEditedBalloon() {
    edited_.balloon = cbShowBalloon_->isChecked();
    edited_.trayClock = trayClock_->Choice();
    // Without a list edit, edited_ keeps the loaded list, and CommitEdits then commits without
    // naming BalloonCities.
    if (dc2Changed_)
        edited_.balloonCities = Items(lbDispCities2_);
}

void TWCSettings::RefreshCityList() {
    // Hands the hidden map-city list to the shared city tables.
    CityTables::Instance().ChooseMapCities(displayCities_);
}

void TWCSettings::RefreshBCityList() {
    CityTables::Instance().ChooseBalloonCities(Items(lbDispCities2_));
}

void TWCSettings::UpdateBalloonButtons() {
    // With kBalloonCities at 8, an eighth entry disables Add; an empty list disables Remove.
    btnAddCity2_->setEnabled(lbDispCities2_->count() < kBalloonCities);
    btnRemCity2_->setEnabled(lbDispCities2_->count() > 0);
    btnTestBalloon_->setEnabled(cbShowBalloon_->isChecked() && lbDispCities2_->count() > 0);
    // Every call enables Apply, the beeping paths of AddCity2 included.
    SetApplyEnabled(true);
}

void TWCSettings::AddCity2() {
    QListWidgetItem* selected = lbAllCities2_->currentItem();
    // A current item that is not selected does not count as a choice; a full list also beeps.
    if (!selected || !selected->isSelected() || lbDispCities2_->count() >= kBalloonCities) {
        QApplication::beep();
    } else {
        // A city already listed is not added again, but the list still counts as edited.
        if (lbDispCities2_->findItems(selected->text(), Qt::MatchExactly).isEmpty())
            lbDispCities2_->addItem(selected->text());
        dc2Changed_ = true;
    }
    UpdateBalloonButtons();
}

void TWCSettings::RemCity2() {
    if (QListWidgetItem* selected = lbDispCities2_->currentItem();
        selected && selected->isSelected())
        delete lbDispCities2_->takeItem(lbDispCities2_->row(selected));
    // Set whether or not a row was removed.
    dc2Changed_ = true;
    UpdateBalloonButtons();
}

void TWCSettings::cbShowBalloonClick() {
    // Same rule as ShowEditedBalloon: balloon on and at least one city.
    btnTestBalloon_->setEnabled(cbShowBalloon_->isChecked() && lbDispCities2_->count() > 0);
    SetApplyEnabled(true);
}

// The balloon as the page shows it, before OK: the table goes back on Cancel.
void TWCSettings::btnTestBalloonClick() {
    // The table takes the page's unsaved list before the signal, so the test shows it; reject
    // restores the committed list.
    RefreshBCityList();
    emit TestBalloonRequested();
}
