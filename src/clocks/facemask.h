#pragma once

#include <QRegion>
#include <QSize>

class QImage;

// A skinned window without a compositing manager: transparent pixels show black, so
// the window is cut to its picture instead.

// The pixels of `picture`, scaled to `size` (nearest pixel), that are more than half
// opaque. Empty for a null picture.
QRegion RegionFromAlpha(const QImage& picture, QSize size);

// The picture as a window without a compositor shows it: every pixel at full strength
// in its own colour, not darkened by its transparency (the window's shape cuts away
// what should not show).
QImage WithoutTransparency(const QImage& picture);
