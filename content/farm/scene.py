"""The farm's background: hills on an empty sky (the layer's colour and the drifting clouds show
through it), the windmill ridge, the orchard slope, the fenced pasture, the vegetable beds, the
cove where the nets are set and Grandpa's hut by the water.

It is drawn to fit the plots of `layout`: every plot stands on the ground meant for it.
"""

import random

from tool.kit import motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group

from town import nature
from town.iso import INK, line, rect

from . import layout as L
from .life import small_life

MEADOW = "#B5DA83"
MEADOW_DARK = "#9DCC6C"
MEADOW_LIGHT = "#C9E6A2"
HILL_FAR = "#A9D7B4"
HILL_MID = "#9FD08A"
SOIL = "#B98A5E"
SOIL_DARK = "#8F6440"
SOIL_LIGHT = "#CFA57A"
SAND = "#F4DCA8"
SEA_SHALLOW = "#7FCBE0"
FENCE = palette.WOOD_LIGHT


def hills(doc):
    far = "M-10 230C60 170 150 150 230 190C300 160 380 120 470 170C540 140 640 150 730 200V300H-10Z"
    mid = (
        "M-10 250C40 220 110 205 180 226C260 238 330 214 420 222C500 230 560 248 640 246"
        "C680 244 710 238 730 236V320H-10Z"
    )
    near = (
        "M-10 272C80 262 200 262 281 262C380 262 480 262 569 262C640 262 690 256 730 250V960H-10Z"
    )
    return group(
        el("path", d=far, fill=HILL_FAR, stroke=palette.shade(HILL_FAR, 0.25), stroke_width=1.4),
        el(
            "path",
            d="M80 200C120 186 170 184 210 200M400 160C430 150 460 150 490 162",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.2,
            opacity=0.6,
        ),
        el("path", d=mid, fill=HILL_MID, stroke=palette.shade(HILL_MID, 0.25), stroke_width=1.4),
        el("path", d=near, fill=MEADOW, stroke=palette.shade(MEADOW, 0.25), stroke_width=1.4),
    )


def meadow_texture(rng):
    parts = []
    for _ in range(240):
        x, y = rng.uniform(0, L.W), rng.uniform(268, 620)
        w = rng.uniform(3, 5)
        d = (
            f"M{x - w:.1f} {y:.1f}Q{x - w / 3:.1f} {y - 4:.1f} {x:.1f} {y - 6:.1f}"
            f"M{x:.1f} {y - 6:.1f}Q{x + w / 3:.1f} {y - 4:.1f} {x + w:.1f} {y:.1f}"
        )
        parts.append(el("path", d=d, fill="none", stroke=MEADOW_DARK, stroke_width=1.3))
    for _ in range(40):
        x, y = rng.uniform(0, L.W), rng.uniform(270, 600)
        c = rng.choice([palette.CREAM_LIGHT, palette.YOLK, palette.SAKURA])
        parts.append(motifs.blossom(x, y, 0.22, c, rng.uniform(0, 70)))
    return group(*parts)


def path_(doc):
    """The dirt path from the shore up between the pasture and the beds to the windmills."""
    d = "M520 640C470 600 420 560 392 500C372 450 378 380 384 330C388 300 380 280 360 262"
    return group(
        el("path", d=d, fill="none", stroke=palette.shade(SAND, 0.25), stroke_width=26),
        el("path", d=d, fill="none", stroke="#EBCF9C", stroke_width=22),
        el(
            "path",
            d=d,
            fill="none",
            stroke=palette.tint(SAND, 0.3),
            stroke_width=6,
            opacity=0.6,
            stroke_dasharray="2 14",
        ),
    )


def orchard(doc):
    """The orchard slope down the left, a little darker, with a low stone edge."""
    d = "M-10 280C60 290 150 300 196 330C204 420 196 520 186 600C160 640 120 690 -10 700Z"
    return group(
        el("path", d=d, fill=MEADOW_DARK, opacity=0.55),
        *(
            el("ellipse", cx=x, cy=y + 4, rx=30, ry=8, fill=palette.LEAF_SHADE, opacity=0.35)
            for x, y in L.TREES
        ),
    )


