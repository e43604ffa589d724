#include "saverscene.h"

#include "mapsettings.h"

#include "citytable.h"
#include "clock.h"
#include "folders.h"
#include "mapfonts.h"
#include "settingsvalues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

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
    if (view_.IsEmpty())
        return;
    MapViewOptions options = options_;
    options.shading = renderer_.Shading();
    DrawMapView(view_, ViewSourcesOf(renderer_, MapCityTable(), dateFont_), options, showTimes_,
                cityFont_, tickNow);
    emit ViewDrawn();
}

QImage SaverScene::Image() const {
    return QImage(view_.Data(), view_.Width(), view_.Height(), view_.Stride(),
                  QImage::Format_BGR888);
}

void SaverScene::DoWindowSize(int) {
    const QSize size = surfaceSize_();
    view_.Resize(std::max(size.width(), 0), std::max(size.height(), 0));
    RequestRebuildAndRedraw();
}

void SaverScene::RequestRebuildAndRedraw() {
    loop_.RebuildRequested = true;
    loop_.RedrawRequested = true;
}
