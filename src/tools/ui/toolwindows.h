#pragma once

// The tool windows as the main window opens them.

class QWidget;

// The window the tool windows belong to and centre on; none until the main window says.
void SetToolWindowOwner(QWidget* mainWindow);

// Modal, a new one at each call.
void ShowTimeZoneConverter(QWidget* parent);
void ShowCityManager(QWidget* parent);

// Single-instance modal windows. Show… (menu commands) opens the window, or brings it
// to the front when it is open already; Toggle… (hot keys) opens it, or closes it when
// it is open. Each returns once the window it opened has closed.
void ShowTimeFinder();
void ShowDialCodes();
void ShowCalendar();
void ToggleTimeFinder();
void ToggleDialCodes();
void ToggleCalendar();

// The open single-instance window, or nullptr.
QWidget* OpenTimeFinder();
QWidget* OpenDialCodes();
QWidget* OpenCalendar();
