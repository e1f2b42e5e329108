"""The background music: sixteen easy-going bars for marimba, plucked strings and bass, to think to."""

from functools import lru_cache

import numpy as np

from synth import bell, fade, hertz, looped, marimba, mix, noise, pluck, room, struck, tone, uniform, curve

BEAT = 0.625  # 96 to the minute
SWING = 0.58  # how far into its beat the second eighth note falls

# The bass's root and fifth, then the strummed notes.
CHORDS = {
    "C": "C3 G2 E4 G4 C5",
    "Am": "A2 E3 E4 A4 C5",
    "F": "F2 C3 F4 A4 C5",
    "G": "G2 D3 D4 G4 B4",
    "Em": "E3 B2 E4 G4 B4",
    "Dm": "D3 A2 D4 F4 A4",
}

# A chord and the tune's eight eighth notes; a dot is a rest.
BARS = [
    ("C", "E5 . G5 E5 . C5 D5 E5"),
    ("Am", "C5 . A4 . . . . C5"),
    ("F", "A5 . G5 F5 . C5 D5 F5"),
    ("G", "D5 . . . G4 . . ."),
    ("C", "E5 . G5 E5 . C5 D5 E5"),
    ("Am", "A5 . E5 . C5 . . E5"),
    ("Dm", "F5 . E5 D5 . A4 . B4"),
    ("C", "C5 . . . . . . ."),
    ("F", "A5 . . C6 A5 . F5 ."),
    ("G", "G5 . . B5 G5 . D5 ."),
    ("Em", "E5 G5 B5 . G5 . E5 G5"),
    ("Am", "A5 . . . E5 . . ."),
    ("Dm", "F5 . A5 F5 . D5 E5 F5"),
    ("C", "G5 . E5 . C5 . . E5"),
    ("F", "F5 . C5 . A4 . C5 ."),
    ("G", "D5 . . . . G4 B4 D5"),
]


@lru_cache(maxsize=None)
def played(instrument, note, decay):
    return instrument(hertz(note), decay)


def moment(bar, eighth):
    return (4 * bar + eighth // 2 + SWING * (eighth % 2)) * BEAT


def make_music():
    """The loop, as an array of (left, right) pairs."""
    tune, chimes, strums, bass, pads, shaker = [], [], [], [], [], []
    for bar, (chord, line) in enumerate(BARS):
        root, fifth, *strings = CHORDS[chord].split()
        for eighth, note in enumerate(line.split()):
            start = moment(bar, eighth)
            shaker.append((start, (1 if eighth % 2 else 0.5) * struck(noise(0.1, 4500, 9000), 0.02, 0.012)))
            if note != ".":
                tune.append((start, uniform(0.8, 1) * played(marimba, note, 0.3)))
            if note != "." and bar >= len(BARS) // 2 and eighth % 4 == 0:
                chimes.append((start, played(bell, note, 0.5)))
        for eighth, strength in ((2, 1), (5, 0.55), (6, 0.9)):
            strums += [(moment(bar, eighth) + 0.014 * i, strength * played(pluck, note, 0.17)) for i, note in enumerate(strings)]
        bass += [(moment(bar, 0), played(pluck, root, 0.42)), (moment(bar, 4), 0.8 * played(pluck, fifth, 0.34))]
        held = sum(tone(curve(4.6 * BEAT, 0.5, 0.5) * hertz(note), (1, 0.2)) for note in strings)
        pads.append((moment(bar, 0), fade(held, 0.5, 0.6)))

    # Each track with its strength in the left and in the right channel.
    desk = ((tune, 0.9, 1), (chimes, 0.1, 0.25), (strums, 0.3, 0.17), (bass, 0.7, 0.7), (pads, 0.06, 0.06), (shaker, 0.04, 0.07))
    tracks = [(mix(*notes), strengths) for notes, *strengths in desk]
    channels = [room(mix(*(strengths[side] * track for track, strengths in tracks)), 0.25, 0.25) for side in (0, 1)]
    return np.stack([looped(channel, 4 * BEAT * len(BARS)) for channel in channels], axis=1)
