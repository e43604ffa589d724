/*
 * Defines the digital panel themes and renders a panel bitmap for each. renderPanel works in panel
 * units on a canvas kSupersample times larger and stacks its layers in order: body, sunk time
 * window, the date pill when asked for, and the bevelled frame last. It then downsamples the
 * canvas and drops alpha. panelFileName and colourValue derive the file name and a packed colour
 * value from a theme.
 */
#include "digitalthemes.h"

#include "noise.h"
#include "raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The inset window behind the time, and the pill behind the date.
const QRectF kTimeWindow(4.0, 27.0, 130.0, 27.0);
// The pill is 17 tall and renderPanel passes half that, 8.5, as its corner radius, so its ends are
// fully round.
const QRectF kDatePill(10.0, 62.0, 118.0, 17.0);

// The gradient runs along y only, so each row has one colour across its whole width.
QLinearGradient vertical(double top, double bottom, QColor a, QColor b) {
    QLinearGradient gradient(QPointF(0.0, top), QPointF(0.0, bottom));
    gradient.setColorAt(0.0, a);
    gradient.setColorAt(1.0, b);
    return gradient;
}

void paintBody(QPainter& p, const DigitalTheme& theme, int height) {
    const QRectF body(0.0, 0.0, kPanelWidth, height);
    p.fillRect(body, vertical(0.0, height, theme.bodyTop, theme.bodyBottom));
    if (theme.finish == PanelFinish::Brushed) {
        // Horizontal brushing: each fine row a little lighter or darker.
        for (int row = 0; row < height * kSupersample; ++row) {
            // The fixed 0.9 step and seed 71 make the grain identical on every render.
            const double grain = lineNoise(row * 0.9, 71) - 0.5;
            // A positive grain lightens and a negative one darkens, with alpha |grain| × 70: 0.3
            // gives white at 21, and -0.2 gives black at 14.
            const QColor tint = grain > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
            // Each row is 1/kSupersample panel units tall, which is one canvas pixel under the
            // kSupersample scale.
            p.fillRect(QRectF(0.0, row / double(kSupersample), kPanelWidth, 1.0 / kSupersample),
                       QColor(tint.red(), tint.green(), tint.blue(),
                              static_cast<int>(std::abs(grain) * 70.0)));
        }
    } else {
        // A glassy sheen over the upper part.
        p.fillRect(QRectF(0.0, 0.0, kPanelWidth, 26.0),
                   vertical(0.0, 26.0, QColor(255, 255, 255, 46), QColor(255, 255, 255, 8)));
    }
}

// One-pixel bevel round the panel: a dark outline, light inside on the top and left,
// shaded inside on the bottom and right.
void paintFrame(QPainter& p, const DigitalTheme& theme, int height) {
    const double w = kPanelWidth;
    const double h = height;
    // The outline is bodyBottom at 0.55 brightness, so it is darker than any part of the body.
    const QColor outline = scaleColour(theme.bodyBottom, 0.55);
    p.fillRect(QRectF(0.0, 0.0, w, 1.0), outline);
    p.fillRect(QRectF(0.0, h - 1.0, w, 1.0), outline);
    p.fillRect(QRectF(0.0, 0.0, 1.0, h), outline);
    p.fillRect(QRectF(w - 1.0, 0.0, 1.0, h), outline);
    // The light and shaded lines sit one pixel inside the outline. The left line starts at y 2 so
    // it does not overlap the top highlight, and the right one stops above the bottom shade.
    p.fillRect(QRectF(1.0, 1.0, w - 2.0, 1.0), QColor(255, 255, 255, 90));
    p.fillRect(QRectF(1.0, 2.0, 1.0, h - 3.0), QColor(255, 255, 255, 50));
    p.fillRect(QRectF(1.0, h - 2.0, w - 2.0, 1.0), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(w - 2.0, 2.0, 1.0, h - 4.0), QColor(0, 0, 0, 40));
}

