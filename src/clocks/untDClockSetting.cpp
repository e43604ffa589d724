#include "untDClockSetting.h"

#include "citytable.h"
#include "clockmessages.h"
#include "clocktime.h"
#include "clockzone.h"
#include "desktopclocks.h"
#include "digitalface.h"
#include "digitalskin.h"
#include "setupform.h"
#include "untDClock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// The preview's colour for a key the skin file does not give.
constexpr int kPreviewDefaultColour = 2;
} // namespace

TfrmDClockSetting::TfrmDClockSetting(DesktopClocks& clocks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      clocks_(clocks) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing it never ends the program
    setWindowTitle(QStringLiteral("Add Digital Ruriv Avivo on your Desktop"));
    BuildForm();
    LoadCityData();
    LoadThemes();
    SelectQuietly(lbThemes, 0);
    if (lbCities->count() > 0) {
        SelectQuietly(lbCities, 0);
        cityname = lbCities->item(0)->text();
        edCity->setText(cityname); // its change handler sets shortcityname
        shortcityname = edCity->text();
        UpdateClock();
    }
    if (lbThemes->count() > 0)
        lbThemesClick();
}

void TfrmDClockSetting::BuildForm() {
    lbCities = MakeList({211, 233});
    lbThemes = MakeList({143, 233});
    edCity = new QLineEdit;
    edCity->setMinimumWidth(187);
    // The preview: the skin bitmap with the clock's three lines where the clock has them.
    auto* preview = new QWidget;
    preview->setFixedSize(140, 82);
    imgpreview = new QLabel(preview);
    lblCity = MakeDigitalLabel(preview, DigitalCityFont(), {1, 4, 138, 18});
    lblTime = MakeDigitalLabel(preview, DigitalTimeFont(), {1, 30, 138, 22});
    lblDate = MakeDigitalLabel(preview, DigitalDateFont(), {1, 65, 137, 13});
    cbHidesec = MakeCheckBox(QStringLiteral("Hide Seconds"));
    cbHideDate = MakeCheckBox(QStringLiteral("Hide Date"));
    cbAMPM = MakeCheckBox(QStringLiteral("Hide AM / PM"));
    btnAddClock = new QPushButton(QStringLiteral("Add Clock on Desktop"));
    btnClose = new QPushButton(QStringLiteral("Close"));
    LayOutSetupForm(this, MakeTitle(QStringLiteral("Add Digital Ruriv Avivo on your Desktop")),
                    {Column({MakeLabel(QStringLiteral("Select a city")), lbCities}),
                     Column({MakeLabel(QStringLiteral("Select theme")), lbThemes}),
                     Column({MakeLabel(QStringLiteral("Short City name (Modify if required)")),
                             edCity, preview, cbHidesec, cbHideDate, cbAMPM})},
                    {btnAddClock, btnClose});

    connect(lbCities, &QListWidget::currentRowChanged, this, &TfrmDClockSetting::lbCitiesClick);
    connect(lbThemes, &QListWidget::currentRowChanged, this, &TfrmDClockSetting::lbThemesClick);
    connect(cbHidesec, &QCheckBox::clicked, this, &TfrmDClockSetting::UpdateClock);
    connect(cbAMPM, &QCheckBox::clicked, this, &TfrmDClockSetting::UpdateClock);
    connect(cbHideDate, &QCheckBox::clicked, this, &TfrmDClockSetting::cbHideDateClick);
    connect(edCity, &QLineEdit::textChanged, this, [this](const QString& text) {
        shortcityname = text;
        UpdateClock();
    });
    connect(btnAddClock, &QPushButton::clicked, this, &TfrmDClockSetting::btnAddClockClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmDClockSetting::LoadCityData() {
    cities_ = CityTable();
    for (const TCityItem& city : cities_)
        lbCities->addItem(city.name);
}

void TfrmDClockSetting::LoadThemes() {
    lbThemes->addItems(IniFile::Load(DigitalIniPath(clocks_.Folders().program)).Sections());
}

QString TfrmDClockSetting::SelectedTheme() const {
    return CurrentText(lbThemes);
}

void TfrmDClockSetting::lbCitiesClick() {
    const QListWidgetItem* item = lbCities->currentItem();
    if (!item)
        return;
    cityname = item->text();
    edCity->setText(cityname); // the whole name: not cut at its comma
    shortcityname = edCity->text();
    UpdateClock();
}

void TfrmDClockSetting::lbThemesClick() {
    SetClockData();
    UpdateClock();
}

void TfrmDClockSetting::LoadPreviewBitmap() {
    const QString& folder = clocks_.Folders().program;
    const QString path =
        DigitalBitmapPath(DigitalThemeFile(folder, SelectedTheme()), cbHideDate->isChecked());
    const QPixmap bitmap(path);
    if (bitmap.isNull()) {
        ShowClockMessage(this, ClockMessageKind::Error, QStringLiteral("Error"),
                         QStringLiteral("Cannot open the clock picture \"%1\".").arg(path));
        return; // the preview keeps its picture
    }
    themefile = path;
    imgpreview->setPixmap(bitmap);
    imgpreview->resize(bitmap.size());
}

void TfrmDClockSetting::SetClockData() {
    LoadPreviewBitmap();
    const IniFile ini = IniFile::Load(DigitalIniPath(clocks_.Folders().program));
    const DigitalSkin skin = ReadDigitalSkin(ini, SelectedTheme(), kPreviewDefaultColour);
    timecolor = skin.timeColor;
    datecolor = skin.dateColor;
    citycolor = skin.cityColor;
}

void TfrmDClockSetting::cbHideDateClick() {
    lblDate->setVisible(!cbHideDate->isChecked());
    LoadPreviewBitmap();
    UpdateClock();
}

TDateTime TfrmDClockSetting::GetTime() const {
    const int row = lbCities->currentRow();
    if (row < 0 || std::size_t(row) >= cities_.size())
        return ClockNow(CityZone());
    return ClockNow(cities_[std::size_t(row)]);
}

void TfrmDClockSetting::UpdateClock() {
    SetLabelColour(lblTime, ColourFromSkinValue(timecolor));
    SetLabelColour(lblDate, ColourFromSkinValue(datecolor));
    SetLabelColour(lblCity, ColourFromSkinValue(citycolor));
    const TDateTime now = GetTime();
    lblTime->setText(DigitalTimeText(now, cbHidesec->isChecked(), cbAMPM->isChecked()));
    lblDate->setText(DigitalDateText(now));
    SetFittedText(lblCity, shortcityname);
}

void TfrmDClockSetting::btnAddClockClick() {
    const int row = lbCities->currentRow();
    if (row < 0 || std::size_t(row) >= cities_.size() || SelectedTheme().isEmpty()) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("Please select a city and a clock theme first."));
        return;
    }
    if (clocks_.HasDigitalClock(cityname)) {
        ShowClockMessage(this, ClockMessageKind::Warning, QStringLiteral("Warning !"),
                         QStringLiteral("City already added !"));
        return;
    }
    TDClockInfo clock;
    clock.ThemeFile = DigitalThemeFile(clocks_.Folders().program, SelectedTheme());
    clock.cityname = cityname;
    clock.shortcityname = shortcityname;
    SetZone(clock, cities_[std::size_t(row)]);
    clock.HideDate = cbHideDate->isChecked();
    clock.HideSeconds = cbHidesec->isChecked();
    clock.HideAMPM = cbAMPM->isChecked();
    clock.AlwaysTop = true;
    clock.AlphaValue = 255;
    clock.x = TfrmDClock::kDefaultPosition.x();
    clock.y = TfrmDClock::kDefaultPosition.y();
    clocks_.AddDigitalClock(clock);
}
