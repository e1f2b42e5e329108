#!/usr/bin/python3
"""Makes the game's music and sound effects: make_sounds.py OUT_DIR [--report].

Every run writes the same bytes. A sound that would clip, click or stand out in loudness fails the run.
"""

import argparse
import sys
import wave
import zlib
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

import synth
from effects import EFFECTS
from music import make_music

EFFECT_LOUDNESS = -18  # decibels below full scale, as loudness() measures them
MUSIC_LOUDNESS = -19  # of its loudest moment, which leaves the whole well under the effects
TOLERANCE = 4  # decibels that a sharp sound may stay below its aim to keep its peak under the ceiling
CEILING = 0.8


def loudness(sound):
    """Decibels of the loudest tenth of a second, with low notes counted less and high ones more, as the ear does."""
    mono = sound if sound.ndim == 1 else sound.mean(axis=1)
    window = synth.samples(0.1)
    padded = np.pad(mono, (window, window + -len(mono) % window))
    heard = synth.shaped(padded, lambda f: f / np.hypot(f, 120) * (1 + 0.6 * f**2 / (f**2 + 1500**2)))
    energy = np.cumsum(heard**2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def levelled(sound, aim):
    """The sound at the loudness aimed for, and the loudness reached."""
    measured = loudness(sound)
    gain = min(10 ** ((aim - measured) / 20), CEILING / np.abs(sound).max())
    return sound * gain, measured + 20 * np.log10(gain)


def trimmed(sound):
    """Without its inaudible tail, starting and ending in silence."""
    end = np.flatnonzero(np.abs(sound) > 0.002 * np.abs(sound).max())[-1]
    return synth.fade(sound[:end], 0.001, 0.01)


def write(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((sound.ndim, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("--report", action="store_true", help="print what was measured")
    options = parser.parse_args()

    jobs = [("BackgroundMusic/1", make_music, MUSIC_LOUDNESS)]
    jobs += [(f"SoundFX/{name}", lambda make=make: trimmed(make()), EFFECT_LOUDNESS) for name, make in EFFECTS.items()]
    for name, make, aim in jobs:
        synth.reseed(zlib.crc32(name.encode()))
        sound, level = levelled(make(), aim)
        seam = np.abs(sound[-1] - sound[0]).max()
        if options.report:
            print(f"{name:28} {len(sound) / synth.RATE:5.2f} s {level:6.1f} dB  peak {np.abs(sound).max():.2f}  seam {seam:.4f}")
        if not level > aim - TOLERANCE:
            sys.exit(f"{name} reaches only {level:.1f} dB without clipping")
        if seam > 0.01:
            sys.exit(f"{name} clicks where its end meets its start")
        write(options.out / f"{name}.wav", sound)


if __name__ == "__main__":
    main()
