#pragma once

#include "settingsblobs.h"
#include "settingsui.h"

// Between Qt's fonts and colours and the stored font layout. A stored height of more than
// 1000 pixels either way reads as 1000.
FontWithColour FontFromBlob(const FontBlob& blob);
FontBlob BlobFromFont(const FontWithColour& font);

// 0x00BBGGRR, or 0xFF0000nn for the desktop's colour nn (window text, button face...).
QColor ColourFromValue(std::uint32_t value);
std::uint32_t ValueFromColour(const QColor& colour);
