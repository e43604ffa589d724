// The main program's window and commands under whatever platform Qt picks (the Wayland
// one in e2e_wayland.sh), driven through its menu commands as a user would pick them,
// since a Wayland compositor takes no synthetic input from other programs. Prints one
// line per finding; the script checks them and takes the compositor's screenshots.
//   wayland_session_helper run SYNC_FILE   the whole tour; waits for SYNC_FILE to exist
//                                          after the map and a clock are on screen
//   wayland_session_helper check           prints the stored options as loaded, ends
#include "desktopclocks.h"
#include "mainwindow.h"
#include "settingsvalues.h"
#include "untAClockSetting.h"
#include "untAnaClock.h"
#include "wcsettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool Exposed(const QWidget* widget) {
    return widget && widget->isVisible() && widget->windowHandle() &&
           widget->windowHandle()->isExposed();
}

template <typename Window> Window* FindTopLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && widget->isVisible())
            return window;
    }
    return nullptr;
}

// What a modal window that shows up is called: a message box by its text, any other
// window by its title.
QString Describe(const QWidget* window) {
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        return box->text().simplified();
    return window->windowTitle().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                           : window->windowTitle();
}

// Runs `act`, then waits for a modal window to come up on the screen (whether `act`
// shows it itself or a later tick does), reports it and closes it.
QString OpenModal(const std::function<void()>& act) {
    QString seen;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!Exposed(modal))
            return;
        seen = Describe(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        poll.stop();
    });
    poll.start();
    act();
    if (!QTest::qWaitFor([&] { return !seen.isEmpty(); }, 10000))
        poll.stop(); // nothing came up: the caller reports it
    return seen;
}

int Fail(const QString& what) {
    Say(QStringLiteral("FAILED: ") + what);
    return 1;
}

// A desktop clock added through its setup dialog shows and moves its second hand.
int AddAnalogClock(const MainActions& actions) {
    actions.miAddAnalogClock->trigger();
    TfrmAClockSetting* setup = nullptr;
    if (!QTest::qWaitFor([&] { return Exposed(setup = FindTopLevel<TfrmAClockSetting>()); }, 10000))
        return Fail(QStringLiteral("the analog clock setup did not open"));
    Say(QStringLiteral("opened: ") + Describe(setup));
    const auto tokyo = setup->lbCities->findItems(QStringLiteral("Tokyo, Japan"), Qt::MatchExactly);
    if (tokyo.isEmpty())
        return Fail(QStringLiteral("no Tokyo in the clock setup"));
    setup->lbCities->setCurrentItem(tokyo.first());
    setup->btnAddClock->click();
    TfrmAnaClock* clock = nullptr;
    if (!QTest::qWaitFor([&] { return Exposed(clock = FindTopLevel<TfrmAnaClock>()); }, 10000))
        return Fail(QStringLiteral("no analog clock came up"));
    setup->btnClose->click();
    const QImage before = clock->grab().toImage();
    // A tick a second; a loaded machine may take longer to show the next one.
    if (!QTest::qWaitFor([&] { return clock->grab().toImage() != before; }, 5000))
        return Fail(QStringLiteral("the analog clock does not tick"));
    Say(QStringLiteral("clock ticks: %1x%2").arg(clock->width()).arg(clock->height()));
    return 0;
}

int Tour(const QString& syncFile) {
    TWorldClock window;
    TWCSettings settings(window.Model(), window.HotKeys(), &window);
    window.SetSettings(&settings);
    if (const QString error = settings.FormCreate(); !error.isEmpty())
        return Fail(error);
    window.show();
    Say(QStringLiteral("platform: ") + QGuiApplication::platformName());

    const bool drawn = QTest::qWaitFor(
        [&] {
            return window.Scene().MapReady() && Exposed(&window) &&
                   !window.Display()->pixmap().isNull();
        },
        15000);
    if (!drawn)
        return Fail(QStringLiteral("the map was not drawn"));
    Say(QStringLiteral("map drawn: %1x%2")
            .arg(window.Scene().View().Width())
            .arg(window.Scene().View().Height()));

    const MainActions& actions = window.Actions();
    if (const int failed = AddAnalogClock(actions))
        return failed;

    Say(QStringLiteral("waiting for screenshots"));
    if (!QTest::qWaitFor([&] { return QFile::exists(syncFile); }, 60000))
        return Fail(QStringLiteral("no go-ahead from the script"));

    for (QAction* tool :
         {actions.miCalendar, actions.miConverter, actions.miTimeFinder, actions.miDialCodes,
          actions.miCityList, actions.miCityManager, actions.miReminders, actions.miAddRemCity,
          actions.miOptions, actions.miAbout}) {
        const QString seen = OpenModal([tool] { tool->trigger(); });
        if (seen.isEmpty())
            return Fail(QStringLiteral("\"%1\" opened no window").arg(tool->text()));
        Say(QStringLiteral("opened: ") + seen);
    }

    // Wallpaper mode on: the next tick says why it cannot be done; then off again.
    Say(QStringLiteral("wallpaper: ") + OpenModal([&] { actions.miWallpaper->trigger(); }));
    actions.miWallpaper->trigger();

    // A hot key entered on the options' Hotkeys page and added.
    const auto fields = settings.findChildren<QKeySequenceEdit*>();
    if (fields.isEmpty())
        return Fail(QStringLiteral("no hot key fields"));
    fields.first()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    Say(QStringLiteral("hot keys: ") + OpenModal([&] {
            settings.btnAddClick(0);
            settings.ApplyChanges();
        }));

    // An option changed through its menu command, for the next start to find.
    actions.miDateLine->trigger();
    Say(QStringLiteral("date line: %1").arg(actions.miDateLine->isChecked() ? "on" : "off"));
    window.ExitProgram();
    Say(QStringLiteral("closed"));
    return 0;
}

int Check() {
    TWorldClock window;
    TWCSettings settings(window.Model(), window.HotKeys(), &window);
    window.SetSettings(&settings);
    if (const QString error = settings.FormCreate(); !error.isEmpty())
        return Fail(error);
    Say(QStringLiteral("date line: %1")
            .arg(window.Actions().miDateLine->isChecked() ? "on" : "off"));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    SetRunningProgram(Program::Main);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Lumeno Ruriv Avivo Pro"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"run" && argc == 3)
        return Tour(QString::fromLocal8Bit(argv[2]));
    if (mode == u"check")
        return Check();
    std::fprintf(stderr, "usage: wayland_session_helper run SYNC_FILE | check\n");
    return 2;
}
