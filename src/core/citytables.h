#pragma once

#include "citydata.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// The one copy of the user's cities in a running program: every city of the city file,
// and the cities chosen for the map and the tray balloon, rebuilt from the chosen names
// whenever the cities change. The map, the city lists and pickers, the tools, the
// reminder check and the desktop clocks read cities here and refresh on `changed`, so
// a city added or edited in the City and Time Zone Manager shows at once.
class CityTables : public QObject {
    Q_OBJECT

public:
    // The program's tables; the first call creates them empty.
    static CityTables& Instance();

    explicit CityTables(QObject* parent = nullptr);

    // Reads `path` (the user's city file by default) and remembers it for Reload. A file
    // that cannot be read leaves no cities, as a missing one does; returns the reader's
    // message, empty when the file was read or is missing.
    [[nodiscard]] QString Load(const QString& path = UserCityFile());
    // Reads the remembered file again after it was saved. A file that is now missing or
    // cannot be read changes nothing: the tables keep every city they had, and the
    // message says why.
    [[nodiscard]] QString Reload();
    // Reloads when `path` is the file these tables were read from; empty otherwise.
    [[nodiscard]] QString ReloadIfFrom(const QString& path);
    // Takes cities read elsewhere (the command line's, a test's).
    void SetCities(std::vector<TCityItem> cities);

    const std::vector<TCityItem>& Cities() const { return cities_; }
    QString Path() const { return path_; }

    // The chosen names are kept: the tables are rebuilt from them when the cities change.
    void ChooseMapCities(const QStringList& names);
    void ChooseBalloonCities(const QStringList& names);
    TMapCityTable& MapCities() { return mapCities_; }
    TBalloonCityTable& BalloonCities() { return balloonCities_; }

    static QString UserCityFile();

signals:
    // After the cities were replaced and the map and balloon tables rebuilt.
    void changed();

private:
    void Replace(std::vector<TCityItem> cities);

    QString path_;
    std::vector<TCityItem> cities_;
    QStringList mapNames_;
    QStringList balloonNames_;
    TMapCityTable mapCities_{};
    TBalloonCityTable balloonCities_{};
};
