"""The map's background: grass, the streets the cars drive, the railway, the shore and sea, the
lots the shops stand on, a park, houses and trees.

Everything on it lies under the cars, so nothing standing here may rise over a street behind it.
"""

import math
import random

from tool.kit import palette, shapes
from tool.kit.shade import ground_shadow
from tool.kit.svg import Doc, el, group

from . import geometry as g
from . import nature
from .iso import INK, Plane, gable, line, path, poly, rect, shadow

GRASS = "#B7DB8C"
GRASS_DARK = "#9CCB72"
GRASS_LIGHT = "#CBE6A6"
KERB = "#CDB998"
WALK = "#F3E7D0"
ROAD_EDGE = "#8F837B"
ROAD = "#B9AFA6"
DASH = palette.CREAM_LIGHT
PAVING = "#EEDDBD"
PAVING_LINE = "#D9C49E"
SAND = "#F4DCA8"
SEA_SHALLOW = "#7FCBE0"
BALLAST = "#CDB9A1"
SLEEPER = palette.WOOD_DARK
RAIL = "#7B6A62"

ROAD_WIDTH = 42
WALK_WIDTH = 58


def _dist(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def grass(doc, rng):
    parts = [el("rect", width=g.W, height=g.H, fill=GRASS)]
    for _ in range(260):
        x, y = rng.uniform(0, g.W), rng.uniform(0, g.H)
        w = rng.uniform(3, 5)
        d = (
            f"M{x - w:.1f} {y:.1f}Q{x - w / 3:.1f} {y - 4:.1f} {x:.1f} {y - 6:.1f}"
            f"M{x:.1f} {y - 6:.1f}Q{x + w / 3:.1f} {y - 4:.1f} {x + w:.1f} {y:.1f}"
        )
        parts.append(el("path", d=d, fill="none", stroke=GRASS_DARK, stroke_width=1.4))
    return group(*parts)


def streets(doc):
    lines = [g.street_line(s) for s in g.STREETS]
    drive = [g.P["X9"], g.P["Shop"]]
    d_all = [path(pts) for pts in lines]
    kerb = [el("path", d=d, fill="none", stroke=KERB, stroke_width=WALK_WIDTH + 4) for d in d_all]
    kerb.append(line(drive, KERB, 48))
    walk = [el("path", d=d, fill="none", stroke=WALK, stroke_width=WALK_WIDTH) for d in d_all]
    walk.append(line(drive, WALK, 44))
    edge = [
        el("path", d=d, fill="none", stroke=ROAD_EDGE, stroke_width=ROAD_WIDTH + 3) for d in d_all
    ]
    edge.append(line(_extend(drive, 14), ROAD_EDGE, 35))
    road = [el("path", d=d, fill="none", stroke=ROAD, stroke_width=ROAD_WIDTH) for d in d_all]
    road.append(line(_extend(drive, 14), ROAD, 32))
    marks = [_grit(lines)]
    corners = [g.P[c] for c in g.CORNERS]
    for pts in lines:
        for a, b in zip(pts, pts[1:]):
            marks += _dashes(a, b, corners)
    for c in ("X2", "X3", "X4", "X5", "X6", "X7", "X8", "X1"):
        for s in g.STREETS:
            if c in s:
                i = s.index(c)
                for j in (i - 1, i + 1):
                    if 0 <= j < len(s):
                        marks.append(_zebra(g.P[c], g.P[s[j]]))
    return group(group(*kerb, *walk, *edge, *road, stroke_linecap="butt"), *marks)


def _grit(lines, seed=5):
    """Specks of darker and lighter stone in the tarmac, kept inside the road."""
    rng = random.Random(seed)
    dots = []
    for pts in lines:
        for a, b in zip(pts, pts[1:]):
            n = _dist(a, b)
            ux, uy = (b[0] - a[0]) / n, (b[1] - a[1]) / n
            for _ in range(int(n / 9)):
                t, side = rng.uniform(0, n), rng.uniform(-16, 16)
                x, y = a[0] + ux * t - uy * side, a[1] + uy * t + ux * side
                colour = ROAD_EDGE if rng.random() < 0.6 else palette.CREAM_LIGHT
                dots.append(
                    el(
                        "circle",
                        cx=round(x, 1),
                        cy=round(y, 1),
                        r=round(rng.uniform(0.7, 1.4), 1),
                        fill=colour,
                        opacity=0.35,
                    )
                )
    return group(*dots)


def _extend(pts, by):
    (x0, y0), (x1, y1) = pts
    n = _dist(pts[0], pts[1])
    return [pts[0], (x1 + (x1 - x0) / n * by, y1 + (y1 - y0) / n * by)]


def _dashes(a, b, corners, dash=12, gap=12, clear=40):
    out = []
    n = _dist(a, b)
    ux, uy = (b[0] - a[0]) / n, (b[1] - a[1]) / n
    t = 0.0
    while t < n:
        p = (a[0] + ux * t, a[1] + uy * t)
        q = (a[0] + ux * min(t + dash, n), a[1] + uy * min(t + dash, n))
        if all(_dist(p, c) > clear and _dist(q, c) > clear for c in corners):
            out.append(line([p, q], DASH, 2.6, opacity=0.9))
        t += dash + gap
    return out


def _zebra(corner, towards, at=42, bars=5):
    n = _dist(corner, towards)
    ux, uy = (towards[0] - corner[0]) / n, (towards[1] - corner[1]) / n
    cx, cy = corner[0] + ux * at, corner[1] + uy * at
    # across the road: the street's other iso axis
    across = g.UL if uy * g.UR[1] * 0 + (ux * g.UR[0] + uy * g.UR[1]) ** 2 > 0.5 else g.UR
    bars_out = []
    for k in range(bars):
        off = (k - (bars - 1) / 2) * 7.5
        px, py = cx + across[0] * off, cy + across[1] * off
        bars_out.append(line([(px - ux * 6, py - uy * 6), (px + ux * 6, py + uy * 6)], DASH, 4.2))
    return group(*bars_out, opacity=0.85)


def railway(doc):
    pts = g.rail_line()
    d = path(pts)
    parts = [
        el("path", d=d, fill="none", stroke=palette.shade(BALLAST, 0.25), stroke_width=30),
        el("path", d=d, fill="none", stroke=BALLAST, stroke_width=27),
    ]
    for a, b in zip(pts, pts[1:]):
        n = _dist(a, b)
        ux, uy = (b[0] - a[0]) / n, (b[1] - a[1]) / n
        t = 4.0
        while t < n:
            cx, cy = a[0] + ux * t, a[1] + uy * t
            p, q = (cx - g.UL[0] * 10, cy - g.UL[1] * 10), (cx + g.UL[0] * 10, cy + g.UL[1] * 10)
            parts.append(line([p, q], SLEEPER, 3.2))
            t += 10
    for side in (-6.5, 6.5):
        off = [(x + g.UL[0] * side, y + g.UL[1] * side) for x, y in pts]
        parts.append(line(off, RAIL, 2.6))
        parts.append(line([(x, y - 0.8) for x, y in off], palette.CREAM_SHADE, 0.9))
    return group(*parts)


def shore(doc, rng):
    """Sand and sea below the railway on the right, with a stone sea wall along the track."""

    def below(x, by):
        return (x, g.rail_y(x) + by)

    wall_top = [below(x, 17) for x in range(400, 781, 20)]
    sea = [below(x, 27) for x in range(440, 781, 20)] + [(780, 1000), (250, 1000)]
    sea = sea + [(300, 900), (380, 820), (430, 760)]
    sea_d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in sea) + "Z"
    sand = [below(x, 15) for x in range(200, 781, 20)] + [(780, 1000), (150, 1000)]
    sand_d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in sand) + "Z"
    parts = [
        el("path", d=sand_d, fill=SAND, stroke=palette.shade(SAND, 0.2), stroke_width=1.4),
        el(
            "path",
            d=sea_d,
            fill=SEA_SHALLOW,
            stroke=palette.shade(palette.SEA, 0.3),
            stroke_width=1.6,
        ),
    ]
    deep = [(x + 26, y + 22) for x, y in sea[:-5]] + [
        (780, 1000),
        (300, 1000),
        (360, 900),
        (440, 830),
        (470, 790),
    ]
    parts.append(
        el("path", d="M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in deep) + "Z", fill=palette.SEA)
    )
    # the sea wall: a stone band between the track and the water
    wall = wall_top + [below(x, 27) for x in range(780, 399, -20)]
    parts.append(
        el(
            "path",
            d="M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in wall) + "Z",
            fill="#D9CDBA",
            stroke=INK,
            stroke_width=1.3,
        )
    )
    for x in range(410, 780, 22):
        a, b = below(x, 17), below(x, 27)
        parts.append(line([a, b], "#B9AB96", 1.2))
    for _ in range(26):
        x = rng.uniform(470, 720)
        y = rng.uniform(g.rail_y(x) + 60, 960)
        parts.append(nature.ripple(x, y, rng.uniform(6, 11), palette.tint(palette.SKY, 0.5), 0.8))
    return group(*parts)


def lot(base, a, b, margin=12):
    """A paved lot round a footprint, with its flags drawn in."""
    ground = Plane(base)
    m = margin
    parts = [ground.rect(-m, -m, a + m, b + m, PAVING, line=1.4, ink=PAVING_LINE)]
    for k in range(1, int((a + 2 * m) // 18)):
        t = -m + k * 18
        parts.append(line([ground.at(t, -m), ground.at(t, b + m)], PAVING_LINE, 0.9))
    for k in range(1, int((b + 2 * m) // 18)):
        t = -m + k * 18
        parts.append(line([ground.at(-m, t), ground.at(a + m, t)], PAVING_LINE, 0.9))
    return group(*parts)


def block(corners, inset):
    """The ground between four crossings, drawn in from each by `inset` towards the middle,
    and that middle."""
    c = [g.P[name] for name in corners]
    cx = sum(p[0] for p in c) / 4
    cy = sum(p[1] for p in c) / 4
    pts = []
    for x, y in c:
        dx, dy = cx - x, cy - y
        n = math.hypot(dx, dy)
        pts.append((x + dx / n * inset, y + dy / n * inset))
    return pts, (cx, cy)


def plaza(doc):
    """The festival square: the block between X7, X8, X6 and X5, paved."""
    pts, _ = block(("X7", "X8", "X6", "X5"), 30 * 1.7)
    return poly(pts, PAVING, line=1.4, ink=PAVING_LINE)


def park(doc, rng):
    """The park in the block between X4, X5, X3 and X2: a lawn, a pond and a path."""
    pts, (cx, cy) = block(("X4", "X5", "X3", "X2"), 52)
    lawn = poly(pts, GRASS_LIGHT, line=1.4, ink=GRASS_DARK)
    pond = shapes.blob(cx + 30, cy + 16, 48, 22, lean=0.1)
    walk = (
        f"M{pts[0][0]:.1f} {pts[0][1]:.1f}Q{cx - 20:.1f} {cy - 10:.1f} {cx - 40:.1f} {cy + 10:.1f}"
        f"T{pts[3][0]:.1f} {pts[3][1]:.1f}"
    )
    parts = [
        lawn,
        el("path", d=walk, fill="none", stroke=PAVING_LINE, stroke_width=13),
        el("path", d=walk, fill="none", stroke=PAVING, stroke_width=10),
        el("path", d=pond, fill=palette.SEA, stroke=INK, stroke_width=1.6),
        el("path", d=shapes.blob(cx + 27, cy + 13, 42, 17), fill=SEA_SHALLOW),
        nature.ripple(cx + 14, cy + 14, 7, palette.CREAM_LIGHT, 0.8),
        nature.ripple(cx + 44, cy + 20, 5, palette.CREAM_LIGHT, 0.8),
    ]
    for lx, ly in ((cx + 2, cy + 9), (cx + 20, cy + 26)):
        parts.append(
            el("ellipse", cx=lx, cy=ly, rx=6, ry=3, fill=palette.LEAF, stroke=INK, stroke_width=1)
        )
    return group(*parts)


def house(doc, base, a, b, wall, roof, along="a"):
    body, left, right = gable(base, a, b, 22, 14, wall, roof, along=along, eave=4, line=1.8)
    parts = [shadow(base, a, b), body]
    for u in (b * 0.3,):
        parts.append(left.rect(u, 6, u + 8, 14, palette.SKY, line=1.2))
    parts.append(right.rect(a * 0.55, 0, a * 0.55 + 7, 13, palette.WOOD_DARK, line=1.2))
    return group(*parts)


def torii(x, y):
    """A small vermilion shrine gate standing at (x, y)."""
    v, dark = palette.VERMILION, palette.VERMILION_SHADE
    return group(
        ground_shadow(x + 4, y, 22, 4),
        rect(x - 15, y - 34, 4, 34, v, 1.3),
        rect(x + 11, y - 34, 4, 34, dark, 1.3),
        rect(x - 18, y - 30, 36, 4, v, 1.3),
        el(
            "path",
            d=f"M{x - 25} {y - 38}Q{x} {y - 34} {x + 25} {y - 38}L{x + 23} {y - 43}"
            f"Q{x} {y - 39} {x - 23} {y - 43}Z",
            fill=palette.INK,
            stroke=INK,
            stroke_width=1.3,
        ),
        el(
            "path",
            d=f"M{x - 22} {y - 37}Q{x} {y - 33} {x + 22} {y - 37}",
            fill="none",
            stroke=v,
            stroke_width=2,
        ),
    )


def stone_lantern(x, y):
    stone = "#D8D0C4"
    return group(
        ground_shadow(x + 2, y, 7, 2),
        rect(x - 2.5, y - 12, 5, 12, stone, 1),
        rect(x - 4.5, y - 18, 9, 6, palette.YOLK, 1),
        el(
            "path",
            d=f"M{x - 7} {y - 18}L{x} {y - 23}L{x + 7} {y - 18}Z",
            fill=stone,
            stroke=INK,
            stroke_width=1,
        ),
    )


def hill(doc):
    """The shrine hill at the top, between the two streets that meet at X8."""
    d = "M-10 0H730V40Q600 70 520 40Q450 12 357 30Q260 10 190 42Q100 70 -10 40Z"
    return group(
        el("path", d=d, fill=GRASS_DARK),
        el(
            "path",
            d="M-10 0H730V22Q600 50 520 24Q450 0 357 16Q260 -2 190 26Q100 50 -10 22Z",
            fill="#8CC067",
        ),
    )


def parking(doc):
    x, y = g.P["Shop"]
    ground = Plane((x, y + 14))
    return group(
        line([ground.at(-18, -8), ground.at(-18, 26)], DASH, 2.2),
        line([ground.at(20, -8), ground.at(20, 26)], DASH, 2.2),
    )


def background():
    rng = random.Random(7)
    doc = Doc(g.W, g.H)
    parts = [grass(doc, rng), hill(doc), shore(doc, rng), railway(doc), plaza(doc), park(doc, rng)]
    for name, (base, a, b) in g.FOOTPRINTS.items():
        parts.append(lot(base, a, b))
    parts.append(streets(doc))
    parts.append(parking(doc))
    doc.add(*parts)
    doc.add(*scenery(doc))
    return str(doc)


def lamp(x, y):
    """A street lamp standing at (x, y)."""
    return group(
        ground_shadow(x + 2, y, 5, 1.8),
        line([(x, y), (x, y - 28)], "#5E5A66", 2.4),
        line([(x, y - 28), (x + 4, y - 31)], "#5E5A66", 2),
        el(
            "path",
            d=shapes.blob(x + 5, y - 31, 4.5, 3.5),
            fill=palette.YOLK,
            stroke=INK,
            stroke_width=1.2,
        ),
        el("circle", cx=x + 5, cy=y - 31, r=8, fill=palette.YOLK, opacity=0.18),
    )


def _blocked(x, y):
    """Whether (x, y) lies in a shop's or a decoration's frame, or near a crossing."""
    boxes = [g.button_box(n) for n in g.BUTTON_SIZES]
    boxes += [g.decor_box(n) for n in ("port", "festival", "station")]
    if any(bx - 6 <= x <= bx + bw + 6 and by - 6 <= y <= by + bh + 6 for bx, by, bw, bh in boxes):
        return True
    return any(_dist((x, y), g.P[c]) < 62 for c in g.CORNERS) or not 96 <= x <= 624


def lamps():
    """Lamps along the far side of every street, so that each stands in the block behind it."""
    out = []
    for street in g.STREETS:
        pts = g.street_line(street)
        for a, b in zip(pts, pts[1:]):
            n = _dist(a, b)
            ux, uy = (b[0] - a[0]) / n, (b[1] - a[1]) / n
            # the side away from the viewer: the normal that points up the picture
            nx, ny = (uy, -ux) if -ux < 0 else (-uy, ux)
            t = 70.0
            while t < n - 40:
                x, y = a[0] + ux * t + nx * 26, a[1] + uy * t + ny * 26
                if not _blocked(x, y):
                    out.append(lamp(x, y))
                t += 118
    return out


def fence(doc, x0, x1):
    """A low white fence along the track's near side."""
    pts = [(x, g.rail_y(x) - 20) for x in range(x0, x1 + 1, 12)]
    parts = [
        line(pts, palette.CREAM_LIGHT, 2),
        line([(x, y - 6) for x, y in pts], palette.CREAM_LIGHT, 2),
    ]
    for x, y in pts:
        parts.append(line([(x, y + 1), (x, y - 9)], palette.CREAM_SHADE, 2.4))
    return group(*parts)


def fountain(doc, x, y):
    return group(
        el("ellipse", cx=x, cy=y, rx=24, ry=11, fill="#D9D0C4", stroke=INK, stroke_width=1.6),
        el("ellipse", cx=x, cy=y - 2, rx=19, ry=8, fill=SEA_SHALLOW),
        line([(x, y - 2), (x, y - 14)], "#D9D0C4", 4),
        el(
            "path",
            d=f"M{x} {y - 16}q-10 2 -14 12M{x} {y - 16}q10 2 14 12M{x} {y - 18}v-6",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.2,
        ),
        el("circle", cx=x, cy=y - 15, r=3, fill="#D9D0C4", stroke=INK, stroke_width=1.2),
    )


def bench(doc, x, y):
    seat = Plane((x, y), 6)
    return group(
        line([(x - 10, y), (x - 10, y - 6)], palette.WOOD_DARK, 2),
        line([(x + 8, y - 9), (x + 8, y - 15)], palette.WOOD_DARK, 2),
        seat.rect(0, 0, 22, 6, palette.WOOD_LIGHT, line=1.2),
        line(
            [seat.at(0, 6, 0), seat.at(22, 6, 0), seat.at(22, 6, 8), seat.at(0, 6, 8)],
            palette.WOOD,
            2,
        ),
    )


def parasol(doc, x, y, colour):
    return group(
        ground_shadow(x + 6, y, 14, 4),
        line([(x, y), (x - 2, y - 22)], palette.WOOD_DARK, 1.8),
        el(
            "path",
            d=f"M{x - 20} {y - 18}Q{x - 2} {y - 38} {x + 16} {y - 24}Z",
            fill=colour,
            stroke=INK,
            stroke_width=1.4,
        ),
        el(
            "path",
            d=f"M{x - 8} {y - 22}Q{x - 4} {y - 33} {x - 2} {y - 31}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2,
        ),
    )


def gull(x, y):
    return el(
        "path",
        d=f"M{x - 7} {y}q4 -4 7 0q3 -4 7 0",
        fill="none",
        stroke=palette.WHITE,
        stroke_width=2,
    )


def scenery(doc):
    """Houses, trees and a shrine, each placed where it rises over no street behind it."""
    out = lamps() + [
        torii(362, 118),
        stone_lantern(336, 122),
        stone_lantern(388, 122),
        nature.pine(doc, 318, 96, 0.8),
        nature.pine(doc, 408, 96, 0.8),
        nature.tree(doc, 300, 62, 0.8, "deep"),
        nature.tree(doc, 430, 60, 0.8, "deep"),
        nature.tree(doc, 130, 40, 0.9, "leaf"),
        nature.tree(doc, 600, 34, 0.9, "leaf"),
        # houses at the map's left edge
        house(doc, (46, 344), 26, 24, palette.CREAM, palette.INDIGO_LIGHT),
        house(doc, (44, 572), 28, 22, palette.CREAM, palette.VERMILION_SHADE, along="b"),
        house(doc, (60, 700), 26, 24, "#F6E2C0", palette.LEAF_SHADE),
        house(doc, (36, 810), 24, 22, palette.CREAM, palette.WOOD),
        nature.tree(doc, 214, 30, 0.8, "leaf"),
        nature.tree(doc, 506, 26, 0.85, "sakura", seed=14),
        nature.pine(doc, 250, 52, 0.7),
        nature.pine(doc, 470, 50, 0.7),
        # the parking's hedge and the shops' corners
        nature.bush(doc, 104, 150, 0.8, palette.LEAF, palette.SAKURA, seed=15),
        nature.bush(doc, 132, 128, 0.7, palette.LEAF, None),
        nature.tree(doc, 606, 186, 0.85, "leaf"),
        nature.tree(doc, 598, 110, 0.75, "deep"),
        # trees round the shops
        nature.tree(doc, 640, 300, 0.9, "leaf"),
        nature.tree(doc, 690, 330, 0.8, "deep"),
        nature.tree(doc, 664, 452, 0.85, "sakura", seed=3),
        nature.bush(doc, 118, 470, 0.8, palette.LEAF, palette.SAKURA, seed=1),
        # the park
        nature.tree(doc, 300, 560, 0.9, "sakura", seed=5),
        nature.tree(doc, 440, 572, 0.85, "sakura", seed=8),
        nature.tree(doc, 470, 548, 0.7, "sakura", seed=6),
        nature.bush(doc, 392, 596, 0.9, palette.LEAF, palette.YOLK, seed=2),
        # along the railway, low enough to stay clear of the street above
        *(
            nature.bush(doc, x, g.rail_y(x) - 22, 0.7, palette.LEAF, flower, seed=x)
            for x, flower in (
                (120, palette.SAKURA),
                (170, palette.YOLK),
                (226, palette.CREAM_LIGHT),
                (300, palette.SAKURA),
            )
        ),
        fence(doc, 96, 330),
        # the park's fountain and benches
        fountain(doc, 388, 522),
        bench(doc, 330, 585),
        bench(doc, 456, 600),
        # the beach
        parasol(doc, 222, 928, palette.VERMILION),
        parasol(doc, 262, 896, palette.SKY),
        *(gull(x, y) for x, y in ((560, 780), (586, 770), (640, 840), (480, 880))),
    ]
    return out
