/*
 * Lays out and draws city labels. LayOutCityLabels skips dots outside the shown area and formats
 * each city's local time. It asks PlaceLabels for a spot for each remaining label and keeps the
 * time only for labels placed in full. DrawCityLabels then draws all dots first, then the leader
 * lines, then the text, so text lies over lines and dots.
 */
#include "citylabels.h"

#include "dateformat.h"
#include "fontsettings.h"
#include "localtime.h"
#include "mapview.h"
#include "outlinedtext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

LabelRequest RequestFor(const CityLabel& label, const QFontMetrics& metrics, bool aboveFirst) {
    const int lineHeight = metrics.height();
    const int nameWidth = metrics.horizontalAdvance(label.name);
    LabelRequest request;
    request.dot = label.dot;
    // The name-only block is one line high; the full block is two lines, as wide as the wider of
    // name and time, or the name block itself when there is no time.
    request.nameOnly = {nameWidth, lineHeight};
    request.full =
        label.time.isEmpty()
            ? request.nameOnly
            : QSize(std::max(nameWidth, metrics.horizontalAdvance(label.time)), 2 * lineHeight);
    request.aboveFirst = aboveFirst;
    return request;
}

void DrawCentred(QPainter& painter, const QRect& block, int top, const QString& text,
                 const FontWithColour& font, const QFontMetrics& metrics) {
    const int width = metrics.horizontalAdvance(text);
    // Centred across the block: a block at left 10, 50 wide, with text 30 wide, starts the text at
    // x = 20.
    DrawOutlinedText(painter, block.left() + (block.width() - width) / 2, top, text, font);
}

} // namespace

std::vector<CityLabel> LayOutCityLabels(const MapGeometry& g, std::span<const TCities> cities,
                                        const QString& timePattern, TDateTime utc,
                                        const QFont& font, const std::vector<QRect>& obstacles,
                                        const QRect& shown) {
    const QFontMetrics metrics(font);
    std::vector<CityLabel> labels;
    std::vector<LabelRequest> requests;
    for (const TCities& city : cities) {
        // The list ends at the first city without a name; no city after it is laid out.
        if (city.name.isEmpty())
            break;
        CityLabel label;
        label.dot = {g.LonToX(city.lon), g.LatToY(city.lat)};
        // An empty area means the whole map, so every dot counts; otherwise an unseen dot costs no
        // formatting.
        if (!shown.isEmpty() && !shown.contains(label.dot))
            continue;
        label.name = city.name;
        if (!timePattern.isEmpty())
            label.time = FormatDateTime(timePattern, CityTimeAtUtc(city, utc));
        requests.push_back(RequestFor(label, metrics, LabelAboveDot(city.lat, city.lon)));
        labels.push_back(std::move(label));
    }
    LabelScene scene;
    scene.map = {g.width, g.height};
    scene.area = shown;
    scene.obstacles = obstacles;
    // Labels and requests are pushed in step, so spot i is read as the spot of label i.
    const std::vector<LabelSpot> spots = PlaceLabels(scene, requests);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].spot = spots[i];
        // A label placed with its name only loses its time, and is drawn as one line.
        if (spots[i].shown != LabelShown::Full)
            labels[i].time.clear();
    }
    return labels;
}

void DrawCityLabels(QPainter& painter, const std::vector<CityLabel>& labels, const QImage& dot,
                    const FontWithColour& font) {
    if (!dot.isNull()) {
        for (const CityLabel& label : labels)
            painter.drawImage(label.dot - QPoint(1, 1), dot);
    }
    painter.setPen(QPen(font.colour, 1));
    for (const CityLabel& label : labels) {
        if (label.spot.shown != LabelShown::None && label.spot.leader)
            painter.drawLine(label.dot, LeaderEnd(label.spot.rect, label.dot));
    }
    const QFontMetrics metrics(font.font);
    for (const CityLabel& label : labels) {
        if (label.spot.shown == LabelShown::None)
            continue;
        const QRect& block = label.spot.rect;
        DrawCentred(painter, block, block.top(), label.name, font, metrics);
        // The time goes one font height below the name, inside the same block.
        if (!label.time.isEmpty())
            DrawCentred(painter, block, block.top() + metrics.height(), label.time, font, metrics);
    }
}
