#pragma once

#include <QtGlobal>

// The sound module's one entry point: plays the wave file at `path` (UTF-16, `length`
// code units) once in the background and returns at once; nothing is played, and nothing
// is said, when the file is unplayable or there is no audio output. The program looks
// it up by this name when it loads the module.
inline constexpr char kSoundModuleEntry[] = "tempora_play_wave_file";
using SoundModulePlay = void (*)(const char16_t* path, qsizetype length);
