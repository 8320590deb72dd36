"""Drawing food: shaded bodies with inner detail, smooth outlines, bumpy edges, seeded scatter.

Foodstuffs are drawn on a 64 unit square standing on a ground shadow, toppings around their own
origin at the size they take in a 128 unit dish. A piece that repeats is defined once in its
document and placed with <use>.
"""

import math
import random

from . import palette
from .shade import LINE_THING, SHIFT
from .svg import el, group, num

GROUND = (32, 57, 23, 4)  # the ground shadow under a foodstuff: cx, cy, rx, ry


def at(x=0.0, y=0.0, turn=0.0, scale=1.0, flip=False):
    """A transform that puts a piece drawn round its origin at (x, y), turned and scaled."""
    parts = [f"translate({num(x)} {num(y)})"]
    if turn:
        parts.append(f"rotate({num(turn)})")
    sx = -scale if flip else scale
    if sx != 1 or scale != 1:
        parts.append(f"scale({num(sx)} {num(scale)})")
    return " ".join(parts)


def _pt(p):
    return f"{num(p[0])} {num(p[1])}"


def smooth(points, closed=True, tension=1.0):
    """A path through `points` with Catmull-Rom curves: soft shapes from a few corners."""
    n = len(points)
    if n < 3 and closed:
        raise ValueError("a closed smooth outline needs three points")
    d = [f"M{_pt(points[0])}"]
    last = n if closed else n - 1
    k = tension / 6
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{_pt(c1)} {_pt(c2)} {_pt(p2)}")
    return "".join(d) + ("Z" if closed else "")


def oval(cx, cy, rx, ry, turn=0.0):
    """An ellipse as path data (so that it can be clipped and shifted like any outline)."""
    k = 0.5523
    a = math.radians(turn)
    ca, sa = math.cos(a), math.sin(a)

    def p(x, y):
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)

    pts = [
        (p(rx, 0), p(rx, ry * k), p(rx * k, ry), p(0, ry)),
        (p(0, ry), p(-rx * k, ry), p(-rx, ry * k), p(-rx, 0)),
        (p(-rx, 0), p(-rx, -ry * k), p(-rx * k, -ry), p(0, -ry)),
        (p(0, -ry), p(rx * k, -ry), p(rx, -ry * k), p(rx, 0)),
    ]
    d = [f"M{_pt(pts[0][0])}"]
    for _, c1, c2, end in pts:
        d.append(f"C{_pt(c1)} {_pt(c2)} {_pt(end)}")
    return "".join(d) + "Z"


def ring(cx, cy, rx, ry, count, wobble, seed, start=0.0):
    """Points round an ellipse, each pushed in or out by up to `wobble`: a lumpy outline."""
    rand = random.Random(seed)
    points = []
    for i in range(count):
        a = start + math.tau * i / count
        r = 1 + rand.uniform(-wobble, wobble)
        points.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return points


def bumpy(points, bump, seed=0, centre=None):
    """A closed outline of little outward scallops between `points`, as rice or batter has.

    Outward is away from `centre` (the points' mean when not given).
    """
    rand = random.Random(seed)
    n = len(points)
    if centre is None:
        centre = (sum(p[0] for p in points) / n, sum(p[1] for p in points) / n)
    d = [f"M{_pt(points[0])}"]
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ox, oy = mx - centre[0], my - centre[1]
        length = math.hypot(ox, oy) or 1
        h = bump * rand.uniform(0.7, 1.25)
        c = (mx + ox / length * h, my + oy / length * h)
        d.append(f"Q{_pt(c)} {_pt((x1, y1))}")
    return "".join(d) + "Z"


def body(
    doc,
    d,
    base,
    shade=None,
    line=LINE_THING,
    ink=palette.INK,
    shift=SHIFT,
    inside=(),
    gloss=None,
    gloss_width=None,
    over=(),
):
    """The sheets' shading of an outline with detail inside it.

    Filled with its shade, the base laid over shifted and clipped, then `inside` (spots, grain,
    a second tone) clipped too, the outline, `over` (lines drawn over the outline) and one
    white `gloss` stroke near the upper left.
    """
    shade = shade or palette.shade(base, 0.2)
    dx, dy = shift
    clip = doc.clip(d)
    parts = [
        el("path", d=d, fill=shade),
        group(
            el("path", d=d, fill=base, transform=f"translate({num(dx)} {num(dy)})"),
            *inside,
            clip_path=clip,
        ),
    ]
    if line:
        parts.append(el("path", d=d, fill="none", stroke=ink, stroke_width=line))
    parts.extend(over)
    if gloss:
        width = gloss_width or max(1.2, line * 0.9)
        parts.append(
            el("path", d=gloss, fill="none", stroke=palette.WHITE, stroke_width=width, opacity=0.8)
        )
    return group(*parts)


def flat(d, fill, line=0.0, ink=palette.INK, **values):
    """A plain filled outline, optionally stroked: small detail that needs no shading."""
    if line:
        return el("path", d=d, fill=fill, stroke=ink, stroke_width=line, **values)
    return el("path", d=d, fill=fill, **values)


def stroke(d, colour, width, **values):
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, **values)


def ground(doc=None, cx=GROUND[0], cy=GROUND[1], rx=GROUND[2], ry=GROUND[3]):
    """The ground shadow a foodstuff stands on."""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=palette.INK, opacity=0.15)


def piece(doc, name, draw, transform=None):
    """Places the piece `name`, defining it the first time with `draw(doc)` (its SVG text)."""
    defined = doc.__dict__.setdefault("_pieces", set())
    if name not in defined:
        defined.add(name)
        doc.define(el("g", draw(doc), id=name))
    return el("use", href=f"#{name}", transform=transform)


def spots(points, r, fill, **values):
    """Small round spots at `points`: seeds, pores, speckles."""
    return "".join(el("circle", cx=num(x), cy=num(y), r=r, fill=fill, **values) for x, y in points)


def scatter(seed, count, cx, cy, rx, ry, spacing=0.0):
    """`count` seeded points inside an ellipse, kept `spacing` apart where they can be,
    ordered back to front (by y)."""
    rand = random.Random(seed)
    points = []
    tries = 0
    while len(points) < count and tries < count * 40:
        tries += 1
        a, r = rand.uniform(0, math.tau), math.sqrt(rand.random())
        p = (cx + rx * r * math.cos(a), cy + ry * r * math.sin(a))
        if all(math.hypot(p[0] - q[0], p[1] - q[1]) >= spacing for q in points):
            points.append(p)
    return sorted(points, key=lambda p: (p[1], p[0]))
