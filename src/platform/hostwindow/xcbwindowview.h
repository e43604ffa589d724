#pragma once

#include "hostwindowview.h"

struct xcb_connection_t;
class QSocketNotifier;

// The host window view on X11. It has its own connection to the display, puts each
// picture into the window, and puts it again where the window is uncovered.
class XcbWindowView final : public HostWindowView {
public:
    // Nullptr with `problem` saying why when it cannot draw into `window` (0: the root).
    static std::unique_ptr<XcbWindowView> Open(quint32 window, QString& problem);
    ~XcbWindowView() override;

    quint32 Window() const { return window_; }
    QSize Size() const override { return size_; }
    void Show(const QImage& picture) override;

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
