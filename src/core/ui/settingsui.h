#pragma once

// The settings helpers that deal in fonts and windows.

#include "settingsvalues.h"

#include <QColor>
#include <QFont>

class QWidget;

// A font as the settings keep it: the face with its colour.
struct FontWithColour {
    QFont font;
    QColor colour = Qt::black;
};

// The stored font, or `designed` when the value is missing or not exactly 96 bytes.
FontWithColour ReadRegFont(const QString& key, const QString& name, const FontWithColour& designed);
void WriteRegFont(const QString& key, const QString& name, const FontWithColour& font);

// Restores a window's size (width only above 40 pixels) and maximised state; the stored
// top and left are not applied. A value that is no window position is deleted.
void ReadRegWindowPos(const QString& key, const QString& name, QWidget* window, bool withSize);
// Stores the window's state, and its position and size while it is in normal state.
void WriteRegWindowPos(const QString& key, const QString& name, const QWidget* window,
                       bool withSize);

// The same through the table of values.
FontWithColour ReadSetting(const FontSetting& setting, const FontWithColour& designed);
void WriteSetting(const FontSetting& setting, const FontWithColour& font);
void ReadSetting(const WindowPosSetting& setting, QWidget* window);
void WriteSetting(const WindowPosSetting& setting, const QWidget* window);
