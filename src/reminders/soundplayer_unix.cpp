#include "soundplayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// A new sound replaces the one still playing, as the system player does on Windows.
QPointer<QSoundEffect> g_current;

void Discard(QSoundEffect* effect) {
    effect->stop();
    effect->deleteLater();
}

} // namespace

void SystemPlayWaveFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || QMediaDevices::audioOutputs().isEmpty())
        return;
    if (g_current)
        Discard(g_current);

    auto* effect = new QSoundEffect(QCoreApplication::instance());
    g_current = effect;
    // The file loads in the background; it plays once it is ready and goes away when
    // it has finished or turns out to be unplayable.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Ready)
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}
