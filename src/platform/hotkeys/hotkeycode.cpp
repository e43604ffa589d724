/*
 * Converts between a Qt key combination and a packed hot key code whose low byte is a Windows
 * virtual-key code, with the kHotKeyShift, kHotKeyCtrl and kHotKeyAlt flags for the modifiers.
 * Keys with no code give 0, and a code that maps to no key gives an empty combination; modifiers
 * other than these three are dropped.
 */
#include "hotkeycode.h"

#include <array>
#include <utility>

namespace {

// Keys whose virtual-key code is not simply their character.
constexpr std::array<std::pair<Qt::Key, int>, 22> kSpecialKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Return, 0x0D},
    {Qt::Key_Pause, 0x13},     {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},     {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},   {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},     {Qt::Key_Minus, 0xBD},    {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},
}};

int VirtualKey(Qt::Key key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key; // same codes as ASCII
    // F1 to F24 run contiguously in both schemes: F5 gives 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    for (const auto& [qtKey, vk] : kSpecialKeys)
        if (qtKey == key)
            return vk;
    // 0 marks a key with no virtual-key code.
    return 0;
}

Qt::Key KeyOfVirtualKey(int vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return static_cast<Qt::Key>(vk);
    if (vk >= 0x70 && vk <= 0x87)
        return static_cast<Qt::Key>(Qt::Key_F1 + (vk - 0x70));
    for (const auto& [qtKey, code] : kSpecialKeys)
        if (code == vk)
            return qtKey;
    return Qt::Key_unknown;
}

} // namespace

int HotKeyCodeFromKeys(const QKeyCombination& keys) {
    const int vk = VirtualKey(keys.key());
    if (vk == 0)
        return 0;
    const Qt::KeyboardModifiers mods = keys.keyboardModifiers();
    // Example: Ctrl+Shift+F5 gives 0x74 with the Shift and Ctrl flags or-ed in.
    return vk | (mods & Qt::ShiftModifier ? kHotKeyShift : 0) |
           (mods & Qt::ControlModifier ? kHotKeyCtrl : 0) |
           (mods & Qt::AltModifier ? kHotKeyAlt : 0);
}

QKeyCombination KeysFromHotKeyCode(int code) {
    // Only the low byte is read as the key; the modifier flags are tested separately below.
    const Qt::Key key = KeyOfVirtualKey(code & 0xFF);
    // A zero code or an unknown key gives an empty combination, whatever flags are set.
    if (code == 0 || key == Qt::Key_unknown)
        return QKeyCombination();
    Qt::KeyboardModifiers mods;
    if (code & kHotKeyShift)
        mods |= Qt::ShiftModifier;
    if (code & kHotKeyCtrl)
        mods |= Qt::ControlModifier;
    if (code & kHotKeyAlt)
        mods |= Qt::AltModifier;
    return QKeyCombination(mods, key);
}
