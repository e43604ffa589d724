// The City and Time Zone Manager's controls, and how they follow the window's size and
// the desktop's fonts.
#include "untCityListMan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Designed pixel widths, one per heading set in BuildControls; the table's column count is this
// array's size, so a new heading needs a width here too.
constexpr int kColumnWidths[] = {200, 70, 60, 60, 60, 160, 160};

// The list keeps the window's width less 25 pixels and its height less 295.
constexpr int kListLeft = 12;
// The title label fills the band above the list: FormResize places it at y 6 with height kListTop
// - 10, so 30 pixels.
constexpr int kListTop = 40;
constexpr int kListWidthMargin = 25;
// At the first size, 845x640, the list is 820x345; the controls panel then starts at 40 + 345 + 8
// = 393 and gets 640 - 393 - 6 = 241 pixels. That height is 241 at any window height, since the
// list takes all the change.
constexpr int kListHeightMargin = 295;

// Maximum characters in the city name and search fields.
constexpr int kNameLength = 32;
// Maximum characters in the UTC offset field.
constexpr int kNumberLength = 8;
// Room for a sign, three digits and the six decimals a position is shown with.
constexpr int kPositionLength = 12;

// The edit caps its text at maxLength characters, so longer typed or pasted text is cut at that
// length.
QLineEdit* MakeEdit(int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    return edit;
}

// A rule list starts disabled with no item chosen (index -1 shows empty text), and sizes itself to
// its longest item.
QComboBox* MakeRuleList(const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(items);
    list->setCurrentIndex(-1);
    list->setEnabled(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// Without this, a QDialog makes the focused push button the one that Enter presses.
QPushButton* MakeButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

// The system's time zones, searchable by any part of the name ("york" finds
// America/New_York); the first entry stands for a city with its own offset and rule.
QComboBox* MakeZoneList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // A typed name that matches no zone is not added to the list, so it only ever holds the
    // system's zones and kOwnRule.
    list->setInsertPolicy(QComboBox::NoInsert);
    // kOwnRule sits at index 0, so each zone ID's index is one more than its place in
    // availableTimeZoneIds.
    list->addItem(TfrmCityListMan::kOwnRule);
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        list->addItem(QString::fromUtf8(id));
    list->completer()->setCompletionMode(QCompleter::PopupCompletion);
    list->completer()->setFilterMode(Qt::MatchContains);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return list;
}

} // namespace

