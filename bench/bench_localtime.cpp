// What one tick of the map costs in time arithmetic: every city's local time and label.
#include "citydata.h"
#include "clock.h"
#include "dateformat.h"
#include "suntimes.h"
#include "zonechange.h"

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

// What the all-cities list computes every second: each city's time at the tick's UTC
// instant, the instant moving on a second each round (so the zones' cached spans are
// used as they are in the running program).
void BM_AllCitiesEverySecond(benchmark::State& state) {
    const auto& cities = ShippedCities();
    TDateTime utc = Now() + UtcBias();
    for (auto _ : state) {
        for (const TCityItem& city : cities)
            benchmark::DoNotOptimize(CityTimeAtUtc(city, utc));
        utc += kOneSecond;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cities.size()));
}
BENCHMARK(BM_AllCitiesEverySecond)->Unit(benchmark::kMicrosecond);

// A tick after a jump in time (the machine woke up): every zone looks up its offset and
// the span it holds anew.
void BM_AllCitiesAfterAJump(benchmark::State& state) {
    const auto& cities = ShippedCities();
    TDateTime utc = Now() + UtcBias();
    for (auto _ : state) {
        utc += 400.0; // past every zone's next change
        for (const TCityItem& city : cities)
            benchmark::DoNotOptimize(CityTimeAtUtc(city, utc));
    }
}
BENCHMARK(BM_AllCitiesAfterAJump)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the all-cities list computes when it opens and each new minute: every city's
// sunrise and sunset, zone, difference and next clock change.
void BM_DayColumnsAllCities(benchmark::State& state) {
    const auto& cities = ShippedCities();
    TDateTime utc = Now() + UtcBias();
    for (auto _ : state) {
        for (const TCityItem& city : cities) {
            benchmark::DoNotOptimize(SunDayAt(city, utc));
            benchmark::DoNotOptimize(ZoneText(city, utc));
            benchmark::DoNotOptimize(NextClockChange(city, utc));
        }
        utc += 60 * kOneSecond;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cities.size()));
}
BENCHMARK(BM_DayColumnsAllCities)->Unit(benchmark::kMillisecond);

void BM_FormatMapLabel(benchmark::State& state) {
    SetCurrentDateLocale(DateLocale::English());
    const TDateTime now = Now();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatDateTime(QStringLiteral("ddd d, hh:mm AM/PM"), now));
}
BENCHMARK(BM_FormatMapLabel);

} // namespace

BENCHMARK_MAIN();
