"""Rice bowls: one shape in a 128 unit square, glazes and patterns in two families.

A bowl is drawn in two halves around what it holds: `back` (shadow, foot, body with its
pattern, rim, well) and `front` (the near edge of the well, over the food's lower edge). What
rises above the rim is clipped by `ABOVE_RIM`, so the rice and toppings seem to sit inside.

The light family is porcelain (cream and pastel grounds with painted patterns), the dark one
glazed stoneware and lacquer (indigo, vermilion, green, black): the eater lifts one or the other.
"""

import math
from dataclasses import dataclass, field

from . import motifs, palette
from .svg import el, group, num

LINE = 3.0
BODY = "M7 55C7 89 28 113 64 113C100 113 121 89 121 55Z"
FOOT = "M43 106L44 117C52 123 76 123 84 117L85 106Z"
SIDE = "M112 60C108 92 80 112 36 104L60 125 130 110V55Z"  # the body's shaded lower right
GLEAM = "M16 80Q20 90 27 96"
RIM = (64, 55, 57, 31)
WELL = (64, 55, 52, 26)
ABOVE_RIM = "M12 55A52 26 0 0 0 116 55H128V-40H0V55Z"
NEAR_EDGE = "M12 55A52 26 0 0 0 116 55"


@dataclass(frozen=True)
class Glaze:
    """A bowl's colours and pattern. `pattern` is a function (doc, glaze) -> SVG drawn inside
    the body; `ink` and `accent` are the colours it paints with."""

    body: str
    pattern: object = None
    ink: str = palette.INDIGO
    accent: str = palette.SEA
    rim: str = palette.CREAM_LIGHT
    well: str = "#E3CFAE"
    foot: str = None
    dark: bool = False
    extra: dict = field(default_factory=dict)

    @property
    def foot_colour(self):
        return self.foot or palette.mix(self.body, "#8C7A78", 0.25)


def band(count, depth=98.0, spread=60.0):
    """Transforms for `count` motifs round the bowl's belly at `depth` (the front's y), each
    turned and narrowed as the surface turns away."""
    b = 30.2
    a = 54.7 - (depth - 98) * 0.67
    y0 = depth - b
    out = []
    for i in range(count):
        t = -spread + 2 * spread * i / (count - 1) if count > 1 else 0.0
        rad = math.radians(t)
        x = 64 + a * math.sin(rad)
        y = y0 + b * math.cos(rad)
        turn = -t * 0.375
        squeeze = math.cos(rad)
        out.append(f"translate({num(x)} {num(y)}) rotate({num(turn)}) scale({num(squeeze)} 1)")
    return out


def girdle(depth, lift=44):
    """A line round the bowl at `depth`, following its curve."""
    return f"M4 {depth - lift}C10 {depth} 118 {depth} 124 {depth - lift}"


def back(doc, glaze, line=LINE):
    """The bowl up to its rim and well, for the food to be drawn on."""
    clip = doc.clip(BODY)
    pattern = glaze.pattern(doc, glaze) if glaze.pattern else ""
    well_line = palette.shade(glaze.well, 0.45)
    rx, ry = RIM[2], RIM[3]
    return group(
        el("ellipse", cx=64, cy=117, rx=44, ry=7, fill=palette.INK, opacity=0.18),
        el("path", d=FOOT, fill=glaze.foot_colour, stroke=palette.INK, stroke_width=line),
        el("path", d=BODY, fill=glaze.body),
        group(
            pattern,
            el("path", d=SIDE, fill="#4A2030", opacity=0.2),
            clip_path=clip,
        ),
        el("path", d=BODY, fill="none", stroke=palette.INK, stroke_width=line),
        el("path", d=GLEAM, fill="none", stroke=palette.WHITE, stroke_width=line, opacity=0.6),
        el(
            "ellipse",
            cx=RIM[0],
            cy=RIM[1],
            rx=rx,
            ry=ry,
            fill=glaze.rim,
            stroke=palette.INK,
            stroke_width=line,
        ),
        el(
            "ellipse",
            cx=WELL[0],
            cy=WELL[1],
            rx=WELL[2],
            ry=WELL[3],
            fill=glaze.well,
            stroke=well_line,
            stroke_width=1.4,
        ),
    )


