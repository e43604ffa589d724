/*
 * A dialog to browse, add, change and delete the cities of a city file held in a CityDocument. The
 * document is loaded once at construction. LoadCityRows rebuilds the table from it, filtered by
 * the search box when asked, and keeps a parallel cities_ vector whose index each name cell
 * stores. The edit boxes and rule lists are filled from the selected row or a chosen zone, checked
 * by InputProblem and turned into document values by EnteredValues. Closing through done saves
 * with a retry prompt; the destructor saves only if that never ran, guarded by saved_.
 */
#include "untCityListMan.h"

#include "citymatch.h"
#include "datetime.h"
#include "numbers.h"
#include "savenotice.h"
#include "zonetime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// The first zone-list entry; ChosenZone maps it back to an empty zone, meaning the city keeps its
// own offset and rule.
const QString kOwnRule = QStringLiteral("(own offset and rule)");
// A stored rule value n picks entry n-1 of these lists: weekday 1 is Monday, month 1 is January.
const QStringList kOccurrences{"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
const QStringList kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                            "Friday", "Saturday", "Sunday"};
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};

// The table's column order; kColumnWidths gives each column's designed minimum width in the same
// order.
enum Column { NameColumn, OffsetColumn, LonColumn, LatColumn, DstColumn, StartsColumn, EndsColumn };
constexpr int kColumnWidths[] = {200, 70, 60, 60, 60, 160, 160};

// The list keeps the window's width less 25 pixels and its height less 295.
constexpr int kListLeft = 12;
constexpr int kListTop = 40;
constexpr int kListWidthMargin = 25;
constexpr int kListHeightMargin = 295;

// Maximum characters of the name and search boxes and of the UTC offset box.
constexpr int kNameLength = 32;
constexpr int kNumberLength = 8;
// Room for a sign, three digits and the six decimals a position is shown with.
constexpr int kPositionLength = 12;
// Inclusive limits for IsValidPosition: 90 and -90 are accepted as latitudes.
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;

