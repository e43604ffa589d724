#pragma once

#include <QString>

// Plays a wave file once in the background and returns at once. Nothing is played, and
// nothing is said, when the file is missing or unplayable or there is no audio output.
void PlayWaveFile(const QString& path);

// The platform's player behind PlayWaveFile.
void SystemPlayWaveFile(const QString& path);

// Tests put a recorder here to see what would be played; nullptr restores the system
// player.
using WavePlayer = void (*)(const QString& path);
void SetWavePlayer(WavePlayer player);
