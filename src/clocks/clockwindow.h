#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
struct ClockMenu;

// What the analog and the digital clock windows have in common.

// A borderless tool window (no taskbar button) of its own, not closing the program.
void MakeDesktopClockWindow(QWidget* window);

// Above or among normal windows, without moving, resizing or activating the window.
void SetStaysOnTop(QWidget* window, bool on);
bool StaysOnTop(const QWidget* window);

// The constant alpha (0-255) of the whole window, on top of any per-pixel alpha.
void SetConstantAlpha(QWidget* window, int alpha);

// Radio items of a submenu: one checked at most. A chosen item that is already
// checked stays checked.
QList<QAction*> AddRadioItems(QMenu* menu, const QStringList& captions);
// The "&Opacity" submenu: 20%, 40%, 60%, 80%, 100%.
QList<QAction*> AddOpacityMenu(QMenu* menu);
QAction* AddToggleItem(QMenu* menu, const QString& caption);
void CheckOnly(const QList<QAction*>& items, const QAction* chosen);
QAction* ItemWithCaption(const QList<QAction*>& items, const QString& caption);
QAction* OpacityItem(const QList<QAction*>& items, int alpha); // nullptr for other values
int OpacityOf(const QList<QAction*>& items, const QAction* item);
// Shows `tip` on the "&Opacity" entry and its items, as tool tip and status tip; an empty
// text takes it away.
void ShowOpacityTip(const ClockMenu& menu, const QString& tip);

// The saved position when some of a window of `size` there is on a screen, else the
// fallback: a clock saved on a monitor that is gone must not become unreachable.
QPoint ReachablePosition(QPoint saved, QSize size, QPoint fallback);

// Dragging a clock anywhere moves its window: a press of a button other than the right
// one hands the move to the window manager, or moves the window along when the system
// cannot do it.
class WindowDragger : public QObject {
    Q_OBJECT
public:
    explicit WindowDragger(QWidget* window);
    // Also drag by a child (a label drawn over the skin).
    void Watch(QWidget* child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool manual_ = false;
    QPoint grabOffset_;
};
