#include "wcsettings.h"

#include "apptitle.h"
#include "autostart.h"
#include "citypicker.h"
#include "citytable.h"
#include "folders.h"
#include "hotkeycode.h"
#include "settings.h"
#include "settingsvalues.h"
#include "trayclockchoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const std::array<const IntegerSetting*, TWCSettings::kHotKeyRows> kHotKeySettings{
    &Settings::HotKey1, &Settings::HotKey2, &Settings::HotKey3, &Settings::HotKey4,
    &Settings::HotKey5};

const std::array<const char*, TWCSettings::kHotKeyRows> kHotKeyLabels{
    "Main window:", "Calendar window:", "Dial codes window:", "Time finder:",
    "All City List with time:"};

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QString ProgramPath() {
    return QCoreApplication::applicationFilePath();
}

QCheckBox* CheckBox(const QString& text, const char* name) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

} // namespace

TWCSettings::TWCSettings(SettingsHost& host, QWidget* parent, ButtonRow buttonRow)
    : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("Program Options"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Program Options"));
    QFont headerFont = header->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.4);
    header->setFont(headerFont);
    layout->addWidget(header);
    pages_ = new QTabWidget;
    pages_->addTab(MakeGeneralPage(), QStringLiteral("General"));
    pages_->addTab(MakeBalloonPage(), QStringLiteral("Balloon"));
    pages_->addTab(MakeHotKeysPage(), QStringLiteral("Hotkeys"));
    layout->addWidget(pages_);
    if (buttonRow == ButtonRow::Now)
        EnsureButtonRow();
}

void TWCSettings::EnsureButtonRow() {
    if (btnApply_)
        return;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply |
                                         QDialogButtonBox::Cancel);
    btnApply_ = buttons->button(QDialogButtonBox::Apply);
    btnApply_->setEnabled(applyEnabled_);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        ApplyChanges();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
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

