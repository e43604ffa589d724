// Saves a large reminder list again and again, each generation with its own message,
// announcing "begin N" and "end N" around every save, until it is killed.

#include "reminderfile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    for (int generation = 1;; ++generation) {
        TRemList reminders(count);
        for (TRemInfo& reminder : reminders) {
            reminder.RemTime = QStringLiteral("09:05 PM");
            reminder.RemCity = QStringLiteral("Tokyo, Japan");
            reminder.RemMsg = QStringLiteral("generation %1 & a message long enough to fill "
                                             "the file <quickly>")
                                  .arg(generation);
        }
        std::printf("begin %d\n", generation);
        std::fflush(stdout);
        const QString error = SaveReminders(path, reminders);
        if (!error.isEmpty())
            return 1;
        std::printf("end %d\n", generation);
        std::fflush(stdout);
    }
}
