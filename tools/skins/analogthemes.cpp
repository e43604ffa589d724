/*
 * Holds the analog theme table in menu order and renders theme faces. The table is a
 * function-local static, so it is built on the first call, and every hand set is constructed at
 * that moment; later calls return the same vector by reference. renderFace paints a face at
 * kSupersample times the requested size, in face units with the origin at the dial centre, then
 * shrinks the result back to the requested size.
 */
#include "analogthemes.h"

#include "analogfaces.h"
#include "raster.h"

// The city name sits in the upper half and the time in the lower half, between the hub and
// the numerals, where every dial keeps a plain field for them.
const std::vector<AnalogTheme>& analogThemes() {
    // Fields are name, stem, face drawer, hands, whiteText, cityTop and timeTop; the first row
    // writes white text with the city name's top at 55 and the time's top at 128.
    static const std::vector<AnalogTheme> themes = {
        {"Blue Steel 1", "BlueSteel1", drawBlueSteel1, blueSteel1Hands(), true, 55, 128},
        {"Blue Steel 2", "BlueSteel2", drawBlueSteel2, blueSteel2Hands(), false, 57, 125},
        {"Retro Green", "RetroGreen", drawRetroGreen, retroGreenHands(), false, 55, 127},
        {"Retro Red", "RetroRed", drawRetroRed, retroRedHands(), false, 55, 124},
        {"Fresh", "Fresh", drawFresh, freshHands(), false, 56, 128},
        {"Stylish Red", "StylishRed", drawStylishRed, stylishRedHands(), true, 56, 128},
        {"Simple Blue", "SimpleBlue", drawSimpleBlue, simpleBlueHands(), true, 56, 128},
        {"Vibrant", "Vibrant", drawVibrant, vibrantHands(), false, 60, 125},
        {"Blue Gray", "BlueGray", drawBlueGray, blueGrayHands(), true, 57, 127},
        {"Black Gray", "BlackGray", drawBlackGray, blackGrayHands(), true, 55, 127},
        {"Gray", "Gray", drawGray, grayHands(), false, 57, 125},
        {"Gray Orange", "GrayOrange", drawGrayOrange, grayOrangeHands(), true, 55, 125},
        {"Deep Pink", "DeepPink", drawDeepPink, deepPinkHands(), true, 55, 128},
        {"Forest Green", "ForestGreen", drawForestGreen, forestGreenHands(), true, 55, 125},
        {"Orange", "Orange", drawOrange, orangeHands(), false, 55, 127},
        {"Violet", "Violet", drawViolet, violetHands(), true, 57, 126},
        {"Classic", "Classic", drawClassic, classicHands(), false, 57, 125},
        {"Wooden", "Wooden", drawWooden, woodenHands(), false, 55, 125},
    };
    return themes;
}

QImage renderFace(const AnalogTheme& theme, int size) {
    QImage big = newCanvas(size * kSupersample, size * kSupersample);
    {
        // The painter lives in its own scope, so it is destroyed, which ends painting, before the
        // image is downsampled.
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = size * kSupersample / kFaceUnits;
        // The scale maps kFaceUnits face units across the whole canvas. The translate comes after
        // it, so it is measured in face units and moves the origin to the face centre, where the
        // dial marks expect it.
        painter.scale(scale, scale);
        painter.translate(kFaceUnits / 2.0, kFaceUnits / 2.0);
        // Face receives the painter and size / kFaceUnits, the output pixels per face unit.
        Face face{painter, size / kFaceUnits};
        theme.drawFace(face);
    }
    return downsample(big, kSupersample);
}
