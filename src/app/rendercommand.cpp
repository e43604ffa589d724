#include "rendercommand.h"

#include "apptitle.h"
#include "citysource.h"
#include "clock.h"
#include "commandline.h"
#include "fatalerror.h"
#include "folders.h"
#include "mapsettings.h"
#include "mapview.h"
#include "pngfile.h"
#include "shading.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

int Fail(const QString& line, int code) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return code;
}

int Render(const RenderRequest& request) {
    // A chosen moment is the clock of this run, in the machine's own time zone.
    std::optional<FixedClock> fixed;
    if (request.utcMsecs)
        fixed.emplace(static_cast<double>(*request.utcMsecs) / kMSecsPerDay + kUnixEpochDays);
    const ClockScope clock(fixed ? &*fixed : nullptr);
    const TDateTime localNow = Now();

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
        return Fail(FatalStartErrorCaption() + QStringLiteral(": ") +
                        FatalStartErrorText(renderer.FatalReason()),
                    1);
    options.shading = renderer.Shading();

    const CityLoadResult loaded = LoadCitiesForDisplay();
    if (!loaded.error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
    TMapCityTable cities;
    FillDisplayTable(request.cities.value_or(ReadSetting(Settings::DisplayCities)), loaded.cities,
                     cities);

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
            return Fail(QStringLiteral("cannot write %1: %2").arg(request.file, error), 1);
        return 0;
    }
    const QImage picture(image.Data(), image.Width(), image.Height(), image.Stride(),
                         QImage::Format_BGR888);
    if (!QImageWriter(request.file, "BMP").write(picture))
        return Fail(QStringLiteral("cannot write %1").arg(request.file), 1);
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
        return Fail(parsed.problem, 2);
    return Render(*parsed.request);
}