def fence_run(points, posts=True):
    parts = []
    for rail in (10, 20):
        parts.append(line([(x, y - rail) for x, y in points], palette.shade(FENCE, 0.3), 4.2))
        parts.append(line([(x, y - rail) for x, y in points], FENCE, 2.6))
    if posts:
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            n = max(1, round(abs(x1 - x0) / 22 + abs(y1 - y0) / 22))
            for k in range(n + 1):
                x, y = x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n
                parts.append(
                    el(
                        "rect",
                        x=x - 2.5,
                        y=y - 26,
                        width=5,
                        height=26,
                        fill=FENCE,
                        stroke=INK,
                        stroke_width=1.3,
                        rx=1.5,
                    )
                )
    return group(*parts)


PASTURE = (226, 378)  # left and right of the pens
PEN_TOPS = [268, 360, 452, 548]  # the pens' fences, top to bottom


def pasture(doc, front):
    """The three pens of the livestock field; `front` draws only the fences in front of the
    animals' feet (the lower fence of each pen), else the ground and the back fences."""
    left, right = PASTURE
    parts = []
    if not front:
        grass = f"M{left} {PEN_TOPS[0]}H{right}V{PEN_TOPS[-1]}H{left}Z"
        parts.append(
            el(
                "path",
                d=grass,
                fill=MEADOW_LIGHT,
                stroke=palette.shade(MEADOW, 0.3),
                stroke_width=1.2,
            )
        )
        for x, y in L.FIELDS:
            parts.append(el("ellipse", cx=x, cy=y - 4, rx=44, ry=10, fill=MEADOW_DARK, opacity=0.6))
        # a trough and a hay bale in the pens
        parts.append(rect(left + 12, PEN_TOPS[1] - 22, 26, 10, palette.WOOD, 1.4, rx=3))
        parts.append(
            el("rect", x=left + 15, y=PEN_TOPS[1] - 22, width=20, height=3, fill=palette.SKY)
        )
        hay = shapes.blob(right - 22, PEN_TOPS[2] - 16, 14, 10)
        parts.append(shaded(doc, hay, palette.YOLK, palette.YOLK_SHADE, line=1.6, shift=(-2, -2)))
        parts.append(
            line(
                [(right - 32, PEN_TOPS[2] - 18), (right - 12, PEN_TOPS[2] - 16)],
                palette.YOLK_SHADE,
                1.2,
            )
        )
        parts.append(fence_run([(left, PEN_TOPS[0]), (right, PEN_TOPS[0])]))
        for x in (left, right):
            parts.append(fence_run([(x, PEN_TOPS[0]), (x, PEN_TOPS[-1])], posts=True))
    else:
        for y in PEN_TOPS[1:]:
            parts.append(fence_run([(left, y), (right, y)]))
    return group(*parts)


def beds(doc):
    """The tilled garden on the right with a mound for every vegetable plot."""
    d = (
        "M392 266C470 262 560 262 630 266C640 340 640 420 628 506C560 516 470 514 396 508"
        "C388 420 388 340 392 266Z"
    )
    parts = [
        el(
            "path", d=d, fill=palette.WOOD, stroke=INK, stroke_width=2.2, transform="translate(0 4)"
        ),
        el("path", d=d, fill=SOIL_LIGHT, stroke=SOIL_DARK, stroke_width=1.6),
    ]
    for y in range(282, 500, 16):
        parts.append(
            el(
                "path",
                d=f"M402 {y}Q510 {y - 3} 622 {y}",
                fill="none",
                stroke=SOIL,
                stroke_width=1.3,
                opacity=0.45,
            )
        )
    rows = sorted({round(y / 30) * 30 for _, y in L.VEGETABLES})
    for y in (300, 384, 460):
        parts.append(
            el(
                "path",
                d=f"M404 {y}Q510 {y - 4} 620 {y}",
                fill="none",
                stroke=SOIL,
                stroke_width=3,
                opacity=0.6,
            )
        )
    for x, y in L.VEGETABLES:
        mound = shapes.blob(x, y - 4, 30, 9)
        parts.append(shaded(doc, mound, SOIL, SOIL_DARK, line=1.4, shift=(-2, -3), ink=SOIL_DARK))
        parts.append(line([(x - 16, y - 7), (x - 4, y - 9)], SOIL_LIGHT, 1.6))
    del rows
    # a scarecrow at the garden's far side
    sx, sy = 612, 430
    parts += [
        ground_shadow(sx + 3, sy, 12, 3),
        line([(sx, sy), (sx, sy - 52)], palette.WOOD_DARK, 3),
        line([(sx - 18, sy - 36), (sx + 18, sy - 36)], palette.WOOD_DARK, 3),
        el(
            "path",
            d=f"M{sx - 12} {sy - 42}L{sx + 12} {sy - 42}L{sx + 9} {sy - 18}L{sx - 9} {sy - 18}Z",
            fill=palette.VERMILION,
            stroke=INK,
            stroke_width=1.6,
        ),
        el("circle", cx=sx, cy=sy - 52, r=8, fill=palette.CREAM, stroke=INK, stroke_width=1.6),
        el(
            "path",
            d=f"M{sx - 16} {sy - 54}Q{sx} {sy - 70} {sx + 16} {sy - 54}Z",
            fill=palette.YOLK,
            stroke=INK,
            stroke_width=1.6,
        ),
    ]
    return group(*parts)


