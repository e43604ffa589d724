/*
 * Builds the dialog's pages and its OK, Apply and Cancel row, fills the controls and edited_ from
 * the model, and writes the controls back through the model. InitSettings reloads everything and
 * clears dc2Changed_. ApplyChanges reads every page into edited_, commits it, reports hot keys the
 * desktop refused, and disables Apply. Start at login is kept apart from the model: it is read
 * from and changed in the system, compared against startupWasOn_. Cancel puts the balloon city
 * table back from the model, since Test may have changed it.
 */
#include "wcsettings.h"

#include "autostart.h"
#include "citytable.h"
#include "citytables.h"
#include "settings.h"
#include "trayclockchoice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The same path serves both to check the login registration and to make it, so the two always
// compare alike.
QString ProgramPath() {
    return QCoreApplication::applicationFilePath();
}

QCheckBox* CheckBox(const QString& text, const char* name) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

TWCSettings::TWCSettings(OptionsModel& options, HotKeyBindings& hotKeys, QWidget* parent,
                         ButtonRow buttonRow)
    : QDialog(parent), model_(options), hotKeys_(hotKeys) {
    setWindowTitle(QStringLiteral("Program Options"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Program Options"));
    QFont headerFont = header->font();
    headerFont.setBold(true);
    // For example, a 9 point font becomes 12.6 points.
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.4);
    header->setFont(headerFont);
    layout->addWidget(header);
    pages_ = new QTabWidget;
    pages_->addTab(MakeGeneralPage(), QStringLiteral("General"));
    pages_->addTab(MakeBalloonPage(), QStringLiteral("Balloon"));
    pages_->addTab(MakeHotKeysPage(), QStringLiteral("Hotkeys"));
    layout->addWidget(pages_);
    // With WhenShown the row is added later by setVisible, below the pages already in the layout.
    if (buttonRow == ButtonRow::Now)
        EnsureButtonRow();
}

void TWCSettings::EnsureButtonRow() {
    // Called from the constructor and on every show, so a second call must add nothing.
    if (btnApply_)
        return;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply |
                                         QDialogButtonBox::Cancel);
    btnApply_ = buttons->button(QDialogButtonBox::Apply);
    // Carries over a state set before the button existed, such as InitSettings disabling Apply
    // while the dialog is still hidden.
    btnApply_->setEnabled(applyEnabled_);
    // OK commits and closes; Apply commits and leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        ApplyChanges();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &TWCSettings::reject);
    connect(btnApply_, &QPushButton::clicked, this, &TWCSettings::ApplyChanges);
    layout()->addWidget(buttons);
}

// Before QDialog sizes itself for showing: the row is part of the size.
void TWCSettings::setVisible(bool visible) {
    if (visible)
        EnsureButtonRow();
    QDialog::setVisible(visible);
}

void TWCSettings::SetApplyEnabled(bool enabled) {
    // Stored even without a button, so that EnsureButtonRow can apply it later.
    applyEnabled_ = enabled;
    if (btnApply_)
        btnApply_->setEnabled(enabled);
}

QWidget* TWCSettings::MakeGeneralPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral(" Program settings "));
    auto* box = new QVBoxLayout(group);
    cbStartup_ = CheckBox(QStringLiteral("Start Ruriv Avivo automatically at login"), "cbStartup");
    cbCloseToTray_ =
        CheckBox(QStringLiteral("Minimize to system tray when Closed"), "cbCloseToTray");
    cbStartMini_ = CheckBox(QStringLiteral("Start Minimized"), "cbStartMini");
    cbShowPop_ = CheckBox(QStringLiteral("Show Popup when Right-click on Map"), "cbShowPop");
    for (QCheckBox* check : {cbStartup_, cbCloseToTray_, cbStartMini_, cbShowPop_})
        box->addWidget(check);
    box->addStretch();
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

QString TWCSettings::FormCreate() {
    // The all-cities list is filled even when loading fails, with whatever the table holds.
    const QString error = CityTables::Instance().Load();
    FillAllCities(CityTable());
    if (!error.isEmpty())
        return error;
    // Skipped after an error; ShowOptions loads the options when the dialog opens.
    InitSettings();
    return {};
}

void TWCSettings::InitSettings() {
    model_.Load();
    edited_ = model_.Values();
    dc2Changed_ = false;
    // On only when the registered program is this executable's own path; a registration of another
    // path reads as off.
    startupWasOn_ = StartAtLoginProgram() == ProgramPath();
    cbStartup_->setChecked(startupWasOn_);
    cbCloseToTray_->setChecked(edited_.closeToTray);
    cbShowPop_->setChecked(edited_.showPopup);
    cbStartMini_->setChecked(edited_.startMinimized);
    displayCities_ = LoadDisplayCityNames(false);
    RefreshCityList();
    ShowEditedBalloon();
    ShowEditedHotKeys();
    // Everything shown was just loaded, so there is nothing to apply.
    SetApplyEnabled(false);
}

void TWCSettings::ApplyChanges() {
    // Handled first and independently: the model never holds this choice.
    ApplyStartAtLogin();
    edited_.closeToTray = cbCloseToTray_->isChecked();
    edited_.showPopup = cbShowPop_->isChecked();
    edited_.startMinimized = cbStartMini_->isChecked();
    TakeEditedBalloon();
    // Each code comes from what its field shows now, so a key typed but never added is committed
    // too, and an empty field commits 0.
    for (int row = 0; row < kHotKeyRows; ++row)
        edited_.hotKeys[static_cast<std::size_t>(row)] = FieldCode(row);
    CommitEdits();
    // Checked after the commit, when the bindings have re-registered the stored keys.
    ReportUngrabbedHotKeys();
    SetApplyEnabled(false);
}

// A balloon list the user edited is written even when it ended as it was.
void TWCSettings::CommitEdits() {
    try {
        // Naming BalloonCities has the list written even when it equals what is stored.
        if (dc2Changed_)
            model_.Commit(edited_, {Option::BalloonCities});
        else
            model_.Commit(edited_);
    } catch (const SettingsError& error) {
        // The dialog stays usable; edited_ is still reset from the model below.
        QMessageBox::critical(this, windowTitle(), error.Message());
    }
    // edited_ is reset to what the model holds after the commit, so the next edit starts from the
    // options in effect.
    edited_ = model_.Values();
    if (dc2Changed_) {
        // The balloon table is refreshed from the list only when that list was edited.
        RefreshBCityList();
        dc2Changed_ = false;
    }
}

// Nothing of the edits stays: the balloon table "Test" filled goes back to the cities
// in effect.
void TWCSettings::reject() {
    CityTables::Instance().ChooseBalloonCities(model_.Values().balloonCities);
    QDialog::reject();
}

// A choice the system did not record is reported and the box shows what holds.
void TWCSettings::ApplyStartAtLogin() {
    const bool wanted = cbStartup_->isChecked();
    // Unchanged: no system call is made.
    if (wanted == startupWasOn_)
        return;
    QString error;
    if (wanted ? EnableStartAtLogin(ProgramPath(), &error) : DisableStartAtLogin(&error)) {
        startupWasOn_ = wanted;
        return;
    }
    QMessageBox::critical(this, windowTitle(), error);
    // After a failure the box goes back to the last state the system recorded.
    cbStartup_->setChecked(startupWasOn_);
}

int TWCSettings::ShowOptions() {
    // Reloaded on every opening, so edits dropped by an earlier Cancel do not show again.
    InitSettings();
    pages_->setCurrentIndex(0);
    return exec();
}
