/*
 * Restores and saves a window's size and maximised state as a binary value under a registry key,
 * through the blob encoders and decoders. Reading deletes a value of the wrong type or one that
 * fails to decode, and leaves the window untouched. Writing first reads the previous blob and
 * passes it, with the window's current state, position and size, to WindowPosToStore, which builds
 * the new blob. The setting-table wrappers supply the fixed settings key and the setting's name.
 */
#include "settingsui.h"

#include "settings.h"
#include "settingsblobs.h"

#include <QWidget>

namespace {

WindowState StateOf(const QWidget* window) {
    if (window->isMinimized())
        return WindowState::Minimized;
    if (window->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

} // namespace

void ReadRegWindowPos(const QString& key, const QString& name, QWidget* window, bool withSize) {
    const BinaryValue value = ReadRegBinary(key, name);
    // When no value is stored, this default blob is passed on, so RestoreFromWindowPos decides
    // what a missing position restores.
    WindowPosBlob stored;
    if (value.status == BinaryValue::Status::Present) {
        const std::optional<WindowPosBlob> decoded = DecodeWindowPosBlob(value.data);
        if (!decoded) {
            DeleteRegValue(key, name);
            return;
        }
        stored = *decoded;
    } else if (value.status == BinaryValue::Status::WrongType) {
        DeleteRegValue(key, name);
        return;
    }
    const WindowRestore restore = RestoreFromWindowPos(stored, withSize);
    // A dimension the blob does not restore keeps the window's current value.
    window->resize(restore.width.value_or(window->width()),
                   restore.height.value_or(window->height()));
    if (restore.maximize)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void WriteRegWindowPos(const QString& key, const QString& name, const QWidget* window,
                       bool withSize) {
    WindowPosBlob previous;
    const BinaryValue value = ReadRegBinary(key, name);
    if (value.status == BinaryValue::Status::Present)
        previous = DecodeWindowPosBlob(value.data).value_or(WindowPosBlob{});
    const QPoint topLeft = window->pos();
    const WindowPosBlob blob = WindowPosToStore(previous, StateOf(window), topLeft.y(), topLeft.x(),
                                                window->width(), window->height(), withSize);
    WriteRegBinary(key, name, EncodeWindowPosBlob(blob));
}

void ReadSetting(const WindowPosSetting& setting, QWidget* window) {
    ReadRegWindowPos(SettingsKey, QLatin1String(setting.name), window, setting.withSize);
}

void WriteSetting(const WindowPosSetting& setting, const QWidget* window) {
    WriteRegWindowPos(SettingsKey, QLatin1String(setting.name), window, setting.withSize);
}
