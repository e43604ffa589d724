// A second process for the settings tests: writes integer values into the store.
//   settings_writer PREFIX COUNT   writes PREFIX0 .. PREFIX<COUNT-1> = 0 .. COUNT-1
#include "settings.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const int count = args[2].toInt();
    for (int i = 0; i < count; ++i)
        WriteRegInteger(SettingsKey, args[1] + QString::number(i), i);
    return 0;
}
