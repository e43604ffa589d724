/*
 * Runs the dialog that adds an analog desktop clock, or changes one when an edited window is
 * given, and keeps a live preview of it. The constructor builds the form, preselects the Large
 * size and the "11" text size, fills the theme list from the analog skin file and, when editing,
 * starts from that clock's settings. Theme and city choices reread the skin section (SetClockData)
 * and then reload the images (LoadSkinImages), which rebuilds the preview's look; size, text-size
 * and checkbox changes join the same chain further down. A one-second timer repaints the preview
 * while seconds are shown, and CurrentClock gathers the shared state that both Add and Change
 * start from.
 */
#include "untAClockSetting.h"

#include "citypicker.h"

#include "clocktime.h"
#include "desktopclocks.h"
#include "paintbox.h"
#include "setupform.h"
#include "skinfiles.h"
#include "untAnaClock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {
// Row of "Large" among the three size entries, selected when the dialog opens.
constexpr int kLargeIndex = 2;
constexpr int kDefaultTextSizeIndex = 2; // "11"
} // namespace

TfrmAClockSetting::TfrmAClockSetting(DesktopClocks& clocks, QWidget* parent, TfrmAnaClock* edited)
    : ClockSetupDialog(clocks, parent, QStringLiteral("Add Analog Ruriv Avivo on your Desktop"),
                       ShortCityName) {
    // BuildForm takes its heading from windowTitle(), so any title that SetEditing gives must be
    // in place before the form is built.
    if (edited)
        SetEditing(edited, QStringLiteral("Change Analog Clock"));
    BuildForm();
    SelectQuietly(lbClockSize, kLargeIndex);
    SelectQuietly(lbTSize, kDefaultTextSizeIndex);
    // Fills the theme list and selects a theme; SetClockData and LoadSkinImages read that choice
    // through SelectedTheme().
    FillAndSelect(AnalogIniPath(clocks_.Folders().program));
    // Editing replaces the starting size and text size with the edited clock's before the skin is
    // read, so the first preview already shows them.
    if (edited)
        StartFromClock(edited->Settings());
    // Skin section first, then images: LoadSkinImages hands skin_ to LoadAnalogImages, so the
    // reverse order would load with the previous skin.
    SetClockData();
    LoadSkinImages();
    Timer1.setInterval(1000);
    // Each repaint renders a fresh frame at GetTime() in pbPreviewPaint, so the hands move once a
    // second.
    connect(&Timer1, &QTimer::timeout, pbPreview, qOverload<>(&QWidget::update));
    // With seconds hidden the timer stays stopped; cbHidesecClick starts and stops it afterwards.
    if (!cbHidesec->isChecked())
        Timer1.start(); // the second hand moves in the preview
}

// StartFrom takes the choices both dialogs share; here the size row comes from the edited clock's
// width, and the text-size row is found by its exact text. A text size outside the list, say 14,
// keeps TextSize_ at 14 but selects no row (-1).
void TfrmAClockSetting::StartFromClock(const TAClockInfo& clock) {
    StartFrom(clock);
    const AnalogSize& size = AnalogSizeFor(clock.clockwidth);
    clockwidth = size.width;
    clockheight = size.height;
    clockrad = size.rad;
    // AnalogSizeFor returns a reference into kAnalogSizes, so the pointer difference is the row:
    // the third entry gives 2.
    SelectQuietly(lbClockSize, int(&size - kAnalogSizes.data()));
    TextSize_ = clock.TextSize;
    const QList<QListWidgetItem*> textSize = lbTSize->findItems(
        QString::number(clock.TextSize), Qt::MatchExactly | Qt::MatchCaseSensitive);
    SelectQuietly(lbTSize, textSize.isEmpty() ? -1 : lbTSize->row(textSize.first()));
    cbHideAMPM->setChecked(clock.HideAMPM);
}

// Creates the four columns, lays them out above the Add and Close buttons, and connects the
// analog-only handlers.
void TfrmAClockSetting::BuildForm() {
    lbCities = MakeList({189, 258});
    edFindCity = MakeCityFilterBox(lbCities);
    lbThemes = MakeList({143, 258});
    lbClockSize = MakeList({109, 58}, {"Small", "Medium", "Large"});
    lbTSize = MakeList({109, 85}, {"9", "10", "11", "12"});
    cbHidesec = MakeCheckBox(QStringLiteral("Hide Seconds Hand"));
    cbHideDate = MakeCheckBox(QStringLiteral("Hide Time"));
    cbHideAMPM = MakeCheckBox(QStringLiteral("Hide AM/PM"));
    edCity = new QLineEdit;
    // The paint callback forwards to pbPreviewPaint; LayOutSetupForm gives the unparented widget
    // its place.
    pbPreview = new PaintBox(nullptr, [this](QPainter& painter) { pbPreviewPaint(painter); });
    pbPreview->setFixedSize(200, 200);
    btnAddClock = MakeAddButton();
    btnClose = MakeCloseButton();
    LayOutSetupForm(this, MakeTitle(windowTitle()),
                    {Column({MakeLabel(QStringLiteral("Select a city")), edFindCity, lbCities}),
                     Column({MakeLabel(QStringLiteral("Select Clock Theme")), lbThemes}),
                     Column({MakeLabel(QStringLiteral("Clock Size")), lbClockSize,
                             MakeLabel(QStringLiteral("Text Size")), lbTSize, cbHidesec, cbHideDate,
                             cbHideAMPM}),
                     Column({MakeLabel(QStringLiteral("Short City Name (Modify if required)")),
                             edCity, pbPreview})},
                    {btnAddClock, btnClose});

    // currentRowChanged also fires when code changes the row, not only on a click.
    connect(lbClockSize, &QListWidget::currentRowChanged, this,
            &TfrmAClockSetting::lbClockSizeClick);
    connect(lbTSize, &QListWidget::currentRowChanged, this, &TfrmAClockSetting::lbTSizeClick);
    connect(cbHidesec, &QCheckBox::clicked, this, &TfrmAClockSetting::cbHidesecClick);
    // Hiding the time or AM/PM changes only the look, so these skip LoadSkinImages.
    connect(cbHideDate, &QCheckBox::clicked, this, &TfrmAClockSetting::UpdatePreviewLook);
    connect(cbHideAMPM, &QCheckBox::clicked, this, &TfrmAClockSetting::UpdatePreviewLook);
    connect(btnClose, &QPushButton::clicked, this, [this] {
        // Stopping the timer first ends the once-a-second repaints before the dialog closes.
        Timer1.stop();
        close();
    });
}

