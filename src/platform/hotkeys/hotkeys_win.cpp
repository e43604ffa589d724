// Global hot keys on Windows: RegisterHotKey for the thread, WM_HOTKEY through Qt's
// native event filter.
#include "hotkeys.h"

#include "hotkeycode.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

#include <set>

namespace {

// Turns the stored modifier bits into RegisterHotKey flags: a code with kHotKeyCtrl and kHotKeyAlt
// set gives MOD_NOREPEAT | MOD_CONTROL | MOD_ALT. MOD_NOREPEAT keeps a held combination from
// firing again on auto-repeat.
UINT ModifiersOf(int code) {
    UINT mods = MOD_NOREPEAT;
    if (code & kHotKeyShift)
        mods |= MOD_SHIFT;
    if (code & kHotKeyCtrl)
        mods |= MOD_CONTROL;
    if (code & kHotKeyAlt)
        mods |= MOD_ALT;
    return mods;
}

class WinHotKeys final : public HotKeyService, public QAbstractNativeEventFilter {
public:
    explicit WinHotKeys(QObject* parent) : HotKeyService(parent) {
        // The filter stays installed for the object's whole life, so WM_HOTKEY messages posted to
        // the thread reach nativeEventFilter.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~WinHotKeys() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        for (int code : registered_)
            UnregisterHotKey(nullptr, code);
    }
    bool Register(int code) override {
        if (code == 0)
            return false;
        // Registering the same code twice succeeds without a second system call.
        if (registered_.count(code))
            return true;
        // The code itself is the hot key id, so WM_HOTKEY's wParam hands it back unchanged; its
        // low byte is the virtual-key code.
        if (!RegisterHotKey(nullptr, code, ModifiersOf(code), static_cast<UINT>(code & 0xFF)))
            return false;
        registered_.insert(code);
        return true;
    }
    void Unregister(int code) override {
        if (registered_.erase(code))
            UnregisterHotKey(nullptr, code);
    }
    QString Unavailable() const override { return {}; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // Only ids this object registered are taken; any other message goes on to Qt.
        if (msg->message != WM_HOTKEY || !registered_.count(static_cast<int>(msg->wParam)))
            return false;
        emit HotKeyPressed(static_cast<int>(msg->wParam));
        // Returning true marks the message as handled, so Qt does not process it further.
        return true;
    }

private:
    std::set<int> registered_;
};

} // namespace

std::unique_ptr<HotKeyService> MakeHotKeyService(QObject* parent) {
    return std::make_unique<WinHotKeys>(parent);
}
