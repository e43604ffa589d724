// Drives wallpaper mode on the desktop it runs on, one step per run, for the
// end-to-end test: the wallpaper must outlive the program that set it.
//   wallpaper_probe write     switch the mode on and write the map as wallpaper
//   wallpaper_probe exit      what closing the main window does
//   wallpaper_probe current   print the service's name and the desktop's wallpaper
//   wallpaper_probe set FILE  set FILE as another program would
#include "clock.h"
#include "folders.h"
#include "mapfonts.h"
#include "shading.h"
#include "wallpaperimage.h"
#include "wallpapermode.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

int WriteMap(WallpaperMode& mode) {
    ShadedMapRenderer renderer(ProgramFolder() + "day.jpg", ProgramFolder() + "night.jpg");
    bool ready = false;
    if (!renderer.RenderShadedMap(ready, Now()))
        return Fail(renderer.FatalReason());
    mode.SetOn(true);
    mode.ApplyWallpaperMode();
    const MapFonts fonts = DefaultMapFonts();
    MapViewSources sources;
    sources.shade = &renderer.ShadeRaster();
    sources.sun = renderer.Sun();
    sources.iconFolder = ProgramFolder();
    sources.dateFont = fonts.wallpaperDate;
    MapViewOptions options;
    options.shading = renderer.Shading();
    QString error;
    if (!mode.WriteWallpaper(sources, options, true, fonts.wallpaperCity, Now(),
                             PrimaryScreenPixels(), &error))
        return Fail(error);
    std::printf("%s\n", qPrintable(WallpaperMode::WallpaperFile()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const auto service = MakeWallpaperService();
    WallpaperMode mode(*service);
    const QString command = args.value(0);
    if (command == "write")
        return WriteMap(mode);
    if (command == "exit") {
        const QString error = mode.MainWindowClosing();
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.isEmpty() ? 0 : 1;
    }
    if (command == "current") {
        std::printf("%s\n%s\n", qPrintable(service->Name()), qPrintable(service->Current()));
        return 0;
    }
    QString error;
    if (command == "set" && args.size() == 2)
        return service->Set(args[1], &error) ? 0 : Fail(error);
    return Fail("usage: wallpaper_probe write | exit | current | set FILE");
}
