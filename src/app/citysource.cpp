#include "citysource.h"

#include "folders.h"

#include <QFileInfo>

CityLoadResult LoadCitiesForDisplay() {
    const QString userFile = CityDataFolder() + QStringLiteral("citydata.dat");
    if (QFileInfo::exists(userFile))
        return LoadCityData(userFile);
    return LoadCityData(ProgramFolder() + QStringLiteral("citydata.dat"));
}
