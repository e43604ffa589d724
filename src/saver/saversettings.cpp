#include "saversettings.h"

#include "citytable.h"
#include "folders.h"
#include "saverscene.h"
#include "settings.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

void Report(const QString& problem) {
    std::fprintf(stderr, "temporasave: %s\n", qPrintable(problem));
}

// Options the store could not give: the defaults, and the default cities.
void UseDefaults(SaverScene& scene) {
    QStringList names = DefaultDisplayCities();
    names.sort();
    FillDisplayTable(names, CityTable(), MapCityTable());
    scene.UseOptions(LoadedOptions{});
    scene.DoWindowSize(0);
}

} // namespace

void CheckBasicFiles() {
    QDir().mkpath(CityDataFolder());
    const QString target = CityDataFolder() + QStringLiteral("citydata.dat");
    const QString source = ProgramFolder() + QStringLiteral("citydata.dat");
    if (!QFile::exists(target) && QFile::copy(source, target))
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

std::unique_ptr<TWCSettings> LoadSaverSettings(SaverScene& scene) {
    auto settings = std::make_unique<TWCSettings>(scene);
    TWCSettings* component = settings.get();
    QObject::connect(component, &TWCSettings::OptionsLoaded, &scene,
                     [&scene, component] { scene.UseOptions(component->Options()); });
    try {
        const QString cityFileProblem = component->FormCreate();
        if (!cityFileProblem.isEmpty()) {
            // A city file that cannot be read: the map without cities, the options as stored.
            Report(cityFileProblem);
            component->InitSettings();
        }
    } catch (const SettingsError& error) {
        Report(error.Message());
        UseDefaults(scene);
    }
    return settings;
}
