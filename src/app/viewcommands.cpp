/*
 * Slots for the main window's menu commands that act on the window as a whole or open a modal
 * dialog. Connect must run once the actions exist. It ties each theme and monitor action to its
 * index through a lambda. The object keeps references to the window and the actions, so both must
 * outlive it. Accepting the city dialog raises MapCitiesChanged.
 */
#include "viewcommands.h"

#include "aboutbox.h"
#include "folders.h"
#include "mainactions.h"
#include "screenfit.h"
#include "settingsui.h"
#include "settingsvalues.h"
#include "themes.h"
#include "untAddRemCity.h"
#include "untCityList.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

ViewCommands::ViewCommands(QWidget& window, const MainActions& actions)
    : window_(window), actions_(actions) {}

void ViewCommands::Connect() {
    const MainActions& a = actions_;
    connect(a.miAddRemCity, &QAction::triggered, this, &ViewCommands::ShowAddRemCity);
    connect(a.miCityList, &QAction::triggered, this, &ViewCommands::ShowCityList);
    connect(a.miAbout, &QAction::triggered, this, &ViewCommands::ShowAbout);
    connect(a.miHelp, &QAction::triggered, this, &ViewCommands::OpenHelp);
    // Each lambda captures its own index, so theme action i applies theme i and monitor action i
    // moves to screen i.
    for (std::size_t i = 0; i < a.miTheme.size(); ++i)
        connect(a.miTheme[i], &QAction::triggered, this,
                [this, i] { ApplyTheme(static_cast<int>(i)); });
    for (std::size_t i = 0; i < a.miMonitor.size(); ++i)
        connect(a.miMonitor[i], &QAction::triggered, this,
                [this, i] { SwitchMonitor(static_cast<int>(i)); });
}

void ViewCommands::ApplyTheme(int index) {
    // When the theme cannot be set from the Skins folder, both theme_ and the checked action keep
    // their old values.
    if (!SetTheme(index, ProgramFolder() + QStringLiteral("Skins/")))
        return;
    theme_ = index;
    actions_.miTheme[static_cast<std::size_t>(index)]->setChecked(true);
}

void ViewCommands::SwitchMonitor(int monitor) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (monitor < 0 || monitor >= screens.size())
        monitor = 0; // a stored monitor that is gone: the first
    const QRect area = screens[monitor]->geometry();
    QRect frame = window_.frameGeometry();
    // For example, a 1920×1080 screen at x 1920 and an 800×600 frame give the position (2480,
    // 240).
    frame.moveTo(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
    // Centred on the whole monitor, then kept clear of its panels and edges.
    window_.move(KeptOnScreen(frame, screens[monitor]->availableGeometry()));
    WriteSetting(Settings::CurMonitor, monitor);
}

void ViewCommands::ShowAddRemCity() {
    // The dialog lives on the stack and runs modally. Only Apply accepts it, so Close leaves the
    // map untouched.
    TfrmAddRemCity dialog(&window_);
    if (dialog.exec() == QDialog::Accepted)
        emit MapCitiesChanged();
}

void ViewCommands::ShowCityList() {
    TfrmCityList dialog(&window_);
    dialog.exec();
}

void ViewCommands::ShowAbout() {
    TfrmAbout about(&window_);
    about.exec();
}

void ViewCommands::OpenHelp() {
    OpenProductPage(&window_);
}