QWidget* TWCSettings::MakeBalloonPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* balloon = new QGroupBox(QStringLiteral(" Balloon "));
    auto* balloonBox = new QVBoxLayout(balloon);
    auto* text = new QLabel(QStringLiteral(
        "Ruriv Avivo can pop up a balloon showing the current time in up to 8 cities when "
        "you point to the icon in the system tray."));
    text->setWordWrap(true);
    cbShowBalloon_ = CheckBox(QStringLiteral("Show Balloon"), "cbShowBalloon");
    btnTestBalloon_ = Button(QStringLiteral("Test"), QStringLiteral("btnTestBalloon"));
    balloonBox->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(cbShowBalloon_);
    row->addStretch();
    row->addWidget(btnTestBalloon_);
    balloonBox->addLayout(row);
    layout->addWidget(balloon);
    trayClock_ = new TrayClockChoice;
    layout->addWidget(trayClock_);

    auto* cities = new QGroupBox(QStringLiteral(" Cities Displayed in Balloon "));
    auto* grid = new QGridLayout(cities);
    lbAllCities2_ = new QListWidget;
    lbAllCities2_->setObjectName(QStringLiteral("lbAllCities2"));
    lbAllCities2_->setSortingEnabled(true);
    edFindCity2_ = MakeCityFilterBox(lbAllCities2_);
    edFindCity2_->setObjectName(QStringLiteral("edFindCity2"));
    lbDispCities2_ = new QListWidget;
    lbDispCities2_->setObjectName(QStringLiteral("lbDispCities2"));
    // The balloon lists the cities in the order they were chosen, as the map does.
    btnAddCity2_ = Button(QStringLiteral(">"), QStringLiteral("btnAddCity2"));
    btnRemCity2_ = Button(QStringLiteral("<"), QStringLiteral("btnRemCity2"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(btnAddCity2_);
    arrows->addWidget(btnRemCity2_);
    arrows->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("All cities")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Displayed cities")), 0, 2);
    grid->addWidget(edFindCity2_, 1, 0);
    grid->addWidget(lbAllCities2_, 2, 0);
    grid->addLayout(arrows, 2, 1);
    grid->addWidget(lbDispCities2_, 1, 2, 2, 1);
    layout->addWidget(cities);

    connect(btnAddCity2_, &QPushButton::clicked, this, &TWCSettings::AddCity2);
    connect(btnRemCity2_, &QPushButton::clicked, this, &TWCSettings::RemCity2);
    connect(cbShowBalloon_, &QCheckBox::clicked, this, &TWCSettings::cbShowBalloonClick);
    connect(btnTestBalloon_, &QPushButton::clicked, this, &TWCSettings::btnTestBalloonClick);
    connect(trayClock_, &TrayClockChoice::Edited, this, [this] { SetApplyEnabled(true); });
    return page;
}

QWidget* TWCSettings::MakeHotKeysPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral(" Hotkeys "));
    auto* grid = new QGridLayout(group);
    auto* text = new QLabel(QStringLiteral(
        "You can set up hotkeys (keystroke combinations) to quickly show and hide Ruriv Avivo "
        "windows. To add a hotkey to a window, click in the corresponding field, press the "
        "hotkey combination, then click Add."));
    text->setWordWrap(true);
    grid->addWidget(text, 0, 0, 1, 4);
    for (int row = 0; row < kHotKeyRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        hotKeys_[i] = new QKeySequenceEdit;
        hotKeys_[i]->setObjectName(QStringLiteral("HotKey%1").arg(row + 1));
        btnAdd_[i] = Button(QStringLiteral("Add"), QStringLiteral("btnAdd%1").arg(row + 1));
        btnRem_[i] = Button(QStringLiteral("Clear"), QStringLiteral("btnRem%1").arg(row + 1));
        grid->addWidget(new QLabel(QLatin1String(kHotKeyLabels[i])), row + 1, 0);
        grid->addWidget(hotKeys_[i], row + 1, 1);
        grid->addWidget(btnAdd_[i], row + 1, 2);
        grid->addWidget(btnRem_[i], row + 1, 3);
        connect(hotKeys_[i], &QKeySequenceEdit::keySequenceChanged, this,
                [this, row] { HotKeyChange(row); });
        connect(btnAdd_[i], &QPushButton::clicked, this, [this, row] { btnAddClick(row); });
        connect(btnRem_[i], &QPushButton::clicked, this, [this, row] { btnRemClick(row); });
    }
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

QString TWCSettings::FormCreate() {
    const CityLoadResult loaded = LoadCityData();
    SetCityTable(loaded.cities);
    FillAllCities(loaded.cities);
    if (!loaded.error.isEmpty())
        return loaded.error;
    InitSettings();
    return {};
}

// Some fourteen hundred names at every start: sorted as plain strings, in the order the
// list's own sort gives (case-sensitive, not locale-aware), and added at once. The list
// compares its items through QVariant, ten times the work.
void TWCSettings::FillAllCities(const std::vector<TCityItem>& cities) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(cities.size()));
    for (const TCityItem& city : cities)
        names << city.name;
    names.sort(Qt::CaseSensitive);
    lbAllCities2_->clear();
    lbAllCities2_->setSortingEnabled(false);
    lbAllCities2_->addItems(names);
    lbAllCities2_->setSortingEnabled(true);
    SetCityZones(lbAllCities2_, ZonesByName(cities));
    FilterCityRows(lbAllCities2_, edFindCity2_->text());
}

