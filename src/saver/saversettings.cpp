#include "saversettings.h"

#include "citytables.h"
#include "mapscene.h"
#include "options.h"
#include "settings.h"

#include <cstdio>

namespace {

void Report(const QString& problem) {
    std::fprintf(stderr, "temporasave: %s\n", qPrintable(problem));
}

void UseOptions(MapScene& scene, const LoadedOptions& options, const QStringList& cities) {
    CityTables::Instance().ChooseMapCities(cities);
    scene.UseOptions(options);
    scene.FitSurface();
}

} // namespace

void LoadSaverOptions(MapScene& scene) {
    try {
        // A city file that cannot be read: the map without cities, the options as stored.
        if (const QString error = CityTables::Instance().Load(); !error.isEmpty())
            Report(error);
        UseOptions(scene, LoadOptions(), LoadDisplayCityNames(true));
    } catch (const SettingsError& error) {
        // Options the store could not give: the defaults, and the default cities.
        Report(error.Message());
        QStringList names = DefaultDisplayCities();
        names.sort();
        UseOptions(scene, LoadedOptions{}, names);
    }
}
