#!/usr/bin/env python3
"""Synthesises the reminder sounds that ship in assets/sounds.

Each sound is a few struck notes made of decaying sine partials (bell, chime, marimba
timbres), mixed, faded in over a few milliseconds and out at the end so it never
clicks, and normalised to a comfortable level. Only the standard library is used, and
the same script always writes the same bytes.

Usage: make_sounds.py OUTPUT_FOLDER
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050          # samples per second; every partial stays below 0.45 of it
PEAK = 0.5            # loudest sample as a fraction of full scale (about -6 dBFS)
ATTACK_S = 0.004      # fade-in of each note, against clicks
FADE_OUT_S = 0.08     # fade-out at the very end

# Timbres: (frequency ratio, relative amplitude, decay time constant in seconds).
BELL = [(1.0, 1.0, 0.55), (2.0, 0.6, 0.40), (2.76, 0.35, 0.30), (5.40, 0.15, 0.18),
        (8.93, 0.06, 0.10)]
CHIME = [(1.0, 1.0, 0.70), (2.0, 0.25, 0.35), (3.0, 0.10, 0.20), (4.16, 0.08, 0.12)]
MARIMBA = [(1.0, 1.0, 0.28), (3.93, 0.30, 0.08), (9.2, 0.05, 0.03)]

# Note frequencies (equal temperament, A4 = 440 Hz).
def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitones = names[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semitones + 12 * (octave - 4)) / 12)

# Each sound: its length and its notes as (start in seconds, note, timbre, loudness).
SOUNDS = {
    "chime.wav": (1.6, [(0.00, "C6", CHIME, 0.8), (0.18, "E6", CHIME, 0.8),
                        (0.36, "G6", CHIME, 0.9)]),
    "ding-dong.wav": (1.8, [(0.00, "E5", BELL, 1.0), (0.55, "C5", BELL, 1.0)]),
    "bell.wav": (1.5, [(0.00, "A5", BELL, 1.0)]),
    "marimba.wav": (1.2, [(0.00, "G5", MARIMBA, 0.9), (0.12, "B5", MARIMBA, 0.9),
                          (0.24, "D6", MARIMBA, 0.9), (0.36, "G6", MARIMBA, 1.0)]),
}


def render(length_s, notes):
    count = int(length_s * RATE)
    mix = [0.0] * count
    for start_s, name, timbre, loudness in notes:
        base = note(name)
        first = int(start_s * RATE)
        for ratio, amplitude, decay_s in timbre:
            frequency = base * ratio
            if frequency >= 0.45 * RATE:
                continue
            step = 2 * math.pi * frequency / RATE
            for i in range(first, count):
                t = (i - first) / RATE
                envelope = math.exp(-t / decay_s) * min(1.0, t / ATTACK_S)
                mix[i] += loudness * amplitude * envelope * math.sin(step * (i - first))
    fade = int(FADE_OUT_S * RATE)
    for i in range(count - fade, count):
        mix[i] *= (count - 1 - i) / fade
    scale = PEAK / max(abs(s) for s in mix)
    return [round(s * scale * 32767) for s in mix]


def write_wave(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (length_s, notes) in SOUNDS.items():
        write_wave(folder / name, render(length_s, notes))
        print(f"{folder / name}: {length_s} s")


if __name__ == "__main__":
    main()
