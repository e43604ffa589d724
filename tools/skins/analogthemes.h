// The eighteen analog themes: face, hands, cap and the text layout written to aclock.ini.
#pragma once

#include "analoghands.h"
#include "face.h"

#include <QImage>
#include <QString>

#include <vector>

struct AnalogTheme {
    QString name; // menu caption, face file name and section name ("Blue Steel 1")
    QString stem; // start of the hand and cap file names ("BlueSteel1")
    void (*drawFace)(Face&);
    HandSet hands;
    bool whiteText;
    int cityTop; // TYCity: top of the city name on the 200-pixel face
    int timeTop; // TYDate: top of the time text on the 200-pixel face
};

// In the order of the clock's "Change Theme" menu.
const std::vector<AnalogTheme>& analogThemes();

// The face at `size` pixels square (200, 150 or 100), with transparent corners.
QImage renderFace(const AnalogTheme& theme, int size);
