/*
 * Fills and reads the editor's sound combo box, where each item's data is a full path and No sound
 * holds an empty one. SelectSound looks among the items FillSoundChoice put in and appends any
 * path it does not find. ChosenSound reads back the current item's data.
 */
#include "soundchoice.h"

#include "folders.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

QString SoundFolder() {
    return ProgramFolder() + QStringLiteral("sounds");
}

QStringList ShippedSounds() {
    const QDir folder(SoundFolder());
    QStringList paths;
    // Sorted by name, so DefaultSound's first entry is the first readable .wav in name order.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name))
        paths.append(QDir::toNativeSeparators(folder.filePath(name)));
    return paths;
}

} // namespace

QString DefaultSound() {
    const QStringList shipped = ShippedSounds();
    return shipped.isEmpty() ? QString() : shipped.first();
}

void FillSoundChoice(QComboBox* box) {
    box->clear();
    for (const QString& path : ShippedSounds())
        box->addItem(QFileInfo(path).completeBaseName(), path);
    box->addItem(QComboBox::tr("No sound"), QString());
}

void SelectSound(QComboBox* box, const QString& path) {
    // Paths are compared as written: a reminder keeps the path it was given.
    int row = box->findData(path.trimmed().isEmpty() ? QString() : path);
    if (row < 0) {
        // The added item shows only the file name; its tooltip holds the full native path.
        box->addItem(QFileInfo(QDir::fromNativeSeparators(path)).fileName(), path);
        row = box->count() - 1;
        box->setItemData(row, QDir::toNativeSeparators(path), Qt::ToolTipRole);
    }
    box->setCurrentIndex(row);
}

QString ChosenSound(const QComboBox* box) {
    return box->currentData().toString();
}
