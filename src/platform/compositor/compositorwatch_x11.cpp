#include "compositorwatch.h"

#include "xcbhelpers.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xfixes.h>

#include <string>

namespace {

// Where the server lacks XFixes the owner is looked at this often.
constexpr int kPollIntervalMs = 2000;

// A connection of its own, so that the events asked for here never reach Qt's.
class X11CompositorWatch final : public CompositorWatch {
public:
    X11CompositorWatch(xcb_connection_t* connection, int screenNumber, QObject* parent)
        : CompositorWatch(parent), connection_(connection) {
        const xcb_screen_t* screen = XcbScreen(connection_, screenNumber);
        root_ = screen ? screen->root : XcbFirstRoot(connection_);
        selection_ = Atom("_NET_WM_CM_S" + std::to_string(screen ? screenNumber : 0));
        if (!WatchSelection())
            StartPolling();
        composited_ = OwnerPresent();
    }
    ~X11CompositorWatch() override { xcb_disconnect(connection_); }

    bool Composited() const override { return composited_; }

private:
    xcb_atom_t Atom(const std::string& name) const {
        const auto reply = TakeReply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(name.size()), name.c_str()),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool OwnerPresent() const {
        if (selection_ == XCB_ATOM_NONE || xcb_connection_has_error(connection_))
            return composited_;
        const auto reply = TakeReply(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
        return reply ? reply->owner != XCB_NONE : composited_;
    }

    // Asks the server to tell when the selection changes hands; false without XFixes.
    bool WatchSelection() {
        const xcb_query_extension_reply_t* xfixes =
            xcb_get_extension_data(connection_, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present || selection_ == XCB_ATOM_NONE)
            return false;
        // The server answers XFixes requests only after the version has been agreed.
        const auto version = TakeReply(xcb_xfixes_query_version_reply(
            connection_, xcb_xfixes_query_version(connection_, 1, 0), nullptr));
        if (!version)
            return false;
        notifyEvent_ = std::uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        xcb_xfixes_select_selection_input(
            connection_, root_, selection_,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(connection_);
        // News that came with the first look at the owner.
        QTimer::singleShot(0, this, [this] { ReadEvents(); });
        auto* notifier =
            new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            ReadEvents();
            if (xcb_connection_has_error(connection_))
                notifier->setEnabled(false); // the server is gone; the last state stays
        });
        return true;
    }

    void StartPolling() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { Update(OwnerPresent()); });
        timer->start(kPollIntervalMs);
    }

    // Until no news is left: an answer may come with events behind it, which xcb keeps
    // without the socket telling again.
    void ReadEvents() {
        for (;;) {
            bool notified = false;
            while (const auto event = TakeReply(xcb_poll_for_event(connection_)))
                notified = notified || (event->response_type & 0x7f) == notifyEvent_;
            if (!notified)
                return;
            Update(OwnerPresent());
        }
    }

    void Update(bool composited) {
        if (composited == composited_)
            return;
        composited_ = composited;
        emit CompositedChanged(composited);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    std::uint8_t notifyEvent_ = 0;
    bool composited_ = true;
};

} // namespace

std::unique_ptr<CompositorWatch> MakeCompositorWatch(QObject* parent) {
    // Wayland composites always; the offscreen platform of the tests has nothing to ask.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::make_unique<FixedCompositorWatch>(true, parent);
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return std::make_unique<FixedCompositorWatch>(true, parent);
    }
    return std::make_unique<X11CompositorWatch>(connection, screenNumber, parent);
}
