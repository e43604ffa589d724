// The entry of the world clock program.
#include "apptitle.h"
#include "citytable.h"
#include "earlyshading.h"
#include "mainactions.h"
#include "mainwindow.h"
#include "problems.h"
#include "quitsignals.h"
#include "rendercommand.h"
#include "savenotice.h"
#include "settings.h"
#include "settingsvalues.h"
#include "singleinstance.h"
#include "suncommand.h"
#include "timescommand.h"
#include "version.h"
#include "wcsettings.h"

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
    if (IsSunCommand(argc, argv))
        return RunSunCommand(argc, argv);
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
    SetSaveFailureReporter(ShowProblem);

    SingleInstance instance;
    switch (instance.Acquire()) {
    case SingleInstance::Outcome::Acquired:
        break;
    case SingleInstance::Outcome::HeldByAnotherCopy:
        std::fprintf(stderr, "%s\n", instance.Message().toLocal8Bit().constData());
        QMessageBox::warning(nullptr, QStringLiteral("Warning!"), instance.Message());
        return 0;
    case SingleInstance::Outcome::Failed:
        // Nothing can be saved there either, so a second copy could not save over this
        // one's changes: the user still gets the map and the clocks.
        ReportCannotSave(QStringLiteral("The data folder"), instance.Message());
        break;
    }

    std::unique_ptr<EarlyShading> early = StartEarlyShading();
    TWorldClock window;
    window.Scene().SetEarlyShading(std::move(early));
    TWCSettings settings(window.Model(), window.HotKeys(), &window,
                         TWCSettings::ButtonRow::WhenShown);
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
    // From here a logout, `kill` or Ctrl+C ends the program as "Exit" does. Before, there
    // is nothing to save yet, and the usual actions end it.
    QuitSignals quitSignals;
    if (!quitSignals.Error().isEmpty())
        ShowProblem(QStringLiteral("A logout or kill will end Tempora without saving its "
                                   "clocks and settings: %1.")
                        .arg(quitSignals.Error()));
    QObject::connect(&quitSignals, &QuitSignals::QuitRequested, &window, &TWorldClock::ExitProgram);
    const int status = QApplication::exec();
    WriteUnsavedSettings();
    return status;
}
