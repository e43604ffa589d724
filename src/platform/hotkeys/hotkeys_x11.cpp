// Global hot keys on X11: the key is grabbed on the root window for every combination
// of NumLock and CapsLock, and the presses arrive through Qt's native event filter.
#include "hotkeys.h"

#include "hotkeycode.h"
#include "xcbhelpers.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <xcb/xcb_keysyms.h>

#include <map>
#include <vector>

namespace {

// These two lock modifiers are grabbed in all four on/off combinations and masked out of presses,
// so a hot key fires whether NumLock or CapsLock is on or not.
constexpr uint16_t kNumLock = XCB_MOD_MASK_2;
constexpr uint16_t kCapsLock = XCB_MOD_MASK_LOCK;

// The X keysym of a Windows virtual-key code.
xcb_keysym_t KeysymOf(int vk) {
    // Letters map to lowercase keysyms and digits to themselves. VK_F1 to VK_F24 (0x70 to 0x87)
    // map to consecutive keysyms from F1; for example, 0x72 gives 0xffbe + 2 = 0xffc0.
    if (vk >= 'A' && vk <= 'Z')
        return static_cast<xcb_keysym_t>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9')
        return static_cast<xcb_keysym_t>(vk);
    if (vk >= 0x70 && vk <= 0x87)
        return static_cast<xcb_keysym_t>(0xffbe + (vk - 0x70)); // F1 ...
    static const std::map<int, xcb_keysym_t> kSpecial{
        {0x08, 0xff08}, {0x09, 0xff09}, {0x0D, 0xff0d}, {0x13, 0xff13}, {0x1B, 0xff1b},
        {0x20, 0x0020}, {0x21, 0xff55}, {0x22, 0xff56}, {0x23, 0xff57}, {0x24, 0xff50},
        {0x25, 0xff51}, {0x26, 0xff52}, {0x27, 0xff53}, {0x28, 0xff54}, {0x2C, 0xff61},
        {0x2D, 0xff63}, {0x2E, 0xffff}, {0xBB, 0x003d}, {0xBC, 0x002c}, {0xBD, 0x002d},
        {0xBE, 0x002e}, {0xBF, 0x002f}};
    const auto found = kSpecial.find(vk);
    // 0 means no keysym; KeycodesOf then yields no keycodes and Register fails.
    return found == kSpecial.end() ? 0 : found->second;
}

uint16_t ModifiersOf(int code) {
    uint16_t mods = 0;
    if (code & kHotKeyShift)
        mods |= XCB_MOD_MASK_SHIFT;
    if (code & kHotKeyCtrl)
        mods |= XCB_MOD_MASK_CONTROL;
    if (code & kHotKeyAlt)
        mods |= XCB_MOD_MASK_1;
    return mods;
}

class X11HotKeys final : public HotKeyService, public QAbstractNativeEventFilter {
public:
    // symbols_ is allocated here and freed in the destructor.
    X11HotKeys(xcb_connection_t* connection, QObject* parent)
        : HotKeyService(parent), connection_(connection), root_(XcbFirstRoot(connection)),
          symbols_(xcb_key_symbols_alloc(connection)) {
        qApp->installNativeEventFilter(this);
    }
    ~X11HotKeys() override {
        qApp->removeNativeEventFilter(this);
        // Releases every grab still held, so the combinations are free for other clients once this
        // object is gone.
        for (const auto& [code, keycodes] : grabbed_)
            Ungrab(code, keycodes);
        xcb_key_symbols_free(symbols_);
    }

