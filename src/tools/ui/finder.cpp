#include "finder.h"
#include "fixedsize.h"

#include "citytable.h"
#include "clock.h"
#include "finderlookup.h"
#include "settingsui.h"
#include "settingsvalues.h"
#include "toolheader.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* MakeResultLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TTimeFinder::TTimeFinder(QWidget* parent, const QString& dialCodesPath)
    : QDialog(parent), dialCodeLines_(LoadDialCodeLines(dialCodesPath)),
      countryCodeLines_(LoadDialCodeLines(CountryCodesPath(dialCodesPath))) {
    BuildControls();
}

void TTimeFinder::BuildControls() {
    setWindowTitle(tr("Quick Time Finder"));
    KeepFixedSize(this, {302, 289});

    rgSearchType = new QGroupBox(tr(" Search by "), this);
    searchTypes = new QButtonGroup(this);
    auto* types = new QHBoxLayout(rgSearchType);
    for (const auto& [caption, type] :
         {std::pair{tr("City"), SearchType::City}, std::pair{tr("Country"), SearchType::Country}}) {
        auto* button = new QRadioButton(caption, rgSearchType);
        searchTypes->addButton(button, static_cast<int>(type));
        types->addWidget(button);
    }

    cbSearch = new QComboBox(this);
    cbSearch->setEditable(true);
    cbSearch->setInsertPolicy(QComboBox::NoInsert);
    Label2 = MakeResultLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    lbTime = MakeResultLabel(this);
    lbDate = MakeResultLabel(this);
    lbCode = MakeResultLabel(this);
    btnClose = new QPushButton(tr("Close"), this);

    auto* results = new QFormLayout;
    results->setRowWrapPolicy(QFormLayout::WrapLongRows); // a long date goes below its caption
    results->addRow(tr("Current time:"), lbTime);
    results->addRow(tr("Current date:"), lbDate);
    results->addRow(tr("International dialing code:"), lbCode);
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

    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(searchTypes, &QButtonGroup::idClicked, this, &TTimeFinder::rgSearchTypeClick);
    connect(cbSearch, &QComboBox::currentTextChanged, this, &TTimeFinder::cbSearchChange);
}

void TTimeFinder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TTimeFinder::FormShow() {
    ReadSetting(Settings::FinderWindowPosition, this);
    const SearchType type = SearchTypeFromIndex(ReadSetting(Settings::SearchType));
    searchTypes->button(static_cast<int>(type))->setChecked(true);
    rgSearchTypeClick();
}

void TTimeFinder::rgSearchTypeClick() {
    const SearchType type = SearchTypeFromIndex(searchTypes->checkedId());
    const QSignalBlocker quiet(cbSearch); // the labels change with the user's choice only
    cbSearch->clear();
    cbSearch->addItems(SearchListNames(CityTable(), type));
    cbSearch->setCurrentIndex(-1);
    cbSearch->setFocus();
}

void TTimeFinder::cbSearchChange() {
    for (QLabel* label : {Label2, lbTime, lbDate, lbCode})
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
}

void TTimeFinder::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TTimeFinder::FormClose() {
    WriteSetting(Settings::SearchType, searchTypes->checkedId() < 0 ? 0 : searchTypes->checkedId());
    WriteSetting(Settings::FinderWindowPosition, this);
}
