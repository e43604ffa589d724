#include "windowplacement.h"

#include <QWidget>

void SyncPositionWithWindowSystem(QWidget* window) {
    if (!window->isVisible())
        return;
    const std::optional<QPoint> actual = NativeTopLeft(window);
    if (actual && *actual != window->pos())
        window->move(*actual);
}
