/*
 * The base of the desktop clock windows: it ties the menu items every kind shares to handlers that
 * write the chosen option into the attached settings, apply it to the window and, through
 * UpdateList, emit Changed. A kind's constructor runs the protected constructor and then calls
 * Attach with its own settings and menu. ConfigureWindow, LoadThemes, the context menu and every
 * handler dereference those two pointers, so none of them may run before Attach. A one-second
 * timer drives the kind's Tick, every move emits Moved, and Remove asks first, then stops the
 * timer, emits RemoveRequested and closes.
 */
#include "desktopclockwindow.h"

#include "clockremoval.h"
#include "clocktime.h"
#include "clockwindow.h"
#include "clockzone.h"
#include "skinfiles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

DesktopClockWindow::DesktopClockWindow(const QString& programFolder)
    : programFolder_(programFolder) {
    MakeDesktopClockWindow(this);
    setAttribute(Qt::WA_DeleteOnClose); // until a clock list takes it
    new WindowDragger(this);
    // The timer starts here, so the first Tick arrives a second after construction and reaches the
    // kind's override by virtual dispatch.
    tmrClock.setInterval(1000);
    connect(&tmrClock, &QTimer::timeout, this, [this] { Tick(); });
    tmrClock.start();
}

// Only the addresses are kept, so the settings and the menu must stay alive as long as the window.
void DesktopClockWindow::Attach(ClockInfo& settings, ClockMenu& menu) {
    clockInfo_ = &settings;
    clockMenu_ = &menu;
    // Each lambda captures its own item, so one handler serves every theme item and learns which
    // one was chosen.
    for (QAction* item : clockMenu_->themeItems)
        connect(item, &QAction::triggered, this, [this, item] { PopupItemClick(item); });
    for (QAction* item : clockMenu_->opacityItems)
        connect(item, &QAction::triggered, this, [this, item] { OpacityItemClick(item); });
    connect(clockMenu_->miHideSeconds, &QAction::triggered, this,
            &DesktopClockWindow::miHideSecondsClick);
    connect(clockMenu_->miHideAMPM, &QAction::triggered, this,
            &DesktopClockWindow::miHideAMPMClick);
    connect(clockMenu_->miAlwaysOnTop, &QAction::triggered, this,
            &DesktopClockWindow::miAlwaysOnTopClick);
    // Change City is forwarded as a signal to the holder; the window itself does nothing with it.
    connect(clockMenu_->miChangeCity, &QAction::triggered, this,
            &DesktopClockWindow::ChangeRequested);
    connect(clockMenu_->miRemove, &QAction::triggered, this, &DesktopClockWindow::miRemoveClick);
}

// setChecked emits toggled, not triggered, so setting the check marks from the settings here does
// not run the handlers connected in Attach.
void DesktopClockWindow::ConfigureWindow(QSize size, QPoint fallback) {
    setWindowTitle(clockInfo_->shortcityname);
    clockMenu_->miHideSeconds->setChecked(clockInfo_->HideSeconds);
    clockMenu_->miHideAMPM->setChecked(clockInfo_->HideAMPM);
    clockMenu_->miAlwaysOnTop->setChecked(clockInfo_->AlwaysTop);
    SetStaysOnTop(this, clockInfo_->AlwaysTop);
    move(ReachablePosition(QPoint(clockInfo_->x, clockInfo_->y), size, fallback));
    SetConstantAlpha(this, clockInfo_->AlphaValue);
    CheckOnly(clockMenu_->opacityItems,
              OpacityItem(clockMenu_->opacityItems, clockInfo_->AlphaValue));
}

TDateTime DesktopClockWindow::GetTime() const {
    return ClockNow(ZoneOf(*clockInfo_));
}

void DesktopClockWindow::LoadThemes() {
    // The theme name is the ThemeFile's file name without its extension, matched against the
    // captions of the theme items.
    const QString theme = ThemeNameFromFile(clockInfo_->ThemeFile);
    CheckOnly(clockMenu_->themeItems, ItemWithCaption(clockMenu_->themeItems, theme));
}

void DesktopClockWindow::SetComposited(bool composited) {
    composited_ = composited;
    // An empty tip is passed while a compositor runs, and the explanation only when none does.
    ShowOpacityTip(*clockMenu_, composited
                                    ? QString()
                                    : QStringLiteral("Opacity needs a compositing manager, and "
                                                     "none is running on this desktop."));
}

void DesktopClockWindow::UpdateList() {
    emit Changed();
}

void DesktopClockWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu opens at the screen position of the right click.
    clockMenu_->popClock->popup(event->globalPos());
}

void DesktopClockWindow::moveEvent(QMoveEvent* event) {
    // The base handler runs first, and then the holder hears that the window has moved.
    QWidget::moveEvent(event);
    emit Moved();
}

void DesktopClockWindow::PopupItemClick(QAction* menuitem) {
    // The '&' shortcut markers are stripped from the caption so that the theme name, not the
    // displayed text, becomes the file name.
    clockInfo_->ThemeFile = ThemeFileFor(menuitem->text().remove(u'&'));
    CheckOnly(clockMenu_->themeItems, menuitem);
    // ThemeFile and the check mark change either way, but Changed is emitted only when ApplyTheme
    // reports that the skin loaded.
    if (ApplyTheme())
        UpdateList();
}

void DesktopClockWindow::miHideSecondsClick() {
    // The item is checkable and has already toggled by the time triggered arrives, so its state is
    // the new setting.
    clockInfo_->HideSeconds = clockMenu_->miHideSeconds->isChecked();
    RefreshFace();
    UpdateList();
}

void DesktopClockWindow::miHideAMPMClick() {
    clockInfo_->HideAMPM = clockMenu_->miHideAMPM->isChecked();
    RefreshFace();
    UpdateList();
}

void DesktopClockWindow::OpacityItemClick(QAction* item) {
    // The opacity belonging to the chosen item is narrowed to quint8 before it is stored and
    // applied.
    clockInfo_->AlphaValue = quint8(OpacityOf(clockMenu_->opacityItems, item));
    SetConstantAlpha(this, clockInfo_->AlphaValue);
    CheckOnly(clockMenu_->opacityItems, item);
    UpdateList();
}

void DesktopClockWindow::miAlwaysOnTopClick() {
    // The item has already changed its check mark.
    clockInfo_->AlwaysTop = clockMenu_->miAlwaysOnTop->isChecked();
    SetStaysOnTop(this, clockInfo_->AlwaysTop);
    UpdateList();
}

void DesktopClockWindow::miRemoveClick() {
    // The full city name is used when the clock has no short name.
    const QString label =
        clockInfo_->shortcityname.isEmpty() ? clockInfo_->cityname : clockInfo_->shortcityname;
    // If the window is destroyed while AskToRemoveClock is showing, the QPointer becomes null and
    // the return stops any further use of the freed window.
    const QPointer<DesktopClockWindow> self(this);
    if (!AskToRemoveClock(this, label) || !self)
        return;
    // The timer stops first so that no Tick runs while the holder is taking the clock away; close
    // then deletes the window if WA_DeleteOnClose is still set.
    tmrClock.stop();
    emit RemoveRequested();
    close();
}
