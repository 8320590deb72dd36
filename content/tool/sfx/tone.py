"""Pitched sounds: sines that glide, band-limited saw and square, struck modes and FM bells."""

import numpy as np

from .core import RATE, clock

NYQUIST_MARGIN = 0.45  # partials above this share of the rate are left out: no aliasing
MOST_HARMONICS = 160  # enough for a buzz at 60 Hz; a lower one is a rattle, not a tone


def phase(freq, t):
    """The running phase of a frequency that may change every sample."""
    freq = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    return 2 * np.pi * np.concatenate([[0.0], np.cumsum(freq[:-1])]) / RATE


def sine(freq, t):
    return np.sin(phase(freq, t))


def _harmonics(freq, t, weight):
    freq = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    base = phase(freq, t)
    out = np.zeros_like(t)
    top = min(MOST_HARMONICS, int(NYQUIST_MARGIN * RATE / max(freq.min(), 1.0)))
    for k in range(1, top + 1):
        gain = weight(k)
        if gain:
            out += gain * np.sin(k * base) * (k * freq < NYQUIST_MARGIN * RATE)
    return out


def saw(freq, t, rolloff=1.0):
    """A sawtooth built from its harmonics; a larger rolloff darkens it."""
    return _harmonics(freq, t, lambda k: 1 / k**rolloff) * 2 / np.pi


def square(freq, t, rolloff=1.0):
    """Odd harmonics only: hollow, like a reed or an old game."""
    return _harmonics(freq, t, lambda k: (k % 2) / k**rolloff) * 4 / np.pi


def modes(t, table, pitch=1.0):
    """A struck body: (frequency, amplitude, decay seconds) for each of its modes."""
    out = np.zeros_like(t)
    for freq, amp, decay in table:
        out += amp * np.sin(2 * np.pi * freq * pitch * t) * np.exp(-t / decay)
    return out


def fm(carrier, ratio, index, t):
    """One carrier modulated by a partner at `ratio` times its frequency, `index` deep."""
    return np.sin(phase(carrier, t) + index * np.sin(phase(np.asarray(carrier) * ratio, t)))


def blip(seconds, start, end, decay, attack=0.001):
    """A short tone whose pitch slides from `start` to `end` Hz while it dies away."""
    t = clock(seconds)
    freq = end + (start - end) * np.exp(-t / (seconds / 4))
    return np.sin(phase(freq, t)) * np.exp(-t / decay) * np.minimum(1, t / attack)