void TWCSettings::InitSettings() {
    dc2Changed_ = false;
    startupWasOn_ = StartAtLoginProgram() == ProgramPath();
    cbStartup_->setChecked(startupWasOn_);
    cbCloseToTray_->setChecked(ReadFlag(Settings::CloseToTray));
    const bool startMinimized = options_.startMinimized;
    options_ = LoadOptions();
    options_.startMinimized = startMinimized;
    cbShowPop_->setChecked(options_.showPopup);
    displayCities_ = LoadDisplayCityNames(false);
    cbShowBalloon_->setChecked(options_.balloon);
    trayClock_->SetChoice(options_.trayClock);
    lbDispCities2_->clear();
    lbDispCities2_->addItems(ReadSetting(Settings::BalloonCities));
    RefreshCityList();
    RefreshBCityList();
    btnTestBalloon_->setEnabled(cbShowBalloon_->isChecked() && lbDispCities2_->count() > 0);
    LoadHotKeys();
    cbStartMini_->setChecked(options_.startMinimized);
    emit OptionsLoaded();
    host_.DoWindowSize(ReadSetting(Settings::WindowSize));
    SetApplyEnabled(false);
}

void TWCSettings::LoadHotKeys() {
    HotKeyService& hotKeys = host_.HotKeys();
    for (int row = 0; row < kHotKeyRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        const int stored = ReadSetting(*kHotKeySettings[i]);
        if (stored != slots_[i]) {
            if (slots_[i] != 0)
                hotKeys.Unregister(slots_[i]);
            slots_[i] = 0;
            if (stored != 0 && hotKeys.Register(stored)) // a failure at load is silent
                slots_[i] = stored;
        }
        hotKeys_[i]->setKeySequence(slots_[i] ? QKeySequence(KeysFromHotKeyCode(slots_[i]))
                                              : QKeySequence());
        btnAdd_[i]->setEnabled(slots_[i] == 0);
        btnRem_[i]->setEnabled(slots_[i] != 0);
    }
}

void TWCSettings::ApplyChanges() {
    ApplyStartAtLogin();
    WriteFlag(Settings::CloseToTray, cbCloseToTray_->isChecked());
    WriteFlag(Settings::ShowPopup, cbShowPop_->isChecked());
    options_.showPopup = cbShowPop_->isChecked();
    WriteSetting(Settings::DateTimeFont, options_.fonts.mapDate);
    WriteSetting(Settings::CityTimesFont, options_.fonts.windowCity);
    WriteSetting(Settings::MapView, options_.mapView);
    options_.balloon = cbShowBalloon_->isChecked();
    WriteFlag(Settings::ShowBalloon, options_.balloon);
    options_.trayClock = trayClock_->Choice();
    WriteSetting(Settings::TrayIconTime, static_cast<int>(options_.trayClock));
    if (dc2Changed_) {
        QStringList names = Items(lbDispCities2_);
        try {
            WriteSetting(Settings::BalloonCities, names);
        } catch (const SettingsError& error) {
            QMessageBox::critical(this, windowTitle(), error.Message());
        }
        RefreshBCityList();
        dc2Changed_ = false;
    }
    WriteSetting(Settings::DesktopDateTimeFont, options_.fonts.wallpaperDate);
    WriteSetting(Settings::DesktopCityTimesFont, options_.fonts.wallpaperCity);
    for (int row = 0; row < kHotKeyRows; ++row)
        WriteSetting(*kHotKeySettings[static_cast<std::size_t>(row)], FieldCode(row));
    options_.startMinimized = cbStartMini_->isChecked();
    WriteFlag(Settings::Minimized, options_.startMinimized);
    host_.ApplyWallpaperMode();
    host_.RequestRebuildAndRedraw();
    SetApplyEnabled(false);
    emit OptionsApplied();
}

// A choice the system did not record is reported and the box shows what holds.
void TWCSettings::ApplyStartAtLogin() {
    const bool wanted = cbStartup_->isChecked();
    if (wanted == startupWasOn_)
        return;
    QString error;
    if (wanted ? EnableStartAtLogin(ProgramPath(), &error) : DisableStartAtLogin(&error)) {
        startupWasOn_ = wanted;
        return;
    }
    QMessageBox::critical(this, windowTitle(), error);
    cbStartup_->setChecked(startupWasOn_);
}

