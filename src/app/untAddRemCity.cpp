/*
 * A dialog for choosing which cities the map shows, and in what order. The left list holds every
 * city of the city table and is narrowed by a filter box. The right list starts from the stored
 * "DisplayCities" setting and is edited by the Add and Remove buttons or by double-clicks. Apply
 * writes the right list back to the setting, hands it to CityTables, and closes the dialog as
 * accepted. Close rejects and keeps nothing.
 */
#include "untAddRemCity.h"

#include "citypicker.h"
#include "citytable.h"
#include "citytables.h"
#include "settings.h"
#include "settingsvalues.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAddRemCity::TfrmAddRemCity(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Add / Remove Cities on World Map"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Add / Remove Cities on World Map"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    lbAllCities_ = new QListWidget;
    lbAllCities_->setObjectName(QStringLiteral("lbAllCities"));
    lbAllCities_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbCities_ = new QListWidget;
    lbCities_->setObjectName(QStringLiteral("lbCities"));
    auto* btnAdd = new QPushButton(QStringLiteral("&Add to map"));
    auto* btnRemove = new QPushButton(QStringLiteral("&Remove from map"));
    // The filter box is made for the left list, so the typed text narrows only the available
    // cities.
    edFindCity_ = MakeCityFilterBox(lbAllCities_);
    edFindCity_->setObjectName(QStringLiteral("edFindCity"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Available cities")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected Cities")), 0, 2);
    grid->addWidget(edFindCity_, 1, 0);
    grid->addWidget(lbAllCities_, 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnAdd);
    middle->addWidget(btnRemove);
    middle->addStretch();
    grid->addLayout(middle, 2, 1);
    // The selected list spans grid rows 1 and 2, so its top lines up with the filter box and its
    // bottom with the available list.
    grid->addWidget(lbCities_, 1, 2, 2, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* cmdApply = new QPushButton(QStringLiteral("&Apply the Change"));
    auto* cmdClose = new QPushButton(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, &TfrmAddRemCity::btnAddClick);
    connect(lbAllCities_, &QListWidget::itemDoubleClicked, this, &TfrmAddRemCity::btnAddClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmAddRemCity::btnRemoveClick);
    connect(lbCities_, &QListWidget::itemDoubleClicked, this, &TfrmAddRemCity::btnRemoveClick);
    connect(cmdApply, &QPushButton::clicked, this, &TfrmAddRemCity::cmdApplyClick);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // The first fill runs before the signal is connected. After that, every change to the city
    // tables refills the list in place.
    FillAvailableCities();
    connect(&CityTables::Instance(), &CityTables::changed, this,
            &TfrmAddRemCity::FillAvailableCities);
    // The map list starts from the stored names, not from the table, so a stored city the table no
    // longer has still shows here.
    lbCities_->addItems(ReadSetting(Settings::DisplayCities));
    resize(640, 480);
}

// Refilled when the cities change, keeping the selected ones that are still there and
// the filter typed so far.
void TfrmAddRemCity::FillAvailableCities() {
    // Clearing deletes the items, so the selection is kept by name and matched again against the
    // new rows.
    QStringList selected;
    for (const QListWidgetItem* item : lbAllCities_->selectedItems())
        selected << item->text();
    lbAllCities_->clear();
    for (const TCityItem& city : CityTable()) {
        auto* item = new QListWidgetItem(city.name, lbAllCities_);
        // The city's zone rides along on the item under kCityZoneRole, for code that reads it from
        // the list.
        item->setData(kCityZoneRole, city.zone);
        item->setSelected(selected.contains(city.name));
    }
    // New rows start unfiltered, so the text already in the box is applied to them again.
    FilterCityRows(lbAllCities_, edFindCity_->text());
}

void TfrmAddRemCity::btnAddClick() {
    // Rows are walked in list order, so several picked cities are added in that order, not in the
    // order they were clicked.
    for (int row = 0; row < lbAllCities_->count(); ++row) {
        const QListWidgetItem* item = lbAllCities_->item(row);
        // An exact name match already on the map list skips the city, so adding it twice keeps one
        // entry.
        if (item->isSelected() && lbCities_->findItems(item->text(), Qt::MatchExactly).isEmpty())
            lbCities_->addItem(item->text());
    }
}

void TfrmAddRemCity::btnRemoveClick() {
    // Only the current item is removed, and only while it is also selected. takeItem detaches it
    // and delete frees it.
    if (QListWidgetItem* item = lbCities_->currentItem(); item && item->isSelected())
        delete lbCities_->takeItem(lbCities_->row(item));
}

void TfrmAddRemCity::RefreshCityList() {
    QStringList names;
    for (int row = 0; row < lbCities_->count(); ++row)
        names << lbCities_->item(row)->text();
    CityTables::Instance().ChooseMapCities(names);
}

// The list's row order is the order stored.
void TfrmAddRemCity::cmdApplyClick() {
    QStringList names;
    for (int row = 0; row < lbCities_->count(); ++row)
        names << lbCities_->item(row)->text();
    try {
        WriteSetting(Settings::DisplayCities, names);
    } catch (const SettingsError& error) {
        // A failed write is shown to the user, but the map's cities are still rebuilt from the
        // list and the dialog still closes as accepted.
        QMessageBox::critical(this, windowTitle(), error.Message());
    }
    RefreshCityList();
    accept();
}
