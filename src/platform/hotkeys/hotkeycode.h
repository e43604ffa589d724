#pragma once

#include <QKeySequence>

// Between Qt key combinations and the stored hot key codes (Windows virtual-key code in
// the low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt).
int HotKeyCodeFromKeys(const QKeyCombination& keys);
QKeyCombination KeysFromHotKeyCode(int code);
