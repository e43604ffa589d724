#include "windowplacement.h"

#include <QWidget>
#include <QWindow>

void SyncPositionWithWindowSystem(QWidget* window) {
    if (!window->isVisible())
        return;
    // A window just shown is not yet where it will stand: a window manager reparents it
    // into a frame it makes at (0, 0) and moves that frame into place afterwards. Asked
    // in between, the window system would put the window at (0, 0) for good.
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->isExposed())
        return;
    const std::optional<QPoint> actual = NativeTopLeft(window);
    if (actual && *actual != window->pos())
        window->move(*actual);
}
