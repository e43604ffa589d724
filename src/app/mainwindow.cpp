// The main window itself: building it, bringing the options in, showing, minimising and
// closing it, its theme and monitor.
#include "mainwindow.h"

#include "citytables.h"
#include "desktopclocks.h"
#include "dialcodefile.h"
#include "folders.h"
#include "hotkeybindings.h"
#include "hotkeys.h"
#include "mapsettings.h"
#include "reminderservice.h"
#include "savenotice.h"
#include "screenfit.h"
#include "settingsui.h"
#include "settingsvalues.h"
#include "themes.h"
#include "toolwindows.h"
#include "tray.h"
#include "viewcommands.h"
#include "wallpapermode.h"
#include "wallpaperservice.h"
#include "wcsettings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QVBoxLayout>

// Members initialize in header declaration order, not list order: model_ precedes hotKeys_ and
// wallpaperService_ precedes wallpaper_. The two references taken here depend on that, so
// reordering the header would hand over references to objects not yet built.
TWorldClock::TWorldClock()
    : model_(std::make_unique<OptionsModel>()),
      hotKeys_(std::make_unique<HotKeyBindings>(*model_, MakeHotKeyService())),
      wallpaperService_(MakeWallpaperService()),
      wallpaper_(std::make_unique<::WallpaperMode>(*wallpaperService_)) {
    setObjectName(QStringLiteral("TWorldClock"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // BuildWindow must come first: ConnectCommands and FormCreate use the actions, viewCommands_,
    // the loading label and the pop-up menu it creates.
    BuildWindow();
    ConnectCommands();
    FormCreate();
    // A city added or edited in the City and Time Zone Manager shows on the map at once.
    connect(&CityTables::Instance(), &CityTables::changed, this, &TWorldClock::RequestAll);
}

TWorldClock::~TWorldClock() {
    // reminders_ and clocks_ are created in FormCreate, so both exist once the constructor has
    // finished.
    reminders_->Save();
    clocks_->SaveAll();
}

void TWorldClock::BuildWindow() {
    // CreateMainActions fills toolBar_ through the pointer before the layout adds it.
    actions_ = CreateMainActions(this, &toolBar_);
    viewCommands_ = new ViewCommands(*this, actions_);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(toolBar_);
    display_ = new QLabel;
    display_->setObjectName(QStringLiteral("Display"));
    // Scoped to the map itself: a bare rule would also paint the map tip, whose parent it is.
    display_->setStyleSheet(QStringLiteral("QLabel#Display { background: black; }"));
    // Mouse tracking delivers move events with no button held, and the filter installed next lets
    // this window see them for the map tip.
    display_->setMouseTracking(true);
    display_->installEventFilter(this);
    layout->addWidget(display_);
    setCentralWidget(central);
    // A fixed-size window: the size of its map, never maximised or stretched.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A child of `central` but outside its layout, so it floats over the map at its own position,
    // sized to its text by adjustSize.
    lblLoading_ = new QLabel(QStringLiteral("Loading World Map...."), central);
    lblLoading_->setObjectName(QStringLiteral("lblLoading"));
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(29);
    font.setBold(true);
    lblLoading_->setFont(font);
    lblLoading_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    lblLoading_->adjustSize();

    scene_ = new MapScene(this);
    ConnectScene();

    tray_ = new TrayIcon(actions_.PopupMenu, this);
    connect(tray_, &TrayIcon::ToggleWindow, this, [this] { btnMinimizeClick(true); });
    connect(hotKeys_.get(), &HotKeyBindings::CommandPressed, this, &TWorldClock::HotKeyCommand);
    connect(model_.get(), &OptionsModel::Loaded, this, &TWorldClock::OnOptionsLoaded);
    connect(model_.get(), &OptionsModel::Changed, this, &TWorldClock::OnOptionChanged);
    // The session manager asks for data before closing windows, so the flag is set before the
    // closeEvent it affects.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        sessionEnding_ = true; // the close that follows really closes and saves
    });
}

void TWorldClock::FormCreate() {
    CheckBasicFiles({QStringLiteral("citydata.dat"), QStringLiteral("reminders.dat")});
    if (const QString problem = DataFolderWriteProblem(); !problem.isEmpty())
        ReportCannotSave(QStringLiteral("The data folder"),
                         QStringLiteral("Your clocks, reminders and cities cannot be saved: %1 "
                                        "(%2).\n\nTempora runs on with what it could read.")
                             .arg(problem, QDir::toNativeSeparators(CityDataFolder())));
    reminders_ = new ReminderService(this);
    reminders_->Load();
    options_.dateAlignment = ReadSetting(Settings::DesktopDateTimePosition);
    options_.mapTimeFormat = ReadSetting(Settings::MapTimeFormat);
    // An exact string compare: any other stored format, empty included, checks 24 HRS.
    const bool twelve = options_.mapTimeFormat == QStringLiteral("hh:mm AM/PM");
    (twelve ? actions_.mi12Hours : actions_.mi24Hours)->setChecked(true);
    // Alignment 0 or 1 is kept and anything else becomes 2; a stored 5 checks Center Align.
    const int alignment =
        options_.dateAlignment == 0 || options_.dateAlignment == 1 ? options_.dateAlignment : 2;
    for (std::size_t i = 0; i < actions_.miDateAlign.size(); ++i)
        actions_.miDateAlign[i]->setChecked(static_cast<int>(i) == alignment);
    viewCommands_->ApplyTheme(ReadSetting(Settings::Theme));
    if (viewCommands_->Theme() == 0)
        lblLoading_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    displayMapFont_ = DefaultMapFonts().windowCity;
    if (!QFile::exists(DialCodesPath())) // the pop-up menu's item only, as it always was
        actions_.PopupMenu->removeAction(actions_.miDialCodes);
    clocks_ = new DesktopClocks(this);
    // One warning per missing skin file, all with the same text: two missing files give two boxes.
    for (int i = 0; i < clocks_->MissingSkinFiles().size(); ++i)
        QMessageBox::warning(
            this, QStringLiteral("Warning"),
            QStringLiteral("Configuration file does not exist, please reinstall !"));
    SetToolWindowOwner(this);
    ReadSetting(Settings::WindowPosition, this);
    startMinimised_ = ReadFlag(Settings::Minimized);
    showPopup_ = ReadFlag(Settings::ShowPopup);
    clocks_->LoadAndShow();
    ConnectClockCommands();
    // Screens are counted only here, so the second monitor item reflects the count at start-up.
    actions_.miMonitor[1]->setVisible(QGuiApplication::screens().size() >= 2);
    setWindowTitle(kTitle);
}

