"""The sound effects. EFFECTS maps a file name to the function that makes its sound."""

from synth import *  # the vocabulary of every recipe below


def run(instrument, notes, step):
    """Notes one after another, `step` seconds apart."""
    return mix(*((index * step, instrument(hertz(note))) for index, note in enumerate(notes.split())))


def burst(low, high, decay):
    return struck(noise(5 * decay, low, high), decay, rise=0.001)


def success():
    return room(mix(run(marimba, "C5 E5 G5 C6", 0.085), (0.34, 0.5 * run(bell, "E6 G6 C7", 0.015))), 0.2, 0.25)


def claps():
    def clap():
        pitch = uniform(800, 1700)
        return burst(pitch, 2 * pitch, 0.011)

    def hands():
        start, pace = uniform(0, 0.2), uniform(0.17, 0.26)
        return mix(*((start + beat * pace + uniform(0, 0.03), uniform(0.5, 1) * clap()) for beat in range(int(2 / pace))))

    crowd = mix(*(hands() for _ in range(14)))
    return room(fade(crowd, 0.1, 1.0), 0.12, 0.5)


def failure():
    sag = curve(0.5, 1, 1, 0.97, 0.9) * wobble(0.5, 6, 0.012)
    horn = (1, 0.6, 0.35, 0.15, 0.06)
    return mix(
        fade(tone(curve(0.17, 1, 0.98) * hertz("E4"), horn), 0.015, 0.05),
        (0.2, fade(tone(sag * hertz("C4"), horn), 0.015, 0.25)),
    )


def fanfare():
    call = run(lambda pitch: brass(pitch, 0.11), "G4 C5 E5", 0.13)
    chord = run(lambda pitch: 0.5 * brass(pitch, 0.75), "C4 E5 G5 C6", 0)
    return room(mix(call, (0.39, brass(hertz("G5"), 0.22)), (0.65, brass(hertz("E5"), 0.11)), (0.78, chord)), 0.18, 0.3)


def wrong():
    beep = fade(tone(curve(0.12, 220, 208), (1, 0.3, 0.5, 0.1, 0.2)), 0.008, 0.03)
    return mix(beep, (0.16, beep))


def boing():
    spring = 1 + 0.3 * struck(wobble(0.6, 17, 1) - 1, 0.25)
    return struck(tone(curve(0.6, 170, 300, 340, 360) * spring, (1, 0.5, 0.25, 0.1)), 0.17)


def splash():
    drops = scatter(22, 0.05, 0.55, lambda: bubble(uniform(450, 1500)))
    return mix(struck(noise(0.8, 500, 5000), 0.14, 0.015), 0.7 * bubble(170, 0.14), 0.35 * drops)


def pour():
    glugs = mix(*((step / 75, uniform(0.2, 1) * bubble(uniform(350, 900) + 3 * step)) for step in range(105)))
    return fade(mix(glugs, 0.2 * noise(1.45, 900, 4500)), 0.1, 0.3)


def crack():
    splinters = scatter(7, 0.01, 0.14, lambda: burst(1200, 6000, 0.006))
    return mix(burst(700, 5000, 0.02), 0.7 * wood(520, 0.025), 0.7 * splinters)


def squeak():
    def peep(seconds, *pitches):
        return fade(tone(curve(seconds, *pitches), (1, 0.3, 0.12)), 0.015, 0.03)

    return mix(peep(0.12, 1100, 1750, 1900), (0.15, peep(0.16, 1500, 2000, 1300)))


def buzz():
    wings = tone(curve(0.9, 190, 225, 200, 230, 185) * wobble(0.9, 11, 0.02), saw(16))
    return fade(band(wings, 250, 2500) * wobble(0.9, 4, 0.25), 0.08, 0.15)


def roll():
    bumps = scatter(26, 0, 0.92, lambda: wood(uniform(200, 330), 0.014))
    return fade(mix(noise(1, 110, 520) * wobble(1, 7, 0.35), 0.6 * bumps), 0.04, 0.04)


def door():
    hinge = voice(curve(0.5, 95, 150, 125, 190, 230) * wobble(0.5, 23, 0.05), 750, 1500)
    return mix(0.4 * fade(hinge, 0.06, 0.1), (0.5, thump(130, 0.05)), (0.53, 0.4 * wood(1100, 0.012)))


def unlock():
    return mix(0.6 * wood(1500, 0.008), (0.07, 0.5 * wood(1900, 0.008)), (0.2, wood(720)), (0.21, 0.3 * bell(2100, 0.07)))


def munch():
    def bite():
        return mix(scatter(9, 0, 0.08, lambda: burst(700, 3500, 0.008)), 0.6 * thump(170, 0.025))

    return mix(bite(), (0.22, 0.85 * bite()), (0.44, 0.7 * bite()))


def sizzle():
    spits = scatter(60, 0, 1.15, lambda: burst(2000, 7000, 0.003))
    return fade(mix(0.45 * noise(1.2, 2800, 8000), spits), 0.04, 0.45)


