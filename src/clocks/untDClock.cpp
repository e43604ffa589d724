/*
 * Drives a digital desktop clock window: a skin bitmap in a label at the back, with labels for
 * city, time and date over it. Configure takes the entry; the skin is applied on show or through
 * ApplyTheme, where SetClockData sets the label colours and loads the bitmap and SetShape cuts the
 * window to it. A bitmap that cannot be loaded is reported after the current event; a picture
 * already shown stays and the caller skips the rest, otherwise a plain face is drawn. UpdateClock
 * refreshes the texts each tick.
 */
#include "untDClock.h"

#include "clockmessages.h"
#include "clocktime.h"
#include "clockwindow.h"
#include "datafile.h"
#include "digitalface.h"
#include "digitalskin.h"
#include "skinfiles.h"

#include <QAction>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QTimer>

TfrmDClock::TfrmDClock(const QString& programFolder)
    : DesktopClockWindow(programFolder), imgClock(new QLabel(this)),
      lblCity(MakeDigitalLabel(this, DigitalCityFont(), QRect(1, 5, 138, 18))),
      lblTime(MakeDigitalLabel(this, DigitalTimeFont(), QRect(1, 31, 138, 22))),
      lblDate(MakeDigitalLabel(this, DigitalDateFont(), QRect(2, 65, 137, 13))),
      menu_(BuildDigitalClockMenu(this)) {
    // The image sits behind the labels and lets mouse events through to the window.
    imgClock->move(imageTopLeft);
    imgClock->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgClock->lower();
    clock_.AlphaValue = 255;
    SetStaysOnTop(this, true);
    move(kDefaultPosition);
    Attach(clock_, menu_);
    connect(menu_.miHideDate, &QAction::triggered, this, &TfrmDClock::miHideDateClick);
}

void TfrmDClock::Configure(const TDClockInfo& entry) {
    clock_ = entry;
    menu_.miHideDate->setChecked(clock_.HideDate);
    // The nominal size holds until SetClockData fits the window to the bitmap.
    ConfigureWindow(kNominalSize, kDefaultPosition);
}

void TfrmDClock::ChangeSettings(const TDClockInfo& entry) {
    TDClockInfo here = entry;
    here.x = x();
    here.y = y();
    Configure(here);
    // A bitmap that cannot be opened is reported and the old picture stays; the city,
    // its name and the options change all the same.
    if (!ApplyTheme())
        UpdateClock();
    LoadThemes();
    UpdateList();
}

bool TfrmDClock::SetClockData() {
    const IniFile ini = IniFile::Load(DigitalIniPath(programFolder_));
    const DigitalSkin skin = ReadDigitalSkin(ini, ThemeNameFromFile(clock_.ThemeFile), 0);
    SetLabelColour(lblTime, ColourFromSkinValue(skin.timeColor));
    SetLabelColour(lblDate, ColourFromSkinValue(skin.dateColor));
    SetLabelColour(lblCity, ColourFromSkinValue(skin.cityColor));

    const QString path = BitmapPath();
    // The clock file may name any path: a pipe or a device there is never opened.
    QPixmap bitmap;
    // Only a path for which DataFileProblem reports nothing is loaded; otherwise the bitmap stays
    // null and is reported.
    if (DataFileProblem(path).isEmpty())
        bitmap.load(path);
    if (bitmap.isNull()) {
        ReportUnreadableBitmap(path);
        // With a picture already shown, its size and mask stay too, and false tells the caller.
        if (!imgClock->pixmap().isNull())
            return false;
        // First load with no picture: a plain face stands in, with or without the date row.
        bitmap = PlainDigitalFace(clock_.HideDate);
    }
    imgClock->setPixmap(bitmap);
    imgClock->resize(bitmap.size());
    lblDate->setVisible(!clock_.HideDate);
    setFixedSize(WindowSizeFor(bitmap.size()));
    return true;
}

QString TfrmDClock::BitmapPath() const {
    return ExistingSkinFile(DigitalBitmapPath(clock_.ThemeFile, clock_.HideDate),
                            DigitalSkinFolder(programFolder_));
}

// The window covers both the bitmap at (1,1) and the labels' 140 by 79 area. A 100 by 50 bitmap
// spans (1,1) to (100,50); united with (0,0) to (139,78) it gives 140 by 79. A 200 by 90 bitmap
// gives 201 by 91.
QSize TfrmDClock::WindowSizeFor(QSize bitmap) {
    // The labels keep their places over a smaller bitmap.
    const QRect area = QRect(imageTopLeft, bitmap).united(QRect(0, 0, 140, 79));
    return {area.right() + 1, area.bottom() + 1};
}

QSize TfrmDClock::ExpectedSize() const {
    const QString path = BitmapPath();
    // QImageReader gives the size without loading the image; a path that cannot be read falls back
    // to the plain face's size.
    const QSize bitmap = DataFileProblem(path).isEmpty() ? QImageReader(path).size() : QSize();
    return WindowSizeFor(bitmap.isValid() ? bitmap : PlainDigitalFace(clock_.HideDate).size());
}

void TfrmDClock::ReportUnreadableBitmap(const QString& path) {
    // After the event that asked for the bitmap, not in the middle of showing the window.
    const QPointer<TfrmDClock> self(this);
    QTimer::singleShot(0, this, [self, path] {
        if (self) {
            ShowClockMessage(self, ClockMessageKind::Error, QStringLiteral("Error"),
                             QStringLiteral("Cannot open the clock picture \"%1\".").arg(path));
        }
    });
}

// Time and date are rebuilt from GetTime on each call; the city name is fitted to its label.
void TfrmDClock::UpdateClock() {
    const TDateTime now = GetTime();
    lblTime->setText(DigitalTimeText(now, clock_.HideSeconds, clock_.HideAMPM));
    lblDate->setText(DigitalDateText(now));
    SetFittedText(lblCity, clock_.shortcityname);
}

void TfrmDClock::SetShape() {
    // The mask is the image label's rectangle, so clicks outside the bitmap pass to what is below.
    setMask(QRegion(imgClock->geometry()));
}

void TfrmDClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // When the old picture was kept, texts and mask stay as they were; the theme list is loaded
    // either way.
    if (SetClockData()) {
        UpdateClock();
        SetShape();
    }
    LoadThemes();
}

QString TfrmDClock::ThemeFileFor(const QString& theme) const {
    return DigitalThemeFile(programFolder_, theme);
}

// False when SetClockData kept the old picture; ChangeSettings then refreshes the texts itself.
bool TfrmDClock::ApplyTheme() {
    if (!SetClockData())
        return false;
    UpdateClock();
    SetShape();
    return true;
}

void TfrmDClock::miHideDateClick() {
    clock_.HideDate = menu_.miHideDate->isChecked();
    // The holder is told only when the new bitmap could be applied.
    if (ApplyTheme())
        UpdateList();
}