def front(line=LINE):
    """The near edge of the well, drawn over the food."""
    return el("path", d=NEAR_EDGE, fill="none", stroke="#7A4A2C", stroke_width=line * 0.53)


def above_rim(doc):
    """The clip that keeps food above the near edge of the well."""
    return doc.clip(ABOVE_RIM)


# Patterns: each paints inside the bowl's body with the glaze's ink and accent.


def dots(doc, g):
    rows = [
        (98, 11, 3.3, g.ink),
        (85, 9, 2.6, g.accent),
    ]
    out = []
    for depth, n, r, colour in rows:
        for i, t in enumerate(band(n, depth)):
            dy = 3 if i % 2 else -3
            out.append(group(el("circle", cx=0, cy=dy, r=r, fill=colour), transform=t))
    return "".join(out)


def stripes(doc, g):
    out = []
    for i, t in enumerate(band(15, 98, 66)):
        colour, width = (g.ink, 2.0) if i % 2 == 0 else (g.accent, 4.4)
        out.append(
            group(
                el("path", d="M0-26L0 22", fill="none", stroke=colour, stroke_width=width),
                transform=t,
            )
        )
    return "".join(out)


def fine_lines(doc, g):
    """Tokusa: dense thin upright lines between two girdles."""
    out = [
        el("path", d=girdle(80), fill="none", stroke=g.ink, stroke_width=1.6),
        el("path", d=girdle(108), fill="none", stroke=g.ink, stroke_width=1.6),
    ]
    for t in band(23, 96, 68):
        out.append(
            group(
                el("path", d="M0-12L0 9", fill="none", stroke=g.accent, stroke_width=1.3),
                transform=t,
            )
        )
    return "".join(out)


def waves(doc, g):
    """Seigaiha: two rows of concentric scallops."""
    out = []
    for depth, n, colour, spread in ((95, 6, g.accent, 56), (104, 7, g.ink, 62)):
        for t in band(n, depth, spread):
            rings = "".join(
                el("circle", cx=0, cy=6, r=r, fill=g.body, stroke=colour, stroke_width=1.5)
                for r in (11, 7, 3)
            )
            out.append(group(rings, transform=t))
    return "".join(out)


def blossoms(doc, g):
    out = []
    for i, t in enumerate(band(9, 98, 60)):
        scale = 0.78 if i % 2 == 0 else 0.42
        out.append(
            group(
                motifs.blossom(0, 0, scale, g.ink, turn=20 * i, centre=g.accent),
                transform=t,
            )
        )
    return "".join(out)


def scattered_blossoms(doc, g):
    """Blossoms and falling petals in two staggered rows, as on a pastel glaze."""
    out = []
    for i, t in enumerate(band(9, 98, 60)):
        if i % 2 == 0:
            out.append(group(motifs.blossom(0, 0, 0.62, g.ink, turn=50 * i), transform=t))
        else:
            petal = el("ellipse", cx=0, cy=2, rx=1.5, ry=2.4, fill=g.ink, transform="rotate(30)")
            out.append(group(petal, transform=t))
    for i, t in enumerate(band(6, 82, 50)):
        if i % 2:
            out.append(group(motifs.blossom(0, 0, 0.4, g.accent, turn=30 * i), transform=t))
    return "".join(out)


def checks(doc, g):
    """Ichimatsu: two rows of checks round the belly."""
    out = []
    for row, (depth, h) in enumerate(((88, 9), (98, 9))):
        n = 14
        for i, t in enumerate(band(n, depth + h / 2, 66)):
            if (i + row) % 2:
                continue
            out.append(
                group(el("rect", x=-4.4, y=-h / 2, width=8.8, height=h, fill=g.ink), transform=t)
            )
    out.append(el("path", d=girdle(82), fill="none", stroke=g.accent, stroke_width=1.4))
    return "".join(out)


def diamonds(doc, g):
    out = [el("path", d=girdle(103), fill="none", stroke=g.accent, stroke_width=1.6)]
    for t in band(9, 101, 60):
        out.append(group(el("path", d="M0-5L5 0 0 5-5 0Z", fill=g.ink), transform=t))
    return "".join(out)


