#include "mapview.h"

#include "citylabels.h"
#include "dateformat.h"
#include "localtime.h"
#include "outlinedtext.h"
#include "resample.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// A step of the date line: a point (latitude, longitude west positive), reached by a
// line or by a move.
struct DateLineStep {
    double lat;
    double lon;
    bool move;
};

std::vector<DateLineStep> DateLine(MapView view) {
    std::vector<DateLineStep> steps{
        {90, 180, true}, {75, 180, false}, {67, 169, false}, {65, 169, false}};
    if (view == MapView::Europe) {
        // Longitude 180 is the left edge here and -179.9 the right: the line leaves one
        // edge and comes back at the other where it bends round the Aleutians.
        steps.insert(steps.end(), {{58, 180, false},
                                   {58, -179.9, true},
                                   {52, -170, false},
                                   {48, -179.9, false},
                                   {48, 180, true}});
    } else {
        steps.insert(steps.end(), {{52, -170, false}, {48, 180, false}});
    }
    steps.insert(steps.end(), {{0, 180, false},
                               {0, 160, false},
                               {5, 160, false},
                               {5, 155, false},
                               {-8, 150, false},
                               {-8, 177, false},
                               {-15, 172, false},
                               {-45, 172, false},
                               {-50, 180, false},
                               {-90, 180, false}});
    return steps;
}

void DrawDateLine(QPainter& painter, const MapGeometry& g, MapView view) {
    painter.setPen(QPen(Qt::red, 1));
    QPoint current;
    for (const DateLineStep& step : DateLine(view)) {
        const QPoint next(g.LonToX(step.lon), g.LatToY(step.lat));
        if (!step.move)
            painter.drawLine(current, next);
        current = next;
    }
}

struct Icons {
    QImage dot;
    QImage sun;
};

Icons LoadIcons(const QString& folder) {
    // A missing icon is left out; the names and times still show.
    return {QImage(folder + QStringLiteral("dot.ico")),
            QImage(folder + QStringLiteral("sun1.ico"))};
}

QString DateText(const MapViewOptions& options, bool showTimes, TDateTime localNow) {
    const TDateTime shown = options.showUtc ? localNow + UtcBias() : localNow;
    const QString pattern = showTimes ? options.mapTimeFormat + QStringLiteral(" dd MMMM, yyyy")
                                      : QStringLiteral("dd MMMM, yyyy");
    return FormatDateTime(pattern, shown);
}

// Where the sun icon goes: centred on the sub-solar point; near a side edge the part that
// falls off the map comes again at the other edge.
std::vector<QRect> SunIconRects(const MapGeometry& g, const SunPosition& sun, const QSize& icon) {
    const QPoint centre = SunIconCentre(g, sun);
    const QRect rect(centre - QPoint(icon.width() / 2, icon.height() / 2), icon);
    std::vector<QRect> rects{rect};
    if (rect.left() < 0)
        rects.push_back(rect.translated(g.width, 0));
    if (rect.left() + icon.width() > g.width)
        rects.push_back(rect.translated(-g.width, 0));
    return rects;
}

// The date goes at the top of the part of the map that shows.
QRect DateTextRect(const QString& date, const QRect& shown, const MapViewSources& sources,
                   const MapViewOptions& options) {
    const QFontMetrics metrics(sources.dateFont.font);
    const int width = metrics.horizontalAdvance(date);
    const int left =
        DateTextLeft(options.dateAlignment, width, shown.width(), sources.workAreaWidth);
    return {shown.left() + left, shown.top() + 10, width, metrics.height()};
}

QString CityTimePattern(const MapViewOptions& options, bool showTimes) {
    if (!showTimes)
        return {};
    return options.showDate ? QStringLiteral("ddd d, ") + options.mapTimeFormat
                            : options.mapTimeFormat;
}

} // namespace

QPoint SunIconCentre(const MapGeometry& g, const SunPosition& sun) {
    const int x = g.LonToX(RadToDeg(sun.longitudeRad));
    return {x >= g.width ? x - g.width : x, g.LatToY(RadToDeg(sun.declinationRad))};
}

bool LabelAboveDot(double latDeg, double lonDeg) {
    const double threshold = lonDeg > 0 ? 40 : lonDeg < -90 ? 35 : 50;
    return latDeg > threshold || (latDeg > -35 && latDeg < 0);
}

int DateTextLeft(int alignment, int textWidth, int mapWidth, int workAreaWidth) {
    // On a map wider than the screen's work area the edges are out of sight: move in.
    const int margin =
        workAreaWidth > 0 && workAreaWidth < mapWidth ? (mapWidth - workAreaWidth) / 2 : 0;
    switch (alignment) {
    case 1:
        return mapWidth - margin - 10 - textWidth;
    case 2:
        return (mapWidth - textWidth) / 2;
    default:
        return margin + 10;
    }
}

