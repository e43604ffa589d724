/*
 * A dialog listing every city of the table with its date and time, updated each second by a timer.
 * Sunrise, sunset, day length, zone, difference from the user's own time and next clock change are
 * updated only when the whole minute changes. Each row keeps its index into the city table, so
 * sorting by name never loses the link to its city. When the tables change, the rows are rebuilt
 * and fully refilled at once.
 */
#include "untCityList.h"

#include "citytable.h"
#include "citytables.h"
#include "clock.h"
#include "dateformat.h"
#include "settingsvalues.h"
#include "suntimes.h"
#include "zonechange.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {
// The city's index in CityTable() is stored on column 0 of each row.
constexpr int kCityIndexRole = Qt::UserRole;
}

TfrmCityList::TfrmCityList(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("List of all cities with current time"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("List of all cities with current time"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    lvCity_ = new QTreeWidget;
    lvCity_->setObjectName(QStringLiteral("lvCity"));
    lvCity_->setRootIsDecorated(false);
    lvCity_->setAllColumnsShowFocus(true);
    lvCity_->setHeaderLabels(
        {QStringLiteral("City"), QStringLiteral("Date"), QStringLiteral("Time"),
         QStringLiteral("Sunrise"), QStringLiteral("Sunset"), QStringLiteral("Daylight"),
         QStringLiteral("Zone"), QStringLiteral("Difference"), QStringLiteral("Next change")});
    for (const auto& [column, width] : {std::pair{0, 250},
                                        {1, 200},
                                        {2, 150},
                                        {3, 100},
                                        {4, 100},
                                        {5, 90},
                                        {6, 150},
                                        {7, 130},
                                        {8, 330}})
        lvCity_->setColumnWidth(column, width);
    layout->addWidget(lvCity_);
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject); // Escape closes too

    FillRows();
    connect(&CityTables::Instance(), &CityTables::changed, this, &TfrmCityList::Refill);

    // The time pattern is read only here, so a format changed while the dialog is open shows next
    // time it opens.
    timePattern_ = ReadSetting(Settings::MapTimeFormat); // once, not every second
    tmrMain_ = new QTimer(this);
    // The timer is started in showEvent, not here.
    tmrMain_->setInterval(1000);
    connect(tmrMain_, &QTimer::timeout, this, &TfrmCityList::LoadTime);
    resize(1000, 520);
}

void TfrmCityList::FillRows() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<TCityItem>& cities = CityTable();
    lvCity_->clear();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        auto* row = new QTreeWidgetItem(lvCity_, {cities[i].name});
        // The index is stored before sorting, so after sortItems a row's place in the view and its
        // place in the table differ. Both LoadTime and LoadDayColumns look the city up by this
        // index.
        row->setData(0, kCityIndexRole, static_cast<qulonglong>(i));
    }
    lvCity_->sortItems(0, Qt::AscendingOrder);
    QApplication::restoreOverrideCursor();
}

// A new or edited city shows at once, with every column filled; the city that was
// current stays current where it is still listed.
void TfrmCityList::Refill() {
    const QTreeWidgetItem* current = lvCity_->currentItem();
    const QString currentName = current ? current->text(0) : QString();
    FillRows();
    // FillRows leaves columns 3 to 8 empty. Resetting the minute makes the LoadTime just below
    // fill them now, instead of at the next minute change.
    filledMinute_ = -1;
    LoadTime();
    // The old current city is found again by its exact name. An empty name, when nothing was
    // current, is not searched for.
    if (const QList<QTreeWidgetItem*> found = lvCity_->findItems(currentName, Qt::MatchExactly);
        !currentName.isEmpty() && !found.isEmpty())
        lvCity_->setCurrentItem(found.first());
}

void TfrmCityList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Filling before the timer starts means the dialog opens with times shown, not blank for the
    // first second.
    LoadTime();
    tmrMain_->start();
}

void TfrmCityList::LoadTime() {
    // The machine's zone is asked once a tick, not once a row.
    const TDateTime utc = Now() + kDisplayLead + UtcBias();
    for (int i = 0; i < lvCity_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvCity_->topLevelItem(i);
        const auto index = row->data(0, kCityIndexRole).toULongLong();
        const TDateTime local = CityTimeAtUtc(CityTable()[index], utc);
        row->setText(1, FormatDateTime(QStringLiteral("ddd, d MMM yyyy"), local));
        row->setText(2, FormatDateTime(timePattern_, local));
    }
    // utc counts days, so times 1440 gives whole minutes. For example, 45000.5 days gives minute
    // 64,800,720. The day columns refill only when this number changes.
    const auto minute = static_cast<long long>(std::floor(utc * 1440.0));
    if (minute != filledMinute_) {
        filledMinute_ = minute;
        LoadDayColumns(utc);
    }
}

void TfrmCityList::LoadDayColumns(TDateTime utc) {
    // The user's own offset is taken once for all rows. Each row's difference is reckoned against
    // it at the same utc moment.
    const int own = OwnOffsetSeconds();
    for (int i = 0; i < lvCity_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvCity_->topLevelItem(i);
        const TCityItem& city = CityTable()[row->data(0, kCityIndexRole).toULongLong()];
        const SunDay day = SunDayAt(city, utc);
        // For a non-ordinary day, such as polar day or night, both sun columns show the same line
        // of text instead of clock times.
        const bool polar = day.kind != SunDay::Kind::Ordinary;
        const QString polarText = SunLineText(day);
        row->setText(3, polar ? polarText : SunClockText(day.sunriseLocal));
        row->setText(4, polar ? polarText : SunClockText(day.sunsetLocal));
        row->setText(5, DayLengthText(day.dayLength));
        row->setText(6, ZoneText(city, utc));
        row->setText(7, TimeDifferenceText(CityOffsetSeconds(city, utc), own, utc));
        row->setText(8, ClockChangeText(NextClockChange(city, utc)));
    }
}