def cove(doc, rng):
    """The sea at the bottom: sand, shallows, deep water, and the floats of every net."""
    sand = (
        "M150 720C170 640 200 596 260 586C360 574 470 578 540 610C600 640 640 690 730 700"
        "V960H-10V760C60 760 120 750 150 720Z"
    )
    water = (
        "M176 760C190 680 220 620 276 608C370 596 460 600 520 630C560 652 580 690 600 730"
        "C620 780 640 840 730 860V960H100C120 880 160 820 176 760Z"
    )
    deep = (
        "M220 800C230 720 260 660 300 650C380 640 450 650 500 680C540 710 560 760 580 820"
        "C600 860 620 900 640 960H180C190 900 210 850 220 800Z"
    )
    parts = [
        el("path", d=sand, fill=SAND, stroke=palette.shade(SAND, 0.25), stroke_width=1.4),
        el(
            "path",
            d=water,
            fill=SEA_SHALLOW,
            stroke=palette.shade(palette.SEA, 0.3),
            stroke_width=1.6,
        ),
        el("path", d=deep, fill=palette.SEA),
        el(
            "path",
            d="M196 700C220 640 260 622 300 618",
            fill="none",
            stroke=palette.CREAM_LIGHT,
            stroke_width=3,
            opacity=0.8,
        ),
    ]
    for _ in range(22):
        x, y = rng.uniform(240, 560), rng.uniform(680, 940)
        parts.append(nature.ripple(x, y, rng.uniform(6, 10), palette.tint(palette.SKY, 0.5), 0.7))
    for x, y in L.SEA:
        # a ring of floats round each net
        for k in range(6):
            fx = x - 26 + k * 10.4
            fy = y + 22 + (2 if k % 2 else 0)
            parts.append(
                el(
                    "circle",
                    cx=fx,
                    cy=fy,
                    r=3.2,
                    fill=palette.LANTERN if k % 3 else palette.CREAM_LIGHT,
                    stroke=INK,
                    stroke_width=1,
                )
            )
        parts.append(
            el(
                "path",
                d=f"M{x - 26} {y + 22}Q{x} {y + 28} {x + 26} {y + 24}",
                fill="none",
                stroke=INK,
                stroke_width=0.8,
                opacity=0.6,
            )
        )
    return group(*parts)


def hut(doc):
    """Grandpa's hut by the water on the right, with his bench and a basket."""
    x, y = 640, 640  # the hut's front bottom middle
    wall = f"M{x - 44} {y}V{y - 56}H{x + 44}V{y}Z"
    roof = f"M{x - 58} {y - 52}L{x} {y - 96}L{x + 58} {y - 52}Z"
    parts = [
        ground_shadow(x + 8, y, 60, 8),
        shaded(doc, wall, palette.WOOD_LIGHT, palette.WOOD_SHADE, line=2.3, shift=(-3, -3)),
        *(
            line([(x - 44 + k * 11, y - 54), (x - 44 + k * 11, y)], palette.WOOD, 1.2)
            for k in range(1, 8)
        ),
        rect(x - 14, y - 40, 28, 40, palette.WOOD_DARK, 2),
        rect(x + 20, y - 42, 18, 16, "#BFE6F2", 1.8),
        shaded(doc, roof, palette.VERMILION, palette.VERMILION_SHADE, line=2.3, shift=(-3, -3)),
        line([(x - 40, y - 66), (x - 4, y - 90)], palette.WHITE, 2.2, opacity=0.5),
    ]
    return group(*parts)


