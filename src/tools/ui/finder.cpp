/*
 * Builds the Quick Time Finder dialog and fills its result labels from whatever names a city in
 * the search box. BuildControls lays out the widgets and wires the signals once; the first show
 * restores the saved search type and window position, and rgSearchTypeClick refills the box for a
 * city or a country search. Each change of text clears every label and runs LookUpCity over the
 * city table and both code files. A match fills the name, time, date and code, and ShowZone adds
 * the zone, the difference and the next clock change. Closing by any route passes through done,
 * which stores the search type and position.
 */
#include "finder.h"
#include "fixedsize.h"

#include "citynames.h"
#include "citypicker.h"
#include "citytable.h"
#include "citytables.h"
#include "clock.h"
#include "finderlookup.h"
#include "localtime.h"
#include "settingsui.h"
#include "settingsvalues.h"
#include "toolheader.h"
#include "zonechange.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Plain text, so a city or country name is never taken as rich-text markup.
QLabel* MakeResultLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Both code files are read once, here; the country file's path is derived from the dial-code path,
// so one argument moves both.
TTimeFinder::TTimeFinder(QWidget* parent, const QString& dialCodesPath)
    : QDialog(parent), dialCodeLines_(LoadDialCodeLines(dialCodesPath)),
      countryCodeLines_(LoadDialCodeLines(CountryCodesPath(dialCodesPath))) {
    BuildControls();
}

void TTimeFinder::BuildControls() {
    setWindowTitle(tr("Quick Time Finder"));
    KeepFixedSize(this, {302, 389});

    rgSearchType = new QGroupBox(tr(" Search by "), this);
    searchTypes = new QButtonGroup(this);
    auto* types = new QHBoxLayout(rgSearchType);
    // Each radio button's group id is its SearchType value, so checkedId and SearchTypeFromIndex
    // convert back and forth without a table.
    for (const auto& [caption, type] :
         {std::pair{tr("City"), SearchType::City}, std::pair{tr("Country"), SearchType::Country}}) {
        auto* button = new QRadioButton(caption, rgSearchType);
        searchTypes->addButton(button, static_cast<int>(type));
        types->addWidget(button);
    }

    cbSearch = new QComboBox(this);
    AttachCitySearch(cbSearch);
    // Label2 holds the found city's name, centred and bold above the results; being empty it also
    // means nothing is shown.
    Label2 = MakeResultLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    lbTime = MakeResultLabel(this);
    lbDate = MakeResultLabel(this);
    lbCode = MakeResultLabel(this);
    lbZone = MakeResultLabel(this);
    lbDifference = MakeResultLabel(this);
    lbChange = MakeResultLabel(this);
    lbChange->setWordWrap(true);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setAutoDefault(false); // Enter searches (cbSearchEnter); only Esc and a click close

    auto* results = new QFormLayout;
    results->setRowWrapPolicy(QFormLayout::WrapLongRows); // a long date goes below its caption
    results->addRow(tr("Current time:"), lbTime);
    results->addRow(tr("Current date:"), lbDate);
    results->addRow(tr("International dialing code:"), lbCode);
    results->addRow(tr("Time zone:"), lbZone);
    results->addRow(tr("Difference:"), lbDifference);
    results->addRow(tr("Next clock change:"), lbChange);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeToolHeader(tr("Quick Time Finder "), this));
    layout->addWidget(rgSearchType);
    layout->addWidget(new QLabel(tr("Search for:"), this));
    layout->addWidget(cbSearch);
    layout->addWidget(Label2);
    layout->addLayout(results);
    layout->addStretch();
    layout->addLayout(buttons);

    // Close rejects, and reject ends in done, so the settings are written on every way out, Esc
    // included.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(searchTypes, &QButtonGroup::idClicked, this, &TTimeFinder::rgSearchTypeClick);
    connect(cbSearch, &QComboBox::currentTextChanged, this, &TTimeFinder::cbSearchChange);
    connect(cbSearch->lineEdit(), &QLineEdit::returnPressed, this, &TTimeFinder::cbSearchEnter);
    // The list is rebuilt whenever the program's city tables change, even while the dialog is
    // open.
    connect(&CityTables::Instance(), &CityTables::changed, this, &TTimeFinder::CitiesChanged);
}

