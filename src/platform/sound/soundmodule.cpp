#include "soundmodule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>
#include <type_traits>

namespace {

// A new sound replaces the one still playing, as the system player does on Windows.
QPointer<QSoundEffect> g_current;

QtMessageHandler g_previousHandler = nullptr;

// Qt's PulseAudio backend warns on standard error when there is no sound server to
// connect to. A machine without sound simply plays nothing, as promised: that warning is
// kept back while the outputs are looked up; every other message passes on.
void QuietWithoutSoundServer(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("PulseAudioService:")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool HasAudioOutput() {
    g_previousHandler = qInstallMessageHandler(QuietWithoutSoundServer);
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(g_previousHandler);
    return any;
}

void Discard(QSoundEffect* effect) {
    effect->stop();
    effect->deleteLater();
}

} // namespace

extern "C" Q_DECL_EXPORT void tempora_play_wave_file(const char16_t* path, qsizetype length) {
    static_assert(std::is_same_v<decltype(&tempora_play_wave_file), SoundModulePlay>);
    const QFileInfo file(QString(reinterpret_cast<const QChar*>(path), length));
    if (!file.isFile() || !file.isReadable() || !HasAudioOutput())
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