// The title, list and controls panel have no layout of their own in the dialog: FormResize places
// them by hand. controls_ must exist before the Build helpers run, since they parent to it, and
// the helpers must run before the connects, which use the members they create.
void TfrmCityListMan::BuildControls() {
    setWindowTitle(tr("City and Time Zone Manager"));
    // The minimum keeps the list at least 560 - 295 = 265 pixels high.
    setMinimumSize(800, 560);
    resize(845, 640);

    auto* title = new QLabel(tr("City and Time Zone Manager"), this);
    QFont bold = title->font();
    bold.setBold(true);
    // The title is a quarter larger than the desktop's font, e.g. 9 pt becomes 11.25 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    title->setFont(bold);
    title_ = title;

    lvCity = new QTableWidget(0, static_cast<int>(std::size(kColumnWidths)), this);
    lvCity->setHorizontalHeaderLabels({tr("City Name"), tr("UTC Offset"), tr("Longitude"),
                                       tr("Lattitude"), tr("DST"), tr("Starts"), tr("Ends")});
    for (int column = 0; column < lvCity->columnCount(); ++column)
        lvCity->setColumnWidth(column, kColumnWidths[column]);
    lvCity->verticalHeader()->hide();
    // Rows follow the font: a 16-pixel line gives 20-pixel rows.
    lvCity->verticalHeader()->setDefaultSectionSize(lvCity->fontMetrics().height() + 4);
    lvCity->setShowGrid(true);
    // Cells can't be edited in place, and only one whole row is selected at a time, so
    // lvCitySelectItem sees at most one selected row.
    lvCity->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvCity->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCity->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCity->setWordWrap(false);

    controls_ = new QWidget(this);
    auto* top = new QHBoxLayout;
    // Stretch 1 gives the details group any spare width; the rule group and buttons keep their
    // size hints.
    top->addWidget(BuildDetails(), 1);
    top->addWidget(BuildRule());
    top->addWidget(BuildButtons());
    auto* search = new QGroupBox(controls_);
    auto* searchLayout = new QHBoxLayout(search);
    edCountry = MakeEdit(kNameLength, search);
    searchLayout->addWidget(new QLabel(tr("Search city"), search));
    searchLayout->addWidget(edCountry, 1);
    auto* layout = new QVBoxLayout(controls_);
    // No margins, so the panel's edges line up with the list's, which FormResize gives the same
    // left and width.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(search);
    // Spare height goes below the search box instead of stretching the groups.
    layout->addStretch();

    connect(lvCity, &QTableWidget::itemSelectionChanged, this, &TfrmCityListMan::lvCitySelectItem);
    connect(cbDST, &QCheckBox::clicked, this, &TfrmCityListMan::cbDSTClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmCityListMan::btnClearClick);
    connect(btnNew, &QPushButton::clicked, this, &TfrmCityListMan::btnNewClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmCityListMan::btnSaveClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmCityListMan::btnDeleteClick);
    // Close ends the dialog as accepted, not rejected.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(edCountry, &QLineEdit::textChanged, this, &TfrmCityListMan::edCountryChange);
    // activated fires only on a choice by the user, not when code sets the index, so filling the
    // fields from a selected city does not call cbZoneChosen.
    connect(cbZone, &QComboBox::activated, this, &TfrmCityListMan::cbZoneChosen);
}

QWidget* TfrmCityListMan::BuildDetails() {
    auto* group = new QGroupBox(tr("Time Zone Details"), controls_);
    edCityName = MakeEdit(kNameLength, group);
    edUTC = MakeEdit(kNumberLength, group);
    edLong = MakeEdit(kPositionLength, group);
    edLat = MakeEdit(kPositionLength, group);
    auto* form = new QFormLayout(group);
    form->addRow(tr("City Name"), edCityName);
    form->addRow(tr("UTC Offset"), edUTC);
    // An unlabelled row puts the hint directly under the UTC Offset field.
    form->addRow(QString(), new QLabel(tr("Add + sign for positive  number"), group));
    form->addRow(tr("Longitude"), edLong);
    form->addRow(tr("Latitude"), edLat);
    cbZone = MakeZoneList(group);
    form->addRow(tr("Time Zone"), cbZone);
    return group;
}

// Two rows of three lists, occurrence, weekday and month, for the start and end of daylight
// saving; the check box spans all four columns above them.
QWidget* TfrmCityListMan::BuildRule() {
    auto* group = new QGroupBox(tr("Daylight Saving Time"), controls_);
    cbDST = new QCheckBox(tr("DST Enabled"), group);
    cbWeek = MakeRuleList(CityListEditor::Occurrences(), group);
    cbDay = MakeRuleList(CityListEditor::Weekdays(), group);
    cbmonth = MakeRuleList(CityListEditor::Months(), group);
    cbWeek1 = MakeRuleList(CityListEditor::Occurrences(), group);
    cbDay1 = MakeRuleList(CityListEditor::Weekdays(), group);
    cbmonth1 = MakeRuleList(CityListEditor::Months(), group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(cbDST, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("DST Starts:"), group), 1, 0);
    grid->addWidget(cbWeek, 1, 1);
    grid->addWidget(cbDay, 1, 2);
    grid->addWidget(cbmonth, 1, 3);
    grid->addWidget(new QLabel(tr("DST Ends:"), group), 2, 0);
    grid->addWidget(cbWeek1, 2, 1);
    grid->addWidget(cbDay1, 2, 2);
    grid->addWidget(cbmonth1, 2, 3);
    // The empty fourth row takes spare height, so the three rows stay at the top of the group.
    grid->setRowStretch(3, 1);
    return group;
}

