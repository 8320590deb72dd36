# Metal that rings: coins, the till, the kitchen's bell, a tiny "tin", and the shines and
# sparkles of good moments. Each is made of struck partials, so no two share a colour.
import numpy as np

from tool import sfx

COIN = [(1.0, 1.0, 0.22), (2.34, 0.6, 0.12), (3.51, 0.4, 0.07), (4.73, 0.25, 0.05)]


def _strike(seconds, pitch, table, rng, grit=0.2):
    """A metal body struck once: its partials (ratio, loudness, decay) and the hit's own tick."""
    t = sfx.clock(seconds)
    ring = sfx.modes(t, [(pitch * r, a, d) for r, a, d in table])
    tick = sfx.highpass(sfx.white(0.004, rng), 4000) * np.hanning(sfx.length(0.004))
    ring = sfx.fade(ring, 0.0005, 0.3 * seconds)
    return sfx.mix(seconds, (ring, 0), (tick, 0, grit))


def coin(rate):
    # A guest's coin lands on the counter, "chari-n": a bright strike and its little bounce.
    rng = sfx.seeded(61)
    track = sfx.mix(
        0.7, (_strike(0.6, 2093, COIN, rng), 0), (_strike(0.5, 2120, COIN, rng), 0.075, 0.45)
    )
    return sfx.room(track, 0.4, 0.1, bright=10000)


def register(rate):
    # Paying at a shop: the till's drawer rolls out with its coins rattling, and its bell rings.
    rng = sfx.seeded(62)
    t = sfx.clock(0.12)
    drawer = sfx.lowpass(sfx.white(0.12, rng), 700) * sfx.curve(t, [(0, 0), (0.02, 1), (0.12, 0)])
    rattle = sfx.silence(0.2)
    for at in np.sort(rng.uniform(0, 0.15, 7)):
        sfx.place(
            rattle, _strike(0.06, rng.uniform(2600, 4200), COIN, rng), at, rng.uniform(0.2, 0.5)
        )
    bell = _strike(
        1.2, 1760, [(1, 1, 0.6), (2.0, 0.5, 0.4), (2.76, 0.45, 0.3), (5.4, 0.2, 0.12)], rng
    )
    track = sfx.mix(1.4, (drawer / np.abs(drawer).max() * 0.6, 0), (rattle, 0.02), (bell, 0.16))
    return sfx.room(track, 0.5, 0.12)


def bell(rate):
    # The kitchen's desk bell, "chiiin": cooking starts. Paired partials beat slowly as it rings.
    rng = sfx.seeded(63)
    table = [(1, 1, 1.5), (1.004, 0.7, 1.4), (2.32, 0.5, 0.7), (2.33, 0.35, 0.6)]
    table += [(3.98, 0.3, 0.35), (5.7, 0.15, 0.2)]
    return sfx.room(_strike(2.2, 1870, table, rng, 0.4), 0.7, 0.12)


def tin(rate):
    # A tiny triangle's "tin!": high, thin and quick, the sound of a face that changes.
    rng = sfx.seeded(64)
    table = [(1, 1, 0.35), (1.51, 0.6, 0.22), (2.1, 0.45, 0.14), (2.93, 0.25, 0.08)]
    return sfx.room(_strike(0.7, 4200, table, rng, 0.5), 0.35, 0.1, bright=12000)


def _bell_tone(seconds, pitch, decay):
    t = sfx.clock(seconds)
    tone = sfx.fm(pitch, 2.0, 0.9 * np.exp(-t / 0.05), t) * np.exp(-t / decay)
    return sfx.fade(tone, 0.002, 0.3 * seconds)


def shine(rate):
    # Bonus time, or a face lighting up: a rush climbs into a bright shimmering chord.
    rng = sfx.seeded(65)
    seconds = 1.8
    t = sfx.clock(0.4)
    rush = sfx.shaped(0.4, sfx.moving_band([(0, 1800), (0.4, 9000)], 0.2), rng)
    rush *= sfx.curve(t, [(0, 0), (0.35, 1), (0.4, 0.3)])
    rise = np.sin(sfx.phase(sfx.glide(t, [(0, 700), (0.4, 3100)]), t)) * sfx.curve(
        t, [(0, 0), (0.38, 0.5), (0.4, 0)]
    )
    chord = sfx.silence(1.4)
    for k, pitch in enumerate((2093, 2637, 3136, 4186)):
        sfx.place(chord, _bell_tone(1.4, pitch, 0.5 - 0.06 * k), 0.015 * k, 0.5)
    chord *= 1 + 0.3 * np.sin(sfx.phase(11, sfx.clock(1.4)))
    track = sfx.mix(seconds, (rush / np.std(rush) * 0.25, 0), (rise, 0), (chord, 0.38))
    return sfx.room(track, 0.9, 0.2, bright=10000)


def glint(rate):
    # "Kiran!": a glint in someone's eye, one quick flash upward and a high ping that twinkles.
    t = sfx.clock(0.09)
    flash = np.sin(sfx.phase(sfx.glide(t, [(0, 2800), (0.09, 6200)]), t)) * sfx.curve(
        t, [(0, 0), (0.08, 0.6), (0.09, 0)]
    )
    ping = _bell_tone(0.7, 5274, 0.22) * (1 + 0.5 * np.sin(sfx.phase(14, sfx.clock(0.7))))
    return sfx.room(sfx.mix(0.85, (flash, 0), (ping, 0.085)), 0.5, 0.15, bright=12000)


def idea(rate):
    # "Pikon!": a bright idea, two vibraphone-like notes a fifth apart.
    track = sfx.silence(1.0)
    for at, pitch in ((0, 1568), (0.09, 2349)):
        t = sfx.clock(0.85)
        bar = np.sin(2 * np.pi * pitch * t) + 0.25 * np.sin(2 * np.pi * pitch * 4 * t) * np.exp(
            -t / 0.05
        )
        bar *= np.exp(-t / 0.3) * (1 + 0.25 * np.sin(sfx.phase(6, t)))
        sfx.place(track, sfx.fade(bar, 0.001, 0.3), at)
    return sfx.room(track, 0.6, 0.15)


def twinkle(rate):
    # "Kira-kira": tiny bells tumbling down a pentatonic scale, over a breath of sparkle.
    rng = sfx.seeded(66)
    notes = (4186, 3520, 3136, 2637, 2349, 2093, 1760, 1568, 1319)
    track = sfx.silence(1.2)
    for k, pitch in enumerate(notes):
        sfx.place(track, _bell_tone(0.5, pitch, 0.16), 0.055 * k, 0.8 - 0.04 * k)
    dust = sfx.band(sfx.crackle(0.7, 220, rng, grain=0.0004), 6000, 11000, order=4)
    dust *= sfx.curve(sfx.clock(0.7), [(0, 0), (0.1, 1), (0.7, 0)])
    sfx.place(track, 0.015 * dust / np.std(dust), 0)
    return sfx.room(track, 0.7, 0.18, bright=11000)


def clappers(rate):
    # Hyoushigi: two blocks of hard wood struck together, "chon ... chon!", in a wooden hall.
    rng = sfx.seeded(67)
    table = [(1, 1, 0.05), (1.57, 0.6, 0.03), (2.32, 0.4, 0.02), (0.53, 0.3, 0.04)]
    track = sfx.silence(0.5)
    for at, size, pitch in ((0, 0.7, 1850), (0.21, 1.0, 1830)):
        sfx.place(track, _strike(0.2, pitch, table, rng, 0.8), at, size)
    return sfx.room(track, 0.6, 0.1, bright=7000)
