#include "mapsettings.h"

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