// Same chain as a theme click: skin section, then images and look.
void TfrmAClockSetting::CityChosen() {
    SetClockData();
    LoadSkinImages();
}

void TfrmAClockSetting::lbThemesClick() {
    SetClockData();
    LoadSkinImages();
}

// A row of -1 means the list has no selection and nothing changes. Otherwise width, height, radius
// and text size all come from the chosen kAnalogSizes entry, and the images are reloaded because
// LoadAnalogImages takes clockwidth.
void TfrmAClockSetting::lbClockSizeClick() {
    const int row = lbClockSize->currentRow();
    if (row < 0)
        return;
    const AnalogSize& size = kAnalogSizes[std::size_t(row)];
    clockwidth = size.width;
    clockheight = size.height;
    clockrad = size.rad;
    TextSize_ = size.textSize;
    SelectQuietly(lbTSize, row); // "9", "10", "11" go with the three sizes
    LoadSkinImages();
}

// With no current item TextSize_ keeps its value; either way the images are reloaded and the look
// rebuilt with it.
void TfrmAClockSetting::lbTSizeClick() {
    if (const QListWidgetItem* item = lbTSize->currentItem())
        TextSize_ = item->text().toInt();
    LoadSkinImages();
}

// isChecked reads the state after the click, so checking stops the ticking and unchecking resumes
// it; the look is rebuilt in both cases.
void TfrmAClockSetting::cbHidesecClick() {
    if (cbHidesec->isChecked())
        Timer1.stop();
    else
        Timer1.start();
    UpdatePreviewLook();
}

// Invalidate() is called so the preview keeps nothing from the old skin.
void TfrmAClockSetting::SetClockData() {
    const IniFile ini = IniFile::Load(AnalogIniPath(clocks_.Folders().program));
    skin_ = ReadAnalogSkin(ini, SelectedTheme());
    preview_.Invalidate();
}

// Uses skin_ as SetClockData last read it, so a theme change must run SetClockData first.
void TfrmAClockSetting::LoadSkinImages() {
    const QString& folder = clocks_.Folders().program;
    images_ = LoadAnalogImages(folder, AnalogThemeFile(folder, SelectedTheme()), clockwidth, skin_);
    UpdatePreviewLook();
}

// The city and theme are left to FillChosen or FillNewClock; the checkboxes are read as they stand
// now.
TAClockInfo TfrmAClockSetting::CurrentClock() const {
    TAClockInfo clock;
    SetSkinFields(clock, skin_);
    clock.TextSize = TextSize_;
    clock.clockwidth = clockwidth;
    clock.clockheight = clockheight;
    clock.clockrad = clockrad;
    clock.shortcityname = shortcityname;
    clock.HideDate = cbHideDate->isChecked();
    clock.HideSeconds = cbHidesec->isChecked();
    clock.HideAMPM = cbHideAMPM->isChecked();
    return clock;
}

void TfrmAClockSetting::UpdatePreviewLook() {
    // The preview draws its texts fully opaque.
    preview_.SetLook(
        AnalogLookFor(CurrentClock(), skin_, images_, AnalogTextColour(skin_.textColor, 255)));
    // The look is rebuilt from CurrentClock after every option change, so the repaint shows all
    // choices together.
    pbPreview->update();
}

void TfrmAClockSetting::pbPreviewPaint(QPainter& painter) {
    // Nothing is drawn until a face image has loaded.
    if (preview_.Look().images.face.isNull())
        return;
    painter.drawImage(0, 0, preview_.Render(GetTime()));
}

bool TfrmAClockSetting::HasClock(const QString& city) const {
    return clocks_.HasAnalogClock(city);
}

QString TfrmAClockSetting::ThemeFileFor(const QString& theme) const {
    return AnalogThemeFile(clocks_.Folders().program, theme);
}

// Acts only when the dialog edits an analog window. CurrentClock starts from a default
// TAClockInfo, so stacking and opacity are copied from the window.
void TfrmAClockSetting::ChangeClock(const CityZone& zone, const QString& themeFile) {
    auto* window = qobject_cast<TfrmAnaClock*>(EditedClock());
    if (!window)
        return;
    TAClockInfo clock = CurrentClock();
    FillChosen(clock, zone, themeFile, cbHideAMPM->isChecked());
    clock.AlwaysTop = window->Settings().AlwaysTop; // the dialog does not hold these
    clock.AlphaValue = window->Settings().AlphaValue;
    window->ChangeSettings(clock);
}

// A new clock starts at TfrmAnaClock::kDefaultPosition with the selected theme's file.
void TfrmAClockSetting::AddClock(const TCityItem& city) {
    TAClockInfo clock = CurrentClock();
    FillNewClock(clock, city, AnalogThemeFile(clocks_.Folders().program, SelectedTheme()),
                 cbHideAMPM->isChecked(), TfrmAnaClock::kDefaultPosition);
    clocks_.AddAnalogClock(clock);
}