    bool Register(int code) override {
        // 0 always fails; an already grabbed code succeeds without grabbing again.
        if (code == 0 || grabbed_.count(code))
            return code != 0;
        // One keysym can sit on several keycodes, and each of them is grabbed.
        std::vector<xcb_keycode_t> keycodes = KeycodesOf(code);
        if (keycodes.empty())
            return false;
        std::vector<xcb_void_cookie_t> cookies;
        // Each keycode gets four grabs, one per lock combination. All checked requests are sent
        // before any is checked, so the errors are collected in one pass.
        for (xcb_keycode_t keycode : keycodes)
            for (uint16_t locks :
                 {uint16_t(0), kNumLock, kCapsLock, uint16_t(kNumLock | kCapsLock)})
                cookies.push_back(xcb_grab_key_checked(connection_, 1, root_,
                                                       ModifiersOf(code) | locks, keycode,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        // Any refusal (usually BadAccess: another client holds the combination) fails
        // the whole registration.
        bool refused = false;
        // Every cookie is checked, even after the first refusal.
        for (xcb_void_cookie_t cookie : cookies) {
            if (TakeReply(xcb_request_check(connection_, cookie)))
                refused = true;
        }
        if (refused) {
            // Undoes all grabs of the code, including those that succeeded, so a refused code
            // leaves none behind.
            Ungrab(code, keycodes);
            return false;
        }
        // The keycodes are kept because after a mapping change KeycodesOf may give others, while
        // ungrabbing must name the ones actually grabbed.
        grabbed_[code] = keycodes;
        return true;
    }

    void Unregister(int code) override {
        const auto found = grabbed_.find(code);
        if (found == grabbed_.end())
            return;
        Ungrab(code, found->second);
        grabbed_.erase(found);
    }

    QString Unavailable() const override { return {}; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The high bit marks events sent by another client; clearing it lets those match too.
        const uint8_t type = event->response_type & ~0x80;
        if (type == XCB_MAPPING_NOTIFY) {
            // Returns false so that Qt still sees the mapping change.
            Regrab(reinterpret_cast<xcb_mapping_notify_event_t*>(event));
            return false;
        }
        if (type != XCB_KEY_PRESS)
            return false;
        const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        // Lock bits are dropped before comparing; for example, a press with state Control | Mod2
        // matches a code carrying only kHotKeyCtrl.
        const uint16_t mods = press->state & ~(kNumLock | kCapsLock);
        for (const auto& [code, keycodes] : grabbed_) {
            // The modifiers must match exactly, so a press with an extra modifier the code lacks
            // is skipped.
            if (ModifiersOf(code) != mods)
                continue;
            for (xcb_keycode_t keycode : keycodes)
                if (keycode == press->detail) {
                    emit HotKeyPressed(code);
                    // Consumed, so the key press is not delivered to Qt as well.
                    return true;
                }
        }
        return false;
    }

private:
    std::vector<xcb_keycode_t> KeycodesOf(int code) const {
        std::vector<xcb_keycode_t> keycodes;
        // Only the low byte names the key; the modifier bits play no part in the lookup.
        const xcb_keysym_t keysym = KeysymOf(code & 0xFF);
        if (keysym == 0)
            return keycodes;
        // The returned list ends at XCB_NO_SYMBOL.
        if (const auto found = TakeReply(xcb_key_symbols_get_keycode(symbols_, keysym)))
            for (const xcb_keycode_t* k = found.get(); *k != XCB_NO_SYMBOL; ++k)
                keycodes.push_back(*k);
        return keycodes;
    }

    void Ungrab(int code, const std::vector<xcb_keycode_t>& keycodes) {
        for (xcb_keycode_t keycode : keycodes)
            for (uint16_t locks :
                 {uint16_t(0), kNumLock, kCapsLock, uint16_t(kNumLock | kCapsLock)})
                xcb_ungrab_key(connection_, keycode, root_, ModifiersOf(code) | locks);
        // The ungrab requests are unchecked, so they are flushed here rather than left buffered.
        xcb_flush(connection_);
    }

    // The keyboard layout changed: the same keys may sit on other keycodes now.
    void Regrab(xcb_mapping_notify_event_t* event) {
        // The symbol table is refreshed first, so that Register looks the keysyms up in the new
        // mapping.
        xcb_refresh_keyboard_mapping(symbols_, event);
        // The loop works on a copy because erase and Register change grabbed_ while it runs.
        const auto old = grabbed_;
        for (const auto& [code, keycodes] : old) {
            Ungrab(code, keycodes);
            grabbed_.erase(code);
            // A code that can no longer be grabbed stays out of grabbed_ without any notice.
            Register(code);
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_key_symbols_t* symbols_;
    // Each grabbed code and the keycodes it was grabbed with.
    std::map<int, std::vector<xcb_keycode_t>> grabbed_;
};

} // namespace

std::unique_ptr<HotKeyService> MakeHotKeyService(QObject* parent) {
    // Without an X11 connection, for instance in a Wayland session, a NoHotKeys service is
    // returned whose every registration fails with the given reason.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        return std::make_unique<X11HotKeys>(x11->connection(), parent);
    return std::make_unique<NoHotKeys>(
        QStringLiteral("This desktop session does not let programs use global hot keys "
                       "(Wayland allows them only to the desktop itself)."),
        parent);
}
