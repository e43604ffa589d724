/*
 * Holds the program's single set of cities and the map and balloon display tables built from them.
 * It remembers the file path and the chosen names. Each time the cities change, both tables are
 * refilled and changed() is emitted. Load takes whatever the file gives, while Reload keeps the
 * current cities whenever the file is missing or unreadable.
 */
#include "citytables.h"

#include "folders.h"

#include <QDir>
#include <QFileInfo>

CityTables& CityTables::Instance() {
    // Built on the first call and kept until the program ends, so references to its tables stay
    // valid.
    static CityTables tables;
    return tables;
}

CityTables::CityTables(QObject* parent) : QObject(parent) {}

QString CityTables::UserCityFile() {
    return CityDataFolder() + QStringLiteral("citydata.dat");
}

// Unlike Reload, a missing or unreadable file replaces the cities with none; the error text is
// returned.
QString CityTables::Load(const QString& path) {
    path_ = path;
    CityLoadResult loaded = LoadCityData(path);
    Replace(std::move(loaded.cities));
    return loaded.error;
}

QString CityTables::Reload() {
    // Readers would lose every city, the map every label, for a file that is only
    // briefly unreadable: keep what was read last until a good file is there.
    if (!QFileInfo::exists(path_)) {
        return tr("The city file %1 is missing; the cities stay as they were.")
            .arg(QDir::toNativeSeparators(path_));
    }
    CityLoadResult loaded = LoadCityData(path_);
    if (!loaded.error.isEmpty())
        return loaded.error + tr("\n\nThe cities stay as they were.");
    Replace(std::move(loaded.cities));
    return {};
}

QString CityTables::ReloadIfFrom(const QString& path) {
    // Only the file loaded last is reloaded; QFileInfo comparison lets two spellings of one path
    // count as equal.
    if (path_.isEmpty() || QFileInfo(path) != QFileInfo(path_))
        return {};
    return Reload();
}

void CityTables::SetCities(std::vector<TCityItem> cities) {
    Replace(std::move(cities));
}

void CityTables::ChooseMapCities(const QStringList& names) {
    // The names are kept so that Replace can rebuild this table from new cities.
    mapNames_ = names;
    FillDisplayTable(mapNames_, cities_, mapCities_);
}

void CityTables::ChooseBalloonCities(const QStringList& names) {
    balloonNames_ = names;
    FillDisplayTable(balloonNames_, cities_, balloonCities_);
}

void CityTables::Replace(std::vector<TCityItem> cities) {
    cities_ = std::move(cities);
    // The cities are stored before both tables are rebuilt, and changed() is emitted last, so
    // listeners see cities and tables that agree.
    FillDisplayTable(mapNames_, cities_, mapCities_);
    FillDisplayTable(balloonNames_, cities_, balloonCities_);
    emit changed();
}