def giggle():
    def hee(pitch):
        vowel = voice(curve(0.1, 1, 1.12, 0.94) * pitch, 560, 2300)
        return fade(vowel + 0.06 * noise(0.1, 1500, 4000), 0.02, 0.05)

    return mix(*((0.125 * index, 0.9**index * hee(pitch)) for index, pitch in enumerate((560, 620, 580, 520, 470, 440))))


def wail():
    def waah(seconds, *pitches):
        return fade(voice(curve(seconds, *pitches) * wobble(seconds, 9, 0.03), 1000, 1700), 0.06, 0.2)

    return mix(waah(0.45, 400, 520, 470), (0.55, waah(0.8, 430, 560, 520, 380)))


def lullaby():
    return room(run(lambda pitch: bell(pitch, 0.25), "G5 E5 A5 G5 E5 D5 C5", 0.24), 0.2, 0.3)


def moo():
    return fade(voice(curve(0.9, 105, 135, 140, 128, 92), 380, 760), 0.15, 0.25)


def engine():
    speed = curve(1.4, 48, 55, 95, 120, 85, 58, 50)
    return fade(band(tone(speed, saw(24)) + 0.3 * noise(1.4, 150, 900), 110, 1100) * (1 + 0.5 * tone(speed / 4)), 0.05, 0.2)


def wind():
    whistle = swept_noise(curve(2, 380, 620, 520, 760, 400), 35)
    return fade((whistle + 0.5 * noise(2, 200, 1300)) * curve(2, 0.4, 1, 0.7, 1, 0.4), 0.4, 0.6)


def thunder():
    rumble = struck(noise(2.4, 55, 330) * (1 + 0.5 * noise(2.4, 1, 9)), 0.7, 0.05)
    return fade(mix(0.5 * scatter(5, 0, 0.2, lambda: burst(250, 2600, 0.06)), rumble), fall=0.6)


def snore():
    rattle = voice(curve(0.8, 42, 55, 62, 50), 330, 700) * (1 + 0.4 * noise(0.8, 20, 400))
    whistle = swept_noise(curve(0.65, 1400, 1250, 800), 40)
    return mix(fade(rattle, 0.3, 0.15), (0.95, 0.16 * fade(whistle, 0.15, 0.35)))


def chirp():
    def tweet(*pitches):
        return fade(tone(curve(0.085, *pitches)), 0.012, 0.03)

    return mix(tweet(2200, 3300, 2900), (0.13, tweet(2300, 3500, 3000)), (0.27, tweet(3400, 2900, 2100)))


def camera():
    blade = mix(burst(1500, 6500, 0.009), 0.6 * wood(1300, 0.008))
    return mix(blade, (0.02, 0.12 * fade(noise(0.08, 1800, 4000))), (0.1, 0.9 * blade), (0.1, 0.4 * wood(600, 0.012)))


EFFECTS = {
    "Success": success,
    "level_success_claps": claps,
    "Failure": failure,
    "tap": lambda: marimba(hertz("G5"), 0.035),
    "pop": lambda: mix(bubble(420, 0.09), 0.2 * burst(900, 3500, 0.004)),
    "drop": lambda: mix(struck(tone(curve(0.2, 620, 300, 240, 220), (1, 0.2)), 0.05), 0.4 * wood(330)),
    "whoosh": lambda: fade(swept_noise(curve(0.42, 450, 1100, 1900, 800), 420), 0.2, 0.21),
    "coin": lambda: mix(0.8 * bell(hertz("G6"), 0.05), (0.07, bell(hertz("C7"), 0.13))),
    "click": lambda: mix(wood(1250, 0.012), 0.3 * burst(1500, 5000, 0.003)),
    "ding": lambda: bell(hertz("E6")),
    "tick": lambda: wood(1850, 0.011),
    "boing": boing,
    "thud": lambda: mix(thump(115, 0.07), 0.4 * burst(150, 800, 0.025)),
    "splash": splash,
    "pour": pour,
    "sparkle": lambda: room(run(lambda pitch: bell(pitch, 0.08), "C6 G6 E6 C7 A6 E7 D7 G7", 0.05), 0.15, 0.4),
    "crack": crack,
    "squeak": squeak,
    "buzz": buzz,
    "slide": lambda: fade(swept_noise(curve(0.4, 600, 900, 1050), 380) * wobble(0.4, 32, 0.3), 0.05, 0.16),
    "roll": roll,
    "step": lambda: mix(thump(190, 0.022), (0.035, 0.35 * burst(500, 2400, 0.015))),
    "door": door,
    "unlock": unlock,
    "munch": munch,
    "bang": lambda: room(mix(burst(200, 3800, 0.045), thump(95, 0.1), 0.5 * burst(70, 500, 0.16)), 0.12, 0.3),
    "sizzle": sizzle,
    "giggle": giggle,
    "wail": wail,
    "lullaby": lullaby,
    "moo": moo,
    "wrong": wrong,
    "fanfare": fanfare,
    "engine": engine,
    "wind": wind,
    "thunder": thunder,
    "snore": snore,
    "chirp": chirp,
    "camera": camera,
}
