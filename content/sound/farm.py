# The farm: the animals that answer a harvest, the birds of the morning, leaves and water.
import numpy as np

from tool import sfx


def cow(rate):
    # A contented "mmmooo": a hum that opens to o and closes on u, low and a little rough.
    t = sfx.clock(1.7)
    rng = sfx.seeded(3)
    f0 = sfx.glide(t, [(0, 98), (0.3, 116), (0.9, 124), (1.4, 106), (1.7, 88)])
    amp = sfx.curve(t, [(0, 0), (0.12, 0.5), (0.4, 1), (1.25, 0.85), (1.7, 0)])
    formants = sfx.vowels(t, [(0, "m"), (0.3, "m"), (0.6, "o"), (1.2, "u"), (1.7, "u")], 0.8)
    rough = 1 + 0.25 * np.sin(sfx.phase(f0 / 2, t))  # a moo's buzz halves its pitch now and then
    moo = sfx.voice(
        t, f0, amp * rough, formants, breath=0.25 * amp, tilt=1.3, rng=rng, jitter=0.012
    )
    return sfx.room(moo, 0.35, 0.12)


def _grunt(seconds, pitch, rng):
    t = sfx.clock(seconds)
    f0 = sfx.glide(t, [(0, 0.6 * pitch), (0.3 * seconds, pitch), (seconds, 0.55 * pitch)])
    amp = sfx.curve(t, [(0, 0), (0.02, 1), (0.7 * seconds, 0.8), (seconds, 0)])
    creak = (0.5 + 0.5 * np.sin(sfx.phase(48, t))) ** 2  # the throat's rattle
    formants = sfx.vowels(t, [(0, "o"), (0.5 * seconds, "i"), (seconds, "m")], 1.25)
    return sfx.voice(t, f0, amp * (0.4 + creak), formants, 0.5 * amp, 0.9, rng, 0.05)


def pig(rate):
    # "Oink, oink" and a snort: creaky nasal grunts that rise and drop.
    rng = sfx.seeded(5)
    snort = sfx.band(sfx.white(0.16, rng), 250, 1400) * sfx.curve(
        sfx.clock(0.16), [(0, 0), (0.02, 1), (0.16, 0)]
    )
    snort *= 0.5 + 0.5 * np.sin(sfx.phase(38, sfx.clock(0.16))) ** 2
    grunts = sfx.mix(
        0.95, (_grunt(0.24, 250, rng), 0), (_grunt(0.2, 280, rng), 0.3), (snort, 0.66, 0.7)
    )
    return sfx.room(grunts, 0.3, 0.1)


def _cluck(seconds, pitch, rng, harsh=0.03):
    t = sfx.clock(seconds)
    f0 = sfx.glide(t, [(0, 0.8 * pitch), (0.35 * seconds, 1.2 * pitch), (seconds, 0.7 * pitch)])
    amp = sfx.curve(t, [(0, 0), (0.006, 1), (0.5 * seconds, 0.7), (seconds, 0)]) ** 1.5
    formants = sfx.vowels(t, [(0, "o"), (0.4 * seconds, "a"), (seconds, "e")], 1.8)
    beak = sfx.band(sfx.white(0.01, rng), 2000, 5000) * np.exp(-sfx.clock(0.01) / 0.003)
    beak = sfx.fade(beak, 0.001, 0.004)
    body = sfx.voice(t, f0, amp, formants, 0.3 * amp, 0.5, rng, harsh)
    return sfx.mix(seconds + 0.01, (beak, 0, 0.5), (body, 0.004))


def chicken(rate):
    # A hen: "ko, ko, ko, kokaaa": quick clucks, then a squawk that climbs and breaks.
    rng = sfx.seeded(8)
    parts = [(_cluck(0.06, 400, rng), at) for at in (0, 0.12, 0.24)]
    parts.append((_cluck(0.055, 430, rng), 0.4))
    parts.append((_cluck(0.34, 600, rng, harsh=0.07), 0.48))
    return sfx.room(sfx.mix(0.9, *parts), 0.2, 0.06)


def _chirp(seconds, top, bottom):
    t = sfx.clock(seconds)
    freq = sfx.glide(t, [(0, top), (seconds, bottom)])
    shape = np.sin(np.pi * t / seconds) ** 2
    return (np.sin(sfx.phase(freq, t)) + 0.15 * np.sin(2 * sfx.phase(freq, t))) * shape


def _trill(seconds, low, high):
    t = sfx.clock(seconds)
    freq = sfx.glide(t, [(0, low), (seconds, high)]) * (1 + 0.06 * np.sin(sfx.phase(32, t)))
    shape = sfx.curve(t, [(0, 0), (0.03, 1), (0.8 * seconds, 0.7), (seconds, 0)])
    return np.sin(sfx.phase(freq, t)) * shape


def bird(rate):
    # A small bird near the window, "chirp chirp, tweee", and a second one answering farther off.
    near = sfx.mix(
        1.0,
        (_chirp(0.05, 6400, 3900), 0),
        (_chirp(0.05, 6600, 3800), 0.09),
        (_trill(0.32, 3300, 5200), 0.22, 0.8),
        (_chirp(0.04, 6000, 4200), 0.62),
    )
    far = sfx.mix(
        0.6,
        (_chirp(0.045, 5200, 4100), 0),
        (_chirp(0.045, 5400, 4000), 0.07),
        (_trill(0.2, 4600, 3600), 0.16),
    )
    song = sfx.mix(1.9, (near, 0), (far, 1.05, 0.35))
    return sfx.room(song, 0.3, 0.06, bright=9000)


def leaves(rate):
    # A hand through dry leaves: many tiny snaps over a soft hiss, in two sweeps.
    rng = sfx.seeded(11)
    seconds = 1.0
    t = sfx.clock(seconds)
    points = [(0, 0), (0.08, 1), (0.3, 0.45), (0.42, 0.95), (0.7, 0.35), (1.0, 0)]
    sweep = sfx.curve(t, points)
    thick = sfx.envelope([(time, value**2) for time, value in points])
    snaps = sfx.crackle(seconds, 900, rng, grain=0.0007, density=thick)
    snaps = sfx.band(snaps, 1500, 6500, order=4)
    hiss = sfx.band(sfx.white(seconds, rng), 1500, 6000, order=3) * sweep
    return sfx.tame(snaps / np.std(snaps) * sweep + 0.6 * hiss / np.std(hiss), 4.5)


def _drop(seconds, low, high):
    t = sfx.clock(seconds)
    freq = low + (high - low) * (1 - np.exp(-t / 0.018))
    return np.sin(sfx.phase(freq, t)) * np.exp(-t / 0.035) * np.minimum(1, t / 0.0015)


def water_drop(rate):
    # "Pichon": a drop meets the water, its bubble rings upward, a smaller drop follows.
    rng = sfx.seeded(2)
    touch = sfx.band(sfx.white(0.006, rng), 1500, 6000) * np.exp(-sfx.clock(0.006) / 0.0015)
    plip = sfx.mix(
        0.45, (touch, 0, 0.3), (_drop(0.2, 850, 2300), 0.002), (_drop(0.14, 1300, 3100), 0.17, 0.3)
    )
    return sfx.room(plip, 0.5, 0.22)
