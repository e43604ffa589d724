/*
 * Sends PlayWaveFile to a player that can be swapped, and to the system player when none is set.
 */
#include "soundplayer.h"

namespace {
WavePlayer g_player = nullptr;
}

void PlayWaveFile(const QString& path) {
    if (g_player)
        g_player(path);
    else
        SystemPlayWaveFile(path);
}

void SetWavePlayer(WavePlayer player) {
    g_player = player;
}
