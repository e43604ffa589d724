// The entry of the world clock program.
#include "apptitle.h"
#include "citytable.h"
#include "earlyshading.h"
#include "mainactions.h"
#include "mainwindow.h"
#include "problems.h"
#include "rendercommand.h"
#include "settings.h"
#include "settingsvalues.h"
#include "singleinstance.h"
#include "timescommand.h"
#include "version.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

// Something read that could not be used (a setting, a city): said on standard error at once and in
// a message once the event loop runs, so no read ever waits on a dialog.
void ShowProblem(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    QTimer::singleShot(0, qApp, [message] {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Warning"), message,
                                    QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    SetRunningProgram(Program::Main);
    if (PrintVersionIfAsked(argc, argv, "tempora"))
        return 0;
    if (IsTimesCommand(argc, argv))
        return RunTimesCommand(argc, argv);
    if (IsRenderCommand(argc, argv))
        return RunRenderCommand(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tempora"));
    SetApplicationTitle(QStringLiteral("Lumeno Ruriv Avivo Pro"));
    QGuiApplication::setDesktopFileName(
        QStringLiteral("org.tempora.Tempora")); // its icon on Wayland
    QApplication::setWindowIcon(CommandIcon("app"));
    QApplication::setQuitOnLastWindowClosed(false); // the tray and desktop clocks live on
    SetProblemReporter(ShowProblem);

    SingleInstance instance;
    if (!instance.Acquire()) {
        QMessageBox::warning(nullptr, QStringLiteral("Warning!"),
                             QStringLiteral("Ruriv avivo is already running!"));
        return 0;
    }

    std::unique_ptr<EarlyShading> early = StartEarlyShading();
    TWorldClock window;
    window.SetEarlyShading(std::move(early));
    TWCSettings settings(window, &window);
    window.SetSettings(&settings);
    QString error;
    try {
        error = settings.FormCreate();
    } catch (const SettingsError& failure) { // a stored value of the wrong kind
        error = failure.Message();
    }
    if (!error.isEmpty()) {
        QMessageBox::critical(&window, ApplicationTitle(), error);
        window.DoWindowSize(ReadSetting(Settings::WindowSize)); // the map needs a size all the same
    }
    window.show();
    return QApplication::exec();
}
