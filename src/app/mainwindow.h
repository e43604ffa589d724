#pragma once

#include "clockloop.h"
#include "mainactions.h"
#include "mapview.h"
#include "shading.h"
#include "wcsettings.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QTimer;
class TrayIcon;
class ReminderService;
class DesktopClocks;
class EarlyShading;
class WallpaperMode;
class WallpaperService;
class ViewCommands;

// The main window: the tool bar over the live world map, the menus, and the one-second
// clock loop that shades, draws and updates the tray.
class TWorldClock : public QMainWindow, public ClockLoopHost, public SettingsHost {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Lumeno Ruriv Avivo Pro");
    static constexpr std::array<int, 9> kMapWidths{400,  480,  600,  800, 1000,
                                                   1200, 1600, 1800, 2000};

    TWorldClock();
    ~TWorldClock() override;

    // The settings component is created after the window and brings the options in.
    void SetSettings(TWCSettings* settings);
    // The map images decoded meanwhile on a thread of their own; the first pass takes them.
    void SetEarlyShading(std::unique_ptr<EarlyShading> early);

    // The clock loop's tick (public: tests drive it with an injected clock).
    void TimerTimer();
    void btnMinimizeClick(bool fromTray = false);
    // "E&xit", and a logout, `kill` or Ctrl+C: closes for real, whatever "Minimize to
    // system tray when Closed" says, and ends the program even with a dialog open.
    void ExitProgram();

    ClockLoop& Loop() { return loop_; }
    const MainActions& Actions() const { return actions_; }
    const Raster& View() const { return view_; }
    QLabel* Display() const { return display_; }
    QLabel* LoadingLabel() const { return lblLoading_; }
    int MapWidth() const { return view_.Width(); }
    bool StartMinimised() const { return startMinimised_; }
    // The tooltip the map shows for a pointer at (x, y), empty for none.
    QString MapTipText(int x, int y) const;

    // ClockLoopHost
    bool IsMinimised() const override;
    bool WallpaperMode() const override;
    bool ShowUtc() const override;
    bool ShowTimes() const override;
    bool RendererBusy() const override;
    bool MapReady() const override;
    void FirstTick() override;
    void RunShadingPass(TDateTime tickNow) override;
    void DrawView(TDateTime tickNow) override;
    void WriteWallpaper(TDateTime tickNow) override;
    void UpdateTray(TDateTime tickNow, const QString& shortTime, const QString& longDate) override;

    // SettingsHost
    void DoWindowSize(int sizeIndex) override;
    // The usable area of the window's screen, and what the window adds to its map.
    QSize AvailableArea() const;
    QSize WindowChrome() const;
    void RequestRebuildAndRedraw() override;
    void ApplyWallpaperMode() override;
    void ShowTestBalloon() override;
    HotKeyService& HotKeys() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildWindow();
    void ConnectCommands();
    void ConnectMapCommands();
    void ConnectClockCommands();
    void OnOptionsLoaded();
    void OnOptionsApplied();
    void RequestAll();
    void LayOutForMapWidth(int width);
    void OfferFittingMapSizes();

    // Wallpaper commands.
    void ToggleWallpaper();
    void ToggleScreenSaver();
    void SyncWallpaperMenu();
    void WallpaperOptionChanged(bool rebuild);

    // Map option commands.
    void ToggleShading();
    void SetMapView(int view);
    void ToggleDateLine();
    void ToggleShowDate();
    void ToggleShowTips();
    void SetTimeFormat(bool twelveHour);
    // The font and colour dialogs on one of the map's fonts, which takes and stores the
    // choice; false when the user cancelled.
    bool ChangeFont(FontWithColour MapFonts::*which, const FontSetting& setting);

    void HotKeyPressed(int code);
    QString BalloonText(TDateTime localTime) const;
    // The time in the tray icon, when the options ask for it: a new face each minute.
    void UpdateTrayClock(TDateTime tickNow);

    bool ShowMapTip(const QPoint& pos, const QPoint& globalPos);

    ShadedMapRenderer renderer_;
    std::unique_ptr<EarlyShading> early_;
    Raster view_;
    ClockLoop loop_;
    MainActions actions_;
    ViewCommands* viewCommands_ = nullptr;
    TWCSettings* settings_ = nullptr;
    std::unique_ptr<HotKeyService> hotKeys_;
    std::unique_ptr<WallpaperService> wallpaperService_;
    std::unique_ptr<::WallpaperMode> wallpaper_;
    QString lastWallpaperError_;
    TrayIcon* tray_ = nullptr;
    ReminderService* reminders_ = nullptr;
    DesktopClocks* clocks_ = nullptr;
    QWidget* toolBar_ = nullptr;
    QLabel* display_ = nullptr;
    QLabel* lblLoading_ = nullptr;
    QTimer* timer_ = nullptr;
    QElapsedTimer tipRenewed_;

    MapViewOptions options_;
    FontWithColour displayMapFont_; // the window city font
    bool showTips_ = true;
    bool showTimes_ = true;
    bool showPopup_ = false;
    bool startMinimised_ = false;
    bool mapReady_ = false;
    bool sessionEnding_ = false;
    bool shown_ = false;
};
