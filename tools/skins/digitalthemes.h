// The ten digital themes: a panel behind the clock's three text lines, in a full size and
// a short one without the date band, and the text colours written to dclock.ini.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

// Where the clock puts its lines, in bitmap pixels: the city from y 4 (18 high), the time
// from y 30 (22 high, bold 21 px), the date from y 64 (13 high), all 138 wide.
constexpr int kPanelWidth = 138;
constexpr int kFullPanelHeight = 82;
// The short panel must end above the date line's top (64) so the date is cut off.
constexpr int kShortPanelHeight = 58;

enum class PanelFinish { Gloss, Brushed };

struct DigitalTheme {
    QString name; // menu caption and section name ("Dark Blue")
    QColor bodyTop, bodyBottom;
    QColor windowTop, windowBottom; // the inset window behind the time
    QColor timeColour, dateColour, cityColour;
    PanelFinish finish = PanelFinish::Gloss;
};

// In the order of the clock's "Change Theme" menu.
const std::vector<DigitalTheme>& digitalThemes();

QImage renderPanel(const DigitalTheme& theme, bool withDate);

// "DarkBlue.bmp" or "DarkBluesmall.bmp": the theme name without its spaces.
QString panelFileName(const DigitalTheme& theme, bool withDate);

// A colour as dclock.ini stores it: 0x00BBGGRR.
unsigned colourValue(QColor colour);
