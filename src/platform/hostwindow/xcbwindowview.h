#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

// Shows pictures in an X window that another program owns, such as the window
// XScreenSaver hands its display modes, or in the root window. It has its own
// connection to the display, puts each picture into the window, and puts it again where
// the window is uncovered.
class XcbWindowView : public QObject {
    Q_OBJECT
public:
    // The view of `window`, or of the root window of the default screen for 0; nullptr
    // with `problem` saying why when it cannot draw there.
    static std::unique_ptr<XcbWindowView> Open(quint32 window, QString& problem);
    ~XcbWindowView() override;

    quint32 Window() const { return window_; }
    QSize Size() const { return size_; }
    // Puts `picture` (any format; converted to the window's) at the top-left corner.
    void Show(const QImage& picture);

signals:
    void Resized(QSize size);
    // The window or the display went away: nothing more can be shown.
    void Gone();

private:
    XcbWindowView(xcb_connection_t* connection, quint32 window, bool root);
    bool Prepare(QString& problem);
    void PutRows(int top, int rows);
    void ReadEvents();
    void Lose();

    xcb_connection_t* connection_;
    quint32 window_;
    bool root_;
    quint32 gc_ = 0;
    quint8 depth_ = 0;
    QImage::Format format_ = QImage::Format_Invalid;
    QSize size_;
    QImage shown_; // in the window's format, for uncovered parts
    QSocketNotifier* notifier_ = nullptr;
    bool gone_ = false;
};
