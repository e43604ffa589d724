/*
 * Draws the screen saver's map into its own pixel buffer, sized from a callback, and signals when
 * each frame is ready. A one-second timer passes the scene and the current time to loop_ on each
 * tick. Start requests a rebuild and a redraw before the first tick. DoWindowSize resizes the
 * buffer, shrinks fonts for surfaces narrower than the screen and requests both again. A failed
 * shading pass stops the timer and emits Failed. Image wraps the buffer's pixels rather than
 * copying them.
 */
#include "saverscene.h"

#include "mapsettings.h"

#include "citytable.h"
#include "clock.h"
#include "fittedmapview.h"
#include "folders.h"
#include "mapfonts.h"
#include "settingsvalues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The font at `scale` of its size, never below a size that still draws letters.
FontWithColour Scaled(FontWithColour font, double scale) {
    // Only shrinking happens: a scale of 1 or more returns the font as it is.
    if (scale >= 1.0)
        return font;
    // Whichever size the font has set is scaled. Example: 10 points at 0.3 gives 3, raised to 5.
    if (font.font.pointSizeF() > 0)
        font.font.setPointSizeF(std::max(5.0, font.font.pointSizeF() * scale));
    else if (font.font.pixelSize() > 0)
        font.font.setPixelSize(std::max(7, static_cast<int>(font.font.pixelSize() * scale)));
    return font;
}

} // namespace

SaverScene::SaverScene(std::function<QSize()> surfaceSize, QObject* parent)
    : QObject(parent), surfaceSize_(std::move(surfaceSize)),
      renderer_(ProgramFolder() + QStringLiteral("day.jpg"),
                ProgramFolder() + QStringLiteral("night.jpg")),
      timer_(new QTimer(this)) {
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &SaverScene::TimerTimer);
    // Read before the settings component loads the rest, as the main window does.
    options_.dateAlignment = ReadSetting(Settings::DesktopDateTimePosition);
    options_.mapTimeFormat = ReadSetting(Settings::MapTimeFormat);
    fit_ = MapFitFromSetting(ReadSetting(Settings::LetterboxMap));
    const MapFonts defaults = DefaultMapFonts();
    cityFont_ = defaults.windowCity;
    dateFont_ = defaults.mapDate;
}

SaverScene::~SaverScene() = default;

void SaverScene::UseOptions(const LoadedOptions& options) {
    options_ = WithStoredOptions(options_, options);
    renderer_.SetView(options_.view);
    renderer_.SetShading(options.shading);
    showTimes_ = options.showTimes;
    cityFont_ = options.fonts.windowCity;
    dateFont_ = options.fonts.mapDate;
}

void SaverScene::Start() {
    RequestRebuildAndRedraw();
    timer_->start();
}

void SaverScene::Stop() {
    timer_->stop();
}

bool SaverScene::Running() const {
    return timer_->isActive();
}

void SaverScene::TimerTimer() {
    loop_.Tick(*this, Now());
}

void SaverScene::RunShadingPass(TDateTime tickNow) {
    if (!renderer_.RenderShadedMap(mapReady_, tickNow)) {
        Stop();
        emit Failed(renderer_.FatalReason());
    }
}

void SaverScene::DrawView(TDateTime tickNow) {
    // A buffer with no size yet draws nothing and emits nothing.
    if (view_.IsEmpty())
        return;
    MapViewOptions options = options_;
    // The shading comes from the renderer's current state rather than from options_.
    options.shading = renderer_.Shading();
    DrawFittedMapView(view_,
                      ViewSourcesOf(renderer_, MapCityTable(), Scaled(dateFont_, fontScale_)),
                      options, showTimes_, Scaled(cityFont_, fontScale_), tickNow, fit_);
    emit ViewDrawn();
}

QImage SaverScene::Image() const {
    return QImage(view_.Data(), view_.Width(), view_.Height(), view_.Stride(),
                  QImage::Format_BGR888);
}

void SaverScene::DoWindowSize(int) {
    const QSize size = surfaceSize_();
    // Negative sizes from the callback become 0.
    view_.Resize(std::max(size.width(), 0), std::max(size.height(), 0));
    // A preview shows the whole screen's map in small, labels and all.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // Example: a surface 152 pixels wide on a 1920-pixel screen gives about 0.079. A wider
    // surface, or a zero width on either side, gives 1.
    fontScale_ = screenWidth > 0 && size.width() > 0
                     ? std::min(1.0, static_cast<double>(size.width()) / screenWidth)
                     : 1.0;
    RequestRebuildAndRedraw();
}

void SaverScene::RequestRebuildAndRedraw() {
    loop_.RebuildRequested = true;
    loop_.RedrawRequested = true;
}
