#pragma once

#include "hotkeyservice.h"

#include <array>
#include <memory>

// The desktop's global hot keys: X11 key grabs on Linux (a clear "not available" on
// Wayland), RegisterHotKey on Windows.
std::unique_ptr<HotKeyService> MakeHotKeyService(QObject* parent = nullptr);

// Which of the five hot key rows a pressed code belongs to: the first that holds it,
// or -1.
int HotKeyRow(int code, const std::array<int, 5>& rows);
