/*
 * Draws pictures into another program's X window, or the root, over a display connection of the
 * view's own. Open connects and builds the view, then Prepare reads the window's size and pixel
 * layout, picks a matching QImage format, makes a graphics context and asks for exposure and
 * structure events. Show converts each picture to that format, keeps it and sends it in bands
 * through PutRows. A socket notifier drives ReadEvents, which puts exposed rows again, reports
 * resizes, and on destruction, a window error or a broken connection calls Lose. Lose emits Gone
 * once and stops all drawing.
 */
#include "xcbwindowview.h"

#include "xcbhelpers.h"

#include <QSocketNotifier>

#include <algorithm>

namespace {

// The QImage format whose pixels are the window's pixels byte for byte, if any.
QImage::Format MatchingFormat(const xcb_setup_t* setup, const xcb_visualtype_t& visual,
                              quint8 depth) {
    // The server's image byte order must match this machine's, or QImage's native-endian pixels
    // would reach the window with their bytes swapped.
    const bool hostOrder =
        (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    if (!hostOrder || visual._class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return QImage::Format_Invalid;
    // The pixmap format gives the bits each pixel takes in an image request, which can exceed the
    // depth; a depth-24 window whose pixels are stored in 32 bits matches RGB32.
    const xcb_format_t* pixmaps = XcbPixmapFormat(setup, depth);
    const int bits = pixmaps ? pixmaps->bits_per_pixel : 0;
    if (bits == 32 && visual.red_mask == 0xff0000 && visual.green_mask == 0xff00 &&
        visual.blue_mask == 0xff)
        return QImage::Format_RGB32;
    if (bits == 16 && visual.red_mask == 0xf800 && visual.green_mask == 0x7e0 &&
        visual.blue_mask == 0x1f)
        return QImage::Format_RGB16;
    // Anything else, such as indexed colour or other channel masks, cannot be drawn.
    return QImage::Format_Invalid;
}

} // namespace

std::unique_ptr<HostWindowView> HostWindowView::Open(quint32 window, QString& problem) {
    return XcbWindowView::Open(window, problem);
}

std::unique_ptr<XcbWindowView> XcbWindowView::Open(quint32 window, QString& problem) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        problem = QStringLiteral("cannot connect to the X display");
        return nullptr;
    }
    const xcb_screen_t* screen = XcbScreen(connection, screenNumber);
    const xcb_window_t root = screen ? screen->root : 0;
    // Window 0 means the default screen's root. The flag records whether the target is the root,
    // so the destructor knows to clear it.
    std::unique_ptr<XcbWindowView> view(
        new XcbWindowView(connection, window ? window : root, !window || window == root));
    // On failure the view is destroyed here, which closes its connection.
    if (!view->Prepare(problem))
        return nullptr;
    return view;
}

XcbWindowView::XcbWindowView(xcb_connection_t* connection, quint32 window, bool root)
    : connection_(connection), window_(window), root_(root) {}

XcbWindowView::~XcbWindowView() {
    // Only the root is cleared, and only while it is still there. Zero width and height reach the
    // window's edges, and the 1 asks for Expose events so the background is redrawn.
    if (!gone_ && root_) {
        // The desktop paints its own background again where the map was.
        xcb_clear_area(connection_, 1, window_, 0, 0, 0, 0);
        xcb_flush(connection_);
    }
    xcb_disconnect(connection_);
}

bool XcbWindowView::Prepare(QString& problem) {
    const auto geometry = TakeReply(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
    const auto attributes = TakeReply(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window_), nullptr));
    if (!geometry || !attributes) {
        problem = QStringLiteral("there is no window 0x%1").arg(window_, 0, 16);
        return false;
    }
    // QWindow::fromWinId() would say 0 x 0 for a window of another program: ask the server.
    size_ = QSize(geometry->width, geometry->height);
    depth_ = geometry->depth;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_visualtype_t* visual = XcbVisual(setup, attributes->visual);
    format_ = visual ? MatchingFormat(setup, *visual, depth_) : QImage::Format_Invalid;
    if (format_ == QImage::Format_Invalid) {
        problem = QStringLiteral("the pixels of window 0x%1 (depth %2) are of a kind this "
                                 "program cannot draw")
                      .arg(window_, 0, 16)
                      .arg(depth_);
        return false;
    }
    // The graphics context is made on this window with default values; every image request uses
    // it.
    gc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc_, window_, 0, nullptr);
    const uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Exposure brings the redraws of uncovered rows; structure notification brings the resizes and
    // the destruction that ReadEvents handles.
    xcb_change_window_attributes(connection_, window_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
    // The notifier is a child of the view and runs ReadEvents whenever the connection's socket has
    // data.
    notifier_ =
        new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &XcbWindowView::ReadEvents);
    return true;
}

void XcbWindowView::Show(const QImage& picture) {
    if (gone_)
        return;
    // The converted copy is kept so that exposed rows can be put again without asking the caller.
    shown_ = picture.convertToFormat(format_);
    PutRows(0, shown_.height());
    ReadEvents(); // a reply may have brought events along
}

void XcbWindowView::PutRows(int top, int rows) {
    // Rows are clamped to the stored picture. Nothing is sent before a picture has been shown or
    // for an empty range.
    top = std::max(top, 0);
    rows = std::min(rows, shown_.height() - top);
    if (shown_.isNull() || rows <= 0)
        return;
    const int rowBytes = static_cast<int>(shown_.bytesPerLine());
    // Requests have a limit: large pictures go in bands of whole rows.
    const auto maxBytes = static_cast<qint64>(xcb_get_maximum_request_length(connection_)) * 4;
    const int band = static_cast<int>(std::clamp<qint64>((maxBytes - 64) / rowBytes, 1, rows));
    for (int y = top; y < top + rows; y += band) {
        const int count = std::min(band, top + rows - y);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                      static_cast<uint16_t>(shown_.width()), static_cast<uint16_t>(count), 0,
                      static_cast<int16_t>(y), 0, depth_, static_cast<uint32_t>(count * rowBytes),
                      shown_.constScanLine(y));
    }
    xcb_flush(connection_);
}

void XcbWindowView::Lose() {
    if (gone_)
        return;
    // Gone is emitted only once. After it, Show does nothing and the destructor leaves the window
    // alone.
    gone_ = true;
    emit Gone();
}

void XcbWindowView::ReadEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The owned copy frees the event at the end of each pass, while the raw pointer is read
        // within it.
        const XcbReply<xcb_generic_event_t> owned = TakeReply(event);
        // The top bit marks events sent by other clients and is masked off; type 0 is an error.
        switch (event->response_type & 0x7f) {
        case 0: { // an error: a window that went away takes its drawing with it
            const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
            if (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE)
                Lose();
            break;
        }
        case XCB_EXPOSE: {
            const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
            // Only the exposed rows are put again, each across the whole width.
            PutRows(expose->y, expose->height);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            const QSize size(configure->width, configure->height);
            // Only this window's own changes count, and only an actual change of size is reported.
            if (configure->window == window_ && size != size_) {
                size_ = size;
                emit Resized(size_);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_)
                Lose();
            break;
        default:
            break;
        }
    }
    // A broken connection, such as the display closing, also ends the view.
    if (xcb_connection_has_error(connection_))
        Lose();
}
