// A stand-in for the main window in end-to-end tests: it owns the desktop clocks as
// the program does, and helps the test script look at the screen.
//
//   clockhost --skins DIR        write the test skins below DIR and exit
//   clockhost --program DIR      run the desktop clocks with DIR as installation folder
//                                until "quit" (or the end) on standard input, then save;
//                                "analog" and "digital" lines add a new clock of the kind
//                                (titles "New 1", "New 2", ...) as the setup dialogs do
//   clockhost --backdrop COLOUR  show a window of that colour, nearly the whole screen,
//                                below all others
//   clockhost --grab FILE        save the whole screen as FILE
//   clockhost --pixel FILE X Y   print the pixel's red, green and blue
//   clockhost --pixels FILE X Y [X Y ...]  the same for each point, a line each

#include "clocktestsupport.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "folders.h"
#include "testskins.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// A new clock of the kind a line of standard input names, as a setup dialog adds it.
void AddNewClock(DesktopClocks& clocks, const QString& programFolder, const QByteArray& kind,
                 int number) {
    const QString name = QStringLiteral("New %1").arg(number);
    if (kind == "analog") {
        TAClockInfo clock = AnalogClock(programFolder);
        clock.cityname = clock.shortcityname = name;
        clocks.AddAnalogClock(clock);
    } else if (kind == "digital") {
        TDClockInfo clock = DigitalClock(programFolder);
        clock.cityname = clock.shortcityname = name;
        clocks.AddDigitalClock(clock);
    }
}

int RunClocks(const QString& programFolder) {
    QWidget mainWindow; // never shown: the clocks need no visible main window
    DesktopClocks clocks(&mainWindow, ClockFolders{CityDataFolder(), programFolder});
    clocks.LoadAndShow();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    int added = 0;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256] = {};
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer - 1);
        const QList<QByteArray> lines = QByteArray(buffer).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.isEmpty() && !line.startsWith("quit"))
                AddNewClock(clocks, programFolder, line.trimmed(), ++added);
        }
        if (got <= 0 || QByteArray(buffer).contains("quit")) {
            input.setEnabled(false);
            clocks.SaveAll();
            QApplication::quit();
        }
    });
    return QApplication::exec();
}

int ShowBackdrop(const QString& colour) {
    QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(colour));
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
    backdrop.setWindowTitle(QStringLiteral("backdrop"));
    // Not the whole screen: a window manager may take an undecorated window that covers
    // a whole monitor for a full-screen one and stack it above everything.
    backdrop.setGeometry(QApplication::primaryScreen()->geometry().adjusted(0, 0, -64, -64));
    backdrop.show();
    return QApplication::exec();
}

int Grab(const QString& file) {
    return QApplication::primaryScreen()->grabWindow(0).save(file) ? 0 : 1;
}

// Every pair of `coordinates` a point of the image.
int PrintPixels(const QString& file, const QStringList& coordinates) {
    const QImage image(file);
    if (image.isNull() || coordinates.size() % 2 != 0)
        return 1;
    for (qsizetype i = 0; i < coordinates.size(); i += 2) {
        const QPoint point(coordinates[i].toInt(), coordinates[i + 1].toInt());
        if (!image.rect().contains(point))
            return 1;
        const QColor colour = image.pixelColor(point);
        std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetCurrentDateLocale(DateLocale::English());
    const QStringList args = QApplication::arguments();
    const QString command = args.value(1);
    if (command == QLatin1String("--skins") && args.size() == 3) {
        TestSkins::Write(args[2]);
        return 0;
    }
    if (command == QLatin1String("--program") && args.size() == 3)
        return RunClocks(args[2]);
    if (command == QLatin1String("--backdrop") && args.size() == 3)
        return ShowBackdrop(args[2]);
    if (command == QLatin1String("--grab") && args.size() == 3)
        return Grab(args[2]);
    if ((command == QLatin1String("--pixel") && args.size() == 5) ||
        (command == QLatin1String("--pixels") && args.size() >= 5))
        return PrintPixels(args[2], args.mid(3));
    QTextStream(stderr) << "unknown command\n";
    return 2;
}
