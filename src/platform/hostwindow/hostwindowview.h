#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

// A window another program owns that this one draws into: the window XScreenSaver hands
// its display modes, or the root window. X11 only; elsewhere there is none to open.
class HostWindowView : public QObject {
    Q_OBJECT
public:
    // The view of `window`, or of the root window of the default screen for 0; nullptr
    // with `problem` saying why when it cannot draw there.
    static std::unique_ptr<HostWindowView> Open(quint32 window, QString& problem);

    virtual QSize Size() const = 0;
    // Puts `picture` (any format; converted to the window's) at the top-left corner.
    virtual void Show(const QImage& picture) = 0;

signals:
    void Resized(QSize size);
    // The window or the display went away: nothing more can be shown.
    void Gone();
};
