#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// Where the window system itself has a shown window's top-left corner; nothing where
// it cannot tell or Qt's own record is always right.
std::optional<QPoint> NativeTopLeft(const QWidget* window);

// A window manager that puts a new window into a frame of its own can leave Qt
// believing the window stands at (0, 0) while it stands where it was asked to be.
// This brings Qt's record in line before the position is used (a system move starts
// from it, the clock files keep it); the window does not move on the screen. A window
// the window system has not shown yet keeps Qt's record.
void SyncPositionWithWindowSystem(QWidget* window);
