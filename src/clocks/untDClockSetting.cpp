/*
 * Runs the dialog that adds a digital desktop clock, or changes one when an edited window is
 * given. Its preview is a 140 by 82 widget holding the skin bitmap and the clock's three labels;
 * it is refreshed only when a choice changes. A theme click loads the preview bitmap and reads the
 * theme's colours into timecolor, datecolor and citycolor, and UpdateClock then paints the labels
 * with those colours and the present time. Adding builds a fresh entry; changing starts from the
 * edited window's own settings.
 */
#include "untDClockSetting.h"

#include "citypicker.h"

#include "clockmessages.h"
#include "clocktime.h"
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

// The digital clock proposes the whole name, not cut at its comma.
QString WholeCityName(const QString& cityname) {
    // Returned unchanged and given to ClockSetupDialog as its short-name maker, where the analog
    // dialog gives ShortCityName.
    return cityname;
}
} // namespace

TfrmDClockSetting::TfrmDClockSetting(DesktopClocks& clocks, QWidget* parent, TfrmDClock* edited)
    : ClockSetupDialog(clocks, parent, QStringLiteral("Add Digital Ruriv Avivo on your Desktop"),
                       WholeCityName) {
    // BuildForm takes its heading from windowTitle(), so the change title must be set first.
    if (edited)
        SetEditing(edited, QStringLiteral("Change Digital Clock"));
    BuildForm();
    FillAndSelect(DigitalIniPath(clocks_.Folders().program));
    if (edited) {
        StartFrom(edited->Settings());
        cbAMPM->setChecked(edited->Settings().HideAMPM);
        // The date line is hidden to match cbHideDate as it stands after StartFrom.
        lblDate->setVisible(!cbHideDate->isChecked());
    }
    // With no theme selected there is no bitmap or skin section to read, so only the texts are
    // filled, in the member default colours.
    if (lbThemes->currentRow() >= 0)
        lbThemesClick();
    else
        UpdateClock();
}

void TfrmDClockSetting::BuildForm() {
    lbCities = MakeList({211, 233});
    edFindCity = MakeCityFilterBox(lbCities);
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
    btnAddClock = MakeAddButton();
    btnClose = MakeCloseButton();
    LayOutSetupForm(this, MakeTitle(windowTitle()),
                    {Column({MakeLabel(QStringLiteral("Select a city")), edFindCity, lbCities}),
                     Column({MakeLabel(QStringLiteral("Select theme")), lbThemes}),
                     Column({MakeLabel(QStringLiteral("Short City name (Modify if required)")),
                             edCity, preview, cbHidesec, cbHideDate, cbAMPM})},
                    {btnAddClock, btnClose});

    // Seconds and AM/PM change only the time text; the date box also swaps the bitmap.
    connect(cbHidesec, &QCheckBox::clicked, this, &TfrmDClockSetting::UpdateClock);
    connect(cbAMPM, &QCheckBox::clicked, this, &TfrmDClockSetting::UpdateClock);
    connect(cbHideDate, &QCheckBox::clicked, this, &TfrmDClockSetting::cbHideDateClick);
    // No timer to stop: the preview does not tick.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmDClockSetting::lbThemesClick() {
    SetClockData();
    UpdateClock();
}

// Picks the short bitmap while the date is hidden. themefile changes only on a successful load, so
// it names the picture the preview shows, or stays empty before any.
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
    // The bitmap comes first; when it fails the message is shown but the colours are still read.
    LoadPreviewBitmap();
    const IniFile ini = IniFile::Load(DigitalIniPath(clocks_.Folders().program));
    const DigitalSkin skin = ReadDigitalSkin(ini, SelectedTheme(), kPreviewDefaultColour);
    timecolor = skin.timeColor;
    datecolor = skin.dateColor;
    citycolor = skin.cityColor;
}

void TfrmDClockSetting::cbHideDateClick() {
    // Visibility first, then the bitmap that matches it.
    lblDate->setVisible(!cbHideDate->isChecked());
    LoadPreviewBitmap();
    UpdateClock();
}

// Colours are reapplied on every call because a theme click changes them; the texts show the
// moment of the call.
void TfrmDClockSetting::UpdateClock() {
    SetLabelColour(lblTime, ColourFromSkinValue(timecolor));
    SetLabelColour(lblDate, ColourFromSkinValue(datecolor));
    SetLabelColour(lblCity, ColourFromSkinValue(citycolor));
    const TDateTime now = GetTime();
    lblTime->setText(DigitalTimeText(now, cbHidesec->isChecked(), cbAMPM->isChecked()));
    lblDate->setText(DigitalDateText(now));
    SetFittedText(lblCity, shortcityname);
}

bool TfrmDClockSetting::HasClock(const QString& city) const {
    return clocks_.HasDigitalClock(city);
}

QString TfrmDClockSetting::ThemeFileFor(const QString& theme) const {
    return DigitalThemeFile(clocks_.Folders().program, theme);
}

// Unlike the analog dialog, this starts from the window's own entry, so every field the dialog
// does not set keeps its value.
void TfrmDClockSetting::ChangeClock(const CityZone& zone, const QString& themeFile) {
    auto* window = qobject_cast<TfrmDClock*>(EditedClock());
    if (!window)
        return;
    TDClockInfo clock = window->Settings(); // its stacking and opacity stay
    FillChosen(clock, zone, themeFile, cbAMPM->isChecked());
    window->ChangeSettings(clock);
}

void TfrmDClockSetting::AddClock(const TCityItem& city) {
    // A default entry filled with the chosen city, theme and AM/PM choice at the digital default
    // position.
    TDClockInfo clock;
    FillNewClock(clock, city, DigitalThemeFile(clocks_.Folders().program, SelectedTheme()),
                 cbAMPM->isChecked(), TfrmDClock::kDefaultPosition);
    clocks_.AddDigitalClock(clock);
}
