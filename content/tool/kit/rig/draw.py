"""How a figure's parts are drawn, the sheets' way, at game size.

A part is a few pieces. Every piece's outline is first laid in ink under everything (the
contour, of which half shows outside the fill); then each piece is filled with its shade, its
base colour shifted up and to the left over it, one highlight, and a thin line on top. So a
figure's silhouette reads about 3 units wide and the lines inside it thinner.
"""

import math
from dataclasses import dataclass, field

from .. import palette
from ..svg import el, group, num

CONTOUR = 3.8
LINE = 1.7
SHIFT = (-2.0, -2.2)
HIGHLIGHT = 0.7


@dataclass
class Piece:
    """One filled shape of a part: path data, colours and any marks drawn inside it."""

    d: str
    base: str
    shade: str = None
    line: float = LINE
    contour: float = CONTOUR
    shift: tuple = SHIFT
    highlight: str = None
    marks: list = field(default_factory=list)
    outline: str = None  # the line's own path (an open one leaves an edge unlined)


def part(doc, *pieces):
    """The SVG of a part: every contour first, then each piece's fill, marks and line."""
    contours = [
        el(
            "path",
            d=p.outline or p.d,
            fill="none" if p.outline else palette.INK,
            stroke=palette.INK,
            stroke_width=p.contour,
        )
        for p in pieces
        if p.contour
    ]
    return group(*contours, *(_fill(doc, p) for p in pieces))


def _fill(doc, p):
    shade = p.shade or palette.shade(p.base, 0.2)
    dx, dy = p.shift
    inside = [el("path", d=p.d, fill=p.base, transform=f"translate({num(dx)} {num(dy)})")]
    if p.highlight:
        inside.append(
            el("path", d=p.highlight, fill=palette.WHITE, opacity=HIGHLIGHT, stroke="none")
        )
    inside += p.marks
    body = [el("path", d=p.d, fill=shade), group(*inside, clip_path=doc.clip(p.d))]
    if p.line:
        body.append(
            el("path", d=p.outline or p.d, fill="none", stroke=palette.INK, stroke_width=p.line)
        )
    return group(*body)


def mark(d, colour, width=None, opacity=None):
    """A line or a filled mark laid inside a piece: a seam, a stripe, a button."""
    if width:
        return el("path", d=d, fill="none", stroke=colour, stroke_width=width, opacity=opacity)
    return el("path", d=d, fill=colour, opacity=opacity)


def p(x, y):
    return f"{num(x)} {num(y)}"


def path(*items):
    """Path data from commands and points: path("M", (0, 0), "L", (4, 2), "Z")."""
    return "".join(i if isinstance(i, str) else p(*i) + " " for i in items).replace(" Z", "Z")


def _unit(x, y):
    length = math.hypot(x, y) or 1.0
    return x / length, y / length


def capsule(a, b, ra, rb, bulge=0.12):
    """A limb from a to b, round at both ends, radii ra and rb; its sides bow out a little."""
    (ax, ay), (bx, by) = a, b
    ux, uy = _unit(bx - ax, by - ay)
    nx, ny = -uy, ux
    k = 0.5523
    length = math.hypot(bx - ax, by - ay)
    mid = ((ax + bx) / 2, (ay + by) / 2)
    bow = length * bulge

    def side(s):
        r0, r1 = ra * s, rb * s
        c = (mid[0] + nx * ((r0 + r1) / 2 + bow * s), mid[1] + ny * ((r0 + r1) / 2 + bow * s))
        return (ax + nx * r0, ay + ny * r0), c, (bx + nx * r1, by + ny * r1)

    s0, c0, e0 = side(1)
    s1, c1, e1 = side(-1)
    tip = (bx + ux * rb, by + uy * rb)
    tail = (ax - ux * ra, ay - uy * ra)

    def off(point, r, fx, fy):
        return (point[0] + (ux * fx + nx * fy) * r * k, point[1] + (uy * fx + ny * fy) * r * k)

    return path(
        "M", s0, "Q", c0, e0,
        "C", off(e0, rb, 1, 0), off(tip, rb, 0, 1), tip,
        "C", off(tip, rb, 0, -1), off(e1, rb, 1, 0), e1,
        "Q", c1, s1,
        "C", off(s1, ra, -1, 0), off(tail, ra, 0, -1), tail,
        "C", off(tail, ra, 0, 1), off(s0, ra, -1, 0), s0, "Z",
    )  # fmt: skip


def oval(cx, cy, rx, ry):
    k = 0.5523
    return (
        f"M{p(cx, cy - ry)}C{p(cx + rx * k, cy - ry)} {p(cx + rx, cy - ry * k)} {p(cx + rx, cy)}"
        f"C{p(cx + rx, cy + ry * k)} {p(cx + rx * k, cy + ry)} {p(cx, cy + ry)}"
        f"C{p(cx - rx * k, cy + ry)} {p(cx - rx, cy + ry * k)} {p(cx - rx, cy)}"
        f"C{p(cx - rx, cy - ry * k)} {p(cx - rx * k, cy - ry)} {p(cx, cy - ry)}Z"
    )


def smooth(points, closed=True):
    """A smooth outline through `points` (Catmull-Rom turned into cubic curves)."""
    n = len(points)
    pts = points if closed else [points[0]] + points + [points[-1]]
    out = [f"M{p(*points[0])}"]
    count = n if closed else n - 1
    for i in range(count):
        if closed:
            p0, p1, p2, p3 = (pts[(i + j - 1) % n] for j in range(4))
        else:
            p0, p1, p2, p3 = pts[i], pts[i + 1], pts[i + 2], pts[i + 3]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{p(*c1)} {p(*c2)} {p(*p2)}")
    return "".join(out) + ("Z" if closed else "")


def mirror(points):
    """The points of a left-right symmetric outline given from its top centre clockwise down
    its right side: the whole outline, its left side added."""
    return points + [(-x, y) for x, y in reversed(points) if x != 0]


def cloud(points, puff=0.35, flat=()):
    """A scalloped outline through `points` (closed): each stretch between two points bulges
    out in a round bump, as curls and tufts do, but the stretches numbered in `flat`."""
    n = len(points)
    cx = sum(x for x, _ in points) / n
    cy = sum(y for _, y in points) / n
    out = [f"M{p(*points[0])}"]
    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = mx - cx, my - cy
        length = math.hypot(dx, dy) or 1.0
        reach = 0.0 if i in flat else math.hypot(b[0] - a[0], b[1] - a[1]) * puff
        c1 = (a[0] + dx / length * reach, a[1] + dy / length * reach)
        c2 = (b[0] + dx / length * reach, b[1] + dy / length * reach)
        out.append(f"C{p(*c1)} {p(*c2)} {p(*b)}")
    return "".join(out) + "Z"


def pts(text):
    """Points written as "x,y x,y ...", the way outlines are kept compact in the outfits."""
    return [tuple(float(v) for v in pair.split(",")) for pair in text.split()]
