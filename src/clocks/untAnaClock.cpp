#include "untAnaClock.h"

#include "clocktime.h"
#include "clockwindow.h"
#include "clockzone.h"
#include "inifile.h"
#include "skinfiles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {
std::optional<QColor> TextBrushFor(const QString& textColor) {
    // Just short of opaque, as the clock has always drawn its texts.
    if (textColor == QLatin1String("Black"))
        return QColor(0, 0, 0, 254);
    if (textColor == QLatin1String("White"))
        return QColor(255, 255, 255, 254);
    return std::nullopt;
}
} // namespace

TfrmAnaClock::TfrmAnaClock(const QString& programFolder)
    : programFolder_(programFolder), menu_(BuildAnalogClockMenu(this)) {
    MakeDesktopClockWindow(this);
    setAttribute(Qt::WA_TranslucentBackground);
    clock_.clockwidth = clock_.clockheight = 200;
    clock_.clockrad = 100;
    clock_.AlphaValue = 255;
    move(kDefaultPosition);
    new WindowDragger(this);
    ConnectMenu();
    tmrClock.setInterval(1000);
    connect(&tmrClock, &QTimer::timeout, this, &TfrmAnaClock::Draw);
    tmrClock.start();
}

void TfrmAnaClock::ConnectMenu() {
    for (QAction* item : menu_.themeItems)
        connect(item, &QAction::triggered, this, [this, item] { PopupItemClick(item); });
    for (QAction* item : menu_.sizeItems)
        connect(item, &QAction::triggered, this, [this, item] { SizeItemClick(item); });
    for (QAction* item : menu_.opacityItems)
        connect(item, &QAction::triggered, this, [this, item] { OpacityItemClick(item); });
    connect(menu_.miHideTime, &QAction::triggered, this, &TfrmAnaClock::miHideTimeClick);
    connect(menu_.miHideSeconds, &QAction::triggered, this, &TfrmAnaClock::miHideSecondsClick);
    connect(menu_.miHideAMPM, &QAction::triggered, this, &TfrmAnaClock::miHideAMPMClick);
    connect(menu_.miAlwaysOnTop, &QAction::triggered, this, &TfrmAnaClock::miAlwaysOnTopClick);
    connect(menu_.miRemove, &QAction::triggered, this, &TfrmAnaClock::miRemoveClick);
}

void TfrmAnaClock::Configure(const TAClockInfo& entry) {
    clock_ = entry;
    clock_.frmsrc = nullptr;
    setWindowTitle(clock_.shortcityname);
    menu_.miHideTime->setChecked(clock_.HideDate);
    menu_.miHideSeconds->setChecked(clock_.HideSeconds);
    menu_.miHideAMPM->setChecked(clock_.HideAMPM);
    const int sizeIndex = clock_.clockwidth == 200 ? 2 : clock_.clockwidth == 150 ? 1 : 0;
    CheckOnly(menu_.sizeItems, menu_.sizeItems[sizeIndex]);
    menu_.miAlwaysOnTop->setChecked(clock_.AlwaysTop);
    SetStaysOnTop(this, clock_.AlwaysTop);
    move(ReachablePosition(QPoint(entry.x, entry.y), QSize(entry.clockwidth, entry.clockheight),
                           kDefaultPosition));
    SetConstantAlpha(this, clock_.AlphaValue);
    CheckOnly(menu_.opacityItems, OpacityItem(menu_.opacityItems, clock_.AlphaValue));
}

void TfrmAnaClock::SetClockData() {
    const IniFile ini = IniFile::Load(AnalogIniPath(programFolder_));
    skin_ = ReadAnalogSkin(ini, ThemeNameFromFile(clock_.ThemeFile));
    clock_.SecondImage = skin_.secondImage;
    clock_.RoundImage = skin_.roundImage;
    clock_.HourImage = skin_.hourImage;
    clock_.MinuteImage = skin_.minuteImage;
    clock_.TYCity = skin_.tyCity;
    clock_.TYDate = skin_.tyDate;
    clock_.TextColor = skin_.textColor;
    // Any other colour name keeps the brush in use.
    if (const std::optional<QColor> brush = TextBrushFor(clock_.TextColor))
        SolidBrush = brush;
    ycity = ScaledTextTop(clock_.TYCity, clock_.clockwidth);
    ydate = ScaledTextTop(clock_.TYDate, clock_.clockwidth);
    ApplyLook();
}

void TfrmAnaClock::SetTheme() {
    clock_.clockrad = AnalogSizeFor(clock_.clockwidth).rad;
    images_ = LoadAnalogImages(programFolder_, clock_.ThemeFile, clock_.clockwidth, skin_);
    setFixedSize(images_.face.size());
    ApplyLook();
    Draw();
}

