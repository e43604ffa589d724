// What one tick of the map costs in time arithmetic: every city's local time and label.
#include "citydata.h"
#include "clock.h"
#include "dateformat.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<TCityItem>& ShippedCities() {
    static const std::vector<TCityItem> cities =
        LoadCityData(QStringLiteral(TEMPORA_SOURCE_DIR "/assets/citydata.dat")).cities;
    return cities;
}

void BM_LoadCityData(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LoadCityData(QStringLiteral(TEMPORA_SOURCE_DIR "/assets/citydata.dat")));
}
BENCHMARK(BM_LoadCityData)->Unit(benchmark::kMillisecond);

void BM_CityLocalTimeAllCities(benchmark::State& state) {
    const auto& cities = ShippedCities();
    const TDateTime now = Now();
    for (auto _ : state) {
        for (const TCityItem& city : cities)
            benchmark::DoNotOptimize(CityLocalTime(city, now));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cities.size()));
}
BENCHMARK(BM_CityLocalTimeAllCities)->Unit(benchmark::kMicrosecond);

void BM_FormatMapLabel(benchmark::State& state) {
    SetCurrentDateLocale(DateLocale::English());
    const TDateTime now = Now();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatDateTime(QStringLiteral("ddd d, hh:mm AM/PM"), now));
}
BENCHMARK(BM_FormatMapLabel);

} // namespace

BENCHMARK_MAIN();
