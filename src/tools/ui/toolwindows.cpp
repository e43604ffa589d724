/*
 * Opens the program's tool dialogs modally and frees each once it closes. Function-local static
 * QPointers hold the owner and one reference per single-instance window type; a QPointer turns
 * null by itself when its widget is destroyed, so no stale reference remains. ShowSingle brings an
 * open window forward instead of making a second, and ToggleSingle closes it instead. As exec
 * blocks until the dialog ends, a call that opened a window returns only after it closes.
 */
#include "toolwindows.h"

#include "Calendar.h"
#include "dialcodes.h"
#include "finder.h"
#include "untCityListMan.h"
#include "untTZConv.h"

#include <QPointer>

namespace {

QPointer<QWidget>& Owner() {
    static QPointer<QWidget> owner;
    return owner;
}

// The main window's reference to a single-instance window: set while it is open.
template <class Window> QPointer<Window>& Reference() {
    static QPointer<Window> window;
    return window;
}

void BringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// Shows the window modally until it closes, then frees it (unless its owner went first
// and took it along).
void RunModal(QDialog* dialog) {
    const QPointer<QDialog> window = dialog;
    window->setWindowModality(Qt::ApplicationModal);
    BringToFront(window);
    window->exec();
    delete window;
}

template <class Window> void ShowSingle() {
    QPointer<Window>& reference = Reference<Window>();
    if (reference) {
        BringToFront(reference);
        return;
    }
    // The owner, set by SetToolWindowOwner, becomes the parent; it is null until then.
    reference = new Window(Owner());
    RunModal(reference);
    reference = nullptr;
}

template <class Window> void ToggleSingle() {
    if (QPointer<Window>& reference = Reference<Window>())
        reference->close();
    else
        ShowSingle<Window>();
}

} // namespace

void SetToolWindowOwner(QWidget* mainWindow) {
    Owner() = mainWindow;
}

void ShowTimeZoneConverter(QWidget* parent) {
    RunModal(new TfrmTZConv(parent));
}

void ShowCityManager(QWidget* parent) {
    RunModal(new TfrmCityListMan(parent));
}

void ShowTimeFinder() {
    ShowSingle<TTimeFinder>();
}

void ShowDialCodes() {
    ShowSingle<TWCDialCodes>();
}

void ShowCalendar() {
    ShowSingle<TWCCalendar>();
}

void ToggleTimeFinder() {
    ToggleSingle<TTimeFinder>();
}

void ToggleDialCodes() {
    ToggleSingle<TWCDialCodes>();
}

void ToggleCalendar() {
    ToggleSingle<TWCCalendar>();
}

QWidget* OpenTimeFinder() {
    return Reference<TTimeFinder>();
}

QWidget* OpenDialCodes() {
    return Reference<TWCDialCodes>();
}

QWidget* OpenCalendar() {
    return Reference<TWCCalendar>();
}
