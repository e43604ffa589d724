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

// Read setting by setting, not through LoadOptions: the start-up thread calls this, and
// loading the fonts there would ask the font database for its families.
MapViewOptions ReadMapViewOptions() {
    MapViewOptions options;
    options.view = MapViewFromSetting(ReadSetting(Settings::MapView));
    options.shading = ReadFlag(Settings::ShowShadow);
    options.dateLine = ReadFlag(Settings::ShowDateLine);
    options.showDate = ReadFlag(Settings::ShowDate);
    options.showUtc = ReadFlag(Settings::ShowUtc);
    options.mapTimeFormat = ReadSetting(Settings::MapTimeFormat);
    options.dateAlignment = ReadSetting(Settings::DesktopDateTimePosition);
    return options;
}

MapViewSources ViewSourcesOf(const ShadedMapRenderer& renderer, std::span<const TCities> cities,
                             const FontWithColour& dateFont) {
    MapViewSources sources;
    sources.shade = &renderer.ShadeRaster();
    sources.turnedShade = &renderer.TurnedShade();
    sources.sun = renderer.Sun();
    sources.cities = cities.data();
    sources.cityCount = static_cast<int>(cities.size());
    sources.iconFolder = ProgramFolder();
    sources.dateFont = dateFont;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && QGuiApplication::platformName() != QStringLiteral("offscreen"))
        sources.workAreaWidth = screen->availableGeometry().width();
    return sources;
}
