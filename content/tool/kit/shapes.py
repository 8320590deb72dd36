"""Outlines drawn with curves: soft slabs, blobs and bursts as SVG path data."""

import math

from .svg import num

# How far along a corner's edge its control points sit: 0.55 draws a circle's quarter,
# more draws the softer, squarer corner of a slab.
SOFT = 0.64


def _p(x, y):
    return f"{num(x)} {num(y)}"


def slab(x, y, w, h, r, soft=SOFT):
    """A rounded slab whose corners are Bézier curves, not arcs."""
    r = min(r, w / 2, h / 2)
    k = r * (1 - soft)
    right, bottom = x + w, y + h
    return (
        f"M{_p(x + r, y)}H{num(right - r)}"
        f"C{_p(right - k, y)} {_p(right, y + k)} {_p(right, y + r)}V{num(bottom - r)}"
        f"C{_p(right, bottom - k)} {_p(right - k, bottom)} {_p(right - r, bottom)}H{num(x + r)}"
        f"C{_p(x + k, bottom)} {_p(x, bottom - k)} {_p(x, bottom - r)}V{num(y + r)}"
        f"C{_p(x, y + k)} {_p(x + k, y)} {_p(x + r, y)}Z"
    )


def blob(cx, cy, rx, ry, lean=0.0):
    """A soft oval of four curves; `lean` pushes its top right out a little, like a hand's."""
    k = 0.5523
    top, right = (cx + rx * lean, cy - ry), (cx + rx, cy + ry * lean)
    bottom, left = (cx - rx * lean, cy + ry), (cx - rx, cy - ry * lean)
    return (
        f"M{_p(*top)}"
        f"C{_p(top[0] + rx * k, top[1])} {_p(right[0], right[1] - ry * k)} {_p(*right)}"
        f"C{_p(right[0], right[1] + ry * k)} {_p(bottom[0] + rx * k, bottom[1])} {_p(*bottom)}"
        f"C{_p(bottom[0] - rx * k, bottom[1])} {_p(left[0], left[1] + ry * k)} {_p(*left)}"
        f"C{_p(left[0], left[1] - ry * k)} {_p(top[0] - rx * k, top[1])} {_p(*top)}Z"
    )


def burst(cx, cy, r_out, r_in, points, turn=0.0):
    """A star burst whose points and dips are rounded with quadratic curves."""
    d = []
    steps = points * 2
    for i in range(steps):
        a = math.radians(turn) + math.pi * 2 * i / steps - math.pi / 2
        r = r_out if i % 2 == 0 else r_in
        a0, a1 = a - math.pi / steps * 0.28, a + math.pi / steps * 0.28
        r0 = r * 0.94
        start = (cx + r0 * math.cos(a0), cy + r0 * math.sin(a0))
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        end = (cx + r0 * math.cos(a1), cy + r0 * math.sin(a1))
        d.append(("M" if i == 0 else "L") + _p(*start) + "Q" + _p(*tip) + " " + _p(*end))
    return "".join(d) + "Z"


def tail(x, y, w, h, lean):
    """A speech balloon's tail from a base of width w at (x, y), pointing h down and `lean` across.

    It winds the way `slab` does, so that the two fill as one.
    """
    tx, ty = x + w / 2 + lean, y + h
    return (
        f"M{_p(x + w, y)}C{_p(x + w * 0.8, y + h * 0.3)} {_p(tx + w * 0.15, ty - h * 0.45)} "
        f"{_p(tx, ty)}C{_p(tx - w * 0.1, ty - h * 0.25)} {_p(x + w * 0.3, y + h * 0.35)} "
        f"{_p(x, y)}Z"
    )
