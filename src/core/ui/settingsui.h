#pragma once

// The settings helpers that deal in windows (fonts: fontsettings.h).

#include "fontsettings.h"
#include "settingsvalues.h"

class QWidget;

// Restores a window's size (width only above 40 pixels) and maximised state; the stored
// top and left are not applied. A value that is no window position is deleted.
void ReadRegWindowPos(const QString& key, const QString& name, QWidget* window, bool withSize);
// Stores the window's state, and its position and size while it is in normal state.
void WriteRegWindowPos(const QString& key, const QString& name, const QWidget* window,
                       bool withSize);

// The same through the table of values.
void ReadSetting(const WindowPosSetting& setting, QWidget* window);
void WriteSetting(const WindowPosSetting& setting, const QWidget* window);
