// Windows runs its screen saver in a window of the program's own; there is no host
// window to draw into.
#include "hostwindowview.h"

std::unique_ptr<HostWindowView> HostWindowView::Open(quint32, QString& problem) {
    problem = QStringLiteral("-root and -window-id are for XScreenSaver on X11");
    return nullptr;
}
