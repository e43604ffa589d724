/*
 * Holds what the setup dialogs of both clock kinds share. The order of use is: the constructor,
 * then SetEditing when a clock is being changed, then the kind builds its form, then
 * FillAndSelect, then StartFrom when changing. Row i of lbCities is city i of CityTable, so every
 * table lookup takes the current row and checks it first. cityname and shortcityname follow the
 * chosen city and the short-name edit, and btnAddClockClick either adds through the kind's
 * AddClock or applies the choices through ChangeClock.
 */
#include "clocksetupdialog.h"

#include "citypicker.h"
#include "citytable.h"
#include "citytables.h"
#include "clockmessages.h"
#include "clocktime.h"
#include "clockzone.h"
#include "inifile.h"
#include "setupform.h"
#include "skinfiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ClockSetupDialog::ClockSetupDialog(DesktopClocks& clocks, QWidget* parent, const QString& title,
                                   QString (*proposeShortName)(const QString& cityname))
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      clocks_(clocks), proposeShortName_(proposeShortName) {
    // The dialog frees itself when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing it never ends the program
    setWindowTitle(title);
}

void ClockSetupDialog::SetEditing(QWidget* clock, const QString& title) {
    editing_ = true;
    edited_ = clock;
    setWindowTitle(title);
    // Besides closing the dialog, the destroyed clock also nulls the QPointer edited_, which
    // ApplyToEditedClock checks.
    connect(clock, &QObject::destroyed, this, &QWidget::close);
}

// The caption depends on editing_, so SetEditing must run before the kind makes its buttons.
QPushButton* ClockSetupDialog::MakeAddButton() const {
    return new QPushButton(editing_ ? QStringLiteral("OK")
                                    : QStringLiteral("Add Clock on Desktop"));
}

QPushButton* ClockSetupDialog::MakeCloseButton() const {
    return new QPushButton(editing_ ? QStringLiteral("Cancel") : QStringLiteral("Close"));
}

void ClockSetupDialog::FillAndSelect(const QString& skinIniPath) {
    // A list's click is any change of its selection, by mouse or keyboard.
    connect(lbCities, &QListWidget::currentRowChanged, this, &ClockSetupDialog::lbCitiesClick);
    connect(lbThemes, &QListWidget::currentRowChanged, this, &ClockSetupDialog::lbThemesClick);
    connect(edCity, &QLineEdit::textChanged, this, [this](const QString& text) {
        shortcityname = text;
        ShortNameChanged();
    });
    connect(btnAddClock, &QPushButton::clicked, this, &ClockSetupDialog::btnAddClockClick);
    FillCities();
    connect(&CityTables::Instance(), &CityTables::changed, this, &ClockSetupDialog::CitiesChanged);
    // One theme row for each section of the skin file.
    lbThemes->addItems(IniFile::Load(skinIniPath).Sections());
    SelectQuietly(lbThemes, 0); // selecting by program runs no handlers
    if (lbCities->count() > 0) {
        SelectQuietly(lbCities, 0);
        // Called directly because the quiet selection runs no handler; it proposes the short name
        // and lets the kind react through CityChosen.
        lbCitiesClick();
    }
}

void ClockSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    for (QListWidget* list : {lbCities, lbThemes}) {
        if (QListWidgetItem* chosen = list->currentItem())
            list->scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
    }
}

QString ClockSetupDialog::SelectedTheme() const {
    return CurrentText(lbThemes);
}

namespace {
// Needs an exact, case-sensitive match; returns the first matching row, or -1 when the text is not
// listed.
int RowOf(const QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found =
        list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return found.isEmpty() ? -1 : list->row(found.first());
}
} // namespace

// Row i shows the program's city i: the list is refilled whenever the cities change.
void ClockSetupDialog::FillCities() {
    // Rebuilt from the whole table in its order, which keeps the row-to-city mapping true; each
    // item also carries its city's zone.
    lbCities->clear();
    for (const TCityItem& city : CityTable()) {
        auto* item = new QListWidgetItem(city.name, lbCities);
        item->setData(kCityZoneRole, city.zone);
    }
}

// A city added or edited while the dialog is open is offered at once; the city chosen
// stays chosen, without proposing its short name again.
void ClockSetupDialog::CitiesChanged() {
    const QListWidgetItem* current = lbCities->currentItem();
    const QString chosen = current ? current->text() : QString();
    {
        // Blocks signals during the refill: otherwise clearing the list would change the current
        // row, run lbCitiesClick and overwrite the short name the user typed.
        const QSignalBlocker quiet(lbCities);
        FillCities();
    }
    // Looked up again by name because rows may shift; a city that is no longer listed gives -1.
    SelectQuietly(lbCities, RowOf(lbCities, chosen));
    // The refill shows every row, so the filter from the find box is applied again.
    FilterCityRows(lbCities, edFindCity->text());
}