// A sunk rounded window: light catches its lower lip, its upper edge is in shadow.
void paintInset(QPainter& p, const QRectF& rect, double radius, const QBrush& fill) {
    QPainterPath lip;
    // The lip reaches one unit below the window; the dark window is then painted over it, so light
    // shows only along that bottom strip.
    lip.addRoundedRect(rect.adjusted(0.0, 0.0, 0.0, 1.0), radius, radius);
    p.fillPath(lip, QColor(255, 255, 255, 70));
    QPainterPath window;
    window.addRoundedRect(rect, radius, radius);
    p.fillPath(window, QColor(0, 0, 0, 110));
    QPainterPath inner;
    // The fill is inset 0.5 at the sides, 1 at the top and 0 at the bottom, with its radius
    // reduced by 0.5, so the dark window shows as a rim mainly along the top.
    inner.addRoundedRect(rect.adjusted(0.5, 1.0, -0.5, 0.0), radius - 0.5, radius - 0.5);
    p.fillPath(inner, fill);
    // The inner shadow under the top edge.
    p.save();
    // Clipping makes the 4-unit shadow follow the rounded inner corners; restore removes the clip
    // again.
    p.setClipPath(inner);
    p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 4.0),
               vertical(rect.top(), rect.top() + 4.0, QColor(0, 0, 0, 70), QColor(0, 0, 0, 0)));
    p.restore();
}

} // namespace

// The tops of the bodies carry the city line under a glassy sheen: each is dark enough for
// the line to stand 4.5:1 apart from it.
const std::vector<DigitalTheme>& digitalThemes() {
    static const std::vector<DigitalTheme> themes = {
        {"Dark Blue", QColor(0x25, 0x47, 0x9c), QColor(0x0c, 0x1d, 0x4c), QColor(0x05, 0x0f, 0x29),
         QColor(0x0c, 0x1f, 0x4a), QColor(0x8f, 0xdc, 0xff), QColor(0xb4, 0xcd, 0xf2),
         QColor(0xff, 0xff, 0xff)},
        {"Black", QColor(0x44, 0x44, 0x44), QColor(0x08, 0x08, 0x08), QColor(0x00, 0x00, 0x00),
         QColor(0x12, 0x12, 0x12), QColor(0x5c, 0xff, 0x8e), QColor(0xa8, 0xa8, 0xa8),
         QColor(0xe6, 0xe6, 0xe6)},
        {"Dark Red", QColor(0x96, 0x1e, 0x1e), QColor(0x48, 0x07, 0x07), QColor(0x22, 0x03, 0x03),
         QColor(0x3c, 0x09, 0x09), QColor(0xff, 0xd2, 0xc4), QColor(0xf2, 0xb8, 0xb8),
         QColor(0xff, 0xff, 0xff)},
        {"Fire Brick", QColor(0x96, 0x2b, 0x21), QColor(0x8a, 0x1e, 0x14), QColor(0xff, 0xf6, 0xec),
         QColor(0xf2, 0xdc, 0xca), QColor(0x8a, 0x16, 0x0c), QColor(0xff, 0xe4, 0xd4),
         QColor(0xff, 0xf4, 0xe6)},
        {"Forest Green", QColor(0x20, 0x58, 0x24), QColor(0x17, 0x47, 0x1b),
         QColor(0xc4, 0xde, 0xa6), QColor(0x9c, 0xc2, 0x82), QColor(0x0e, 0x2e, 0x0e),
         QColor(0xcf, 0xea, 0xcf), QColor(0xee, 0xf8, 0xee)},
        {"Gray", QColor(0xd8, 0xd8, 0xd8), QColor(0x98, 0x98, 0x98), QColor(0x26, 0x26, 0x26),
         QColor(0x3c, 0x3c, 0x3c), QColor(0xff, 0xff, 0xff), QColor(0x26, 0x26, 0x26),
         QColor(0x1c, 0x1c, 0x1c), PanelFinish::Brushed},
        {"Sky Blue", QColor(0x9a, 0xd8, 0xf4), QColor(0x4a, 0xa4, 0xd6), QColor(0xff, 0xff, 0xff),
         QColor(0xe4, 0xf3, 0xfb), QColor(0x0a, 0x46, 0x74), QColor(0x07, 0x30, 0x52),
         QColor(0x06, 0x2c, 0x4a)},
        {"Orange", QColor(0xff, 0xa2, 0x2e), QColor(0xe0, 0x64, 0x00), QColor(0x24, 0x12, 0x00),
         QColor(0x3a, 0x20, 0x02), QColor(0xff, 0xb8, 0x4a), QColor(0x33, 0x1a, 0x00),
         QColor(0x2a, 0x14, 0x00)},
        {"Deep Pink", QColor(0xa5, 0x25, 0x65), QColor(0xbc, 0x0c, 0x5a), QColor(0xff, 0xf2, 0xf8),
         QColor(0xff, 0xd6, 0xea), QColor(0xa0, 0x08, 0x4e), QColor(0xff, 0xe4, 0xf0),
         QColor(0xff, 0xff, 0xff)},
        {"Violet", QColor(0x76, 0x3c, 0x90), QColor(0x52, 0x24, 0x7a), QColor(0x1a, 0x08, 0x2c),
         QColor(0x2c, 0x12, 0x46), QColor(0xe2, 0xb8, 0xff), QColor(0xdc, 0xc6, 0xf0),
         QColor(0xff, 0xff, 0xff)},
    };
    return themes;
}

