#include "tray.h"

#include "mainactions.h"
#include "settingsvalues.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
constexpr int kBalloonMilliseconds = 10'000;
}

TrayIcon::TrayIcon(QMenu* menu, QObject* parent)
    : QObject(parent), icon_(new QSystemTrayIcon(CommandIcon("app"), this)) {
    icon_->setContextMenu(menu);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { Activated(reason); });
    icon_->show();
}

void TrayIcon::Activated(int reason) {
    if (reason == QSystemTrayIcon::MiddleClick) {
        // Asked for outright: in either mode, at the next tick, which has the time.
        CancelBalloon();
        hovering_ = true; // the pointer is on the icon: its arrival is not news
        countdown_ = 1;
        return;
    }
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick) {
        IconPressed(); // the menu opens: a balloon must not cover it
        return;
    }
    // Where the desktop does not tell where the icon is, hovering cannot be seen:
    // a click shows the balloon instead, and a double click the window.
    if (balloonMode_ && icon_->geometry().isEmpty() && reason == QSystemTrayIcon::Trigger) {
        countdown_ = 1;
        return;
    }
    IconPressed();
    emit ToggleWindow();
}

bool TrayIcon::Available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::SetBalloonMode(bool on) {
    balloonMode_ = on;
    if (on)
        icon_->setToolTip(QString());
    countdown_ = -1;
}

void TrayIcon::PollHover() {
    const QRect area = icon_->geometry();
    const bool inside = !area.isEmpty() && area.contains(QCursor::pos());
    if (inside && !hovering_ && balloonMode_)
        countdown_ = 1; // the pointer came onto the icon
    else if (!inside && hovering_ && !area.isEmpty())
        countdown_ = -1; // and went away again
    hovering_ = inside;
}

void TrayIcon::Tick(const QString& shortTime, const QString& longDate,
                    const std::function<QString()>& balloonText) {
    PollHover();
    if (!balloonMode_)
        icon_->setToolTip((shortTime + u' ' + longDate).left(127));
    if (countdown_ >= 0 && --countdown_ == 0)
        ShowBalloon(longDate, balloonText());
}

void TrayIcon::ShowBalloon(const QString& title, const QString& text) {
    QString shown = text;
    lastBalloon_ = {title.left(63), shown.replace(QChar(13), QChar(u'\n'))};
    icon_->showMessage(lastBalloon_.title, lastBalloon_.text, QSystemTrayIcon::NoIcon,
                       kBalloonMilliseconds);
    balloonShown_.start();
}

void TrayIcon::CancelBalloon() {
    countdown_ = -1;
    // An empty message takes down the balloon that shows (Qt's own balloon on X11).
    if (balloonShown_.isValid() && balloonShown_.elapsed() < kBalloonMilliseconds)
        icon_->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 0);
    balloonShown_.invalidate();
}

void TrayIcon::IconPressed() {
    CancelBalloon();
    // The hover is only looked at once a second: a press can come before it is seen.
    // Counting the pointer as on the icon already keeps the next look from arming it.
    hovering_ = true;
}

void TrayIcon::ShowMinimizedTip() {
    if (ReadSetting(Settings::ShowMiniTrayTip) != 0)
        return;
    ShowBalloon(QStringLiteral("Ruriv Avivo is Minimized Here !"),
                QStringLiteral("Click the icon to open the world clock window again. To close the "
                               "application, right-click on the icon and click \"Exit\""));
    WriteSetting(Settings::ShowMiniTrayTip, 1);
}

void TrayIcon::Hide() {
    icon_->hide();
}

void TrayIcon::ShowTimeInIcon(const TrayClockFace& face) {
    if (face_ == face)
        return;
    face_ = face;
    icon_->setIcon(TrayClockIcon(face));
}

void TrayIcon::ShowPlainIcon() {
    if (!face_)
        return;
    face_.reset();
    icon_->setIcon(CommandIcon("app"));
}