def lacquer(doc, g):
    """Lacquer ware: a gold line, a gold vine and two gold blossoms."""
    gold = g.ink
    return "".join(
        [
            el("path", d="M4 58C10 102 118 102 124 58", fill="none", stroke=gold, stroke_width=1.4),
            el("path", d="M30 95Q48 108 70 101T100 92", fill="none", stroke=gold, stroke_width=1.3),
            motifs.blossom(52, 101, 0.6, g.accent),
            motifs.blossom(80, 98, 0.45, g.accent, turn=30),
        ]
    )


def gold_waves(doc, g):
    """Lacquer with a band of gold wave crests."""
    crest = "M-9 4Q-9-4 0-4Q6-4 6 1Q6 4 2 4Q0 4 0 2"
    out = [el("path", d=girdle(84), fill="none", stroke=g.ink, stroke_width=1.2)]
    for t in band(8, 100, 60):
        out.append(
            group(el("path", d=crest, fill="none", stroke=g.accent, stroke_width=1.6), transform=t)
        )
    return "".join(out)


def rings(doc, g):
    """Two painted girdles, broad and thin."""
    return "".join(
        [
            el("path", d=girdle(92), fill="none", stroke=g.ink, stroke_width=6),
            el("path", d=girdle(101), fill="none", stroke=g.accent, stroke_width=2),
            el("path", d=girdle(75), fill="none", stroke=g.accent, stroke_width=2),
        ]
    )


def swirls(doc, g):
    """Karakusa: a running scroll of curls."""
    curl = "M-8 2C-8-6 4-7 4-1C4 3-2 3-2 0"
    out = [el("path", d=girdle(104), fill="none", stroke=g.ink, stroke_width=1.4)]
    for i, t in enumerate(band(8, 94, 58)):
        out.append(
            group(
                el("path", d=curl, fill="none", stroke=g.ink, stroke_width=2.2),
                el("circle", cx=7, cy=-4, r=1.6, fill=g.accent),
                transform=t,
            )
        )
    return "".join(out)


def lattice(doc, g):
    """Hishi: a diamond lattice in a band."""
    out = []
    for t in band(12, 95, 64):
        out.append(
            group(
                el("path", d="M-5-9L5 9M5-9L-5 9", fill="none", stroke=g.ink, stroke_width=1.5),
                transform=t,
            )
        )
    out.append(el("path", d=girdle(86), fill="none", stroke=g.accent, stroke_width=1.8))
    out.append(el("path", d=girdle(105), fill="none", stroke=g.accent, stroke_width=1.8))
    return "".join(out)


def leaves(doc, g):
    """Bamboo leaves in pairs."""
    leaf = "M0 0C3-3 9-4 13-3C9-1 4 1 0 0Z"
    out = []
    for i, t in enumerate(band(7, 96, 56)):
        turn = -30 if i % 2 else 20
        out.append(
            group(
                el("path", d=leaf, fill=g.ink, transform=f"rotate({turn})"),
                el("path", d=leaf, fill=g.accent, transform=f"rotate({turn + 140})"),
                transform=t,
            )
        )
    return "".join(out)


def drip(doc, g):
    """A second glaze run down from the rim, as on stoneware."""
    edge = "M0 50L0 70Q8 80 14 72Q20 90 28 78Q36 94 46 82Q54 96 64 84Q74 98 82 82"
    edge += "Q92 94 100 78Q108 88 114 72Q120 80 128 70L128 50Z"
    return el("path", d=edge, fill=g.ink) + el(
        "path", d=girdle(104), fill="none", stroke=g.accent, stroke_width=1.4
    )


def plum_dots(doc, g):
    """Round five-petal plum flowers, large and small."""

    def flower(r, colour):
        petals = "".join(
            el(
                "circle",
                cx=num(r * math.cos(math.tau * k / 5 - math.pi / 2)),
                cy=num(r * math.sin(math.tau * k / 5 - math.pi / 2)),
                r=r * 0.75,
                fill=colour,
            )
            for k in range(5)
        )
        return petals + el("circle", r=r * 0.5, fill=g.accent)

    out = []
    for i, t in enumerate(band(7, 97, 58)):
        out.append(group(flower(3.4 if i % 2 == 0 else 2.2, g.ink), transform=t))
    return "".join(out)
