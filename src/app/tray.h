#pragma once

#include "datetime.h"
#include "trayclockicon.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <optional>

class QMenu;
class QSystemTrayIcon;

// The notification-area icon: its tooltip of the time and date, or in balloon mode a
// balloon of city times while the pointer rests on it; a middle click shows the balloon
// in either mode. The icon may carry the time itself.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(QMenu* menu, QObject* parent);

    // A tray host is running: hiding the window into the tray is safe.
    static bool Available();

    void SetBalloonMode(bool on);
    bool BalloonMode() const { return balloonMode_; }
    // The tray's duty of the clock tick. `balloonText` is asked for only when a balloon
    // is due.
    void Tick(const QString& shortTime, const QString& longDate,
              const std::function<QString()>& balloonText);
    void ShowBalloon(const QString& title, const QString& text);
    // Cancels a balloon about to show and takes away one that shows.
    void CancelBalloon();
    // A press on the icon (any button): no balloon for this visit of the pointer.
    void IconPressed();
    // Once per user, the first time the window goes to the tray: where it went.
    void ShowMinimizedTip();
    void Hide();
    int Countdown() const { return countdown_; }

    // The time drawn into the icon, redrawn only when the face changes (at the minute).
    void ShowTimeInIcon(const TrayClockFace& face);
    // The program's own icon again.
    void ShowPlainIcon();

    // What the last balloon said: its title and its text, lines ending in newlines.
    struct Balloon {
        QString title;
        QString text;
    };
    const Balloon& LastBalloon() const { return lastBalloon_; }

signals:
    // A click that should bring the window back or send it to the tray.
    void ToggleWindow();

private:
    void PollHover();
    void Activated(int reason);

    QSystemTrayIcon* icon_;
    bool balloonMode_ = false;
    bool hovering_ = false;
    int countdown_ = -1;         // 1 when the pointer entered, 0 when the balloon shows, -1 idle
    QElapsedTimer balloonShown_; // since the last balloon, which stays up to ten seconds
    Balloon lastBalloon_;
    std::optional<TrayClockFace> face_; // none while the plain icon shows
};