void TfrmAnaClock::ApplyLook() {
    AnalogLook look;
    look.images = images_;
    look.hourPivot = QPoint(skin_.txHour, skin_.tyHour);
    look.minutePivot = QPoint(skin_.txMinute, skin_.tyMinute);
    look.secondPivot = QPoint(skin_.txSecond, skin_.tySecond);
    look.textColour = SolidBrush;
    look.textSize = clock_.TextSize;
    look.cityTop = ycity;
    look.dateTop = ydate;
    look.clockRad = clock_.clockrad;
    look.cityText = clock_.shortcityname;
    look.hideDate = clock_.HideDate;
    look.hideSeconds = clock_.HideSeconds;
    look.hideAmPm = clock_.HideAMPM;
    frame_.SetLook(std::move(look));
}

TDateTime TfrmAnaClock::GetTime() const {
    return ClockNow(ZoneOf(clock_));
}

void TfrmAnaClock::Draw() {
    if (!StartClock || images_.face.isNull())
        return;
    frame_.Render(GetTime());
    update();
}

void TfrmAnaClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    if (StartClock && !frame_.Frame().isNull())
        painter.drawImage(0, 0, frame_.Frame());
}

void TfrmAnaClock::contextMenuEvent(QContextMenuEvent* event) {
    menu_.popClock->popup(event->globalPos());
}

void TfrmAnaClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!ThemeLoaded)
        LoadThemes();
    SetTheme();
}

void TfrmAnaClock::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit Moved();
}

void TfrmAnaClock::LoadThemes() {
    const QString theme = ThemeNameFromFile(clock_.ThemeFile);
    CheckOnly(menu_.themeItems, ItemWithCaption(menu_.themeItems, theme));
    ThemeLoaded = true;
}

void TfrmAnaClock::PopupItemClick(QAction* menuitem) {
    clock_.ThemeFile = AnalogThemeFile(programFolder_, menuitem->text().remove(u'&'));
    CheckOnly(menu_.themeItems, menuitem);
    SetClockData();
    SetTheme();
    UpdateList();
}

void TfrmAnaClock::SizeItemClick(QAction* item) {
    CheckOnly(menu_.sizeItems, item);
    const AnalogSize& size = kAnalogSizes[std::size_t(menu_.sizeItems.indexOf(item))];
    clock_.clockwidth = size.width;
    clock_.clockheight = size.height;
    clock_.clockrad = size.rad;
    clock_.TextSize = size.textSize; // replaces a text size chosen in the setup dialog
    SetClockData();
    SetTheme();
    UpdateList();
}

void TfrmAnaClock::miHideTimeClick() {
    clock_.HideDate = menu_.miHideTime->isChecked();
    ApplyLook();
    Draw();
    UpdateList();
}

void TfrmAnaClock::miHideSecondsClick() {
    clock_.HideSeconds = menu_.miHideSeconds->isChecked();
    ApplyLook();
    Draw();
    UpdateList();
}

void TfrmAnaClock::miHideAMPMClick() {
    clock_.HideAMPM = menu_.miHideAMPM->isChecked();
    ApplyLook();
    Draw();
    UpdateList();
}

void TfrmAnaClock::OpacityItemClick(QAction* item) {
    clock_.AlphaValue = quint8(OpacityOf(menu_.opacityItems, item));
    SetConstantAlpha(this, clock_.AlphaValue);
    CheckOnly(menu_.opacityItems, item);
    UpdateList();
    Draw();
}

void TfrmAnaClock::miAlwaysOnTopClick() {
    // The item has already changed its check mark.
    clock_.AlwaysTop = menu_.miAlwaysOnTop->isChecked();
    SetStaysOnTop(this, clock_.AlwaysTop);
    UpdateList();
}

TAClockInfo* TfrmAnaClock::FindEntry() const {
    return EntryOfWindow(clockList_, this);
}

void TfrmAnaClock::UpdateList() {
    TAClockInfo* entry = FindEntry();
    if (!entry)
        return;
    entry->ThemeFile = clock_.ThemeFile;
    entry->SecondImage = clock_.SecondImage;
    entry->RoundImage = clock_.RoundImage;
    entry->HourImage = clock_.HourImage;
    entry->MinuteImage = clock_.MinuteImage;
    entry->TextColor = clock_.TextColor;
    entry->TYCity = clock_.TYCity;
    entry->TYDate = clock_.TYDate;
    entry->TextSize = clock_.TextSize;
    entry->HideDate = clock_.HideDate;
    entry->HideSeconds = clock_.HideSeconds;
    entry->HideAMPM = clock_.HideAMPM;
    entry->AlwaysTop = menu_.miAlwaysOnTop->isChecked();
    entry->AlphaValue = clock_.AlphaValue;
    entry->clockwidth = clock_.clockwidth;
    entry->clockheight = clock_.clockheight;
    entry->clockrad = clock_.clockrad;
    emit Changed();
}

void TfrmAnaClock::miRemoveClick() {
    if (TAClockInfo* entry = FindEntry()) {
        clockList_->removeOne(entry);
        delete entry;
    }
    tmrClock.stop();
    emit Removed();
    close();
    deleteLater();
}
