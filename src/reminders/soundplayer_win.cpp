#include "soundplayer.h"

#include <windows.h>

#include <mmsystem.h>

void SystemPlayWaveFile(const QString& path) {
    // Asynchronous and without the default sound: a missing or unreadable file plays
    // nothing. The call returns at once.
    PlaySoundW(reinterpret_cast<LPCWSTR>(path.utf16()), nullptr,
               SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
