"""Noise: white, filtered in the spectrum, shaped frame by frame, and crackles of tiny pops.

Filters work on the whole spectrum at once (zero phase). They wrap around the ends, which is what
a loop wants; a one-shot is padded first so that its end doesn't bleed into its start.
"""

import numpy as np

from .core import RATE, glide, length

FRAME = 1024
PAD = 4096


def white(seconds, rng):
    return rng.standard_normal(length(seconds))


def passband(f, lo=None, hi=None, order=2):
    """The gain of a smooth band-pass at each frequency; None leaves that side open."""
    gain = np.ones_like(f, dtype=float)
    if hi is not None:
        gain = gain / np.sqrt(1 + (f / hi) ** (2 * order))
    if lo is not None:
        gain = gain / np.sqrt(1 + (lo / np.maximum(f, 1e-3)) ** (2 * order))
    return gain


def moving_band(points, width=0.35):
    """A gain for `shaped`: a band whose centre glides through (time, Hz) points; `width` is
    its spread in squared natural-log units (0.35: about an octave across)."""

    def gain(t, f):
        centre = glide(t, points)
        return np.exp(-(np.log(np.maximum(f, 1.0) / centre) ** 2) / width)

    return gain


def moving_lowpass(points, order=2):
    """A gain for `shaped`: everything below a cut-off that glides through (time, Hz) points."""

    def gain(t, f):
        return passband(f, hi=glide(t, points), order=order)

    return gain


def filtered(x, gain, loop=False):
    """`x` through the zero-phase filter whose gain at frequency f (Hz) is gain(f)."""
    n = len(x)
    padded = x if loop else np.concatenate([x, np.zeros(PAD)])
    spectrum = np.fft.rfft(padded)
    spectrum *= gain(np.fft.rfftfreq(len(padded), 1 / RATE))
    return np.fft.irfft(spectrum, len(padded))[:n]


def lowpass(x, cutoff, order=2, loop=False):
    return filtered(x, lambda f: passband(f, hi=cutoff, order=order), loop)


def highpass(x, cutoff, order=2, loop=False):
    return filtered(x, lambda f: passband(f, lo=cutoff, order=order), loop)


def band(x, lo, hi, order=2, loop=False):
    return filtered(x, lambda f: passband(f, lo, hi, order), loop)


def shaped(seconds, gain, rng, loop=False):
    """Noise whose spectrum changes over time: gain(t, f) on frame times and frequencies.

    Each frame is random noise coloured by the gain at its centre; the frames overlap by three
    quarters, so the colour moves smoothly. A loop wraps its last frames onto its first.
    """
    n = length(seconds)
    hop = FRAME // 4
    lead = 0 if loop else FRAME
    count = -(-(n + lead) // hop)
    starts = np.arange(count) * hop - lead
    centres = (starts + FRAME / 2) / RATE
    if loop:
        centres = centres % seconds
    freqs = np.fft.rfftfreq(FRAME, 1 / RATE)
    magnitude = np.asarray(gain(centres[:, None], freqs[None, :]), dtype=float)
    magnitude = np.broadcast_to(magnitude, (count, len(freqs)))
    spectra = rng.standard_normal(magnitude.shape) + 1j * rng.standard_normal(magnitude.shape)
    window = np.hanning(FRAME + 1)[:-1]
    frames = np.fft.irfft(spectra * magnitude, FRAME) * window
    frames *= np.sqrt(FRAME / 2) / np.sqrt(np.sum(window**2) / hop)
    out = np.zeros(n + 2 * FRAME)
    for start, piece in zip(starts, frames):
        if loop:
            index = (start + np.arange(FRAME)) % n
            np.add.at(out, index, piece)
        else:
            out[start + lead : start + lead + FRAME] += piece
    return out[:n]


def crackle(seconds, rate, rng, grain=0.0015, density=None, loop=False, kinds=8):
    """Random tiny pops, `rate` a second at most; density(t) from 0 to 1 thins them out.

    Their sizes spread widely, as those of bubbles bursting in oil or of leaves snapping do, and
    each pop takes one of `kinds` grains, so that no one colour rings through them all.
    """
    n = length(seconds)
    count = rng.poisson(rate * seconds)
    times = np.sort(rng.uniform(0, seconds, count))
    sizes = np.minimum(rng.pareto(2.5, count) + 0.2, 3.0) * rng.choice([-1, 1], count)
    if density is not None:
        keep = rng.uniform(0, 1, count) < np.clip(density(times), 0, 1)
        times, sizes = times[keep], sizes[keep]
    slots = np.minimum((times * RATE).astype(int), n - 1)
    kind = rng.integers(0, kinds, len(slots))
    t = np.arange(int(grain * 8 * RATE)) / RATE
    size = n if loop else n + len(t)
    out = np.zeros(size)
    for k in range(kinds):
        pulses = np.zeros(n)
        np.add.at(pulses, slots[kind == k], sizes[kind == k])
        shape = rng.standard_normal(len(t)) * np.exp(-t / grain)
        out += np.fft.irfft(np.fft.rfft(pulses, size) * np.fft.rfft(shape, size), size)
    return out[:n]
