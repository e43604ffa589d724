// The screen saver's command line: what runs, what configures, what ends at once, and
// the command lines XScreenSaver starts its display modes with.
#include "savercommand.h"

#include <QTest>

// Registering the two enums lets them serve as QTest data columns and as QFETCH targets, which
// store their values in QVariant.
Q_DECLARE_METATYPE(SaverAction)
Q_DECLARE_METATYPE(SaverSurface)

class TestSaverCommand : public QObject {
    Q_OBJECT

private slots:
    // Each row gives only the argument list and no host variable. Only an argument that is exactly
    // "/S", "/s", "/C" or "/c" chooses an action. A longer argument that merely begins with one of
    // them, or one with blanks around it, ends the program.
    void firstArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<SaverAction>("action");
        QTest::newRow("none") << QStringList{} << SaverAction::Quit;
        QTest::newRow("/S") << QStringList{"/S"} << SaverAction::Run;
        QTest::newRow("/s") << QStringList{"/s"} << SaverAction::Run;
        QTest::newRow("/C") << QStringList{"/C"} << SaverAction::Configure;
        QTest::newRow("/c") << QStringList{"/c"} << SaverAction::Configure;
        QTest::newRow("/S then more") << QStringList{"/S", "/C"} << SaverAction::Run;
        // Only the first argument decides: "/X" ends the program even though "/S" follows it.
        QTest::newRow("only the first counts") << QStringList{"/X", "/S"} << SaverAction::Quit;
        // The whole argument is compared, so "/SS" and "/C:1234" are not taken as their prefixes.
        QTest::newRow("/SS begins with /S") << QStringList{"/SS"} << SaverAction::Quit;
        QTest::newRow("/C:1234 begins with /C") << QStringList{"/C:1234"} << SaverAction::Quit;
        QTest::newRow("S without slash") << QStringList{"S"} << SaverAction::Quit;
        QTest::newRow("blank around") << QStringList{" /S"} << SaverAction::Quit;
        QTest::newRow("empty") << QStringList{""} << SaverAction::Quit;
    }
    void firstArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(SaverAction, action);
        // An empty host variable is passed, so every row here must give the own window.
        const SaverLaunch launch = ParseSaverLaunch(arguments, QString());
        QCOMPARE(launch.action, action);
        QCOMPARE(launch.surface, SaverSurface::OwnWindow);
    }

    // The own window is used whatever a host left in the environment.
    void slashSIgnoresTheHostVariable() {
        // A host variable alone does not change the surface; "/S" always draws in its own window.
        const SaverLaunch launch = ParseSaverLaunch({"/S"}, "0x40000C");
        QCOMPARE(launch.action, SaverAction::Run);
        QCOMPARE(launch.surface, SaverSurface::OwnWindow);
    }

    // XScreenSaver's options combined with its window variable, which may be written in hex or in
    // decimal.
    void xscreensaver_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<SaverAction>("action");
        QTest::addColumn<SaverSurface>("surface");
        QTest::addColumn<quint32>("window");
        QTest::newRow("--root with the variable")
            << QStringList{"--root"} << "0x40000C" << SaverAction::Run << SaverSurface::HostWindow
            << quint32(0x40000C);
        // 4194316 = 4 × 1048576 + 12 = 0x40000C, so both spellings name the same window.
        QTest::newRow("-root with the variable in decimal")
            << QStringList{"-root"} << "4194316" << SaverAction::Run << SaverSurface::HostWindow
            << quint32(0x40000C);
        // With an empty variable "--root" has no host window, so it draws on the root window and
        // the id stays 0.
        QTest::newRow("--root alone is the root window")
            << QStringList{"--root"} << "" << SaverAction::Run << SaverSurface::RootWindow
            << quint32(0);
        // An explicit window id wins over the variable: 0x400BDF is used, not 0x40000C.
        QTest::newRow("preview pane: --root --window-id")
            << QStringList{"--root", "--window-id", "0x400BDF"} << "0x40000C" << SaverAction::Run
            << SaverSurface::HostWindow << quint32(0x400BDF);
        QTest::newRow("-window-id alone")
            << QStringList{"-window-id", "0x1e00007"} << "" << SaverAction::Run
            << SaverSurface::HostWindow << quint32(0x1e00007);
        // Unlike "/p", a missing or unreadable "-window-id" ends the program quietly instead of
        // refusing with a message.
        QTest::newRow("-window-id without an id")
            << QStringList{"-window-id"} << "" << SaverAction::Quit << SaverSurface::OwnWindow
            << quint32(0);
        QTest::newRow("-window-id that is no number")
            << QStringList{"--window-id", "root"} << "" << SaverAction::Quit
            << SaverSurface::OwnWindow << quint32(0);
        QTest::newRow("a variable that names no window")
            << QStringList{"--root"} << "nothing" << SaverAction::Quit << SaverSurface::OwnWindow
            << quint32(0);
        QTest::newRow("other options of the list are ignored")
            << QStringList{"--root", "--fps"} << "0x200001" << SaverAction::Run
            << SaverSurface::HostWindow << quint32(0x200001);
        // The variable counts only together with an option; with no arguments the program ends.
        QTest::newRow("the variable alone runs nothing")
            << QStringList{} << "0x200001" << SaverAction::Quit << SaverSurface::OwnWindow
            << quint32(0);
        // "--root" must be the first argument, like "/S".
        QTest::newRow("--root not first")
            << QStringList{"/X", "--root"} << "0x200001" << SaverAction::Quit
            << SaverSurface::OwnWindow << quint32(0);
    }
    void xscreensaver() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(SaverAction, action);
        QFETCH(SaverSurface, surface);
        QFETCH(quint32, window);
        const SaverLaunch launch = ParseSaverLaunch(arguments, variable);
        QCOMPARE(launch.action, action);
        QCOMPARE(launch.surface, surface);
        // A host window id of 0 stands for "no host window" in every row that does not run in a
        // host window.
        QCOMPARE(launch.hostWindow, window);
    }

    // The preview pane's "/p": the map drawn into the window it names.
    void preview_data() {
        // Each row runs with the variable "0x200001", which "/p" must ignore in favour of its own
        // id.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<SaverAction>("action");
        QTest::addColumn<quint32>("window");
        QTest::newRow("/p decimal")
            << QStringList{"/p", "1234"} << SaverAction::Run << quint32(1234);
        QTest::newRow("/P hex") << QStringList{"/P", "0x40000C"} << SaverAction::Run
                                << quint32(0x40000C);
        // The id may also follow a colon in the same argument, and in decimal.
        QTest::newRow("/p:decimal")
            << QStringList{"/p:4194316"} << SaverAction::Run << quint32(0x40000C);
        // Arguments after the "/P:" form are ignored, so the "/S" after it changes nothing.
        QTest::newRow("/P:hex, more after")
            << QStringList{"/P:0x1e00007", "/S"} << SaverAction::Run << quint32(0x1e00007);
        // Refuse differs from Quit: "/p" was recognised, but its id cannot be used, so a problem
        // message is expected.
        QTest::newRow("/p without an id") << QStringList{"/p"} << SaverAction::Refuse << quint32(0);
        QTest::newRow("/p: without an id")
            << QStringList{"/p:"} << SaverAction::Refuse << quint32(0);
        QTest::newRow("/p no number")
            << QStringList{"/p", "window"} << SaverAction::Refuse << quint32(0);
        // An id of 0 is refused because ParseWindowId returns 0 for every text it cannot read.
        QTest::newRow("/p:0") << QStringList{"/p:0"} << SaverAction::Refuse << quint32(0);
        // 0x100000000 is 2^32, one more than a quint32 can hold.
        QTest::newRow("/p too large")
            << QStringList{"/p", "0x100000000"} << SaverAction::Refuse << quint32(0);
        // "/PX" is not "/P", so it ends the program as an unknown argument, without refusing.
        QTest::newRow("/PX begins with /P")
            << QStringList{"/PX", "1234"} << SaverAction::Quit << quint32(0);
    }
    void preview() {
        QFETCH(QStringList, arguments);
        QFETCH(SaverAction, action);
        QFETCH(quint32, window);
        const SaverLaunch launch = ParseSaverLaunch(arguments, "0x200001");
        QCOMPARE(launch.action, action);
        QCOMPARE(launch.hostWindow, window);
        // A run draws in the window that "/p" names; anything else falls back to the own window.
        QCOMPARE(launch.surface,
                 action == SaverAction::Run ? SaverSurface::HostWindow : SaverSurface::OwnWindow);
        // A refusal names what it could not use, so the user sees the typing error.
        QCOMPARE(launch.problem.isEmpty(), action != SaverAction::Refuse);
        // The quoted text is the second argument if there is one, otherwise what follows "/p:".
        // For {"/p", "window"} that is "window"; for {"/p:0"} it is "0"; for {"/p"} and {"/p:"},
        // mid(3) is empty, so the problem must contain two bare quotes.
        if (action == SaverAction::Refuse)
            QVERIFY(launch.problem.contains(u'"' + arguments.value(1, arguments[0].mid(3)) + u'"'));
    }

    // Hex with "0x" or "0X", or decimal, with surrounding blanks trimmed. Every failure, including
    // overflow and negatives, gives 0.
    void windowIds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("id");
        QTest::newRow("hex upper") << "0x40000C" << quint32(0x40000C);
        QTest::newRow("hex lower, X prefix") << "0X1e00007" << quint32(0x1e00007);
        QTest::newRow("decimal") << "123" << quint32(123);
        QTest::newRow("blanks") << " 0x10 " << quint32(16);
        // A hex prefix with no digits after it is no number.
        QTest::newRow("bare 0x") << "0x" << quint32(0);
        QTest::newRow("negative") << "-5" << quint32(0);
        QTest::newRow("too large") << "0x100000000" << quint32(0);
        QTest::newRow("text") << "window" << quint32(0);
    }
    void windowIds() {
        QFETCH(QString, text);
        QFETCH(quint32, id);
        QCOMPARE(ParseWindowId(text), id);
    }
};

// The parser needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestSaverCommand)
#include "test_savercommand.moc"
