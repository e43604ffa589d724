#pragma once

#include "mainactions.h"
#include "mapscene.h"
#include "optionsmodel.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>
#include <memory>

class HotKeyBindings;
class QLabel;
class TrayIcon;
class ReminderService;
class DesktopClocks;
class WallpaperMode;
class WallpaperService;
class TWCSettings;
class ViewCommands;

// The main window: the tool bar over the live world map, and the menus. It shows the map
// scene and does the scene's duties of the program: the wallpaper and the tray.
class TWorldClock : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Lumeno Ruriv Avivo Pro");
    static constexpr std::array<int, 9> kMapWidths{400,  480,  600,  800, 1000,
                                                   1200, 1600, 1800, 2000};

    TWorldClock();
    ~TWorldClock() override;

    // The options dialog the Options command opens; the window itself follows the model.
    void SetSettings(TWCSettings* settings);
    OptionsModel& Model() { return *model_; }
    HotKeyBindings& HotKeys() { return *hotKeys_; }
    void btnMinimizeClick(bool fromTray = false);
    // "E&xit", and a logout, `kill` or Ctrl+C: closes for real, whatever "Minimize to
    // system tray when Closed" says, and ends the program even with a dialog open.
    void ExitProgram();

    MapScene& Scene() { return *scene_; }
    const MainActions& Actions() const { return actions_; }
    QLabel* Display() const { return display_; }
    QLabel* LoadingLabel() const { return lblLoading_; }
    int MapWidth() const { return scene_->MapSize().width(); }
    bool StartMinimised() const { return startMinimised_; }
    // Minimised, or hidden to the tray.
    bool IsMinimised() const;
    // The tooltip the map shows for a pointer at (x, y), empty for none.
    QString MapTipText(int x, int y) const;

    void DoWindowSize(int sizeIndex);
    // The usable area of the window's screen, and what the window adds to its map.
    QSize AvailableArea() const;
    QSize WindowChrome() const;
    // Asks the next clock tick to shade and redraw the map.
    void RequestRebuildAndRedraw();
    // Brings the wallpaper option of the main window's menu into effect.
    void ApplyWallpaperMode();
    // Shows the tray balloon with the balloon cities' times now.
    void ShowTestBalloon();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildWindow();
    void ConnectScene();
    // The window's map options and fonts, for the scene to draw with.
    void ShowOptionsOnMap();
    void WriteWallpaper(TDateTime tickNow);
    void ConnectCommands();
    void ConnectMapCommands();
    void ConnectClockCommands();
    void OnOptionsLoaded();
    void OnOptionChanged(Option which);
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
    bool ChangeFont(FontWithColour MapFonts::*which);

    void HotKeyCommand(int row);
    QString BalloonText(TDateTime localTime) const;
    // The time in the tray icon, when the options ask for it: a new face each minute.
    void UpdateTrayClock(TDateTime tickNow);

    bool ShowMapTip(const QPoint& pos, const QPoint& globalPos);

    MapScene* scene_ = nullptr;
    MainActions actions_;
    std::unique_ptr<OptionsModel> model_;
    std::unique_ptr<HotKeyBindings> hotKeys_;
    ViewCommands* viewCommands_ = nullptr;
    TWCSettings* settings_ = nullptr;
    std::unique_ptr<WallpaperService> wallpaperService_;
    std::unique_ptr<::WallpaperMode> wallpaper_;
    QString lastWallpaperError_;
    TrayIcon* tray_ = nullptr;
    ReminderService* reminders_ = nullptr;
    DesktopClocks* clocks_ = nullptr;
    QWidget* toolBar_ = nullptr;
    QLabel* display_ = nullptr;
    QLabel* lblLoading_ = nullptr;
    QElapsedTimer tipRenewed_;

    MapViewOptions options_;
    FontWithColour displayMapFont_; // the window city font
    bool showTips_ = true;
    bool showTimes_ = true;
    bool showPopup_ = false;
    bool startMinimised_ = false;
    bool sessionEnding_ = false;
    bool exitRequested_ = false; // "Exit" closes for real, whatever close to tray says
    bool shown_ = false;
};
