#pragma once

#include <QColor>
#include <QString>

// A small installation folder with two analog and two digital themes, drawn for the
// tests with plain colours that are easy to find in a frame.
namespace TestSkins {

// Analog faces: opaque discs with transparent corners.
inline const QColor kSteelFace(200, 200, 200); // "Blue Steel 1": black text, cap
inline const QColor kWoodenFace(40, 60, 120);  // "Wooden": white text, no cap
inline const QColor kSteelHour(255, 0, 0);     // hands of "Blue Steel 1"
inline const QColor kSteelMinute(0, 255, 0);
inline const QColor kSteelSecond(0, 0, 255);
inline const QColor kWoodenHour(255, 0, 255); // hands of "Wooden"
inline const QColor kWoodenMinute(0, 255, 255);
inline const QColor kCap(20, 20, 20);

// Digital bitmaps: full 140 x 80, small 140 x 60.
inline const QColor kSkyBlue(120, 180, 230);
inline const QColor kFireBrick(178, 34, 34);

// Hand images point down from their pivot at the middle of their top edge.
inline constexpr int kHourLength = 60;
inline constexpr int kMinuteLength = 80;
inline constexpr int kSecondLength = 90;

// Writes askins/ and dskins/ below `programFolder` (which ends in "/").
void Write(const QString& programFolder);

} // namespace TestSkins
