// The entry of the screen saver program: "/S" shows the map full screen until the user
// touches the mouse or the keyboard, "/C" says where its settings are, anything else
// ends at once. Under XScreenSaver ("--root", "--window-id") it draws into the window
// XScreenSaver gives it.
#include "apptitle.h"
#include "folders.h"
#include "hostwindow.h"
#include "savercommand.h"
#include "saversettings.h"
#include "saverwindow.h"
#include "settingsvalues.h"
#include "version.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

void ShowConfigurationMessage() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Message"),
                    QStringLiteral("This screensaver uses configuration set for Vuvud Ovido Zad "
                                   "from main window!"),
                    QMessageBox::Ok);
    box.exec();
}

int RunFullScreen() {
    CheckBasicFiles({QStringLiteral("citydata.dat")});
    TScreenSaverWindow window;
    LoadSaverOptions(window.Scene());
    window.showFullScreen();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    SetRunningProgram(Program::ScreenSaver);
    if (PrintVersionIfAsked(argc, argv, "temporasave"))
        return 0;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const SaverLaunch launch =
        ParseSaverLaunch(arguments, qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    if (launch.action == SaverAction::Quit)
        return 0;
    if (launch.action == SaverAction::Refuse) {
        std::fprintf(stderr, "temporasave: %s\n", qPrintable(launch.problem));
        return 2;
    }
    if (launch.surface != SaverSurface::OwnWindow && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "temporasave: --root, --window-id and /p draw on an X display, "
                             "and there is none\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("temporasave"));
    if (launch.action == SaverAction::Configure) {
        ShowConfigurationMessage();
        return 0;
    }
    SetApplicationTitle(QStringLiteral("Lumeno Ruriv Avivo"));
    if (launch.surface != SaverSurface::OwnWindow)
        return RunInHostWindow(launch);
    return RunFullScreen();
}
