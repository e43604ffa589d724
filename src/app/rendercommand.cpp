#include "rendercommand.h"

#include "apptitle.h"
#include "bmpfile.h"
#include "citysource.h"
#include "clock.h"
#include "commandline.h"
#include "commandtime.h"
#include "fatalerror.h"
#include "folders.h"
#include "localtime.h"
#include "mapsettings.h"
#include "mapview.h"
#include "pngfile.h"
#include "shading.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Writing replaces the target with a new file: a device, a pipe, a folder or a socket in
// its place (or a link to one) would be replaced or written into, so only a regular
// file, or none, is a target.
QString TargetProblem(const QString& file) {
    const QFileInfo target(file); // follows a link to what it names
    if (!target.exists() || target.isFile())
        return {};
    return QStringLiteral("cannot write %1: it is not a regular file").arg(file);
}

qint64 MSecsSinceEpoch(TDateTime t) {
    return std::llround((t - kUnixEpochDays) * static_cast<double>(kMSecsPerDay));
}

// The map writes the date in this computer's time zone (or UTC) and each city's time:
// every one of them must lie in years 1 to 9999. Empty when they do, else why not.
QString ShownDatesProblem(TDateTime localNow, const TMapCityTable& cities) {
    const TDateTime utc = CurrentClock().NowUtc();
    const qint64 utcMsecs = MSecsSinceEpoch(utc);
    if (!InFourDigitYears(MSecsSinceEpoch(localNow)))
        return OutsideFourDigitYearsProblem(utcMsecs, QStringLiteral("this computer's time zone"));
    for (const TCities& city : cities) {
        if (city.name.isEmpty())
            break;
        if (!InFourDigitYears(MSecsSinceEpoch(CityTimeAtUtc(city, utc))))
            return OutsideFourDigitYearsProblem(utcMsecs, city.name);
    }
    return {};
}

// The map's cities: those --cities names, else the stored choice. Empty, with the
// reason in `problem`, when a name could be several cities.
std::optional<TMapCityTable> ChosenCities(const RenderRequest& request, QString& problem) {
    const CityLoadResult loaded = LoadCitiesForDisplay();
    if (!loaded.error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
    QStringList chosen = ReadSetting(Settings::DisplayCities);
    if (request.cities) {
        const std::optional<QStringList> named =
            ResolveMapCityNames(*request.cities, loaded.cities, problem);
        if (!named)
            return std::nullopt;
        chosen = *named;
    }
    TMapCityTable cities;
    FillDisplayTable(chosen, loaded.cities, cities);
    return cities;
}

int Render(const RenderRequest& request) {
    // Every refusal comes before the drawing, which takes a while at large sizes.
    if (const QString problem = TargetProblem(request.file); !problem.isEmpty())
        return FailCommand(problem, 1);
    // A chosen moment is the clock of this run, in the machine's own time zone.
    std::optional<FixedClock> fixed;
    if (request.utcMsecs)
        fixed.emplace(static_cast<double>(*request.utcMsecs) / kMSecsPerDay + kUnixEpochDays);
    const ClockScope clock(fixed ? &*fixed : nullptr);
    const TDateTime localNow = Now();
    QString problem;
    const std::optional<TMapCityTable> chosen = ChosenCities(request, problem);
    if (!chosen)
        return FailCommand(problem, 2);
    const TMapCityTable& cities = *chosen;
    if (problem = ShownDatesProblem(localNow, cities); !problem.isEmpty())
        return FailCommand(problem, 2);

    MapViewOptions options = ReadMapViewOptions();
    if (request.view)
        options.view = MapViewFromSetting(*request.view);
    ShadedMapRenderer renderer(ProgramFolder() + QStringLiteral("day.jpg"),
                               ProgramFolder() + QStringLiteral("night.jpg"));
    renderer.SetView(options.view);
    renderer.SetShading(options.shading);
    renderer.SetSinglePicture(true);
    bool ready = false;
    if (!renderer.RenderShadedMap(ready, localNow))
        return FailCommand(FatalStartErrorCaption() + QStringLiteral(": ") +
                               FatalStartErrorText(renderer.FatalReason()),
                           1);
    options.shading = renderer.Shading();

    const MapFonts fonts = ReadMapFonts();
    const bool showTimes = ReadFlag(Settings::DesktopShowTimes);
    Raster image;
    if (request.width == kShadeWidth && request.height == kShadeHeight) {
        // The map already has the size asked for: draw on it rather than on a copy.
        image = renderer.TakeShadeRaster();
        MapViewSources sources = ViewSourcesOf(renderer, cities, fonts.mapDate);
        sources.shade = &image;
        DrawMapOverlay(image, sources, options, showTimes, fonts.windowCity, localNow);
    } else {
        image.Resize(request.width, request.height);
        DrawMapView(image, ViewSourcesOf(renderer, cities, fonts.mapDate), options, showTimes,
                    fonts.windowCity, localNow);
    }
    if (!request.file.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) {
        QString error;
        if (!WritePng(image, request.file, &error))
            return FailCommand(QStringLiteral("cannot write %1: %2").arg(request.file, error), 1);
        return 0;
    }
    QString error;
    if (!WriteBmp(image, request.file, &error))
        return FailCommand(QStringLiteral("cannot write %1: %2").arg(request.file, error), 1);
    return 0;
}

} // namespace

bool IsRenderCommand(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--render" || arg.startsWith("--render=") || arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

int RunRenderCommand(int argc, char* argv[]) {
    // No display at all is fine: nothing is shown.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetApplicationTitle(QStringLiteral("Lumeno Ruriv Avivo Pro"));
    const ParsedCommand<RenderRequest> parsed = ParseRenderCommand(QCoreApplication::arguments());
    if (!parsed.help.isEmpty()) {
        std::fprintf(stdout, "%s", qPrintable(parsed.help));
        return 0;
    }
    if (!parsed.request)
        return FailCommand(parsed.problem, 2);
    return Render(*parsed.request);
}