def dock(doc):
    """A short jetty into the cove beside Grandpa's spot."""
    parts = []
    top = 688
    for x in range(498, 600, 20):
        parts.append(rect(x, top, 5, 30, palette.WOOD_DARK, 1))
    deck = f"M480 {top - 6}H612L600 {top + 6}H492Z"
    parts.append(el("path", d=deck, fill=palette.WOOD_LIGHT, stroke=INK, stroke_width=1.8))
    for x in range(494, 606, 12):
        parts.append(line([(x, top - 6), (x - 2, top + 6)], palette.WOOD_SHADE, 1))
    return group(*parts)


def stones(rng, box, n, colour="#CFC7BA"):
    x0, y0, x1, y1 = box
    parts = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(3, 6)
        parts.append(
            el("path", d=shapes.blob(x, y, r * 1.3, r), fill=colour, stroke=INK, stroke_width=1.1)
        )
    return group(*parts)


def rowboat(doc, x, y):
    """A little rowing boat pulled up on the sand."""
    hull = (
        f"M{x - 34} {y - 12}Q{x} {y + 6} {x + 34} {y - 12}L{x + 28} {y}"
        f"Q{x} {y + 12} {x - 28} {y}Z"
    )
    return group(
        ground_shadow(x + 4, y + 6, 34, 5),
        shaded(doc, hull, palette.SEA, palette.shade(palette.SEA, 0.3), line=2.2, shift=(-2, -2)),
        el(
            "path",
            d=f"M{x - 30} {y - 11}Q{x} {y + 3} {x + 30} {y - 11}",
            fill="none",
            stroke=palette.CREAM_LIGHT,
            stroke_width=3,
        ),
        el(
            "path",
            d=f"M{x - 10} {y - 14}L{x + 26} {y - 30}",
            stroke=palette.WOOD_DARK,
            stroke_width=3,
        ),
        el(
            "path",
            d=shapes.blob(x + 28, y - 31, 6, 3),
            fill=palette.WOOD,
            stroke=INK,
            stroke_width=1.2,
        ),
    )


def flowers(rng, box, n):
    x0, y0, x1, y1 = box
    parts = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        parts.append(el("path", d=f"M{x} {y}V{y - 7}", stroke=palette.LEAF_SHADE, stroke_width=1.4))
        c = rng.choice([palette.SAKURA, palette.YOLK, palette.CREAM_LIGHT, palette.LANTERN])
        parts.append(motifs.blossom(x, y - 8, 0.3, c, rng.uniform(0, 70)))
    return group(*parts)


def birds():
    return group(
        *(
            el(
                "path",
                d=f"M{x - 6} {y}q3 -4 6 0q3 -4 6 0",
                fill="none",
                stroke=INK,
                stroke_width=1.6,
            )
            for x, y in ((180, 60), (204, 48), (520, 70))
        )
    )


def background():
    rng = random.Random(11)
    doc = Doc(L.W, L.H)
    doc.add(
        hills(doc),
        meadow_texture(rng),
        orchard(doc),
        path_(doc),
        beds(doc),
        pasture(doc, front=False),
        cove(doc, rng),
        dock(doc),
        hut(doc),
        pasture(doc, front=True),
        flowers(rng, (200, 560, 380, 600), 10),
        flowers(rng, (30, 300, 180, 620), 8),
        flowers(rng, (560, 520, 640, 600), 6),
        stones(rng, (20, 720, 150, 820), 6),
        rowboat(doc, 110, 792),
        small_life(doc),
        birds(),
        nature.tree(doc, 690, 250, 1.1, "deep"),
        nature.tree(doc, 40, 266, 0.9, "leaf"),
        nature.bush(doc, 208, 590, 0.9, palette.LEAF, palette.SAKURA, seed=3),
        nature.bush(doc, 600, 560, 0.9, palette.LEAF, palette.YOLK, seed=5),
        nature.bush(doc, 360, 590, 0.8, palette.LEAF, palette.CREAM_LIGHT, seed=7),
    )
    return str(doc)
