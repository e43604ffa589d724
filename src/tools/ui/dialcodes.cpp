/*
 * Shows the dial code list as a two-column table that the user can filter and sort. The rows are
 * read and parsed once, in the constructor, into rows_. ShowRows rebuilds the table from rows_ on
 * every change of the filter. A header click sorts rows_ itself and then rebuilds. The window
 * position is read on the first show and written whenever the dialog closes.
 */
#include "dialcodes.h"

#include "settingsui.h"
#include "toolheader.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* MakeCell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    // Vertical centring is added to each cell's horizontal alignment.
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

TWCDialCodes::TWCDialCodes(QWidget* parent, const QString& dialCodesPath)
    : QDialog(parent), rows_(DialCodeRows(LoadDialCodeLines(dialCodesPath))) {
    BuildControls();
    // The first fill runs with an empty filter, which matches every row.
    ShowRows();
}

void TWCDialCodes::BuildControls() {
    setWindowTitle(tr("International Dial Codes"));
    resize(320, 298);

    edFilter = new QLineEdit(this);
    edFilter->setPlaceholderText(tr("Filter by country or code"));
    edFilter->setClearButtonEnabled(true);

    lvDialCodes = new QTableWidget(0, 2, this);
    lvDialCodes->setHorizontalHeaderLabels({tr("Country"), tr("Code")});
    // The code column's header is right-aligned like its cells.
    lvDialCodes->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lvDialCodes->setColumnWidth(0, 180);
    lvDialCodes->setColumnWidth(1, 48);
    lvDialCodes->horizontalHeader()->setStretchLastSection(true);
    lvDialCodes->horizontalHeader()->setSectionsClickable(true);
    lvDialCodes->verticalHeader()->hide();
    lvDialCodes->verticalHeader()->setDefaultSectionSize(lvDialCodes->fontMetrics().height() + 4);
    lvDialCodes->setShowGrid(true);
    lvDialCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDialCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited, so rows_ remains the only source of the text shown.
    lvDialCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnClose = new QPushButton(tr("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeToolHeader(tr("International Dial Codes"), this));
    layout->addWidget(edFilter);
    layout->addWidget(lvDialCodes, 1);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(edFilter, &QLineEdit::textChanged, this, &TWCDialCodes::ShowRows);
    connect(lvDialCodes->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TWCDialCodes::lvDialCodesColumnClick);
}

void TWCDialCodes::ShowRows() {
    const QString filter = edFilter->text();
    // Clearing and reinserting keeps the shown rows in rows_ order, which is the sort order once a
    // header has been clicked.
    lvDialCodes->setRowCount(0);
    for (const DialCodeRow& values : rows_) {
        if (!DialCodeRowMatches(values, filter))
            continue;
        const int row = lvDialCodes->rowCount();
        lvDialCodes->insertRow(row);
        lvDialCodes->setItem(row, 0, MakeCell(values.country, Qt::AlignLeft));
        lvDialCodes->setItem(row, 1, MakeCell(values.code, Qt::AlignRight));
    }
}

void TWCDialCodes::lvDialCodesColumnClick(int column) {
    // One flag serves both columns, and every click flips it, so a click on Code after Country
    // continues the alternation rather than starting afresh.
    descending_ = !descending_;
    // Column 0 is the country; any other index sorts by code.
    SortDialCodeRows(rows_, column == 0 ? DialCodeColumn::Country : DialCodeColumn::Code,
                     descending_);
    ShowRows();
    // The table's own sorting is not enabled; the indicator only shows the order that rows_ was
    // sorted in.
    lvDialCodes->horizontalHeader()->setSortIndicatorShown(true);
    lvDialCodes->horizontalHeader()->setSortIndicator(column, descending_ ? Qt::DescendingOrder
                                                                          : Qt::AscendingOrder);
}

void TWCDialCodes::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Only on the first show, so showing the dialog again does not move the window back.
        ReadSetting(Settings::DialcodesWindowPosition, this);
    }
}

void TWCDialCodes::done(int result) {
    // The Close button and Escape both reach done through reject, so the position is saved either
    // way.
    WriteSetting(Settings::DialcodesWindowPosition, this);
    QDialog::done(result);
}
