"""Places for a sound: a small room's reverberation and a plain echo."""

import numpy as np

from .core import RATE, length, seeded
from .noise import lowpass


def room(x, seconds=0.5, wet=0.2, bright=6000, seed=7, loop=False):
    """`x` in a room whose ring dies by 60 dB in `seconds`; a one-shot grows by its tail.

    The ring is decaying noise, darker as it dies (walls and air take the highs first).
    """
    rng = seeded(seed)
    n = length(seconds)
    t = np.arange(n) / RATE
    early = lowpass(rng.standard_normal(n), bright) * np.exp(-t * 6.9 / seconds)
    late = lowpass(rng.standard_normal(n), bright / 3) * np.exp(-t * 6.9 / (seconds * 0.8))
    ring = early * (1 - t / seconds) + late * (t / seconds)
    ring[: length(0.004)] = 0  # the first reflection comes a few metres later
    ring /= np.sqrt(np.sum(ring**2))
    size = len(x) if loop else len(x) + n
    tail = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ring, size), size)
    dry = np.concatenate([x, np.zeros(size - len(x))])
    return dry * (1 - wet) + tail * wet * 3


def echo(x, delay, feedback=0.4, count=3):
    """`x` followed by `count` repeats `delay` seconds apart, each `feedback` as loud."""
    step = length(delay)
    out = np.concatenate([x, np.zeros(step * count)])
    for k in range(1, count + 1):
        out[k * step : k * step + len(x)] += x * feedback**k
    return out