int TWCSettings::ShowOptions() {
    InitSettings();
    pages_->setCurrentIndex(0);
    return exec();
}

bool TWCSettings::CloseToTrayChecked() const {
    return cbCloseToTray_->isChecked();
}

void TWCSettings::UncheckCloseToTray() {
    cbCloseToTray_->setChecked(false);
}

void TWCSettings::SetStartMinimized(bool on) {
    options_.startMinimized = on;
    cbStartMini_->setChecked(on);
}

void TWCSettings::RefreshCityList() {
    FillDisplayTable(displayCities_, CityTable(), MapCityTable());
}

void TWCSettings::RefreshBCityList() {
    FillDisplayTable(Items(lbDispCities2_), CityTable(), BalloonCityTable());
}

void TWCSettings::UpdateBalloonButtons() {
    btnAddCity2_->setEnabled(lbDispCities2_->count() < kBalloonCities);
    btnRemCity2_->setEnabled(lbDispCities2_->count() > 0);
    btnTestBalloon_->setEnabled(cbShowBalloon_->isChecked() && lbDispCities2_->count() > 0);
    SetApplyEnabled(true);
}

void TWCSettings::AddCity2() {
    QListWidgetItem* selected = lbAllCities2_->currentItem();
    if (!selected || !selected->isSelected() || lbDispCities2_->count() >= kBalloonCities) {
        QApplication::beep();
    } else {
        if (lbDispCities2_->findItems(selected->text(), Qt::MatchExactly).isEmpty())
            lbDispCities2_->addItem(selected->text());
        dc2Changed_ = true;
    }
    UpdateBalloonButtons();
}

void TWCSettings::RemCity2() {
    if (QListWidgetItem* selected = lbDispCities2_->currentItem();
        selected && selected->isSelected())
        delete lbDispCities2_->takeItem(lbDispCities2_->row(selected));
    dc2Changed_ = true;
    UpdateBalloonButtons();
}

void TWCSettings::cbShowBalloonClick() {
    btnTestBalloon_->setEnabled(cbShowBalloon_->isChecked() && lbDispCities2_->count() > 0);
    SetApplyEnabled(true);
}

void TWCSettings::btnTestBalloonClick() {
    RefreshBCityList();
    host_.ShowTestBalloon();
}

int TWCSettings::FieldCode(int row) const {
    const QKeySequence keys = hotKeys_[static_cast<std::size_t>(row)]->keySequence();
    return keys.isEmpty() ? 0 : HotKeyCodeFromKeys(keys[0]);
}

void TWCSettings::HotKeyChange(int row) {
    btnAdd_[static_cast<std::size_t>(row)]->setEnabled(FieldCode(row) != 0);
}

void TWCSettings::btnAddClick(int row) {
    const auto i = static_cast<std::size_t>(row);
    const int code = FieldCode(row);
    if (code != 0) {
        HotKeyService& hotKeys = host_.HotKeys();
        if (slots_[i] != 0)
            hotKeys.Unregister(slots_[i]);
        slots_[i] = 0;
        if (hotKeys.Register(code)) {
            slots_[i] = code;
            btnRem_[i]->setEnabled(true);
        } else {
            // A session without global hot keys says so plainly, rather than blaming
            // another application.
            QString text = hotKeys.Unavailable();
            if (text.isEmpty())
                text = QStringLiteral("This keystroke combination could not be registered as a "
                                      "hotkey. It may already be in use by another application.");
            QMessageBox::critical(this, ApplicationTitle(), text);
            hotKeys_[i]->clear();
        }
    }
    btnAdd_[i]->setEnabled(false);
}

void TWCSettings::btnRemClick(int row) {
    const auto i = static_cast<std::size_t>(row);
    if (const int code = FieldCode(row); code != 0)
        host_.HotKeys().Unregister(code);
    hotKeys_[i]->clear();
    slots_[i] = 0;
    btnAdd_[i]->setEnabled(false);
    btnRem_[i]->setEnabled(false);
}
