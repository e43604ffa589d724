// Runs one of the main program's screensaver commands, as its menu would, for the end
// to end tests: `screensaver_install_helper enable|disable|preview`. Prints the message
// and ends with 0 when the command worked.
#include "screensaverinstall.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString command = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    ScreenSaverResult result{false, QStringLiteral("usage: enable|disable|preview")};
    if (command == u"enable")
        result = EnableScreenSaver();
    else if (command == u"disable")
        result = DisableScreenSaver();
    else if (command == u"preview")
        result = PreviewScreenSaver();
    if (!result.message.isEmpty())
        std::printf("%s\n", qPrintable(result.message));
    return result.ok ? 0 : 1;
}
