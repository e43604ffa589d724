/*
 * Forwards each settings read and write to the platform backend. Reads go through Guarded, so a
 * read that throws is reported once and answered with the caller's default, while a missing value
 * gives that default with no report. Writes are not guarded, so whatever the backend throws
 * reaches the caller.
 */
#include "settings.h"

#include "problems.h"

#include <exception>

namespace {

QString ValueProblem(const QString& name, const QString& problem) {
    // The message names both the setting and the problem, so each distinct failure is a separate
    // message for ReportProblemOnce.
    return QStringLiteral("The setting \"%1\" could not be read (%2); its default is used.")
        .arg(name, problem);
}

// Runs one read of the store; whatever it throws becomes the default and a report.
template <class Read, class Value> Value Guarded(const QString& name, Read read, Value fallback) {
    try {
        return read();
    } catch (const SettingsError& error) {
        ReportProblemOnce(ValueProblem(name, error.Message()));
    } catch (const std::exception& error) {
        ReportProblemOnce(ValueProblem(name, QString::fromLocal8Bit(error.what())));
    }
    // Only SettingsError and std::exception are turned into the fallback; any other thrown type
    // passes on to the caller.
    return fallback;
}

} // namespace

QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue) {
    return Guarded(
        name,
        [&] { return PlatformSettingsBackend().ReadString(key, name).value_or(defaultValue); },
        defaultValue);
}

int ReadRegInteger(const QString& key, const QString& name, int defaultValue) {
    return Guarded(
        name,
        [&] { return PlatformSettingsBackend().ReadInteger(key, name).value_or(defaultValue); },
        defaultValue);
}

void ReadRegStrings(const QString& key, const QString& name, QStringList& target) {
    // The list is overwritten in every case, so a missing or unreadable value leaves target empty
    // rather than as it was.
    target = Guarded(
        name,
        [&] { return PlatformSettingsBackend().ReadStrings(key, name).value_or(QStringList()); },
        QStringList());
}

void WriteRegString(const QString& key, const QString& name, const QString& text) {
    PlatformSettingsBackend().WriteString(key, name, text);
}

void WriteRegInteger(const QString& key, const QString& name, int value) {
    PlatformSettingsBackend().WriteInteger(key, name, value);
}

void WriteRegStrings(const QString& key, const QString& name, const QStringList& list) {
    PlatformSettingsBackend().WriteStrings(key, name, list);
}

void DeleteRegValue(const QString& key, const QString& name) {
    PlatformSettingsBackend().DeleteValue(key, name);
}

void WriteUnsavedSettings() {
    PlatformSettingsBackend().WriteUnsaved();
}

BinaryValue ReadRegBinary(const QString& key, const QString& name) {
    // A failed read answers WrongType, which ReadRegFont treats like a missing value, keeping the
    // designed font.
    return Guarded(
        name, [&] { return PlatformSettingsBackend().ReadBinary(key, name); },
        BinaryValue{BinaryValue::Status::WrongType, {}});
}

void WriteRegBinary(const QString& key, const QString& name, const QByteArray& data) {
    PlatformSettingsBackend().WriteBinary(key, name, data);
}
