"""Voices, human and animal: a buzz of harmonics and a breath, shaped by moving formants."""

import numpy as np

from .core import RATE
from .noise import lowpass, shaped

# Formant frequencies and widths (Hz) of an adult man's vowels; smaller heads scale them up.
VOWELS = {
    "a": ((730, 1090, 2440, 3400), (90, 110, 170, 250)),
    "i": ((270, 2290, 3010, 3600), (60, 100, 170, 250)),
    "u": ((300, 870, 2240, 3300), (60, 90, 170, 250)),
    "e": ((530, 1840, 2480, 3500), (70, 100, 170, 250)),
    "o": ((570, 840, 2410, 3300), (80, 90, 170, 250)),
    "m": ((250, 1200, 2200, 3300), (120, 300, 400, 400)),  # a hum through the nose
}
CONTROL = 64  # samples between updates of the harmonics' loudness


def vowels(t, points, scale=1.0):
    """Formant tracks between (time, vowel) points: (frequencies, widths), each 4 x len(t)."""
    times = [p[0] for p in points]
    tracks = []
    for part in (0, 1):
        rows = [[VOWELS[p[1]][part][i] for p in points] for i in range(4)]
        tracks.append(np.array([np.interp(t, times, row) for row in rows]) * scale)
    return tracks[0], tracks[1]


SKIRT = (0.0, 0.35, 0.25, 0.2)  # how far each formant's shoulder reaches above the tube's own


def tract(f, formants, widths):
    """The gain of the vocal tract at frequency f: one resonance a formant, one at rest.

    A chain of resonances alone dies too fast above the last one and sounds muffled; each upper
    formant also lends its shoulder, as the mouth's opening does in a real voice.
    """
    chain = np.ones_like(f, dtype=float)
    for centre, width in zip(formants, widths):
        chain = chain * centre**2 / np.sqrt((centre**2 - f**2) ** 2 + (width * f) ** 2)
    skirt = 0
    for centre, width, reach in zip(formants, widths, SKIRT):
        skirt = skirt + reach / np.sqrt(1 + ((f - centre) / width) ** 2)
    return chain / 12 + skirt


def wobble(t, depth, rng, speed=8.0):
    """Slow random drift around 1, as no voice holds a pitch exactly."""
    drift = lowpass(rng.standard_normal(len(t)), speed, order=1)
    return 1 + depth * drift / (np.std(drift) + 1e-12)


def voice(t, f0, amp, formants, breath=0.0, tilt=1.0, rng=None, jitter=0.0):
    """A voice: pitch f0, voicing amp and breath (arrays or numbers over t), formant tracks.

    The buzz is made of harmonics whose loudness follows the tract at their own frequency; the
    breath is noise through the same tract, for an h, a whisper or a rough edge.
    """
    f0 = np.broadcast_to(np.asarray(f0, dtype=float), t.shape).copy()
    if jitter and rng is not None:
        f0 *= wobble(t, jitter, rng)
    freqs, widths = formants
    base = 2 * np.pi * np.concatenate([[0.0], np.cumsum(f0[:-1])]) / RATE
    coarse = np.arange(0, len(t), CONTROL)
    out = np.zeros_like(t)
    top = int(0.45 * RATE / max(f0.min(), 30))
    for k in range(1, min(top, 120) + 1):
        at = k * f0[coarse]
        if at.min() > 9000:
            break
        gain = tract(at, freqs[:, coarse], widths[:, coarse]) / k**tilt * (at < 0.45 * RATE)
        out += np.interp(np.arange(len(t)), coarse, gain) * np.sin(k * base)
    out *= amp
    if np.any(np.asarray(breath) > 0):
        rng = rng if rng is not None else np.random.default_rng(1)
        seconds = len(t) / RATE

        def colour(times, f):
            i = np.clip((times[:, 0] * RATE).astype(int), 0, len(t) - 1)
            gain = tract(f, freqs[:, i][:, :, None], widths[:, i][:, :, None])
            return gain * 0.05

        hiss = shaped(seconds, colour, rng)
        out += hiss * np.broadcast_to(np.asarray(breath, dtype=float), t.shape)
    return out
