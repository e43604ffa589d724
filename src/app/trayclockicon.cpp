#include "trayclockicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

// Light digits on a dark plate: well over the 7:1 contrast asked of small text.
const QColor kPlate(0x1b, 0x1b, 0x1b);
const QColor kRim(0x8a, 0x8a, 0x8a);
const QColor kDigit(0xff, 0xff, 0xff);

// Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left),
// f (upper left), g (middle), one bit each from a upwards.
constexpr std::array<int, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Where the four digits go in a picture of one size: whole pixels, so no edge blurs.
struct DigitGrid {
    int stroke;
    int width;
    int height;
    int digitGap;
    int rowGap;
    int left;
    int top;
};

DigitGrid GridFor(int size) {
    DigitGrid grid{};
    // Thin strokes keep the openings of small digits open; past 22 pixels they thicken.
    grid.stroke = size > 22 ? size / 11 : 1;
    grid.rowGap = grid.stroke;
    // A pixel of plate round the digits where there is room for it.
    const int margin = size >= 20 ? std::max(1, size / 24) : 0;
    const int tallest = (size - 2 * margin - grid.rowGap) / 2;
    // Three bars and two equal openings, so the middle bar sits in the middle.
    const int opening = std::max(1, (tallest - 3 * grid.stroke) / 2);
    grid.height = 3 * grid.stroke + 2 * opening;
    grid.digitGap = grid.stroke + 1;
    const int widest = (size - 2 * std::max(1, margin) - grid.digitGap) / 2;
    grid.width = std::min(widest, (grid.height * 4 + 2) / 5);
    grid.left = (size - 2 * grid.width - grid.digitGap + 1) / 2;
    grid.top = (size - 2 * grid.height - grid.rowGap) / 2;
    return grid;
}

void DrawDigit(QPainter& painter, const QRect& cell, int stroke, QChar digit) {
    if (!digit.isDigit())
        return;
    const int bits = kSegments[static_cast<std::size_t>(digit.digitValue())];
    const int x = cell.left();
    const int y = cell.top();
    const int w = cell.width();
    const int h = cell.height();
    const int middle = y + (h - stroke) / 2;
    const int rightX = x + w - stroke;
    const std::array<QRect, 7> segments{
        QRect(x, y, w, stroke),                        // a
        QRect(rightX, y, stroke, middle + stroke - y), // b
        QRect(rightX, middle, stroke, y + h - middle), // c
        QRect(x, y + h - stroke, w, stroke),           // d
        QRect(x, middle, stroke, y + h - middle),      // e
        QRect(x, y, stroke, middle + stroke - y),      // f
        QRect(x, middle, w, stroke),                   // g
    };
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (bits & (1 << i))
            painter.fillRect(segments[i], kDigit);
    }
}

void DrawPair(QPainter& painter, const DigitGrid& grid, int top, const QString& digits) {
    for (int i = 0; i < 2 && i < digits.size(); ++i) {
        const QRect cell(grid.left + i * (grid.width + grid.digitGap), top, grid.width,
                         grid.height);
        DrawDigit(painter, cell, grid.stroke, digits[i]);
    }
}

} // namespace

bool IsTwelveHourPattern(const QString& timePattern) {
    return timePattern.contains(QStringLiteral("AM/PM"), Qt::CaseInsensitive);
}

TrayClockFace TrayClockFaceAt(TDateTime time, bool twelveHour) {
    const auto clock = DecodeTime(time);
    int hour = clock.hour;
    if (twelveHour)
        hour = hour % 12 == 0 ? 12 : hour % 12;
    return {QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1").arg(clock.minute, 2, 10, QLatin1Char('0'))};
}

QImage DrawTrayClock(int size, const TrayClockFace& face) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The plate's round corners are the only edges worth smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    const qreal radius = size / 8.0;
    plate.addRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius, radius);
    painter.setPen(QPen(kRim, 1));
    painter.setBrush(kPlate);
    painter.drawPath(plate);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // No digit corner sticks out past a round corner; the rim itself may be covered.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.setClipPath(outline);
    const DigitGrid grid = GridFor(size);
    DrawPair(painter, grid, grid.top, face.hours);
    DrawPair(painter, grid, grid.top + grid.height + grid.rowGap, face.minutes);
    return image;
}

QIcon TrayClockIcon(const TrayClockFace& face) {
    QIcon icon;
    for (const int size : kTrayIconSizes)
        icon.addPixmap(QPixmap::fromImage(DrawTrayClock(size, face)));
    return icon;
}