void FillMapImage(Raster& image, const MapViewSources& sources) {
    const Raster* shade = sources.shade;
    if (shade && !shade->IsEmpty() && shade->Width() == image.Width() &&
        shade->Height() == image.Height()) {
        // A target of the shade raster's own size takes it as it is: resizing to the
        // same size would only blur it.
        if (shade != &image)
            image = *shade;
    } else if (sources.turnedShade && !sources.turnedShade->IsEmpty()) {
        ResampleBellTurned(*sources.turnedShade, image);
    } else if (shade) {
        ResampleBell(*shade, image);
    }
}

void DrawMapView(Raster& image, const MapViewSources& sources, const MapViewOptions& options,
                 bool showTimes, const FontWithColour& cityFont, TDateTime localNow) {
    if (image.IsEmpty())
        return;
    FillMapImage(image, sources);
    DrawMapOverlay(image, sources, options, showTimes, cityFont, localNow);
}

MapOverlayLayout LayOutMapOverlay(const MapGeometry& g, const MapViewSources& sources,
                                  const MapViewOptions& options, bool showTimes,
                                  const QFont& cityFont, TDateTime localNow, const QSize& sunIcon,
                                  const QRect& shown) {
    MapOverlayLayout layout;
    layout.date = DateText(options, showTimes, localNow);
    const QRect area = shown.isEmpty() ? QRect(0, 0, g.width, g.height) : shown;
    layout.dateRect = DateTextRect(layout.date, area, sources, options);
    if (options.shading && !sunIcon.isEmpty())
        layout.sunRects = SunIconRects(g, sources.sun, sunIcon);
    // The labels keep clear of the date and of the sun, which is drawn over everything.
    std::vector<QRect> obstacles{layout.dateRect};
    obstacles.insert(obstacles.end(), layout.sunRects.begin(), layout.sunRects.end());
    layout.labels = LayOutCityLabels(
        g, std::span(sources.cities, static_cast<std::size_t>(sources.cityCount)),
        CityTimePattern(options, showTimes), localNow + UtcBias(), cityFont, obstacles, shown);
    return layout;
}

namespace {

// The overlay of a map of `g`'s size on `painter`, of which the part `shown` shows (empty:
// all of it); the painter already maps the map's pixels to the picture's.
void PaintOverlay(QPainter& painter, const MapGeometry& g, const QRect& shown,
                  const MapViewSources& sources, const MapViewOptions& options, bool showTimes,
                  const FontWithColour& cityFont, TDateTime localNow) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (options.dateLine)
        DrawDateLine(painter, g, options.view);

    const Icons icons = LoadIcons(sources.iconFolder);
    const MapOverlayLayout layout = LayOutMapOverlay(g, sources, options, showTimes, cityFont.font,
                                                     localNow, icons.sun.size(), shown);
    DrawOutlinedText(painter, layout.dateRect.left(), layout.dateRect.top(), layout.date,
                     sources.dateFont);
    DrawCityLabels(painter, layout.labels, icons.dot, cityFont);
    for (const QRect& rect : layout.sunRects)
        painter.drawImage(rect.topLeft(), icons.sun);
}

QImage CanvasOf(Raster& image) {
    return QImage(image.Data(), image.Width(), image.Height(), image.Stride(),
                  QImage::Format_BGR888);
}

} // namespace

void DrawMapOverlay(Raster& image, const MapViewSources& sources, const MapViewOptions& options,
                    bool showTimes, const FontWithColour& cityFont, TDateTime localNow) {
    if (image.IsEmpty())
        return;
    const MapGeometry g = MapGeometry::For(image.Width(), image.Height(), options.view);
    QImage canvas = CanvasOf(image);
    QPainter painter(&canvas);
    PaintOverlay(painter, g, {}, sources, options, showTimes, cityFont, localNow);
}

void DrawMapOverlayCropped(Raster& image, const MapCrop& crop, const MapViewSources& sources,
                           const MapViewOptions& options, bool showTimes,
                           const FontWithColour& cityFont, TDateTime localNow) {
    if (image.IsEmpty() || crop.shown.isEmpty())
        return;
    const MapGeometry g =
        MapGeometry::For(crop.scaledMap.width(), crop.scaledMap.height(), options.view);
    QImage canvas = CanvasOf(image);
    QPainter painter(&canvas);
    painter.setClipRect(crop.target);
    painter.translate(crop.target.topLeft() - crop.shown.topLeft());
    PaintOverlay(painter, g, crop.shown, sources, options, showTimes, cityFont, localNow);
}
