#pragma once

#include "fontsettings.h"
#include "settingsblobs.h"

// Between Qt's fonts and colours and the stored font layout. A stored height of more than
// 1000 pixels either way reads as 1000.
// The family to ask for: `family` itself when installed, else the installed family made to
// stand in for it (Arial: Liberation Sans; Tahoma: DejaVu Sans; ...). A family that is
// not installed shows in the font dialog as a nameless "Sans Serif" without its styles.
QString InstalledFamily(const QString& family);

FontWithColour FontFromBlob(const FontBlob& blob);
FontBlob BlobFromFont(const FontWithColour& font);

// 0x00BBGGRR, or 0xFF0000nn for the desktop's colour nn (window text, button face...).
QColor ColourFromValue(std::uint32_t value);
std::uint32_t ValueFromColour(const QColor& colour);
