# Comic voices: Grandpa's wolf howl and his big laugh, a teasing "ba-ka", and the men's shout
# that goes with the drums.
import numpy as np

from tool import sfx


def howl(rate):
    # "A-woooo": an old man doing a wolf, climbing into a wavering u and sliding down at the end.
    t = sfx.clock(2.3)
    rng = sfx.seeded(21)
    f0 = sfx.glide(t, [(0, 210), (0.25, 300), (0.8, 470), (1.5, 440), (2.0, 330), (2.3, 250)])
    f0 = f0 * (1 + 0.018 * np.sin(sfx.phase(sfx.curve(t, [(0, 4), (2.3, 6.5)]), t)) * (t > 0.6))
    amp = sfx.curve(t, [(0, 0), (0.1, 0.7), (0.7, 1), (1.8, 0.8), (2.3, 0)])
    formants = sfx.vowels(t, [(0, "a"), (0.35, "a"), (0.75, "u"), (1.6, "o"), (2.3, "u")], 1.05)
    voice = sfx.voice(t, f0, amp, formants, breath=0.35 * amp, tilt=1.1, rng=rng, jitter=0.006)
    return sfx.room(voice, 1.1, 0.25, bright=5000)


def laugh(rate):
    # "Daa-ha-ha-ha-haa!": a big-bellied boss laugh, each "ha" breathy at its start, falling.
    rng = sfx.seeded(22)
    syllables = [(0.0, 0.32, 175), (0.36, 0.13, 150), (0.53, 0.13, 140), (0.7, 0.13, 132)]
    syllables += [(0.87, 0.14, 124), (1.06, 0.38, 118)]
    track = sfx.silence(1.6)
    for at, seconds, pitch in syllables:
        t = sfx.clock(seconds)
        f0 = sfx.glide(t, [(0, pitch * 1.12), (0.3 * seconds, pitch), (seconds, pitch * 0.82)])
        amp = sfx.curve(t, [(0, 0), (0.03, 0.3), (0.06, 1), (0.7 * seconds, 0.8), (seconds, 0)])
        rush = sfx.curve(t, [(0, 0.9), (0.05, 0.6), (0.1, 0.15), (seconds, 0.1)])  # the h
        if at == 0:
            rush = rush * 0.2  # "Daa" starts on the tongue, not on a breath
        formants = sfx.vowels(t, [(0, "a"), (seconds, "a")], 0.92)
        ha = sfx.voice(t, f0, amp, formants, breath=rush, tilt=0.9, rng=rng, jitter=0.02)
        sfx.place(track, ha, at)
    return sfx.room(track, 0.5, 0.1)


def teasing(rate):
    # "Ba-kaa~": sung on the playground's teasing fall, nasal and bright, wobbling at the end.
    rng = sfx.seeded(23)
    track = sfx.silence(1.0)
    t = sfx.clock(0.17)
    amp = sfx.curve(t, [(0, 0), (0.012, 1), (0.12, 0.9), (0.17, 0)])
    formants = sfx.vowels(t, [(0, "m"), (0.03, "a"), (0.17, "a")], 1.3)
    sfx.place(track, sfx.voice(t, 420, amp, formants, 0.05, 0.8, rng, 0.01), 0)
    t = sfx.clock(0.62)
    f0 = sfx.glide(t, [(0, 350), (0.15, 345), (0.62, 300)])
    f0 = f0 * (1 + 0.035 * np.sin(sfx.phase(7, t)) * sfx.curve(t, [(0, 0), (0.2, 0), (0.4, 1)]))
    amp = sfx.curve(t, [(0, 0), (0.035, 0.2), (0.06, 1), (0.45, 0.85), (0.62, 0)])
    breath = sfx.curve(t, [(0, 0.0), (0.02, 0.9), (0.05, 0.05)])  # the k's little burst
    formants = sfx.vowels(t, [(0, "a"), (0.62, "a")], 1.3)
    sfx.place(track, sfx.voice(t, f0, amp, formants, breath, 0.8, rng, 0.01), 0.26)
    return sfx.room(track, 0.4, 0.12)


def shout(rate):
    # "Yo-oh!": a few men calling together, as drummers do between beats.
    rng = sfx.seeded(24)
    track = sfx.silence(0.95)
    for k, (scale, offset, lag) in enumerate(
        [(1.0, 1.0, 0), (0.94, 1.06, 0.018), (1.06, 0.95, 0.03)]
    ):
        t = sfx.clock(0.8)
        f0 = sfx.glide(t, [(0, 150), (0.12, 205), (0.35, 215), (0.8, 160)]) * offset
        amp = sfx.curve(t, [(0, 0), (0.04, 0.6), (0.14, 1), (0.5, 0.8), (0.8, 0)])
        formants = sfx.vowels(t, [(0, "i"), (0.1, "o"), (0.8, "o")], scale)
        man = sfx.voice(t, f0, amp, formants, breath=0.3 * amp, tilt=0.8, rng=rng, jitter=0.015)
        sfx.place(track, man, lag, 1 / (k + 1) ** 0.3)
    return sfx.room(track, 0.7, 0.2)
