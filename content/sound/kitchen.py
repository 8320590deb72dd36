# The kitchen: hot oil, a knife on the board, a crisp bite and a cork's pop.
import numpy as np

from tool import sfx

FRY_LOOP = 4.0


def _sizzle(seconds, rng, density=None, loop=False):
    """Oil: a hiss that breathes, and bubbles bursting in it, big and small."""
    t = sfx.clock(seconds)
    pops = sfx.crackle(seconds, 2600, rng, grain=0.0004, density=density, loop=loop)
    pops = sfx.band(pops, 1800, 8000, order=4, loop=loop)
    hiss = sfx.band(sfx.white(seconds, rng), 2500, 8000, order=3, loop=loop)
    breathe = sfx.lowpass(rng.standard_normal(len(t)), 3, order=1, loop=loop)
    hiss *= 1 + 0.6 * breathe / np.std(breathe)
    spits = sfx.crackle(seconds, 14, rng, grain=0.003, loop=loop)  # now and then a big one
    spits = sfx.band(spits, 900, 6000, loop=loop)
    return sfx.tame(pops / np.std(pops) + 0.5 * hiss / np.std(hiss) + 0.25 * spits / np.std(spits))


def fry_loop(rate):
    # Frying that goes on under the talk: steady, with no seam (every filter wraps the loop).
    return _sizzle(FRY_LOOP, sfx.seeded(31), loop=True)


def fry(rate):
    # A cutlet slides into the oil: a roar of bubbles that settles to a busy sizzle and fades.
    seconds = 2.6
    t = sfx.clock(seconds)
    rise = [(0, 0.2), (0.05, 1), (0.5, 0.75), (1.6, 0.5), (seconds, 0.4)]
    oil = _sizzle(seconds, sfx.seeded(32), density=sfx.envelope(rise))
    splash = sfx.band(sfx.white(0.25, sfx.seeded(33)), 500, 5000) * np.exp(-sfx.clock(0.25) / 0.06)
    body = oil * sfx.curve(t, [(0, 0), (0.03, 1), (0.6, 0.8), (1.8, 0.55), (seconds, 0)])
    return sfx.mix(seconds, (body, 0), (sfx.fade(splash, 0.004), 0, 2.5))


def knife(rate):
    # A knife through a crisp vegetable and onto the board: a short crunch, then a wooden "ton".
    rng = sfx.seeded(34)
    crunch = sfx.band(sfx.crackle(0.05, 3000, rng, grain=0.0005), 1500, 8000)
    crunch *= sfx.curve(sfx.clock(0.05), [(0, 0), (0.01, 1), (0.05, 0)])
    t = sfx.clock(0.25)
    board = sfx.modes(
        t, [(190, 1.0, 0.03), (430, 0.6, 0.02), (870, 0.35, 0.012), (1650, 0.2, 0.008)]
    )
    tap = sfx.band(sfx.white(0.01, rng), 800, 5000) * np.exp(-sfx.clock(0.01) / 0.002)
    cut = sfx.mix(0.35, (crunch / np.abs(crunch).max(), 0, 0.6), (board, 0.045), (tap, 0.045, 0.5))
    return sfx.room(cut, 0.35, 0.12)


def bite(rate):
    # A bite of a panko cutlet: "saku, saku", crumbs cracking over a soft chew.
    rng = sfx.seeded(35)
    track = sfx.silence(0.7)
    for at, size in ((0, 1.0), (0.3, 0.7)):
        seconds = 0.14
        crumbs = sfx.crackle(seconds, 2200, rng, grain=0.0007)
        crumbs = sfx.band(crumbs, 1200, 7000) * sfx.curve(
            sfx.clock(seconds), [(0, 0), (0.008, 1), (0.05, 0.6), (seconds, 0)]
        )
        chew = sfx.lowpass(sfx.white(seconds, rng), 400) * np.exp(-sfx.clock(seconds) / 0.04)
        sfx.place(track, crumbs / np.abs(crumbs).max() + 0.4 * chew / np.abs(chew).max(), at, size)
    return sfx.room(track, 0.25, 0.08)


def cork(rate):
    # "Pon!": a cork leaves the neck; the hollow note falls, and a little fizz follows.
    rng = sfx.seeded(36)
    t = sfx.clock(0.12)
    freq = sfx.glide(t, [(0, 1500), (0.012, 700), (0.12, 520)])
    pop = np.sin(sfx.phase(freq, t)) * np.exp(-t / 0.03) * np.minimum(1, t / 0.0008)
    snap = sfx.band(sfx.white(0.004, rng), 2000, 9000) * np.hanning(sfx.length(0.004))
    fizz = sfx.band(sfx.white(0.5, rng), 3000, 8000, order=3)
    fizz *= sfx.curve(sfx.clock(0.5), [(0, 0), (0.05, 1), (0.5, 0)])
    return sfx.room(sfx.mix(0.6, (snap, 0, 0.8), (pop, 0.001), (fizz, 0.03, 0.02)), 0.4, 0.15)
