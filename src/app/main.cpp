/*
 * Prints each default display city's local time, one padded name and formatted time a line. A
 * render command is handed off before any QCoreApplication is made here; a city file that fails to
 * load ends the run with its error and exit code 1.
 */
#include "citysource.h"
#include "clock.h"
#include "dateformat.h"
#include "rendercommand.h"
#include "settingsvalues.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    SetRunningProgram(Program::Main);
    if (IsRenderCommand(argc, argv))
        return RunRenderCommand(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ruriv Avivo"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const CityLoadResult loaded = LoadCitiesForDisplay();
    if (!loaded.error.isEmpty()) {
        err << loaded.error << Qt::endl;
        return 1;
    }
    TMapCityTable table;
    FillDisplayTable(DefaultDisplayCities(), loaded.cities, table);

    // Half a second ahead, like every clock face, so a label never lags the second.
    const TDateTime now = Now() + 5.8e-6;
    // The table ends at its first empty name.
    for (const TCities& city : table) {
        if (city.name.isEmpty())
            break;
        const TDateTime local = CityLocalTime(city, now);
        out << city.name.leftJustified(18) << FormatDateTime(QStringLiteral("ddd d mmm, t"), local)
            << Qt::endl;
    }
    return 0;
}
