# The touch of the interface: a tap, a refusal, confirmations, a switch's click and a card.
import numpy as np

from tool import sfx


def tap(rate):
    # The soft click of a tap: a small wooden "tock" whose pitch falls as it dies, with a rounder
    # body under it, so it reads as a touch and never as a beep.
    t = sfx.clock(0.09)
    pitch = 900 + 700 * np.exp(-t / 0.008)
    tock = np.sin(sfx.phase(pitch, t)) * np.exp(-t / 0.011)
    body = 0.55 * np.sin(2 * np.pi * 420 * t) * np.exp(-t / 0.022)
    return (tock + body) * np.minimum(1, t / 0.0012)


def refuse(rate):
    # "Bu-bu": two short, low, hollow notes falling a third, soft enough to hear often.
    parts = []
    for at, pitch in ((0, 233), (0.11, 185)):
        t = sfx.clock(0.085)
        note = sfx.lowpass(sfx.square(pitch, t, rolloff=1.3), 1600)
        parts.append(
            (sfx.fade(note * sfx.curve(t, [(0, 0), (0.006, 1), (0.06, 0.7), (0.085, 0)])), at)
        )
    return sfx.mix(0.2, *parts)


def plus(rate):
    # One more portion: a round "pop" that tips upward, brighter and shorter than a tap.
    t = sfx.clock(0.13)
    freq = sfx.glide(t, [(0, 1050), (0.025, 1580), (0.13, 1600)])
    pop = np.sin(sfx.phase(freq, t)) + 0.2 * np.sin(2 * sfx.phase(freq, t))
    return pop * np.exp(-t / 0.04) * np.minimum(1, t / 0.001)


def start(rate):
    # The bonus-time button: a quick climb of four bright bells, "pa-ra-ra-rin!", left ringing.
    track = sfx.silence(1.1)
    for k, pitch in enumerate((1319, 1661, 1976, 2637)):
        t = sfx.clock(0.9 - 0.05 * k)
        bell = sfx.fm(pitch, 3.5, 1.6 * np.exp(-t / 0.08), t) * np.exp(-t / (0.16 + 0.06 * k))
        sfx.place(track, sfx.fade(bell, 0.001, 0.3), 0.05 * k, 0.7 + 0.1 * k)
    return sfx.room(track, 0.6, 0.15, bright=9000)


def click(rate):
    # A switch clicks down and back up: two tiny hard ticks, the second lighter.
    rng = sfx.seeded(51)
    track = sfx.silence(0.09)
    for at, size, pitch in ((0, 1.0, 1.0), (0.045, 0.55, 1.25)):
        t = sfx.clock(0.03)
        tick = sfx.modes(t, [(3200, 1, 0.003), (5100, 0.6, 0.002), (1900, 0.4, 0.004)], pitch)
        grit = sfx.highpass(sfx.white(0.03, rng), 3000) * np.exp(-t / 0.0006)
        sfx.place(track, sfx.fade(tick + 0.5 * grit, 0.0002), at, size)
    return track


def card(rate):
    # The windmill's sails stopped by hand, like a card drawn from a deck: a dry slide and a flick.
    rng = sfx.seeded(52)
    t = sfx.clock(0.08)
    slide = sfx.band(sfx.white(0.08, rng), 2500, 9000) * sfx.curve(
        t, [(0, 0), (0.06, 1), (0.08, 0.2)]
    )
    flick = sfx.modes(sfx.clock(0.04), [(1800, 1, 0.006), (3700, 0.5, 0.004)])
    return sfx.fade(sfx.mix(0.14, (slide / np.std(slide) * 0.3, 0), (flick, 0.07)))
