/*
 * A dialog listing every loaded city with its local date and time. The constructor loads the
 * cities once into cities_ and tags each row with its index there, so sorting the rows by name
 * keeps each row linked to its city. Showing the dialog fills the times at once and starts a
 * one-second timer that refills them through LoadTime.
 */
#include "untCityList.h"

#include "clock.h"
#include "dateformat.h"
#include "settingsvalues.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item data role under which each row keeps its city's index into cities_.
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
        {QStringLiteral("City"), QStringLiteral("Date"), QStringLiteral("Time")});
    lvCity_->setColumnWidth(0, 250);
    lvCity_->setColumnWidth(1, 200);
    lvCity_->setColumnWidth(2, 150);
    layout->addWidget(lvCity_);
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject); // Escape closes too

    // The wait cursor covers loading and sorting and is restored right after.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cities_ = LoadCityData().cities;
    for (std::size_t i = 0; i < cities_.size(); ++i) {
        auto* row = new QTreeWidgetItem(lvCity_, {cities_[i].name, QString(), QString()});
        // The index is stored before sorting; LoadTime reads it back instead of trusting the row
        // order.
        row->setData(0, kCityIndexRole, static_cast<qulonglong>(i));
    }
    // Sorts once here; the timer only rewrites the date and time columns, so the order never
    // changes afterwards.
    lvCity_->sortItems(0, Qt::AscendingOrder);
    QApplication::restoreOverrideCursor();

    timePattern_ = ReadSetting(Settings::MapTimeFormat); // once, not every second
    tmrMain_ = new QTimer(this);
    tmrMain_->setInterval(1000);
    connect(tmrMain_, &QTimer::timeout, this, &TfrmCityList::LoadTime);
    resize(660, 520);
}

void TfrmCityList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Filling before the timer starts avoids a second of empty date and time columns.
    LoadTime();
    tmrMain_->start();
}

void TfrmCityList::LoadTime() {
    // The machine's zone is asked once a tick, not once a row.
    const TDateTime utc = Now() + kDisplayLead + UtcBias();
    for (int i = 0; i < lvCity_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvCity_->topLevelItem(i);
        const auto index = row->data(0, kCityIndexRole).toULongLong();
        // The index comes from the row's data, not from i, because sorting moved the rows.
        const TDateTime local = CityTimeAtUtc(cities_[index], utc);
        row->setText(1, FormatDateTime(QStringLiteral("ddd, d MMM yyyy"), local));
        row->setText(2, FormatDateTime(timePattern_, local));
    }
}
