// The tray icon's time: the pictures drawn when the minute turns (every size a tray
// host may ask for), and what each second's tick costs when the minute has not turned.
#include "tray.h"
#include "trayclockicon.h"

#include <QApplication>
#include <QMenu>

#include <benchmark/benchmark.h>

namespace {

void BM_NewMinuteIcon(benchmark::State& state) {
    int minute = 0;
    for (auto _ : state) {
        const TrayClockFace face{QStringLiteral("10"),
                                 QStringLiteral("%1").arg(minute++ % 60, 2, 10, QLatin1Char('0'))};
        benchmark::DoNotOptimize(TrayClockIcon(face).pixmap(22, 22));
    }
}
BENCHMARK(BM_NewMinuteIcon)->Unit(benchmark::kMicrosecond);

void BM_TickWithinTheMinute(benchmark::State& state) {
    QMenu menu;
    TrayIcon tray(&menu, nullptr);
    tray.ShowTimeInIcon(TrayClockFaceAt(0.42, true));
    for (auto _ : state)
        tray.ShowTimeInIcon(TrayClockFaceAt(0.42, true));
}
BENCHMARK(BM_TickWithinTheMinute)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