// Rows sort by the city name, alphabetically for the user's language.
class CityNameItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override {
        // Called by sortItems on the name column; only name cells are CityNameItem, so only that
        // column sorts this way.
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

QLineEdit* MakeEdit(int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* MakeRuleList(const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(items);
    // No choice at first: index -1 makes ChosenPosition give 0 and InputProblem(true) refuse the
    // rule. The list stays disabled until cbDSTClick enables it.
    list->setCurrentIndex(-1);
    list->setEnabled(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QPushButton* MakeButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    // None of these buttons becomes the dialog's default when focused, so Enter pressed in an edit
    // box triggers none of them.
    button->setAutoDefault(false);
    return button;
}

// The position chosen in a rule list, counted from 1; 0 when nothing is chosen.
QString ChosenPosition(const QComboBox* list) {
    // Index -1 gives "0", index 2 gives "3".
    return QString::number(list->currentIndex() + 1);
}

// A rule value as a list position; values out of range choose nothing.
int ListIndex(int value, const QComboBox* list) {
    // For the seven weekdays, 7 gives index 6, while 0 or 8 give -1.
    return value >= 1 && value <= list->count() ? value - 1 : -1;
}

// The system's time zones, searchable by any part of the name ("york" finds
// America/New_York); the first entry stands for a city with its own offset and rule.
QComboBox* MakeZoneList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    // Editable so the user can type to search; NoInsert keeps typed text out of the list, so an
    // unknown zone lives only in the edit text.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItem(kOwnRule);
    // The ids follow the own-rule entry at index 0, in the order QTimeZone returns them.
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        list->addItem(QString::fromUtf8(id));
    list->completer()->setCompletionMode(QCompleter::PopupCompletion);
    list->completer()->setFilterMode(Qt::MatchContains);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return list;
}

// Degrees to six decimals (a tenth of a metre) without trailing zeros: a whole-degree
// position of an older file shows as before ("52").
QString DegreesText(double degrees) {
    // Example: 52.0 gives "52.000000", then "52." and then "52". A value of -0.0000001 gives
    // "-0.000000", trimmed to "-0" and returned as "0".
    QString text = QString::number(degrees, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// The whole degrees written beside the decimals for older readers, rounded as they
// round.
QString WholeDegreesText(const QString& decimal) {
    // Parses the typed decimal text rather than using a double parsed elsewhere, so exactly what
    // was entered is rounded.
    return QString::number(RoundHalfEven(ParseDecimal(decimal)));
}

// Hours in the shortest form the file uses: "+5.75", "-3.5", "0".
QString OffsetHoursText(int seconds) {
    // Example: 20700 seconds gives 5.75, shown as "+5.75"; -12600 gives "-3.5"; 0 gives "0" with
    // no sign, because only positive values get a '+'.
    const QString hours = QString::number(seconds / 3600.0, 'g', 6);
    return seconds > 0 ? u'+' + hours : hours;
}

} // namespace

TfrmCityListMan::TfrmCityListMan(QWidget* parent, const QString& path)
    : QDialog(parent), path_(path) {
    // The controls must exist before FormCreate, which may disable buttons and fills the table.
    BuildControls();
    FormCreate();
}

TfrmCityListMan::~TfrmCityListMan() {
    // Saves only when done never ran, for example when the dialog is deleted without being closed.
    FormDestroy();
}

bool TfrmCityListMan::IsValidNumber(const QString& text) {
    // No exponent: what fits into eight characters then always reads back as typed.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return number.match(text.trimmed()).hasMatch();
}

bool TfrmCityListMan::IsValidPosition(const QString& text, double limit) {
    // The pattern is checked first, so ParseDecimal only sees text the pattern accepted.
    return IsValidNumber(text) && std::fabs(ParseDecimal(text)) <= limit;
}

QString TfrmCityListMan::RuleText(int weekno, int dayofweek, int month) {
    // Any value outside its list gives an empty text, for example a rule of 0 stored for a city
    // without DST.
    if (weekno < 1 || weekno > kOccurrences.size() || dayofweek < 1 ||
        dayofweek > kWeekdays.size() || month < 1 || month > kMonths.size())
        return {};
    return kOccurrences[weekno - 1] + u' ' + kWeekdays[dayofweek - 1] + QStringLiteral(" of ") +
           kMonths[month - 1];
}

void TfrmCityListMan::BuildControls() {
    setWindowTitle(tr("City and Time Zone Manager"));
    setMinimumSize(800, 560);
    resize(845, 640);

    auto* title = new QLabel(tr("City and Time Zone Manager"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    title->setFont(bold);
    title_ = title;

    // The column count comes from the width table, so the two always agree.
    lvCity = new QTableWidget(0, static_cast<int>(std::size(kColumnWidths)), this);
    lvCity->setHorizontalHeaderLabels({tr("City Name"), tr("UTC Offset"), tr("Longitude"),
                                       tr("Lattitude"), tr("DST"), tr("Starts"), tr("Ends")});
    for (int column = 0; column < lvCity->columnCount(); ++column)
        lvCity->setColumnWidth(column, kColumnWidths[column]);
    lvCity->verticalHeader()->hide();
    // Rows are sized to the table's font plus 4 pixels, not to a fixed height.
    lvCity->verticalHeader()->setDefaultSectionSize(lvCity->fontMetrics().height() + 4);
    lvCity->setShowGrid(true);
    lvCity->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvCity->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is read-only; all editing goes through the boxes below it.
    lvCity->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCity->setWordWrap(false);

    // controls_ holds everything below the table. FormResize places it, the title and the table by
    // hand, because none of them is in a layout of the dialog.
    controls_ = new QWidget(this);
    auto* top = new QHBoxLayout;
    top->addWidget(BuildDetails(), 1);
    top->addWidget(BuildRule());
    top->addWidget(BuildButtons());
    auto* search = new QGroupBox(controls_);
    auto* searchLayout = new QHBoxLayout(search);
    edCountry = MakeEdit(kNameLength, search);
    searchLayout->addWidget(new QLabel(tr("Search city"), search));
    searchLayout->addWidget(edCountry, 1);
    auto* layout = new QVBoxLayout(controls_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(search);
    layout->addStretch();

    // Selecting a row copies it into the edit boxes; typing in the search box rebuilds the table.
    connect(lvCity, &QTableWidget::itemSelectionChanged, this, &TfrmCityListMan::lvCitySelectItem);
    connect(cbDST, &QCheckBox::clicked, this, &TfrmCityListMan::cbDSTClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmCityListMan::btnClearClick);
    connect(btnNew, &QPushButton::clicked, this, &TfrmCityListMan::btnNewClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmCityListMan::btnSaveClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmCityListMan::btnDeleteClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(edCountry, &QLineEdit::textChanged, this, &TfrmCityListMan::edCountryChange);
    // activated fires only on the user's own choice, not when SelectZone sets the index, so
    // loading a city never overwrites its offset and rule with the zone's.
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
    form->addRow(QString(), new QLabel(tr("Add + sign for positive  number"), group));
    form->addRow(tr("Longitude"), edLong);
    form->addRow(tr("Latitude"), edLat);
    cbZone = MakeZoneList(group);
    form->addRow(tr("Time Zone"), cbZone);
    return group;
}

QWidget* TfrmCityListMan::BuildRule() {
    auto* group = new QGroupBox(tr("Daylight Saving Time"), controls_);
    cbDST = new QCheckBox(tr("DST Enabled"), group);
    cbWeek = MakeRuleList(kOccurrences, group);
    cbDay = MakeRuleList(kWeekdays, group);
    cbmonth = MakeRuleList(kMonths, group);
    cbWeek1 = MakeRuleList(kOccurrences, group);
    cbDay1 = MakeRuleList(kWeekdays, group);
    cbmonth1 = MakeRuleList(kMonths, group);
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
    grid->setRowStretch(3, 1);
    return group;
}

QWidget* TfrmCityListMan::BuildButtons() {
    auto* buttons = new QWidget(controls_);
    // The captions differ from the slot names: btnClear starts a new entry, btnNew saves a new
    // city and btnSave updates the selected one.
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
    layout->addStretch();
    return buttons;
}

void TfrmCityListMan::FormCreate() {
    switch (document_.Load(path_)) {
    case CityDocument::LoadStatus::Loaded:
        state_ = FileState::Loaded;
        break;
    case CityDocument::LoadStatus::Missing:
        // A new list: written only once the user adds a city, so an untouched missing
        // file can still be replaced by the installed copy at the next start.
        state_ = FileState::Missing;
        // Leaves an empty document to which cities can be appended.
        document_.Clear();
        break;
    case CityDocument::LoadStatus::Failed:
        state_ = FileState::Unreadable;
        // Kept until the window is visible, where showEvent reports it once.
        loadError_ = document_.Error();
        document_.Clear();
        // Changes could never be written: offer none.
        for (QPushButton* button : {btnNew, btnSave, btnDelete})
            button->setEnabled(false);
        break;
    }
    // Unfiltered, because the search box is still empty at this point.
    LoadCityRows(false);
}

// The designed widths are a minimum: a column is widened to its heading and its longest
// text, and the window to its controls, in whatever font and theme the desktop has.
void TfrmCityListMan::FitToTexts() {
    QHeaderView* header = lvCity->horizontalHeader();
    const QFontMetrics metrics = lvCity->fontMetrics();
    for (int column = 0; column < lvCity->columnCount(); ++column) {
        // The header's size hint counts even when every cell is shorter. Each cell's text width
        // gets 14 pixels of padding.
        int width = std::max(kColumnWidths[column], header->sectionSizeHint(column));
        for (int row = 0; row < lvCity->rowCount(); ++row) {
            if (const QTableWidgetItem* item = lvCity->item(row, column))
                width = std::max(width, metrics.horizontalAdvance(item->text()) + 14);
        }
        lvCity->setColumnWidth(column, width);
    }
    // The window may only grow: its minimum width is never lowered below the current one.
    setMinimumWidth(std::max(minimumWidth(), controls_->sizeHint().width() + kListWidthMargin));
    if (width() < minimumWidth())
        resize(minimumWidth(), height());
}

void TfrmCityListMan::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised;
    // fitting runs only on the show the program asks for.
    if (!event->spontaneous())
        FitToTexts();
    if (loadError_.isEmpty())
        return;
    const QString text = loadError_ + tr("\n\nThe city file is left as it is; this window cannot "
                                         "change it until the file can be read.");
    loadError_.clear();
    // A zero timer opens the message after the dialog is on screen rather than inside showEvent.
    // The error was cleared just above, so a later show does not repeat it.
    QTimer::singleShot(0, this, [this, text] { QMessageBox::critical(this, tr("Error"), text); });
}

void TfrmCityListMan::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmCityListMan::FormResize() {
    // Example: an 845x640 window gives a 820x345 list at (12, 40), and controls from y 393 with
    // 241 pixels of height.
    const int listWidth = width() - kListWidthMargin;
    const int listHeight = height() - kListHeightMargin;
    title_->setGeometry(kListLeft, 6, listWidth, kListTop - 10);
    lvCity->setGeometry(kListLeft, kListTop, listWidth, listHeight);
    const int controlsTop = kListTop + listHeight + 8;
    controls_->setGeometry(kListLeft, controlsTop, listWidth, height() - controlsTop - 6);
}

void TfrmCityListMan::LoadCityRows(bool filtered) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CityQuery search(edCountry->text());
    // A filtered call with an empty search also lists every city.
    const bool everyCity = !filtered || search.IsEmpty();
    const std::vector<TCityItem> cities = document_.Cities(LongitudeSign::AsStored);
    // Both vectors come from the same document in one call each and are indexed together, so
    // texts[i] must belong to cities[i].
    const std::vector<CityDocument::Values> texts = document_.CityTexts();

    // Blocking signals keeps clearSelection and the rebuild from calling lvCitySelectItem, so the
    // edit boxes keep what the user typed.
    const QSignalBlocker quiet(lvCity);
    lvCity->setUpdatesEnabled(false);
    lvCity->clearSelection();
    lvCity->setRowCount(0);
    // cities_ is rebuilt with the table, so an index stored in a name cell is valid only until the
    // next rebuild.
    cities_.clear();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        if (!everyCity && !CityMatches(cities[i].name, cities[i].zone, search))
            continue;
        const int row = lvCity->rowCount();
        lvCity->insertRow(row);
        cities_.push_back(cities[i]);
        auto* name = new CityNameItem;
        // Stored before sorting, so the index follows its row wherever sortItems moves it.
        name->setData(Qt::UserRole, static_cast<int>(cities_.size() - 1));
        lvCity->setItem(row, NameColumn, name);
        SetRowTexts(row, cities[i],
                    texts[i][static_cast<std::size_t>(CityDocument::Field::Offset)]);
    }
    // Sorts ascending by CityNameItem's locale-aware comparison.
    lvCity->sortItems(NameColumn);
    lvCity->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TfrmCityListMan::SetRowTexts(int row, const TCityItem& city, const QString& offset) {
    // Without DST the rule columns stay empty even when rule values are stored.
    const bool dst = city.dst != 0;
    const QString texts[] = {
        city.name,
        offset,
        DegreesText(city.lon),
        DegreesText(city.lat),
        dst ? tr("Enabled") : QString(),
        dst ? RuleText(city.weekno, city.dayofweek, city.month) : QString(),
        dst ? RuleText(city.weekno1, city.dayofweek1, city.month1) : QString(),
    };
    for (int column = 0; column < lvCity->columnCount(); ++column) {
        QTableWidgetItem* item = lvCity->item(row, column);
        // The name cell already exists from LoadCityRows; the other cells are created on first use
        // and reused when btnSaveClick rewrites a row.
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
    // Whole-row single selection, so the first selected cell gives the row.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void TfrmCityListMan::lvCitySelectItem() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const auto index =
        static_cast<std::size_t>(lvCity->item(row, NameColumn)->data(Qt::UserRole).toInt());
    const TCityItem& city = cities_[index];
    // The boxes take the table's texts, meaning the trimmed degrees and the stored offset, so an
    // unchanged city saves back what was shown.
    edCityName->setText(lvCity->item(row, NameColumn)->text());
    edUTC->setText(lvCity->item(row, OffsetColumn)->text());
    edLong->setText(lvCity->item(row, LonColumn)->text());
    edLat->setText(lvCity->item(row, LatColumn)->text());
    cbDST->setChecked(city.dst != 0);
    // Called by hand because setChecked does not emit clicked, the signal the checkbox is
    // connected to.
    cbDSTClick();
    const std::pair<QComboBox*, int> choices[] = {
        {cbWeek, city.weekno},   {cbDay, city.dayofweek},   {cbmonth, city.month},
        {cbWeek1, city.weekno1}, {cbDay1, city.dayofweek1}, {cbmonth1, city.month1}};
    for (const auto& [list, value] : choices)
        list->setCurrentIndex(ListIndex(value, list));
    SelectZone(city.zone);
}

void TfrmCityListMan::SelectZone(const QString& zoneId) {
    // An empty zone selects the own-rule entry; findText needs an exact, case-sensitive match.
    const int index = zoneId.isEmpty() ? 0 : cbZone->findText(zoneId);
    if (index >= 0)
        cbZone->setCurrentIndex(index);
    else
        cbZone->setEditText(zoneId); // a zone this system does not know is kept as it is
}

QString TfrmCityListMan::ChosenZone() const {
    const QString text = cbZone->currentText().trimmed();
    // Only the own-rule caption means no zone. Any other text counts as the zone, whether or not
    // this system knows it.
    return text == kOwnRule ? QString() : text;
}

// Picking a zone fills in its offset and yearly rule, the city's fallback where a system
// lacks the zone.
void TfrmCityListMan::cbZoneChosen() {
    const QString zone = ChosenZone();
    // Uses the rule for the current calendar year; when ZoneYearRuleOf gives none, every box is
    // left as it is.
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
    // The lists reset to their first entry, not to none, so a new entry starts with a complete
    // rule.
    for (QComboBox* list : {cbWeek, cbDay, cbmonth, cbWeek1, cbDay1, cbmonth1})
        list->setCurrentIndex(0);
    cbZone->setCurrentIndex(0);
    // Clearing a non-empty search emits textChanged, so edCountryChange rebuilds the table
    // unfiltered.
    edCountry->clear();
}

// Returns the first problem in field order, or an empty text when the input can be stored.
QString TfrmCityListMan::InputProblem(bool checkRuleLists) const {
    if (edCityName->text().trimmed().isEmpty())
        return tr("Please enter city name!");
    if (!IsValidNumber(edUTC->text()))
        return tr("Please enter correct UTC offset!");
    if (!IsValidPosition(edLong->text(), kMaxLongitude))
        return tr("Please enter correct Longitude!");
    if (!IsValidPosition(edLat->text(), kMaxLatitude))
        return tr("Please enter correct Latitude!");
    // Only adding checks the rule lists. An update with a list left at no choice stores 0 for that
    // list through ChosenPosition.
    if (checkRuleLists && cbDST->isChecked()) {
        for (const QComboBox* list : {cbWeek, cbDay, cbmonth, cbWeek1, cbDay1, cbmonth1}) {
            if (list->currentIndex() < 0)
                return tr("Please enter correct values for DST start and end time!");
        }
    }
    return {};
}

CityDocument::Values TfrmCityListMan::EnteredValues() const {
    const bool dst = cbDST->isChecked();
    const auto rule = [dst](const QComboBox* list) {
        // Without DST every rule field is written as "0", whatever the lists show.
        return dst ? ChosenPosition(list) : QStringLiteral("0");
    };
    const QString longitude = edLong->text().trimmed();
    const QString latitude = edLat->text().trimmed();
    // The name must stay at index 0 and the DST flag and six rule values at indices 4 to 10, where
    // KeptZone and btnSaveClick read them.
    return {edCityName->text().trimmed(),
            edUTC->text().trimmed(),
            WholeDegreesText(longitude),
            WholeDegreesText(latitude),
            dst ? QStringLiteral("1") : QStringLiteral("0"),
            rule(cbWeek),
            rule(cbDay),
            rule(cbmonth),
            rule(cbWeek1),
            rule(cbDay1),
            rule(cbmonth1),
            ChosenZone(),
            latitude,
            longitude};
}

// A city keeps its zone unless the user changed its offset or rule while the zone stayed:
// then their own rule wins, and they are told.
QString TfrmCityListMan::KeptZone(const CityDocument::Values& values, const TCityItem& city,
                                  const QString& storedOffset) {
    const QString zone = values[std::size_t(CityDocument::Field::Zone)];
    // A city with no zone, or one whose zone the user changed, gets the entered zone without
    // further checks.
    if (zone.isEmpty() || zone != city.zone)
        return zone;
    const int stored[] = {city.dst,     city.weekno,     city.dayofweek, city.month,
                          city.weekno1, city.dayofweek1, city.month1};
    // Compares text, so a stored "5" retyped as "+5" also counts as a change.
    bool ruleChanged = values[std::size_t(CityDocument::Field::Offset)] != storedOffset;
    for (std::size_t i = 0; i < std::size(stored); ++i)
        ruleChanged |= ParseWholeNumber(values[i + 4]) != (city.dst != 0 ? stored[i] : 0);
    if (!ruleChanged)
        return zone;
    QMessageBox::information(
        this, tr("Information"),
        tr("%1 now keeps the UTC offset and daylight-saving rule you entered instead of "
           "the time zone %2.")
            .arg(values[0], zone));
    // An empty zone makes the city follow its own offset and rule.
    return {};
}

// Only the rows the search shows are looked at, and a name counts as listed when it
// occurs anywhere in a listed name.
bool TfrmCityListMan::IsNameListed(const QString& name) const {
    for (int row = 0; row < lvCity->rowCount(); ++row) {
        // Substring and case-sensitive, and only visible rows count: with "New York" listed,
        // "York" is refused but "new york" is accepted.
        if (lvCity->item(row, NameColumn)->text().contains(name, Qt::CaseSensitive))
            return true;
    }
    return false;
}

void TfrmCityListMan::Warn(const QString& caption, const QString& text) {
    QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, this).exec();
}

void TfrmCityListMan::btnNewClick() {
    if (const QString problem = InputProblem(true); !problem.isEmpty()) {
        Warn(tr("Warning"), problem);
        return;
    }
    const CityDocument::Values values = EnteredValues();
    if (IsNameListed(values[0])) {
        Warn(tr("Warning!"), tr("This city name already present in the list!"));
        return;
    }
    // The city goes only to the document; the rebuild keeps the search filter, so the new row
    // shows only if it matches.
    document_.Append(values);
    changed_ = true;
    LoadCityRows(true);
}

void TfrmCityListMan::btnSaveClick() {
    const int row = SelectedRow();
    if (row < 0) {
        Warn(tr("Warning"), tr("Please select a city from the list for modification!"));
        return;
    }
    if (const QString problem = InputProblem(false); !problem.isEmpty()) {
        Warn(tr("Warning"), problem);
        return;
    }
    CityDocument::Values values = EnteredValues();
    QTableWidgetItem* nameItem = lvCity->item(row, NameColumn);
    // A reference into cities_, updated below so the row and later comparisons see the new values
    // without a rebuild.
    TCityItem& city = cities_[static_cast<std::size_t>(nameItem->data(Qt::UserRole).toInt())];
    values[std::size_t(CityDocument::Field::Zone)] =
        KeptZone(values, city, lvCity->item(row, OffsetColumn)->text());
    // Shows the zone as it will be stored, which is empty when KeptZone dropped it.
    SelectZone(values[std::size_t(CityDocument::Field::Zone)]);
    // Updates the first entry with the row's old name; changed_ is set only when UpdateFirst
    // returns true.
    changed_ |= document_.UpdateFirst(nameItem->text(), values);

    city.name = values[0];
    // The offset is kept in days: the hours divided by kHoursPerDay.
    city.tzd = ParseDecimal(values[1]) / kHoursPerDay;
    city.lon = ParseDecimal(values[std::size_t(CityDocument::Field::Longitude)]);
    city.lat = ParseDecimal(values[std::size_t(CityDocument::Field::Latitude)]);
    int* const rule[] = {&city.dst,     &city.weekno,     &city.dayofweek, &city.month,
                         &city.weekno1, &city.dayofweek1, &city.month1};
    for (std::size_t i = 0; i < std::size(rule); ++i)
        *rule[i] = ParseWholeNumber(values[i + 4]);
    city.zone = values[std::size_t(CityDocument::Field::Zone)];
    {
        // Blocked so the sort's selection changes do not refill the edit boxes.
        const QSignalBlocker quiet(lvCity);
        SetRowTexts(row, city, values[1]);
        lvCity->sortItems(NameColumn);
    }
    // Sorting may have moved the edited row, so the view follows its name cell.
    lvCity->scrollToItem(nameItem);
}

void TfrmCityListMan::btnDeleteClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Warning"), tr("Are you sure you want to delete the city?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes &&
        document_.RemoveFirst(lvCity->item(row, NameColumn)->text())) {
        changed_ = true;
        LoadCityRows(true);
    }
    // Runs whatever the answer, including No.
    document_.DropEmptyElements();
}

void TfrmCityListMan::edCountryChange() {
    // Every keystroke in the search box rebuilds the table from the document.
    LoadCityRows(true);
}

// Every way of closing, whether the Close button, Escape or the window's close button, ends here,
// and the result is always Accepted.
void TfrmCityListMan::done(int /*result*/) {
    if (!SaveOnClose())
        return; // stays open: the user frees space and closes again
    QDialog::done(QDialog::Accepted);
}

// The whole list is written back on every close, changed or not, except over a file that
// could not be read, and a missing file stays missing until a city is added.
void TfrmCityListMan::FormDestroy() {
    // saved_ lets the save run once, whether SaveOnClose already ran or the dialog is deleted
    // without closing.
    if (saved_)
        return;
    saved_ = true;
    if (state_ == FileState::Unreadable || (state_ == FileState::Missing && !changed_))
        return;
    // No retry prompt here; the outcome is only reported.
    const QString error = document_.Save(path_);
    ReportSaveOutcome(tr("The city file"), error);
}

// False while the user would rather keep the window, and the changes, than lose them.
bool TfrmCityListMan::SaveOnClose() {
    // The same skip conditions as FormDestroy, marked as saved so the destructor does not try
    // again.
    if (saved_ || state_ == FileState::Unreadable || (state_ == FileState::Missing && !changed_)) {
        saved_ = true;
        return true;
    }
    // Retries until a save succeeds. Discard closes without saving; Cancel keeps the dialog open
    // with saved_ still false.
    for (;;) {
        const QString error = document_.Save(path_);
        if (error.isEmpty()) {
            ReportSaveOutcome(tr("The city file"), {});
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
    // Set after a save or a discard, so the destructor writes nothing more.
    saved_ = true;
    return true;
}
