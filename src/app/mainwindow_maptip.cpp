// The map under the pointer: its tip and its pop-up menu.
#include "mainwindow.h"

#include "citytable.h"
#include "clock.h"
#include "mousetip.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

// Finds the city nearest the pointer for the current map width and view. With no city, the empty
// result makes ShowMapTip hide the tip.
QString TWorldClock::MapTipText(int x, int y) const {
    const PointerPosition position = PointerToLatLon(x, y, MapWidth(), options_.view);
    const auto found = NearestCity(position, CityTable());
    if (!found)
        return {};
    QString text = MouseTipText(CityTable()[*found], scene_->Loop().TickNow());
    // Carriage returns become newlines so the tip breaks its lines.
    return text.replace(QChar(13), QChar(u'\n'));
}

bool TWorldClock::ShowMapTip(const QPoint& pos, const QPoint& globalPos) {
    const QString text = showTips_ ? MapTipText(pos.x(), pos.y()) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(globalPos, text, display_);
    // Restarts the timer the mouse-move renewal measures from.
    tipRenewed_.start();
    return true;
}

bool TWorldClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched != display_)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowMapTip(help->pos(), help->globalPos());
        return true;
    }
    case QEvent::MouseMove: {
        // Renewed twice a second while the pointer moves over the map.
        const auto* move = static_cast<QMouseEvent*>(event);
        // Renews only a tip already showing, and at most every 500 ms since it was last shown. The
        // event is not consumed, so the display still gets it.
        if (QToolTip::isVisible() && tipRenewed_.isValid() && tipRenewed_.elapsed() >= 500)
            ShowMapTip(move->position().toPoint(), move->globalPosition().toPoint());
        return false;
    }
    case QEvent::ContextMenu:
        // With the pop-up menu turned off, the event passes on unhandled.
        if (showPopup_) {
            actions_.PopupMenu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    default:
        return false;
    }
}