void TWorldClock::SetSettings(TWCSettings* settings) {
    settings_ = settings;
    connect(settings_, &TWCSettings::TestBalloonRequested, this, &TWorldClock::ShowTestBalloon);
}

// Runs when the model has loaded: it checks each menu item to match the stored values and copies
// them into the window's fields.
void TWorldClock::OnOptionsLoaded() {
    const OptionValues& o = model_->Values();
    actions_.miScreenSaver->setChecked(o.screenSaver);
    actions_.miScreenSaver->setText(o.screenSaver
                                        ? QStringLiteral("Disable Ruriv Avivo Screensaver")
                                        : QStringLiteral("Enable Ruriv Avivo Screensaver"));
    displayMapFont_ = o.fonts.windowCity;
    options_ = WithStoredOptions(options_, o);
    actions_.miShowDate->setChecked(o.showDate);
    showTips_ = o.showTips;
    actions_.miShowTips->setChecked(o.showTips);
    actions_.miShading->setChecked(o.shading);
    actions_.miDateLine->setChecked(o.dateLine);
    showTimes_ = o.showTimes;
    actions_.miWallpaperFullHeight->setChecked(o.wallpaperFullHeight);
    actions_.miWallpaperShowTimes->setChecked(o.showTimes);
    actions_.miWallpaperRemoveOnExit->setChecked(o.removeWallpaperOnExit);
    startMinimised_ = o.startMinimized;
    showPopup_ = o.showPopup;
    tray_->SetBalloonMode(o.balloon);
    wallpaper_->SettingsInitialised();
    // Read after SettingsInitialised, it overrides the alignment taken from the settings in
    // FormCreate and from WithStoredOptions just above.
    options_.dateAlignment = wallpaper_->DateAlignment();
    SyncWallpaperMenu();
    scene_->UseOptions(o);
    ShowOptionsOnMap();
    // Comes last, once the scene has its options, since the size change works from the map those
    // options describe.
    DoWindowSize(o.windowSize);
}

// An option committed (the options dialog's OK or Apply, a font command).
void TWorldClock::OnOptionChanged(Option which) {
    // Any option reapplies the wallpaper mode and requests a redraw; the switch only refreshes the
    // four values this window caches.
    const OptionValues& o = model_->Values();
    switch (which) {
    case Option::MapCityFont:
        displayMapFont_ = o.fonts.windowCity;
        break;
    case Option::StartMinimized:
        startMinimised_ = o.startMinimized;
        break;
    case Option::ShowPopup:
        showPopup_ = o.showPopup;
        break;
    case Option::Balloon:
        tray_->SetBalloonMode(o.balloon);
        break;
    default:
        break;
    }
    ApplyWallpaperMode();
    RequestRebuildAndRedraw();
}

void TWorldClock::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show starts the scene; a later show, such as a restore from the tray, returns
    // here.
    if (shown_)
        return;
    shown_ = true;
    scene_->Loop().WallpaperRequested =
        wallpaper_->On(); // a wallpaper left on is rewritten at once
    // With one monitor the window starts centred on it, else on the stored one.
    viewCommands_->SwitchMonitor(
        QGuiApplication::screens().size() >= 2 ? ReadSetting(Settings::CurMonitor) : 0);
    scene_->Start();
    // The first tick at once, not a second later: the window comes up with its map.
    QTimer::singleShot(0, scene_, &MapScene::TimerTimer);
}

void TWorldClock::closeEvent(QCloseEvent* event) {
    // The close is kept only with close-to-tray on and neither a session end nor an Exit under
    // way; an already minimised window stays as it is.
    if (model_->Values().closeToTray && !sessionEnding_ && !exitRequested_) {
        event->ignore();
        if (!IsMinimised())
            btnMinimizeClick();
        return;
    }
    // Stopping the scene first means no tick runs during the wallpaper clean-up and the saving of
    // position, minimised state and theme.
    scene_->Stop();
    if (const QString error = wallpaper_->MainWindowClosing(); !error.isEmpty())
        QMessageBox::warning(this, kTitle, error);
    WriteSetting(Settings::WindowPosition, this);
    WriteFlag(Settings::Minimized, startMinimised_);
    WriteSetting(Settings::Theme, viewCommands_->Theme());
    tray_->Hide();
    event->accept();
    qApp->quit();
}

void TWorldClock::ExitProgram() {
    tray_->CancelBalloon();
    // Set before close(), so closeEvent takes the real closing path instead of hiding to the tray.
    exitRequested_ = true;
    scene_->Stop();
    close();
    // Whatever window refused to close with it (a message with no way to dismiss it), the
    // program ends: it must not run on with its main window and tray icon gone.
    QCoreApplication::exit(0);
}
