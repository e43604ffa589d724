#include "clocksetupdialog.h"

#include "citypicker.h"
#include "citytable.h"
#include "clockmessages.h"
#include "clocktime.h"
#include "clockzone.h"
#include "inifile.h"
#include "setupform.h"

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
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing it never ends the program
    setWindowTitle(title);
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
    cities_ = CityTable();
    for (const TCityItem& city : cities_) {
        auto* item = new QListWidgetItem(city.name, lbCities);
        item->setData(kCityZoneRole, city.zone);
    }
    lbThemes->addItems(IniFile::Load(skinIniPath).Sections());
    SelectQuietly(lbThemes, 0); // selecting by program runs no handlers
    if (lbCities->count() > 0) {
        SelectQuietly(lbCities, 0);
        lbCitiesClick();
    }
}

QString ClockSetupDialog::SelectedTheme() const {
    return CurrentText(lbThemes);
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
    if (row < 0 || std::size_t(row) >= cities_.size())
        return ClockNow(CityZone());
    return ClockNow(cities_[std::size_t(row)]);
}

void ClockSetupDialog::btnAddClockClick() {
    const int row = lbCities->currentRow();
    if (row < 0 || std::size_t(row) >= cities_.size() || SelectedTheme().isEmpty()) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("Please select a city and a clock theme first."));
        return;
    }
    if (HasClock(cityname)) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("City already added !"));
        return;
    }
    AddClock(cities_[std::size_t(row)]);
}

void ClockSetupDialog::FillNewClock(ClockInfo& clock, const TCityItem& city,
                                    const QString& themeFile, bool hideAmPm,
                                    QPoint position) const {
    clock.ThemeFile = themeFile;
    clock.cityname = cityname;
    clock.shortcityname = shortcityname;
    SetZone(clock, city);
    clock.HideDate = cbHideDate->isChecked();
    clock.HideSeconds = cbHidesec->isChecked();
    clock.HideAMPM = hideAmPm;
    clock.AlwaysTop = true;
    clock.AlphaValue = 255;
    clock.x = position.x();
    clock.y = position.y();
}
