"""Oscillators, filters and instruments. A sound is a numpy array of samples at RATE; times are seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

_random = np.random.RandomState()


def reseed(seed):
    _random.seed(seed)


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The pitch of a note written as in "A4" or "F#5"."""
    semitone = SEMITONES[note[0]] + ("#" in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(seconds, *values):
    """Straight lines through evenly spaced values: a loudness shape or a pitch glide."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def fade(sound, rise=0.002, fall=0.01):
    """Rounds both ends to silence, so that neither clicks."""
    sound = sound.copy()
    for end, seconds in ((sound, rise), (sound[::-1], fall)):
        count = min(samples(seconds), len(end) // 2)
        end[:count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return sound


def struck(sound, decay, rise=0.002):
    """A quick rise, then a fall to a third every `decay` seconds."""
    return fade(sound * np.exp(-np.arange(len(sound)) / RATE / decay), rise)


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows `pitch` (hertz for every sample), with the given strengths of its harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1) if strength)


def saw(count):
    """The first harmonics of a saw wave."""
    return [1 / number for number in range(1, count + 1)]


def wobble(seconds, rate, depth):
    """A factor that swings about 1: vibrato on a pitch, tremolo on a loudness."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def shaped(sound, gain):
    """Filters by `gain`, a function of frequency. The sound is taken as a loop, so a loop stays seamless."""
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * gain(frequency), len(sound))


def band(sound, low, high):
    return shaped(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)))


def noise(seconds, low, high):
    """Noise between two frequencies, about as loud as a tone."""
    sound = band(_random.standard_normal(samples(seconds)), low, high)
    return sound / (2 * sound.std())


def swept_noise(pitch, width):
    """A band of noise, `width` hertz to either side, whose middle follows `pitch`."""
    return 1.5 * tone(pitch) * noise(len(pitch) / RATE, 1, width)


def voice(pitch, *formants):
    """A sung vowel: a buzz through resonances at the given frequencies."""
    sound = shaped(tone(pitch, saw(18)), lambda f: sum(1 / (1 + ((f - peak) / (0.15 * peak)) ** 2) for peak in formants))
    return sound / np.abs(sound).max()


def mix(*parts):
    """Adds sounds together; a part is a sound or (start, sound)."""
    placed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def scatter(count, start, end, make):
    """`count` sounds from `make()` at chance moments and strengths."""
    return mix(*((uniform(start, end), uniform(0.35, 1) * make()) for _ in range(count)))


def looped(sound, seconds):
    """Folds what rings on after `seconds` back onto the start."""
    count = samples(seconds)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


def room(sound, decay, amount):
    """Adds the echo of a room, which rings on after the sound."""
    response = struck(noise(6 * decay, 200, 4500), decay, rise=0.02)
    count = len(sound) + len(response)
    size = 1 << count.bit_length()
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response / np.linalg.norm(response), size))
    return mix(sound, amount * echo[:count])


def modes(pitch, decay, *partials):
    """A struck body; a partial is (ratio to the pitch, strength, share of the decay)."""
    time = clock(5 * decay)
    return sum(
        strength * struck(np.sin(2 * np.pi * pitch * ratio * time), decay * share)
        for ratio, strength, share in partials
        if pitch * ratio < 14000
    )


def marimba(pitch, decay=0.22):
    return modes(pitch, decay, (1, 1, 1), (2, 0.08, 0.6), (4, 0.22, 0.22), (9.2, 0.04, 0.07))


def bell(pitch, decay=0.3):
    return modes(pitch, decay, (1, 1, 1), (2, 0.25, 0.6), (2.76, 0.14, 0.35), (5.4, 0.06, 0.15))


def wood(pitch, decay=0.02):
    return modes(pitch, decay, (1, 1, 1), (1.58, 0.5, 0.6), (2.45, 0.3, 0.4), (3.9, 0.15, 0.25))


def pluck(pitch, decay=0.25):
    return modes(pitch, decay, *((number, number**-1.6, number**-0.7) for number in range(1, 8)))


def brass(pitch, seconds):
    line = pitch * wobble(seconds, 5.5, 0.004)
    return fade(tone(line, saw(8)) + 0.6 * tone(line * 1.004, saw(4)), 0.025, 0.06) * curve(seconds, 1, 0.8, 0.65)


def bubble(pitch, seconds=0.06):
    return struck(tone(curve(seconds, pitch, pitch * 1.8)), seconds / 3)


def thump(pitch, decay):
    """A soft, low blow, with enough overtones for a phone's speaker."""
    return struck(tone(curve(5 * decay, 1.8, 1, 0.8, 0.7, 0.65) * pitch, (1, 0.45, 0.2)), decay)
