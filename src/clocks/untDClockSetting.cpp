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
    setFixedSize(568, 307);
    AddTitle(this, QStringLiteral("Add Digital Ruriv Avivo on your Desktop"), {10, 10});
    AddLabel(this, QStringLiteral("Select a city"), {6, 49});
    lbCities = MakeList(this, {6, 66, 211, 233});
    AddLabel(this, QStringLiteral("Select theme"), {223, 51});
    lbThemes = MakeList(this, {222, 66, 143, 233});
    AddLabel(this, QStringLiteral("Short City name (Modify if required)"), {369, 51});
    edCity = new QLineEdit(this);
    edCity->setGeometry(370, 66, 187, 21);
    imgpreview = new QLabel(this);
    imgpreview->move(369, 92);
    lblCity = MakeDigitalLabel(this, DigitalCityFont(), {370, 96, 138, 18});
    lblTime = MakeDigitalLabel(this, DigitalTimeFont(), {370, 122, 138, 22});
    lblDate = MakeDigitalLabel(this, DigitalDateFont(), {370, 157, 138, 13});
    cbHidesec = MakeCheckBox(this, QStringLiteral("Hide Seconds"), {369, 182});
    cbHideDate = MakeCheckBox(this, QStringLiteral("Hide Date"), {369, 203});
    cbAMPM = MakeCheckBox(this, QStringLiteral("Hide AM / PM"), {369, 224});
    btnAddClock = new QPushButton(QStringLiteral("Add Clock on Desktop"), this);
    btnAddClock->setGeometry(371, 270, 126, 29);
    FitCaption(btnAddClock);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setGeometry(502, 270, 61, 29);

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
    lblCity->setText(shortcityname);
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