void ClockSetupDialog::StartFrom(const ClockInfo& clock) {
    // Kept for ApplyToEditedClock, which falls back to this clock's zone and theme file when the
    // lists lack them.
    original_ = clock;
    SelectQuietly(lbCities, RowOf(lbCities, clock.cityname));
    cityname = clock.cityname;
    edCity->setText(clock.shortcityname); // its change handler keeps shortcityname
    // Also set directly, so the value does not depend on the text-change handler having run.
    shortcityname = clock.shortcityname;
    // The clock's theme file is mapped to its theme name; a theme the list lacks gives -1.
    SelectQuietly(lbThemes, RowOf(lbThemes, ThemeNameFromFile(clock.ThemeFile)));
    cbHideDate->setChecked(clock.HideDate);
    cbHidesec->setChecked(clock.HideSeconds);
}

void ClockSetupDialog::lbCitiesClick() {
    const QListWidgetItem* item = lbCities->currentItem();
    if (!item)
        return;
    cityname = item->text();
    edCity->setText(proposeShortName_(cityname)); // its change handler keeps shortcityname
    shortcityname = edCity->text();
    CityChosen();
}

TDateTime ClockSetupDialog::GetTime() const {
    const int row = lbCities->currentRow();
    // With no valid row, a changed clock keeps showing its own zone's time, and a new one uses a
    // default CityZone.
    if (row < 0 || std::size_t(row) >= CityTable().size())
        return ClockNow(editing_ ? ZoneOf(original_) : CityZone());
    return ClockNow(CityTable()[std::size_t(row)]);
}

void ClockSetupDialog::btnAddClockClick() {
    if (editing_) {
        ApplyToEditedClock();
        return;
    }
    const int row = lbCities->currentRow();
    // The row check also guards the CityTable index used below.
    if (row < 0 || std::size_t(row) >= CityTable().size() || SelectedTheme().isEmpty()) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("Please select a city and a clock theme first."));
        return;
    }
    // cityname is the key in the clock file, so each kind allows one clock per city.
    if (HasClock(cityname)) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("City already added !"));
        return;
    }
    AddClock(CityTable()[std::size_t(row)]);
}

void ClockSetupDialog::ApplyToEditedClock() {
    // The clock is gone, so there is nothing to change; the dialog just closes.
    if (!edited_) {
        close();
        return;
    }
    const int row = lbCities->currentRow();
    const bool listed = row >= 0 && std::size_t(row) < CityTable().size();
    // The clock's own city may be missing from the city file; any other must be chosen.
    if (!listed && cityname != original_.cityname) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("Please select a city first."));
        return;
    }
    // The duplicate check is skipped when the city is unchanged, since it would find the clock
    // being changed.
    if (cityname != original_.cityname && HasClock(cityname)) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("City already added !"));
        return;
    }
    const CityZone zone = listed ? CityZone(CityTable()[std::size_t(row)]) : ZoneOf(original_);
    const QString theme = SelectedTheme();
    // With no theme selected, the clock keeps its theme file.
    ChangeClock(zone, theme.isEmpty() ? original_.ThemeFile : ThemeFileFor(theme));
    close();
}

void ClockSetupDialog::FillChosen(ClockInfo& clock, const CityZone& zone, const QString& themeFile,
                                  bool hideAmPm) const {
    clock.ThemeFile = themeFile;
    clock.cityname = cityname;
    clock.shortcityname = shortcityname;
    SetZone(clock, zone);
    clock.HideDate = cbHideDate->isChecked();
    clock.HideSeconds = cbHidesec->isChecked();
    // The AM/PM choice comes from the caller, as the control for it belongs to the kind's form.
    clock.HideAMPM = hideAmPm;
}

void ClockSetupDialog::FillNewClock(ClockInfo& clock, const TCityItem& city,
                                    const QString& themeFile, bool hideAmPm,
                                    QPoint position) const {
    FillChosen(clock, city, themeFile, hideAmPm);
    clock.AlwaysTop = true;
    // 255 is full alpha, the 100% opacity choice.
    clock.AlphaValue = 255;
    clock.x = position.x();
    clock.y = position.y();
}
