#pragma once

#include <QKeySequence>

// The modifier bits of a stored hot key code; the low byte is a Windows virtual-key code.
constexpr int kHotKeyShift = 0x2000;
constexpr int kHotKeyCtrl = 0x4000;
constexpr int kHotKeyAlt = 0x8000;

// Between Qt key combinations and the stored hot key codes (Windows virtual-key code in
// the low byte, and the modifier bits above).
int HotKeyCodeFromKeys(const QKeyCombination& keys);
QKeyCombination KeysFromHotKeyCode(int code);
