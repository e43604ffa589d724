/*
 * Builds map view options from the stored settings, and gathers the sources a view is drawn from:
 * the renderer's last pass, the city table, the icon folder and the primary screen's work area.
 */
#include "mapsettings.h"

#include "folders.h"

#include <QGuiApplication>
#include <QScreen>

MapViewOptions WithStoredOptions(MapViewOptions view, const LoadedOptions& stored) {
    view.view = MapViewFromSetting(stored.mapView);
    view.shading = stored.shading;
    view.dateLine = stored.dateLine;
    view.showDate = stored.showDate;
    view.showUtc = stored.showUtc;
    return view;
}

// Without the fonts: the start-up thread calls this.
MapViewOptions ReadMapViewOptions() {
    MapViewOptions options;
    // These two fields are set here because WithStoredOptions keeps whatever it is given for them.
    options.mapTimeFormat = ReadSetting(Settings::MapTimeFormat);
    options.dateAlignment = ReadSetting(Settings::DesktopDateTimePosition);
    return WithStoredOptions(options, LoadOptionsButFonts());
}

MapViewSources ViewSourcesOf(const ShadedMapRenderer& renderer, std::span<const TCities> cities,
                             const FontWithColour& dateFont) {
    MapViewSources sources;
    // The sources hold pointers into `renderer`, so they are valid only while it lives.
    sources.shade = &renderer.ShadeRaster();
    sources.turnedShade = &renderer.TurnedShade();
    sources.sun = renderer.Sun();
    sources.cities = cities.data();
    sources.cityCount = static_cast<int>(cities.size());
    sources.iconFolder = ProgramFolder();
    sources.dateFont = dateFont;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, or on the offscreen platform, workAreaWidth stays 0, and DateTextLeft then
    // adds no margin.
    if (screen && QGuiApplication::platformName() != QStringLiteral("offscreen"))
        sources.workAreaWidth = screen->availableGeometry().width();
    return sources;
}
