// Fires one reminder with a sound the way the main program's ten-second check does, on a
// clock set to the reminder's moment instead of now: its popup shows and plays the sound
// through the system's player. Prints "popup: HEADING" once the popup is up, then keeps
// running for SECONDS so the sound can play out.
//   reminder_sound_helper SOUND SECONDS
#include "citydata.h"
#include "citytable.h"
#include "clock.h"
#include "folders.h"
#include "reminderfile.h"
#include "reminderservice.h"
#include "untRemShow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // The user's city file, as the first start copies it.
    QDir().mkpath(CityDataFolder());
    QFile::copy(ProgramFolder() + QStringLiteral("citydata.dat"),
                CityDataFolder() + QStringLiteral("citydata.dat"));
    SetCityTable(LoadCityData().cities);

    TRemInfo reminder;
    reminder.RemDate = EncodeDate(2026, 12, 13);
    reminder.RemTime = QStringLiteral("09:05 PM");
    reminder.RemCity = QStringLiteral("Tokyo, Japan");
    reminder.RemMsg = QStringLiteral("Call the Tokyo office");
    reminder.PlaySound = QString::fromLocal8Bit(argv[1]);
    if (!SaveReminders(CityDataFolder() + QStringLiteral("reminders.dat"), {reminder}).isEmpty())
        return 1;

    // 12:05:30 UTC is 09:05 PM in Tokyo.
    const FixedClock clock(EncodeDate(2026, 12, 13) + EncodeTime(12, 5, 30), QTimeZone::utc());
    const ClockScope scope(&clock);
    QWidget mainWindow;
    ReminderService reminders(&mainWindow);
    reminders.Load();
    reminders.tmrRemTimer();
    if (reminders.Popups().size() != 1 || !reminders.Popups().first()->isVisible()) {
        std::fprintf(stderr, "reminder_sound_helper: the reminder did not pop up\n");
        return 1;
    }
    std::printf("popup: %s\n", qPrintable(reminders.Popups().first()->Heading()));
    std::fflush(stdout);
    QTimer::singleShot(QString::fromLocal8Bit(argv[2]).toInt() * 1000, &app,
                       &QCoreApplication::quit);
    return QApplication::exec();
}
