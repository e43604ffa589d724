/*
 * Keeps which program is running in a file-local variable and reads and writes the settings-table
 * values under SettingsKey through the registry helpers, each call passing the table entry's name
 * as Latin-1. Integer reads fall back to DefaultFor, which gives the screen saver's default only
 * after SetRunningProgram(Program::ScreenSaver). String lists have no default, and flags are
 * stored as 1 and 0.
 */
#include "settingsvalues.h"

#include "settings.h"

namespace {
// Main until SetRunningProgram runs, so a read made before that uses the main program's defaults.
Program g_program = Program::Main;
}

Program RunningProgram() {
    return g_program;
}

void SetRunningProgram(Program program) {
    g_program = program;
}

int DefaultFor(const IntegerSetting& setting) {
    return RunningProgram() == Program::ScreenSaver ? setting.screenSaverDefault
                                                    : setting.defaultValue;
}

int ReadSetting(const IntegerSetting& setting) {
    return ReadRegInteger(SettingsKey, QLatin1String(setting.name), DefaultFor(setting));
}

bool ReadFlag(const IntegerSetting& setting) {
    return ReadSetting(setting) == 1;
}

QString ReadSetting(const StringSetting& setting) {
    return ReadRegString(SettingsKey, QLatin1String(setting.name),
                         QLatin1String(setting.defaultValue));
}

QStringList ReadSetting(const StringListSetting& setting) {
    QStringList list;
    ReadRegStrings(SettingsKey, QLatin1String(setting.name), list);
    return list;
}

void WriteSetting(const IntegerSetting& setting, int value) {
    WriteRegInteger(SettingsKey, QLatin1String(setting.name), value);
}

void WriteFlag(const IntegerSetting& setting, bool on) {
    WriteSetting(setting, on ? 1 : 0);
}

void WriteSetting(const StringSetting& setting, const QString& value) {
    WriteRegString(SettingsKey, QLatin1String(setting.name), value);
}

void WriteSetting(const StringListSetting& setting, const QStringList& value) {
    WriteRegStrings(SettingsKey, QLatin1String(setting.name), value);
}