QImage renderPanel(const DigitalTheme& theme, bool withDate) {
    const int height = withDate ? kFullPanelHeight : kShortPanelHeight;
    QImage big = newCanvas(kPanelWidth * kSupersample, height * kSupersample);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // After this scale, all coordinates are panel units, and one unit covers kSupersample
        // canvas pixels.
        p.scale(kSupersample, kSupersample);
        paintBody(p, theme, height);
        paintInset(
            p, kTimeWindow, 4.0,
            vertical(kTimeWindow.top(), kTimeWindow.bottom(), theme.windowTop, theme.windowBottom));
        if (withDate) {
            // Dark date text gets a light band, light text a dark one.
            const QColor ink = theme.dateColour;
            // A weighted luminance of the date colour: for (0x26, 0x26, 0x26) it is about 0.149,
            // below 0.4, so the band is bodyTop brightened by 1.35; lighter text gets bodyBottom
            // at 0.86 instead.
            const bool darkText = 0.3 * ink.redF() + 0.59 * ink.greenF() + 0.11 * ink.blueF() < 0.4;
            const QColor band =
                darkText ? scaleColour(theme.bodyTop, 1.35) : scaleColour(theme.bodyBottom, 0.86);
            paintInset(
                p, kDatePill, kDatePill.height() / 2.0,
                vertical(kDatePill.top(), kDatePill.bottom(), scaleColour(band, 0.92), band));
        }
        // The frame is painted last so the bevel lies over the body's sheen or grain.
        paintFrame(p, theme, height);
    }
    // Converting to RGB888 drops alpha, so the panel comes out fully opaque.
    return downsample(big, kSupersample).convertToFormat(QImage::Format_RGB888);
}

QString panelFileName(const DigitalTheme& theme, bool withDate) {
    QString stem = theme.name;
    stem.remove(QLatin1Char(' '));
    // Spaces are removed from the name, so "Dark Blue" becomes "DarkBlue.bmp", or
    // "DarkBluesmall.bmp" for the short panel.
    return stem + (withDate ? QStringLiteral(".bmp") : QStringLiteral("small.bmp"));
}

// Packs red into the low byte, then green, then blue, and drops alpha: (0x12, 0x34, 0x56) gives
// 0x563412.
unsigned colourValue(QColor colour) {
    return static_cast<unsigned>(colour.blue()) << 16 | static_cast<unsigned>(colour.green()) << 8 |
           static_cast<unsigned>(colour.red());
}
