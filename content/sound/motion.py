# Things that move: a bus starting, a motorbike going by, a dash, a gust, a landing; and the
# fuse and burst of the story's firework.
import numpy as np

from tool import sfx


def _firing(t, rate):
    """Where an engine fires: the samples at which its running count of strokes turns over."""
    count = np.cumsum(rate) / sfx.RATE
    return np.nonzero(np.diff(np.floor(count)) > 0)[0]


def bus(rate):
    # A diesel bus: the starter whirs three times, the engine catches, revs once and idles.
    rng = sfx.seeded(41)
    seconds = 3.0
    t = sfx.clock(seconds)
    crank = t < 0.95
    whine = sfx.saw(sfx.curve(t, [(0, 150), (0.95, 190)]), t, rolloff=1.4)
    strokes = (0.55 + 0.45 * np.sin(sfx.phase(6.5, t))) ** 2
    starter = sfx.lowpass(whine * strokes + 0.3 * rng.standard_normal(len(t)) * strokes, 2500)
    starter *= crank * sfx.curve(t, [(0, 0), (0.05, 0.6), (0.9, 0.6), (0.95, 0)])
    speed = sfx.curve(t, [(0, 0), (0.9, 0), (0.95, 9), (1.35, 26), (1.8, 15), (seconds, 13)])
    engine = np.zeros(len(t))
    thump_t = sfx.clock(0.06)
    thump = np.sin(2 * np.pi * 68 * thump_t) * np.exp(-thump_t / 0.018)
    knock = sfx.lowpass(rng.standard_normal(len(thump_t)), 1400) * np.exp(-thump_t / 0.008)
    knock = sfx.fade(knock, 0.001)
    for at in _firing(t, speed):
        sfx.place(engine, thump + 0.35 * knock, at / sfx.RATE, 0.7 + 0.3 * rng.uniform())
    hum = sfx.lowpass(sfx.saw(np.maximum(speed * 2, 20), t), 300) * (speed > 0)
    body = (engine + 0.3 * hum) * sfx.curve(
        t, [(0, 0), (0.95, 0.9), (1.35, 1), (2.4, 0.7), (seconds, 0)]
    )
    return sfx.room(0.5 * starter + body, 0.4, 0.1)


def bike(rate):
    # A motorbike revs and goes by: its note climbs, then drops as it passes, loud in between.
    rng = sfx.seeded(42)
    seconds = 2.5
    t = sfx.clock(seconds)
    doppler = sfx.curve(t, [(0, 1.07), (1.05, 1.05), (1.35, 0.94), (seconds, 0.93)])
    speed = sfx.glide(t, [(0, 45), (0.5, 85), (0.7, 78), (1.3, 110), (seconds, 100)]) * doppler
    exhaust = sfx.saw(speed, t, rolloff=0.9)
    puffs = (0.5 + 0.5 * np.sin(sfx.phase(speed, t))) ** 3
    rasp = sfx.band(rng.standard_normal(len(t)), 400, 3000) * puffs
    engine = sfx.lowpass(exhaust + 0.5 * rasp / np.std(rasp), 2800)
    near = sfx.curve(t, [(0, 0.25), (0.6, 0.45), (1.2, 1), (1.4, 0.9), (2.1, 0.2), (seconds, 0)])
    return sfx.fade(engine * near, 0.03, 0.05)


def dash(rate):
    # The cut-in: "shuuun!", air torn by something very fast, whistling up and away.
    rng = sfx.seeded(43)
    seconds = 0.75
    t = sfx.clock(seconds)
    air = sfx.shaped(seconds, sfx.moving_band([(0, 500), (0.3, 5200), (seconds, 1900)]), rng)
    whistle = np.sin(sfx.phase(sfx.glide(t, [(0, 900), (0.3, 2700), (seconds, 1700)]), t))
    swell = sfx.curve(t, [(0, 0), (0.2, 0.8), (0.32, 1), (seconds, 0)])
    return sfx.fade((air / np.std(air) + 0.3 * whistle) * swell)


