/*
 * Shared pieces of the analog and digital clock windows: their window flags, stacking and opacity,
 * the radio and opacity items of their menus, a check that a saved position is on a screen, and an
 * event filter that drags a window by any of its watched widgets. The opacity items are made in
 * the order of kOpacityChoices, and OpacityItem and OpacityOf rely on item i standing for choice
 * i.
 */
#include "clockwindow.h"

#include "clockmenu.h"
#include "clockoptions.h"
#include "windowplacement.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void MakeDesktopClockWindow(QWidget* window) {
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Closing a clock, even the last visible window, does not end the program.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

void SetStaysOnTop(QWidget* window, bool on) {
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // An unchanged flag returns early so the native window is not touched.
    if (flags == window->windowFlags())
        return;
    if (QWindow* handle = window->windowHandle()) {
        // Changing the widget's flags would recreate (hide and re-show) the native
        // window; the platform window changes its stacking in place instead.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        // No native window yet: the flags apply when it is first shown.
        window->setWindowFlags(flags);
    }
}

bool StaysOnTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void SetConstantAlpha(QWidget* window, int alpha) {
    // Out-of-range values are clamped: 300 gives 1.0, and 128 gives about 0.5.
    window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

QList<QAction*> AddRadioItems(QMenu* menu, const QStringList& captions) {
    // The group is a child of the menu and is deleted with it.
    auto* group = new QActionGroup(menu);
    // Optional, so that a value outside the choices can leave every item unchecked.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QList<QAction*> items;
    for (const QString& caption : captions) {
        QAction* item = menu->addAction(caption);
        item->setCheckable(true);
        group->addAction(item);
        items.append(item);
    }
    return items;
}

QList<QAction*> AddOpacityMenu(QMenu* menu) {
    QStringList captions;
    for (const OpacityChoice& choice : kOpacityChoices)
        captions.append(QString::fromLatin1(choice.caption));
    return AddRadioItems(menu->addMenu(QStringLiteral("&Opacity")), captions);
}

QAction* AddToggleItem(QMenu* menu, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setCheckable(true);
    return item;
}

void CheckOnly(const QList<QAction*>& items, const QAction* chosen) {
    for (QAction* item : items)
        item->setChecked(item == chosen);
}

QAction* ItemWithCaption(const QList<QAction*>& items, const QString& caption) {
    for (QAction* item : items) {
        if (item->text() == caption)
            return item;
    }
    return nullptr;
}

QAction* OpacityItem(const QList<QAction*>& items, int alpha) {
    // Bounded by both lists, so a menu with fewer items than choices never reads past either.
    for (qsizetype i = 0; i < items.size() && i < qsizetype(kOpacityChoices.size()); ++i) {
        if (kOpacityChoices[std::size_t(i)].alpha == alpha)
            return items[i];
    }
    return nullptr;
}

int OpacityOf(const QList<QAction*>& items, const QAction* item) {
    const qsizetype i = items.indexOf(const_cast<QAction*>(item));
    // An item not in the list, or past the choices, counts as fully opaque.
    return i >= 0 && i < qsizetype(kOpacityChoices.size()) ? kOpacityChoices[std::size_t(i)].alpha
                                                           : 255;
}

namespace {

void SetTip(QAction* item, const QString& tip) {
    item->setToolTip(tip);
    item->setStatusTip(tip);
}

// The entry of `menu` whose submenu holds `item`.
QAction* SubmenuEntryHolding(const QMenu* menu, const QAction* item) {
    for (QAction* entry : menu->actions()) {
        if (const QMenu* submenu = entry->menu<QMenu*>();
            submenu && submenu->actions().contains(item))
            return entry;
    }
    return nullptr;
}

} // namespace

void ShowOpacityTip(const ClockMenu& menu, const QString& tip) {
    // No opacity items means there is no submenu to find.
    if (menu.opacityItems.isEmpty())
        return;
    // A menu shows no tips unless told to.
    menu.popClock->setToolTipsVisible(true);
    // The opacity submenu's entry is found through its first item; without that entry only the
    // items get the tip.
    if (QAction* entry = SubmenuEntryHolding(menu.popClock, menu.opacityItems.first())) {
        entry->menu<QMenu*>()->setToolTipsVisible(true);
        SetTip(entry, tip);
    }
    for (QAction* item : menu.opacityItems)
        SetTip(item, tip);
}

QPoint ReachablePosition(QPoint saved, QSize size, QPoint fallback) {
    // Enough of it to take hold of with the mouse.
    constexpr int kGrip = 16;
    // The rectangle is at least 16 by 16, so an empty or tiny window still needs a grip-sized part
    // on some screen.
    const QRect rect(saved, size.expandedTo(QSize(kGrip, kGrip)));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect visible = rect.intersected(screen->geometry());
        if (visible.width() >= kGrip && visible.height() >= kGrip)
            return saved;
    }
    // With no screens reported there is nothing to test against, so the saved place is kept.
    return QGuiApplication::screens().isEmpty() ? saved : fallback;
}

// Parented to the window, the dragger is deleted with it.
WindowDragger::WindowDragger(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void WindowDragger::Watch(QWidget* child) {
    child->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton)
            return false; // the context menu
        // The system move starts from Qt's record of where the window is.
        SyncPositionWithWindowSystem(window_);
        QWindow* handle = window_->windowHandle();
        // startSystemMove returns false where the platform cannot move the window itself; then
        // mouse moves drag it by hand.
        manual_ = !(handle && handle->startSystemMove());
        // The cursor's offset from the window's corner, kept so the same point stays under the
        // cursor during a manual drag.
        grabOffset_ = press->globalPosition().toPoint() - window_->pos();
        // Consuming the press keeps it from the watched widget.
        return true;
    }
    case QEvent::MouseMove:
        if (manual_ && (static_cast<QMouseEvent*>(event)->buttons() & ~Qt::RightButton)) {
            window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() -
                          grabOffset_);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // Releasing ends a manual drag; the event still passes on.
        manual_ = false;
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}
