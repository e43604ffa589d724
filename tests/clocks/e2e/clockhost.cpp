// A stand-in for the main window in end-to-end tests: it owns the desktop clocks as
// the program does, and helps the test script look at the screen.
//
//   clockhost --skins DIR        write the test skins below DIR and exit
//   clockhost --program DIR      run the desktop clocks with DIR as installation folder
//                                until "quit" (or the end) on standard input, then save
//   clockhost --backdrop COLOUR  show a window of that colour, nearly the whole screen, below all
//   others clockhost --grab FILE        save the whole screen as FILE clockhost --pixel FILE X Y
//   print the pixel's red, green and blue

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

int RunClocks(const QString& programFolder) {
    QWidget mainWindow; // never shown: the clocks need no visible main window
    DesktopClocks clocks(&mainWindow, ClockFolders{CityDataFolder(), programFolder});
    clocks.LoadAndShow();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0 || QByteArray(line).startsWith("quit")) {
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

int PrintPixel(const QString& file, int x, int y) {
    const QImage image(file);
    if (image.isNull() || !image.rect().contains(x, y))
        return 1;
    const QColor colour = image.pixelColor(x, y);
    std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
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
    if (command == QLatin1String("--pixel") && args.size() == 5)
        return PrintPixel(args[2], args[3].toInt(), args[4].toInt());
    QTextStream(stderr) << "unknown command\n";
    return 2;
}
