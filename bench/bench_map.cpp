// The map's hot paths: one shading pass, one map view at three sizes, writing the map as
// PNG, and as the floor, copying the bytes a pass must touch.
#include "citydata.h"
#include "citylabels.h"
#include "clock.h"
#include "fittedmapview.h"
#include "mapsettings.h"
#include "mapview.h"
#include "pngfile.h"
#include "resample.h"
#include "shading.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

namespace {

const QString kAssets = QStringLiteral(TEMPORA_SOURCE_DIR "/assets/");

ShadedMapRenderer& Renderer() {
    static ShadedMapRenderer renderer(kAssets + "day.jpg", kAssets + "night.jpg");
    static const bool first = [] {
        bool ready = false;
        return renderer.RenderShadedMap(ready, Now());
    }();
    (void)first;
    return renderer;
}

void BM_ShadingPass(benchmark::State& state) {
    ShadedMapRenderer& renderer = Renderer();
    bool ready = false;
    TDateTime t = Now();
    for (auto _ : state) {
        t += 5.0 / 1440; // a pass every five minutes of the day
        renderer.RenderShadedMap(ready, t);
    }
}
BENCHMARK(BM_ShadingPass)->Unit(benchmark::kMillisecond);

// A pass reads the day, night and mask rasters and writes the result: about 20 MB.
void BM_CopyFloor(benchmark::State& state) {
    const std::size_t bytes = 3 * 2048 * 1024 * 3 + 2048 * 1084;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond);

// The first view after a pass turns the shade raster on its side for its resize; the
// views after it until the next pass reuse that.
void BM_TurnShade(benchmark::State& state) {
    Raster turned;
    for (auto _ : state)
        TurnRaster(Renderer().ShadeRaster(), turned);
}
BENCHMARK(BM_TurnShade)->Unit(benchmark::kMillisecond);

// 64 cities spread over the shipped list, so some regions are crowded.
const TMapCityTable& SixtyFourCities() {
    static const TMapCityTable cities = [] {
        const std::vector<TCityItem> all = LoadCityData(kAssets + "citydata.dat").cities;
        QStringList names;
        for (std::size_t i = 0; i < all.size(); i += all.size() / 64)
            names << all[i].name;
        TMapCityTable table;
        FillDisplayTable(names, all, table);
        return table;
    }();
    return cities;
}

// Placing the labels of 64 cities with their times at 1920x1080, as every redraw does.
void BM_PlaceLabels(benchmark::State& state) {
    const MapGeometry g = MapGeometry::For(1920, 1080, MapView::Europe);
    const MapFonts fonts = DefaultMapFonts();
    const std::vector<QRect> obstacles{QRect(10, 10, 300, 20), QRect(900, 400, 32, 32)};
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<CityLabel> labels =
            LayOutCityLabels(g, SixtyFourCities(), QStringLiteral("hh:mm AM/PM"), Now(),
                             fonts.windowCity.font, obstacles);
        shown = static_cast<std::size_t>(std::count_if(labels.begin(), labels.end(), [](auto& l) {
            return l.spot.shown != LabelShown::None;
        }));
    }
    state.counters["labels_shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_PlaceLabels)->Unit(benchmark::kMicrosecond);

MapViewSources BenchSources() {
    const TMapCityTable& cities = SixtyFourCities();
    const MapFonts fonts = DefaultMapFonts();
    MapViewSources sources;
    sources.shade = &Renderer().ShadeRaster();
    sources.turnedShade = &Renderer().TurnedShade();
    sources.sun = Renderer().Sun();
    sources.cities = cities.data();
    sources.cityCount = 64;
    sources.iconFolder = kAssets;
    sources.dateFont = fonts.mapDate;
    return sources;
}

void BM_DrawMapView(benchmark::State& state) {
    const MapViewSources sources = BenchSources();
    const MapFonts fonts = DefaultMapFonts();
    Raster image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        DrawMapView(image, sources, MapViewOptions(), true, fonts.windowCity, Now());
}
BENCHMARK(BM_DrawMapView)
    ->Args({800, 400})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// The screen saver's and the wallpaper's view: the map covering a 16:9 screen (drawn at
// 2160 x 1080 and cut) or letterboxed in it; against BM_DrawMapView at 1920 x 1080, the
// cost of never stretching.
void BM_DrawFittedMapView(benchmark::State& state) {
    const MapViewSources sources = BenchSources();
    const MapFonts fonts = DefaultMapFonts();
    Raster image(1920, 1080);
    const auto fit = static_cast<MapFit>(state.range(0));
    for (auto _ : state)
        DrawFittedMapView(image, sources, MapViewOptions(), true, fonts.windowCity, Now(), fit);
}
BENCHMARK(BM_DrawFittedMapView)
    ->Arg(static_cast<int>(MapFit::Cover))
    ->Arg(static_cast<int>(MapFit::Letterbox))
    ->Unit(benchmark::kMillisecond);

void BM_ResampleBell(benchmark::State& state) {
    Raster image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        ResampleBell(Renderer().ShadeRaster(), image);
}
BENCHMARK(BM_ResampleBell)->Args({800, 400})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The whole PNG file of a shaded 2048x1024 map, written to a temporary folder: bytes/s
// counts the raw pixels, "file_bytes" is the size written.
void BM_WritePng(benchmark::State& state) {
    const Raster& map = Renderer().ShadeRaster();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.png"));
    for (auto _ : state)
        if (!WritePng(map, path))
            state.SkipWithError("WritePng failed");
    state.SetBytesProcessed(state.iterations() * 3LL * map.Width() * map.Height());
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
