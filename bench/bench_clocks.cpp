// The desktop clocks' work each second: one analog frame (face, two texts, three
// hands and the cap at 200 pixels), the same at the turn of a minute when the hour and
// minute hands are drawn afresh, and one digital update with its repaint. Without a
// compositing manager an analog clock also cuts its window to the face at each theme or
// size change, and shows each frame without its transparency.
#include "analogframe.h"
#include "clock.h"
#include "facemask.h"
#include "untDClock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QImage Disc(int size, const QColor& colour) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::darkGray, 4));
    painter.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    return image;
}

QImage Hand(int width, int length, const QColor& colour) {
    QImage image(width, length, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

AnalogLook TypicalLook() {
    AnalogLook look;
    look.images.face = Disc(200, QColor(230, 230, 225));
    look.images.hourHand = Hand(12, 75, Qt::black);
    look.images.minuteHand = Hand(9, 105, Qt::black);
    look.images.secondHand = Hand(4, 125, Qt::red);
    look.images.cap = Disc(14, Qt::red);
    look.hourPivot = {6, 10};
    look.minutePivot = {4, 10};
    look.secondPivot = {2, 25};
    look.textColour = QColor(0, 0, 0, 254);
    look.textSize = 11;
    look.cityTop = 50;
    look.dateTop = 132;
    look.clockRad = 100;
    look.cityText = QStringLiteral("Singapore");
    return look;
}

void BM_AnalogFrame(benchmark::State& state) {
    AnalogFrame frame;
    frame.SetLook(TypicalLook());
    TDateTime t = Now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.Render(t).constBits());
        t += 1.0 / 86400 / 60; // seconds move on, the minute rarely turns
    }
}
BENCHMARK(BM_AnalogFrame)->Unit(benchmark::kMicrosecond);

void BM_AnalogFrameNewMinute(benchmark::State& state) {
    AnalogFrame frame;
    frame.SetLook(TypicalLook());
    TDateTime t = Now();
    for (auto _ : state) {
        t += 1.0 / 1440;
        benchmark::DoNotOptimize(frame.Render(t).constBits());
    }
}
BENCHMARK(BM_AnalogFrameNewMinute)->Unit(benchmark::kMicrosecond);

void BM_DigitalUpdate(benchmark::State& state) {
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("dskins")));
    QImage plate(140, 80, QImage::Format_RGB32);
    plate.fill(QColor(30, 40, 90));
    plate.save(folder.filePath(QStringLiteral("dskins/DarkBlue.bmp")));
    TDClockInfo info;
    info.ThemeFile = folder.filePath(QStringLiteral("dskins/Dark Blue.bmp"));
    info.shortcityname = QStringLiteral("Singapore");
    info.tzd = 8.0 / 24;
    info.AlphaValue = 255;
    TfrmDClock window(folder.path() + u'/');
    window.Configure(info);
    window.SetClockData();
    QPixmap target(window.size());
    for (auto _ : state) {
        window.UpdateClock();
        window.render(&target);
    }
}
BENCHMARK(BM_DigitalUpdate)->Unit(benchmark::kMicrosecond);

void BM_FaceCut(benchmark::State& state) {
    const QImage face = Disc(200, QColor(230, 230, 225));
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionFromAlpha(face, face.size()).rectCount());
}
BENCHMARK(BM_FaceCut)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutTransparency(benchmark::State& state) {
    AnalogFrame frame;
    frame.SetLook(TypicalLook());
    const QImage& rendered = frame.Render(Now());
    for (auto _ : state)
        benchmark::DoNotOptimize(WithoutTransparency(rendered).constBits());
}
BENCHMARK(BM_FrameWithoutTransparency)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