QWidget* TfrmCityListMan::BuildButtons() {
    auto* buttons = new QWidget(controls_);
    // Captions differ from member names: btnClear shows "New Entry", btnNew "Save City" and
    // btnSave "Update City"; the connects in BuildControls go by member.
    btnClear = MakeButton(tr("&New Entry"), tr("Clear contents to add a new city"), buttons);
    btnNew = MakeButton(tr("&Save City"), tr("Type in details of new city and click this button"),
                        buttons);
    btnSave = MakeButton(tr("&Update City"),
                         tr("Select a city, modify settings and click this button"), buttons);
    btnDelete =
        MakeButton(tr("&Delete Selected City"),
                   tr("Select a city from list and click to remove from city database"), buttons);
    btnClose = MakeButton(tr("Close"), tr("Close this window"), buttons);
    auto* layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {btnClear, btnNew, btnSave, btnDelete, btnClose})
        layout->addWidget(button);
    // Spare height goes below the buttons, keeping them together at the top.
    layout->addStretch();
    return buttons;
}

// The designed widths are a minimum: a column is widened to its heading and its longest
// text, and the window to its controls, in whatever font and theme the desktop has.
void TfrmCityListMan::FitToTexts() {
    QHeaderView* header = lvCity->horizontalHeader();
    const QFontMetrics metrics = lvCity->fontMetrics();
    for (int column = 0; column < lvCity->columnCount(); ++column) {
        // A column starts from the larger of its designed width and what the header needs for its
        // heading in the current font.
        int width = std::max(kColumnWidths[column], header->sectionSizeHint(column));
        // Each cell's text width plus 14 pixels of padding can widen the column: in column 0, a
        // 180-pixel name gives 194 and it stays 200, while a 230-pixel name makes it 244.
        for (int row = 0; row < lvCity->rowCount(); ++row) {
            if (const QTableWidgetItem* item = lvCity->item(row, column))
                width = std::max(width, metrics.horizontalAdvance(item->text()) + 14);
        }
        lvCity->setColumnWidth(column, width);
    }
    // The minimum only grows, to the panel's preferred width plus the list margin: a 830-pixel
    // hint gives 855, and a window 845 wide is then widened to 855.
    setMinimumWidth(std::max(minimumWidth(), controls_->sizeHint().width() + kListWidthMargin));
    if (width() < minimumWidth())
        resize(minimumWidth(), height());
}

// A non-spontaneous show comes from the program (show or exec), not from the window system
// restoring the window, so the widths are fitted again each time the program shows the dialog.
void TfrmCityListMan::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FitToTexts();
    if (loadError_.isEmpty())
        return;
    const QString text = loadError_ + tr("\n\nThe city file is left as it is; this window cannot "
                                         "change it until the file can be read.");
    // Cleared before the message is queued, so the error is reported on one show only; the text is
    // captured by value because of this.
    loadError_.clear();
    // A zero-delay timer lets the show finish first, so the message box opens over the visible
    // window.
    QTimer::singleShot(0, this, [this, text] { QMessageBox::critical(this, tr("Error"), text); });
}

// Runs on every size change, including the first show, so the hand-placed widgets always follow
// the window.
void TfrmCityListMan::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmCityListMan::FormResize() {
    const int listWidth = width() - kListWidthMargin;
    const int listHeight = height() - kListHeightMargin;
    title_->setGeometry(kListLeft, 6, listWidth, kListTop - 10);
    lvCity->setGeometry(kListLeft, kListTop, listWidth, listHeight);
    const int controlsTop = kListTop + listHeight + 8;
    controls_->setGeometry(kListLeft, controlsTop, listWidth, height() - controlsTop - 6);
}
