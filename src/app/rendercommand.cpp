#include "rendercommand.h"

#include "apptitle.h"
#include "citysource.h"
#include "clock.h"
#include "commandtime.h"
#include "fatalerror.h"
#include "folders.h"
#include "mapsettings.h"
#include "mapview.h"
#include "pngfile.h"
#include "shading.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

struct RenderRequest {
    QString file;
    int width = 0;
    int height = 0;
    std::optional<TDateTime> utc;
    std::optional<MapView> view;
    std::optional<QStringList> cities;
};

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Draws the world map as the main window would show it and writes it to FILE "
                       "(PNG, or BMP when FILE ends in .bmp). The stored settings apply."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("render"), QStringLiteral("Write the map to <file>."),
         QStringLiteral("file")},
        {QStringLiteral("size"), QStringLiteral("Image size, e.g. 1920x960."),
         QStringLiteral("WxH")},
        {QStringLiteral("utc"), QStringLiteral("The moment to show (default: now)."),
         QStringLiteral("YYYY-MM-DDTHH:MM")},
        {QStringLiteral("view"), QStringLiteral("0 Europe, 1 America, 2 Australasia centred."),
         QStringLiteral("0|1|2")},
        {QStringLiteral("cities"), QStringLiteral("The cities to show instead of the stored ones."),
         QStringLiteral("Name;Name;...")},
        {QStringLiteral("times"),
         QStringLiteral("Instead of drawing, print each city's local time: name, TAB, "
                        "YYYY-MM-DD HH:MM, TAB, UTC offset, TAB, time zone; one line a city, "
                        "every city of the city file unless --cities names some. Takes --utc.")},
    });
}

// The request, or the one-line reason it cannot be carried out.
std::optional<RenderRequest> ParseRequest(const QCommandLineParser& parser, QString& problem) {
    RenderRequest request;
    request.file = parser.value(QStringLiteral("render"));
    if (request.file.isEmpty()) {
        problem = QStringLiteral("--render needs the name of the file to write");
        return std::nullopt;
    }
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto size = sizePattern.match(parser.value(QStringLiteral("size")));
    request.width = size.captured(1).toInt();
    request.height = size.captured(2).toInt();
    if (!size.hasMatch() || request.width < 2 || request.height < 2 || request.width > 16384 ||
        request.height > 16384) {
        problem = QStringLiteral("--size must be WIDTHxHEIGHT, each 2 to 16384 pixels");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("utc"))) {
        const std::optional<qint64> at = ParseUtcArgument(parser.value(QStringLiteral("utc")));
        if (!at) {
            problem = kUtcArgumentProblem;
            return std::nullopt;
        }
        request.utc = static_cast<double>(*at) / kMSecsPerDay + kUnixEpochDays;
    }
    if (parser.isSet(QStringLiteral("view"))) {
        const QString view = parser.value(QStringLiteral("view"));
        if (view != u"0" && view != u"1" && view != u"2") {
            problem = QStringLiteral("--view must be 0, 1 or 2");
            return std::nullopt;
        }
        request.view = MapViewFromSetting(view.toInt());
    }
    if (parser.isSet(QStringLiteral("cities"))) {
        QStringList names = parser.value(QStringLiteral("cities")).split(u';');
        for (QString& name : names)
            name = name.trimmed();
        names.removeAll(QString());
        request.cities = names;
    }
    return request;
}

int Fail(const QString& line, int code) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return code;
}

int Render(const RenderRequest& request) {
    // A chosen moment is the clock of this run, in the machine's own time zone.
    std::optional<FixedClock> fixed;
    if (request.utc)
        fixed.emplace(*request.utc);
    const ClockScope clock(fixed ? &*fixed : nullptr);
    const TDateTime localNow = Now();

    MapViewOptions options = ReadMapViewOptions();
    if (request.view)
        options.view = *request.view;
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
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return Fail(parser.errorText(), 2);
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return Fail(QStringLiteral("unexpected argument: ") + parser.positionalArguments().first(),
                    2);
    QString problem;
    const std::optional<RenderRequest> request = ParseRequest(parser, problem);
    if (!request)
        return Fail(problem, 2);
    return Render(*request);
}
