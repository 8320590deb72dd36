"""Time and mixing: sample clocks, breakpoint curves, and placing sounds on a timeline."""

import numpy as np

RATE = 44100


def length(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of every sample of a sound that lasts `seconds`."""
    return np.arange(length(seconds)) / RATE


def silence(seconds):
    return np.zeros(length(seconds))


def seeded(seed):
    """A random generator of its own for each part of a sound, so parts can change alone."""
    return np.random.default_rng(seed)


def curve(t, points):
    """Straight lines through (time, value) breakpoints; held flat before and after."""
    times, values = zip(*points)
    return np.interp(t, times, values)


def envelope(points):
    """The curve through (time, value) points as a function of time, for a density or a gain."""
    return lambda t: curve(t, points)


def glide(t, points):
    """Like curve, but even in ratio: the way pitch and cut-offs should move."""
    times, values = zip(*points)
    return np.exp(np.interp(t, times, np.log(values)))


def fade(x, attack=0.002, release=0.005):
    """`x` with smooth ramps at both ends, so that cutting a sound out never clicks."""
    x = np.array(x, dtype=float)
    for seconds, side in ((attack, slice(None)), (release, slice(None, None, -1))):
        ramp = min(length(seconds), len(x))
        x[side][:ramp] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, ramp, endpoint=False))
    return x


def tame(x, crest=4.0):
    """Rounds off peaks above `crest` times the RMS, so that a few sharp pops don't hold the
    level of a whole crackle down."""
    ceiling = crest * np.sqrt(np.mean(x**2)) + 1e-12
    return ceiling * np.tanh(x / ceiling)


def place(track, sound, at, gain=1.0):
    """Adds `sound` into `track` from `at` seconds on, cutting what would run past its end."""
    start = length(at)
    end = min(len(track), start + len(sound))
    if end > start:
        track[start:end] += gain * sound[: end - start]
    return track


def mix(seconds, *parts):
    """A track of `seconds` holding each (sound, at) or (sound, at, gain) part."""
    track = silence(seconds)
    for part in parts:
        place(track, *part)
    return track
