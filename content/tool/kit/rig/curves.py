"""Curves of time that motions are written in, and their baking into key frames.

A motion says where a bone goes the way an animator does: poses at times with an ease into each
(`poses`), and waves for what repeats; what follows through is the same wave a little later (a
later phase). `bake` samples a curve and keeps only the keys that straight lines between them
cannot do without.
"""

import math

RATE = 60  # samples a second when baking
TOLERANCE = {"turn": 0.08, "move": 0.03, "scale": 0.0015, "alpha": 0.006}


def _ease(kind, f):
    if kind == "linear":
        return f
    if kind == "in":
        return 1 - math.cos(f * math.pi / 2)
    if kind == "out":
        return math.sin(f * math.pi / 2)
    if kind == "back":  # overshoots a little and settles, for a landing or a snap
        s = 1.7
        g = f - 1
        return 1 + g * g * ((s + 1) * g + s)
    if kind == "step":
        return 0.0
    return (1 - math.cos(f * math.pi)) / 2


class Curve:
    """A value of time; curves add, scale and shift."""

    def __init__(self, at):
        self.at = at

    def __call__(self, t):
        return self.at(t)

    def __add__(self, other):
        other = constant(other) if not isinstance(other, Curve) else other
        return Curve(lambda t: self.at(t) + other.at(t))

    __radd__ = __add__

    def __mul__(self, factor):
        return Curve(lambda t: self.at(t) * factor)

    def __neg__(self):
        return self * -1

    def __sub__(self, other):
        return self + (-other if isinstance(other, Curve) else -other)


def constant(value):
    return Curve(lambda t: value)


def poses(*keys):
    """Holds the first value, then eases from key to key: keys are (time, value, ease into the
    next key); the ease defaults to a sine in-out."""
    keys = [k if len(k) == 3 else (k[0], k[1], "inout") for k in keys]

    def at(t):
        if t <= keys[0][0]:
            return keys[0][1]
        for (t0, v0, kind), (t1, v1, _) in zip(keys, keys[1:]):
            if t < t1:
                return v0 + (v1 - v0) * _ease(kind, (t - t0) / (t1 - t0))
        return keys[-1][1]

    return Curve(at)


def wave(amplitude, period, phase=0.0):
    """A sine of `period` seconds whose peak comes at `phase` seconds."""
    return Curve(lambda t: amplitude * math.cos(2 * math.pi * (t - phase) / period))


def bounce(amplitude, period, phase=0.0, sharp=0.6):
    """Up and down twice a period, quick at the bottom like a step: a bob for walkers.

    Its low point comes at `phase` and half a period later; `sharp` narrows the low points.
    """

    def at(t):
        c = math.cos(4 * math.pi * (t - phase) / period)
        return amplitude * ((1 - c) / 2) ** sharp * 2 - amplitude

    return Curve(at)


def _simplify(samples, width, tolerance):
    """Ramer-Douglas-Peucker on [(t, v...)], keeping the ends."""
    keep = {0, len(samples) - 1}
    stack = [(0, len(samples) - 1)]
    while stack:
        a, b = stack.pop()
        ta, tb = samples[a][0], samples[b][0]
        worst, index = 0.0, None
        for i in range(a + 1, b):
            f = (samples[i][0] - ta) / (tb - ta)
            error = max(
                abs(
                    samples[a][1 + j]
                    + (samples[b][1 + j] - samples[a][1 + j]) * f
                    - samples[i][1 + j]
                )
                for j in range(width)
            )
            if error > worst:
                worst, index = error, i
        if index is not None and worst > tolerance:
            keep.add(index)
            stack += [(a, index), (index, b)]
    return [samples[i] for i in sorted(keep)]


def bake(curves, length, kind):
    """Keys [time, values...] for one timeline of one or two curves over `length` seconds."""
    steps = max(1, round(length * RATE))
    samples = []
    for i in range(steps + 1):
        t = length * i / steps
        samples.append([round(t, 4)] + [round(c(t), 3) for c in curves])
    keys = _simplify(samples, len(curves), TOLERANCE[kind])
    if all(k[1:] == keys[0][1:] for k in keys):
        keys = [keys[0]]
    return keys
