#pragma once

// The settings helpers that deal in fonts: a font is stored with its colour.

#include "settingsvalues.h"

#include <QColor>
#include <QFont>

// A font as the settings keep it: the face with its colour.
struct FontWithColour {
    QFont font;
    QColor colour = Qt::black;
};

// The stored font, or `designed` when the value is missing or not exactly 96 bytes.
FontWithColour ReadRegFont(const QString& key, const QString& name, const FontWithColour& designed);
void WriteRegFont(const QString& key, const QString& name, const FontWithColour& font);

// The same through the table of values.
FontWithColour ReadSetting(const FontSetting& setting, const FontWithColour& designed);
void WriteSetting(const FontSetting& setting, const FontWithColour& font);
