#include "untDClock.h"

#include "clockmessages.h"
#include "clocktime.h"
#include "clockwindow.h"
#include "clockzone.h"
#include "digitalface.h"
#include "digitalskin.h"
#include "skinfiles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

TfrmDClock::TfrmDClock(const QString& programFolder)
    : programFolder_(programFolder), imgClock(new QLabel(this)),
      lblCity(MakeDigitalLabel(this, DigitalCityFont(), QRect(1, 5, 138, 18))),
      lblTime(MakeDigitalLabel(this, DigitalTimeFont(), QRect(1, 31, 138, 22))),
      lblDate(MakeDigitalLabel(this, DigitalDateFont(), QRect(2, 65, 137, 13))),
      menu_(BuildDigitalClockMenu(this)) {
    MakeDesktopClockWindow(this);
    imgClock->move(1, 1);
    imgClock->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgClock->lower();
    clock_.AlphaValue = 255;
    SetStaysOnTop(this, true);
    move(kDefaultPosition);
    new WindowDragger(this);
    ConnectMenu();
    tmrClock.setInterval(1000);
    connect(&tmrClock, &QTimer::timeout, this, &TfrmDClock::UpdateClock);
    tmrClock.start();
}

void TfrmDClock::ConnectMenu() {
    for (QAction* item : menu_.themeItems)
        connect(item, &QAction::triggered, this, [this, item] { PopupItemClick(item); });
    for (QAction* item : menu_.opacityItems)
        connect(item, &QAction::triggered, this, [this, item] { OpacityItemClick(item); });
    connect(menu_.miHideDate, &QAction::triggered, this, &TfrmDClock::miHideDateClick);
    connect(menu_.miHideSeconds, &QAction::triggered, this, &TfrmDClock::miHideSecondsClick);
    connect(menu_.miHideAMPM, &QAction::triggered, this, &TfrmDClock::miHideAMPMClick);
    connect(menu_.miAlwaysOnTop, &QAction::triggered, this, &TfrmDClock::miAlwaysOnTopClick);
    connect(menu_.miRemove, &QAction::triggered, this, &TfrmDClock::miRemoveClick);
}

void TfrmDClock::Configure(const TDClockInfo& entry) {
    clock_ = entry;
    clock_.frmsrc = nullptr;
    setWindowTitle(clock_.shortcityname);
    menu_.miHideDate->setChecked(clock_.HideDate);
    menu_.miHideSeconds->setChecked(clock_.HideSeconds);
    menu_.miHideAMPM->setChecked(clock_.HideAMPM);
    SetStaysOnTop(this, clock_.AlwaysTop);
    menu_.miAlwaysOnTop->setChecked(clock_.AlwaysTop);
    move(ReachablePosition(QPoint(entry.x, entry.y), QSize(140, 80), kDefaultPosition));
    SetConstantAlpha(this, clock_.AlphaValue);
    CheckOnly(menu_.opacityItems, OpacityItem(menu_.opacityItems, clock_.AlphaValue));
}

bool TfrmDClock::SetClockData() {
    const IniFile ini = IniFile::Load(DigitalIniPath(programFolder_));
    const DigitalSkin skin = ReadDigitalSkin(ini, ThemeNameFromFile(clock_.ThemeFile), 0);
    SetLabelColour(lblTime, ColourFromSkinValue(skin.timeColor));
    SetLabelColour(lblDate, ColourFromSkinValue(skin.dateColor));
    SetLabelColour(lblCity, ColourFromSkinValue(skin.cityColor));

    const QString path = ExistingSkinFile(DigitalBitmapPath(clock_.ThemeFile, clock_.HideDate),
                                          DigitalSkinFolder(programFolder_));
    QPixmap bitmap(path);
    if (bitmap.isNull()) {
        ReportUnreadableBitmap(path);
        if (!imgClock->pixmap().isNull())
            return false;
        bitmap = PlainDigitalFace(clock_.HideDate);
    }
    imgClock->setPixmap(bitmap);
    imgClock->resize(bitmap.size());
    lblDate->setVisible(!clock_.HideDate);
    const QRect area = imgClock->geometry().united(QRect(0, 0, 140, 79));
    setFixedSize(area.right() + 1, area.bottom() + 1);
    return true;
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

void TfrmDClock::UpdateClock() {
    const TDateTime now = GetTime();
    lblTime->setText(DigitalTimeText(now, clock_.HideSeconds, clock_.HideAMPM));
    lblDate->setText(DigitalDateText(now));
    SetFittedText(lblCity, clock_.shortcityname);
}

void TfrmDClock::SetShape() {
    setMask(QRegion(imgClock->geometry()));
}

TDateTime TfrmDClock::GetTime() const {
    return ClockNow(ZoneOf(clock_));
}

void TfrmDClock::LoadThemes() {
    const QString theme = ThemeNameFromFile(clock_.ThemeFile);
    CheckOnly(menu_.themeItems, ItemWithCaption(menu_.themeItems, theme));
}

void TfrmDClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (SetClockData()) {
        UpdateClock();
        SetShape();
    }
    LoadThemes();
}

void TfrmDClock::contextMenuEvent(QContextMenuEvent* event) {
    menu_.popClock->popup(event->globalPos());
}

void TfrmDClock::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit Moved();
}

void TfrmDClock::PopupItemClick(QAction* menuitem) {
    clock_.ThemeFile = DigitalThemeFile(programFolder_, menuitem->text().remove(u'&'));
    CheckOnly(menu_.themeItems, menuitem);
    if (!SetClockData())
        return;
    UpdateClock();
    SetShape();
    UpdateList();
}

void TfrmDClock::miHideDateClick() {
    clock_.HideDate = menu_.miHideDate->isChecked();
    if (!SetClockData())
        return;
    UpdateClock();
    SetShape();
    UpdateList();
}

void TfrmDClock::miHideSecondsClick() {
    clock_.HideSeconds = menu_.miHideSeconds->isChecked();
    UpdateClock();
    UpdateList();
}

void TfrmDClock::miHideAMPMClick() {
    clock_.HideAMPM = menu_.miHideAMPM->isChecked();
    UpdateClock();
    UpdateList();
}

void TfrmDClock::miAlwaysOnTopClick() {
    clock_.AlwaysTop = menu_.miAlwaysOnTop->isChecked();
    SetStaysOnTop(this, clock_.AlwaysTop);
    UpdateList();
}

void TfrmDClock::OpacityItemClick(QAction* item) {
    clock_.AlphaValue = quint8(OpacityOf(menu_.opacityItems, item));
    SetConstantAlpha(this, clock_.AlphaValue);
    CheckOnly(menu_.opacityItems, item);
    UpdateList();
}

TDClockInfo* TfrmDClock::FindEntry() const {
    return EntryOfWindow(clockList_, this);
}

void TfrmDClock::UpdateList() {
    TDClockInfo* entry = FindEntry();
    if (!entry)
        return;
    entry->ThemeFile = clock_.ThemeFile;
    entry->HideDate = clock_.HideDate;
    entry->HideSeconds = clock_.HideSeconds;
    entry->HideAMPM = clock_.HideAMPM;
    entry->AlwaysTop = menu_.miAlwaysOnTop->isChecked();
    entry->AlphaValue = clock_.AlphaValue;
    emit Changed();
}

void TfrmDClock::miRemoveClick() {
    if (TDClockInfo* entry = FindEntry()) {
        clockList_->removeOne(entry);
        delete entry;
    }
    tmrClock.stop();
    emit Removed();
    close();
    deleteLater();
}
