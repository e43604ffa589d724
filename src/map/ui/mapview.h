#pragma once

#include "citydata.h"
#include "citylabels.h"
#include "fontsettings.h"
#include "mapcrop.h"
#include "projection.h"
#include "raster.h"
#include "sun.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// The options of the map that a view shows.
struct MapViewOptions {
    MapView view = MapView::Europe;
    bool shading = true;   // draws the sun
    bool dateLine = false; // draws the international date line
    bool showDate = false; // weekday and day before each city time
    bool showUtc = false;  // the date at the top is UTC
    QString mapTimeFormat = QStringLiteral("hh:mm AM/PM");
    int dateAlignment = 0; // 0 left, 1 right, 2 centre
};

// Everything a view is drawn from besides the options.
struct MapViewSources {
    const Raster* shade = nullptr;       // the last shading pass
    const Raster* turnedShade = nullptr; // the same turned on its side, when at hand
    SunPosition sun;                     // from the same pass
    const TCities* cities = nullptr;
    int cityCount = 0;       // the table's capacity; it ends at the first free entry
    QString iconFolder;      // holds dot.ico and sun1.ico, ending in a separator
    int workAreaWidth = 0;   // of the primary screen; 0 when unknown
    FontWithColour dateFont; // the map's or the wallpaper's date font
};

// Draws one complete view into `image` (already sized by the caller): the shade raster
// resized to it, the date line, the date, every city with its dot, name and (with
// `showTimes`) local time, and the sun. `localNow` is the machine's local time.
void DrawMapView(Raster& image, const MapViewSources& sources, const MapViewOptions& options,
                 bool showTimes, const FontWithColour& cityFont, TDateTime localNow);
// The first step of DrawMapView: `image` takes the shade raster, resized to its size.
void FillMapImage(Raster& image, const MapViewSources& sources);
// The other steps: the date line, the date, the cities and the sun, drawn over the map
// that `image` already holds (the shade raster itself may be drawn on this way).
void DrawMapOverlay(Raster& image, const MapViewSources& sources, const MapViewOptions& options,
                    bool showTimes, const FontWithColour& cityFont, TDateTime localNow);
// DrawMapOverlay for a map of which only `crop.shown` shows, at `crop.target` of `image`:
// laid out on the whole scaled map, the date at the top of the part that shows, no city
// whose dot is cut off, no label across the cut.
void DrawMapOverlayCropped(Raster& image, const MapCrop& crop, const MapViewSources& sources,
                           const MapViewOptions& options, bool showTimes,
                           const FontWithColour& cityFont, TDateTime localNow);

// Where DrawMapOverlay puts the date, the sun icon (an empty `sunIcon` size: none) and the
// cities' labels.
struct MapOverlayLayout {
    QString date;
    QRect dateRect;
    std::vector<QRect> sunRects; // one, or two where the icon wraps round an edge
    std::vector<CityLabel> labels;
};
// Only the part `shown` of the map shows (empty: all of it).
MapOverlayLayout LayOutMapOverlay(const MapGeometry& g, const MapViewSources& sources,
                                  const MapViewOptions& options, bool showTimes,
                                  const QFont& cityFont, TDateTime localNow, const QSize& sunIcon,
                                  const QRect& shown = {});

// Where the sun icon's centre goes: the sub-solar point, inside the map's columns.
QPoint SunIconCentre(const MapGeometry& g, const SunPosition& sun);

// Where a city's label goes first: above the dot, or below it (longitude west positive).
bool LabelAboveDot(double latDeg, double lonDeg);
// The left edge of the date text of width `textWidth` on a map `mapWidth` wide.
int DateTextLeft(int alignment, int textWidth, int mapWidth, int workAreaWidth);
