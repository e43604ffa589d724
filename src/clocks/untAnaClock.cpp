/*
 * Drives an analog desktop clock window: Configure takes a settings entry, SetClockData reads its
 * theme's skin section, SetTheme loads the face and hand images at the clock's width and fits the
 * window to the face, and Draw renders a frame for the current time. Skin, images and text brush
 * feed one look in frame_, which ApplyLook rebuilds after any change, while paintEvent only copies
 * the last frame. The size and hide-time menu items change clock_ and report through UpdateList.
 */
#include "untAnaClock.h"

#include "clockwindow.h"
#include "facemask.h"
#include "inifile.h"
#include "skinfiles.h"

#include <QAction>
#include <QPainter>

TfrmAnaClock::TfrmAnaClock(const QString& programFolder)
    : DesktopClockWindow(programFolder), menu_(BuildAnalogClockMenu(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Large size and full opacity until Configure replaces them.
    clock_.clockwidth = clock_.clockheight = 200;
    clock_.clockrad = 100;
    clock_.AlphaValue = 255;
    move(kDefaultPosition);
    Attach(clock_, menu_);
    for (QAction* item : menu_.sizeItems)
        connect(item, &QAction::triggered, this, [this, item] { SizeItemClick(item); });
    connect(menu_.miHideTime, &QAction::triggered, this, &TfrmAnaClock::miHideTimeClick);
}

void TfrmAnaClock::Configure(const TAClockInfo& entry) {
    clock_ = entry;
    menu_.miHideTime->setChecked(clock_.HideDate);
    // Maps width to the menu row: 200 gives Large (2), 150 Medium (1), any other width Small (0).
    const int sizeIndex = clock_.clockwidth == 200 ? 2 : clock_.clockwidth == 150 ? 1 : 0;
    CheckOnly(menu_.sizeItems, menu_.sizeItems[sizeIndex]);
    ConfigureWindow(QSize(clock_.clockwidth, clock_.clockheight), kDefaultPosition);
}

// The window's present x and y replace the entry's, so a change of settings never moves it.
// ApplyTheme rereads skin and images before the theme list and the holder are updated.
void TfrmAnaClock::ChangeSettings(const TAClockInfo& entry) {
    TAClockInfo here = entry;
    here.x = x();
    here.y = y();
    Configure(here);
    ApplyTheme();
    LoadThemes();
    UpdateList();
}

void TfrmAnaClock::SetClockData() {
    const IniFile ini = IniFile::Load(AnalogIniPath(programFolder_));
    skin_ = ReadAnalogSkin(ini, ThemeNameFromFile(clock_.ThemeFile));
    SetSkinFields(clock_, skin_);
    // Any other colour name keeps the brush in use; the texts are just short of opaque,
    // as the clock has always drawn them.
    if (const std::optional<QColor> brush = AnalogTextColour(clock_.TextColor, 254))
        SolidBrush = brush;
    ApplyLook();
}

void TfrmAnaClock::SetTheme() {
    // The radius is recomputed from the width, so a saved radius that disagrees with the size is
    // not used.
    clock_.clockrad = AnalogSizeFor(clock_.clockwidth).rad;
    images_ = LoadAnalogImages(programFolder_, clock_.ThemeFile, clock_.clockwidth, skin_);
    // The window takes the face image's size, not clockwidth.
    setFixedSize(images_.face.size());
    ApplyShape();
    ApplyLook();
    Draw();
}

void TfrmAnaClock::ApplyLook() {
    frame_.SetLook(AnalogLookFor(clock_, skin_, images_, SolidBrush));
}

void TfrmAnaClock::Draw() {
    if (!StartClock || images_.face.isNull())
        return;
    // Render draws into frame_; update() then has paintEvent copy it to the window.
    frame_.Render(GetTime());
    update();
}

void TfrmAnaClock::SetComposited(bool composited) {
    DesktopClockWindow::SetComposited(composited);
    ApplyShape();
    update();
}

void TfrmAnaClock::ApplyShape() {
    if (Composited())
        clearMask();
    else
        setMask(RegionFromAlpha(images_.face, size()));
}

void TfrmAnaClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode makes the fill replace the pixels, so the last frame is wiped to transparent
    // rather than blended under the new one.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    if (!StartClock || frame_.Frame().isNull())
        return;
    // Without compositing the frame is drawn without its transparency and the mask does the
    // cutting.
    painter.drawImage(0, 0, Composited() ? frame_.Frame() : WithoutTransparency(frame_.Frame()));
}

// Themes are listed on the first show only; each show reloads the images and redraws.
void TfrmAnaClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!ThemeLoaded) {
        LoadThemes();
        ThemeLoaded = true;
    }
    SetTheme();
}

QString TfrmAnaClock::ThemeFileFor(const QString& theme) const {
    return AnalogThemeFile(programFolder_, theme);
}

// Always true: nothing in this chain reports a failure, unlike the digital clock's.
bool TfrmAnaClock::ApplyTheme() {
    SetClockData();
    SetTheme();
    return true;
}

void TfrmAnaClock::RefreshFace() {
    ApplyLook();
    Draw();
}

void TfrmAnaClock::SizeItemClick(QAction* item) {
    CheckOnly(menu_.sizeItems, item);
    // The item's place in the menu picks the size entry: the third item gives kAnalogSizes[2].
    const AnalogSize& size = kAnalogSizes[std::size_t(menu_.sizeItems.indexOf(item))];
    clock_.clockwidth = size.width;
    clock_.clockheight = size.height;
    clock_.clockrad = size.rad;
    clock_.TextSize = size.textSize; // replaces a text size chosen in the setup dialog
    ApplyTheme();
    UpdateList();
}

// Hiding the time changes only the look, so the images are not reloaded.
void TfrmAnaClock::miHideTimeClick() {
    clock_.HideDate = menu_.miHideTime->isChecked();
    RefreshFace();
    UpdateList();
}