void TTimeFinder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The saved settings are applied on the first show only, not again when the dialog is shown a
    // second time.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TTimeFinder::FormShow() {
    ReadSetting(Settings::FinderWindowPosition, this);
    const SearchType type = SearchTypeFromIndex(ReadSetting(Settings::SearchType));
    // Checking a button from code emits no idClicked, so the list is filled by the direct call
    // that follows.
    searchTypes->button(static_cast<int>(type))->setChecked(true);
    rgSearchTypeClick();
}

void TTimeFinder::rgSearchTypeClick() {
    const SearchType type = SearchTypeFromIndex(searchTypes->checkedId());
    const QSignalBlocker quiet(cbSearch); // the labels change with the user's choice only
    cbSearch->clear();
    cbSearch->addItems(SearchListNames(CityTable(), type));
    // Swapping a listed "Country, City" gives the city's name back.
    SetCityZones(cbSearch, ZonesByName(CityTable()),
                 type == SearchType::Country ? &SwapCityName : nullptr);
    // No row is chosen, so the edit starts empty for typing.
    cbSearch->setCurrentIndex(-1);
    cbSearch->setFocus();
}

// A new or edited city is listed at once; the city shown stays, with its new values.
void TTimeFinder::CitiesChanged() {
    // The refill empties the text with signals blocked, so the shown name is taken first.
    // Reselecting it changes the text from empty back to that name, which fires currentTextChanged
    // and refreshes the labels with the city's new values; a name no longer listed leaves the
    // labels cleared instead.
    const QString shown = cbSearch->currentText();
    rgSearchTypeClick();
    if (const int row = cbSearch->findText(shown, Qt::MatchExactly); row >= 0)
        cbSearch->setCurrentIndex(row);
    else
        cbSearchChange();
}

void TTimeFinder::cbSearchChange() {
    // Every label is cleared first, so a failed lookup leaves nothing of the last city behind.
    for (QLabel* label : {Label2, lbTime, lbDate, lbCode, lbZone, lbDifference, lbChange})
        label->clear();
    const std::optional<FinderResult> found =
        LookUpCity(cbSearch->currentText(), SearchTypeFromIndex(searchTypes->checkedId()),
                   CityTable(), dialCodeLines_, Now(),
                   // The program's time format, as on the map, not the locale's.
                   ReadSetting(Settings::MapTimeFormat), countryCodeLines_);
    if (!found)
        return;
    Label2->setText(found->name);
    lbTime->setText(found->time);
    lbDate->setText(found->date);
    lbCode->setText(found->code);
    ShowZone(found->name);
}

void TTimeFinder::ShowZone(const QString& cityName) {
    const TCityItem* city = FindCityByName(CityTable(), cityName);
    if (city == nullptr)
        return;
    // One instant is taken, so the zone, the difference and the next change all refer to the same
    // moment.
    const TDateTime utc = Now() + UtcBias();
    lbZone->setText(ZoneText(*city, utc));
    lbDifference->setText(
        TimeDifferenceText(CityOffsetSeconds(*city, utc), OwnOffsetSeconds(), utc));
    lbChange->setText(ClockChangeText(NextClockChange(*city, utc)));
}

// Enter on typed text: the one city it matches is shown; none or several are said so,
// and the dialog stays open for another try.
void TTimeFinder::cbSearchEnter() {
    const QString typed = cbSearch->currentText();
    if (typed.trimmed().isEmpty() || !Label2->text().isEmpty())
        return; // nothing typed, or the typed name is shown already
    // With exactly one match, selecting it fills the labels through currentTextChanged.
    const std::vector<int> rows = MatchingRows(cbSearch, typed);
    if (rows.size() == 1) {
        cbSearch->setCurrentIndex(rows.front());
        cbSearchChange(); // the text may have been the row's already
        return;
    }
    // For example, three matching rows give "3 cities match: choose one from the list.", the count
    // filling %n with its plural form.
    Label2->setText(rows.empty() ? tr("No city matches \"%1\".").arg(typed.trimmed())
                                 : tr("%n cities match: choose one from the list.", nullptr,
                                      static_cast<int>(rows.size())));
    cbSearch->completer()->complete(); // the list of matches, if any
}

void TTimeFinder::done(int result) {
    // Runs before the dialog closes, for accept, reject and Esc alike.
    FormClose();
    QDialog::done(result);
}

void TTimeFinder::FormClose() {
    // checkedId is -1 when no button is checked; 0 is stored then, so the next FormShow reads a
    // valid index.
    WriteSetting(Settings::SearchType, searchTypes->checkedId() < 0 ? 0 : searchTypes->checkedId());
    WriteSetting(Settings::FinderWindowPosition, this);
}
