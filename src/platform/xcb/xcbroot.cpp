/*
 * Owns a private xcb connection and the default screen it opened, and wraps the root window
 * requests a wallpaper needs. Open() is the only way to build one. The destructor disconnects,
 * which frees everything made on the connection unless RetainResources() changed its close-down
 * mode first. Reads wait for their replies, while property writes and deletes are only queued;
 * their errors appear only through Sync(), which waits for the server and collects them.
 */
#include "xcbroot.h"

#include "xcbhelpers.h"

#include <cstring>

std::unique_ptr<XcbRoot> XcbRoot::Open(QString* error) {
    int screenNumber = 0;
    // xcb_connect fills in the screen number named in DISPLAY; for example, ":0.1" gives 1.
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    xcb_screen_t* screen = nullptr;
    // xcb_connect returns a connection object even when it fails. It is therefore checked for
    // errors, and disconnected in both failure cases.
    if (!xcb_connection_has_error(connection))
        screen = XcbScreen(connection, screenNumber);
    if (!screen) {
        xcb_disconnect(connection);
        if (error)
            *error = QStringLiteral("The X11 display \"%1\" could not be reached.")
                         .arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    return std::unique_ptr<XcbRoot>(new XcbRoot(connection, screen));
}

XcbRoot::~XcbRoot() {
    xcb_disconnect(connection_);
}

X11PixelFormat XcbRoot::PixelFormat() const {
    X11PixelFormat format;
    // bitsPerPixel starts at 0, so a depth the server has no pixmap format for fails Supported().
    format.bitsPerPixel = 0;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    format.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    if (const xcb_format_t* pixmaps = XcbPixmapFormat(setup, Depth())) {
        format.bitsPerPixel = pixmaps->bits_per_pixel;
        format.scanlinePad = pixmaps->scanline_pad;
    }
    const xcb_visualtype_t* visual = XcbVisual(setup, screen_->root_visual);
    // Only TrueColor and DirectColor visuals carry channel masks. Any other class gets zero masks,
    // which also fails Supported().
    const bool trueColour = visual && (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                       visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
    format.redMask = trueColour ? visual->red_mask : 0;
    format.greenMask = trueColour ? visual->green_mask : 0;
    format.blueMask = trueColour ? visual->blue_mask : 0;
    return format;
}

xcb_atom_t XcbRoot::Atom(const char* name) const {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    // only_if_exists is 0, so the server creates an atom it does not know yet. A failed reply
    // gives ATOM_NONE.
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::uint32_t> XcbRoot::PixmapProperty(const char* name) const {
    // Asks for one 32-bit item. A missing property, another type, another format or length, or a
    // None pixmap all give nothing.
    const auto cookie = xcb_get_property(connection_, 0, Root(), Atom(name), XCB_ATOM_PIXMAP, 0, 1);
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_PIXMAP || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    std::uint32_t pixmap = 0;
    // memcpy reads the four bytes without assuming they are aligned.
    std::memcpy(&pixmap, xcb_get_property_value(reply.get()), sizeof pixmap);
    return pixmap == XCB_NONE ? std::nullopt : std::optional<std::uint32_t>(pixmap);
}

void XcbRoot::SetPixmapProperty(const char* name, std::uint32_t pixmap) const {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, Root(), Atom(name), XCB_ATOM_PIXMAP, 32,
                        1, &pixmap);
}

QString XcbRoot::StringProperty(const char* name) const {
    const auto cookie =
        xcb_get_property(connection_, 0, Root(), Atom(name), XCB_ATOM_STRING, 0, 16384);
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_STRING || reply->format != 8)
        return {};
    // The bytes are read as UTF-8 although the type is STRING, in the same way SetStringProperty
    // writes them.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

void XcbRoot::SetStringProperty(const char* name, const QString& value) const {
    const QByteArray bytes = value.toUtf8();
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, Root(), Atom(name), XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(bytes.size()), bytes.constData());
}

void XcbRoot::DeleteProperty(const char* name) const {
    xcb_delete_property(connection_, Root(), Atom(name));
}

bool XcbRoot::PixmapFitsRoot(std::uint32_t pixmap) const {
    XcbReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, pixmap), nullptr));
    // A pixmap that does not exist gives no reply. One of another depth or size is rejected, so
    // both cases return false.
    return reply && reply->depth == Depth() && QSize(reply->width, reply->height) == Size();
}

bool XcbRoot::Sync(QString* error) const {
    // GetInputFocus has a reply. Once it arrives, the server has handled every earlier request, so
    // their errors are already queued as events.
    XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    bool ok = focus != nullptr;
    int code = 0;
    // Every queued event is taken and freed. Only the first error (response_type 0) is kept, and
    // other events are dropped. If the reply itself failed, code stays 0 and the message reports a
    // lost connection.
    while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        if (event->response_type == 0 && ok) {
            ok = false;
            code = reinterpret_cast<const xcb_generic_error_t*>(event.get())->error_code;
        }
    }
    if (!ok && error)
        *error = code ? QStringLiteral("The X server refused the wallpaper (X error %1).").arg(code)
                      : QStringLiteral("The X server connection was lost.");
    return ok;
}

bool XcbRoot::RetainResources(QString* error) const {
    // Checks that everything made so far succeeded before keeping it, so a failed wallpaper is
    // freed on close rather than kept for good. The second Sync confirms the mode change.
    if (!Sync(error))
        return false;
    xcb_set_close_down_mode(connection_, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    return Sync(error);
}