def gust(rate):
    # A blast of breath or wind, "buwaaah", that knocks someone back: low, round and rough.
    rng = sfx.seeded(44)
    seconds = 1.5
    t = sfx.clock(seconds)
    centre = [(0, 250), (0.25, 900), (0.8, 650), (seconds, 350)]
    wind = sfx.shaped(seconds, sfx.moving_band(centre, 0.8), rng)
    eddies = sfx.lowpass(rng.standard_normal(len(t)), 9, order=1)
    eddies = 1 + 0.35 * eddies / np.std(eddies)
    rumble = sfx.lowpass(rng.standard_normal(len(t)), 120)
    swell = sfx.curve(t, [(0, 0), (0.12, 1), (0.5, 0.8), (seconds, 0)])
    blow = wind / np.std(wind) * np.clip(eddies, 0.3, 2) + 0.6 * rumble / np.std(rumble)
    return sfx.fade(blow * swell)


def landing(rate):
    # A comic landing, "dosun": a soft low thud, a knock of the floor and a puff of dust.
    rng = sfx.seeded(45)
    t = sfx.clock(0.35)
    thud = np.sin(sfx.phase(sfx.glide(t, [(0, 120), (0.08, 55), (0.35, 45)]), t)) * np.exp(
        -t / 0.09
    )
    body = sfx.lowpass(rng.standard_normal(len(t)), 900) * np.exp(-t / 0.03)
    knock = sfx.modes(t, [(260, 0.5, 0.03), (610, 0.25, 0.02)])
    dust = sfx.band(sfx.white(0.4, rng), 700, 3500) * sfx.curve(
        sfx.clock(0.4), [(0, 0), (0.03, 1), (0.4, 0)]
    )
    hit = sfx.mix(
        0.6,
        (thud, 0),
        (0.4 * body / np.abs(body).max(), 0),
        (knock, 0),
        (0.12 * dust / np.abs(dust).max(), 0.01),
    )
    return sfx.room(sfx.fade(hit, 0.0008), 0.4, 0.12)


def fuse(rate):
    # A fuse is lit: the match scratches, then sparks spit and hiss along the cord.
    rng = sfx.seeded(46)
    seconds = 2.2
    t = sfx.clock(seconds)
    scratch = sfx.band(sfx.white(0.09, rng), 1200, 7000) * sfx.curve(
        sfx.clock(0.09), [(0, 0), (0.01, 1), (0.09, 0)]
    )
    flicker = sfx.lowpass(rng.standard_normal(len(t)), 12, order=1)
    flicker = 1 + 0.4 * flicker / np.std(flicker)
    sparks = sfx.band(sfx.crackle(seconds, 1800, rng, grain=0.0003), 2500, 9000, order=3)
    hiss = sfx.band(rng.standard_normal(len(t)), 3000, 8000, order=3)
    burn = (sparks / np.std(sparks) + 0.8 * hiss) * np.clip(flicker, 0.3, 1.8)
    burn *= sfx.curve(t, [(0, 0), (0.06, 0), (0.18, 1), (1.9, 0.9), (seconds, 0)])
    return sfx.tame(sfx.mix(seconds, (scratch / np.std(scratch) * 1.5, 0), (burn, 0)), 3.5)


def burst(rate):
    # The firework goes off in the kitchen: a boom, a blast that darkens, and bits falling.
    rng = sfx.seeded(47)
    seconds = 2.0
    t = sfx.clock(seconds)
    boom = np.sin(sfx.phase(sfx.glide(t, [(0, 75), (0.3, 38), (seconds, 30)]), t))
    boom *= np.exp(-t / 0.35)
    darkening = sfx.moving_lowpass([(0, 7000), (0.15, 2500), (0.9, 300), (seconds, 200)])
    blast = sfx.shaped(seconds, darkening, rng) * np.exp(-t / 0.4) * np.minimum(1, t / 0.002)
    falling = sfx.envelope([(0, 0), (0.15, 1), (1.2, 0.3), (seconds, 0)])
    debris = sfx.band(sfx.crackle(seconds, 120, rng, grain=0.002, density=falling), 700, 6000)
    bang = boom + 0.8 * blast / np.std(blast) / 3 + 0.15 * debris / np.std(debris)
    return sfx.room(bang, 1.2, 0.25, bright=4000)
