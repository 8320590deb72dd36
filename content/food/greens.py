"""Foodstuffs 42 to 56: leaves, herbs, mushrooms, seeds and nuts."""

import math

from tool.kit import motifs, palette
from tool.kit.food import at, body, flat, ground, oval, smooth, stroke
from tool.kit.svg import el, group

from .register import stuff


def serrated(length, width, teeth, seed_turn=0.0):
    """A leaf outline from its stalk at (0, 0) to its tip at (0, -length), toothed."""
    left, right = [], []
    for i in range(1, teeth + 1):
        t = i / (teeth + 1)
        w = width * math.sin(math.pi * t) ** 0.8
        y = -length * t
        right += [(w, y), (w * 0.8, y - length / (teeth + 1) * 0.5)]
        left += [(-w, y), (-w * 0.8, y - length / (teeth + 1) * 0.5)]
    pts = [(0, 0)] + right + [(0, -length)] + list(reversed(left))
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + "Z"


def leaf(doc, x, y, turn, length, width, colour, teeth=7, vein=None, ink="#2F5A2E", scale=1.0):
    vein = vein or palette.tint(colour, 0.35)
    veins = f"M0 -2V{-length * 0.9:.1f}" + "".join(
        f"M0 {-length * t:.1f}L{side * width * 0.6:.1f} {-length * (t + 0.14):.1f}"
        for t in (0.3, 0.5, 0.7)
        for side in (-1, 1)
    )
    return group(
        body(
            doc,
            serrated(length, width, teeth),
            colour,
            palette.shade(colour, 0.25),
            ink=ink,
            line=2.0,
            inside=[stroke(veins, vein, 1.2)],
            shift=(-1.5, -2),
        ),
        transform=at(x, y, turn, scale),
    )


@stuff(42)
def perilla(doc):
    """Two toothed perilla leaves, one over the other."""
    return group(
        ground(),
        leaf(doc, 36, 54, 28, 42, 15, "#4E9A3E"),
        leaf(doc, 26, 56, -18, 44, 16, "#6DB54A"),
    )


@stuff(43)
def nameko(doc):
    """A cluster of small glossy amber mushrooms."""
    caps = [(16, 32, 8), (30, 24, 9), (44, 30, 8), (22, 42, 8), (38, 40, 9), (50, 44, 7)]
    parts = [ground()]
    for x, y, r in caps:
        parts.append(
            body(
                doc,
                (
                    f"M{x - r * 0.35:.1f} {y}L{x - r * 0.3:.1f} 54"
                    f"H{x + r * 0.3:.1f}L{x + r * 0.35:.1f} {y}Z"
                ),
                "#F4E4C4",
                "#DCC8A0",
                line=1.8,
            )
        )
    for x, y, r in caps:
        cap = (
            f"M{x - r} {y + 2}C{x - r} {y - r} {x + r} {y - r} {x + r} {y + 2}"
            f"Q{x} {y + 5} {x - r} {y + 2}Z"
        )
        parts.append(
            body(doc, cap, "#D9802A", "#B05A18", line=2.0, ink="#6A3210", shift=(-1.5, -2))
        )
        parts.append(
            el(
                "ellipse",
                cx=x - r * 0.35,
                cy=y - r * 0.35,
                rx=r * 0.3,
                ry=r * 0.18,
                fill=palette.WHITE,
                opacity=0.85,
            )
        )
    return group(*parts)


@stuff(44)
def leek(doc):
    return motifs.part(doc, "food", "food-leek")


@stuff(45)
def spinach(doc):
    """A bunch of dark spinach, pink at the roots."""
    stems = "M30 54L24 30M32 54L34 26M34 54L44 32M31 54L16 36"
    leaves = [
        (24, 30, -20, 22, 11),
        (16, 36, -55, 20, 10),
        (44, 32, 35, 21, 11),
        (34, 26, 5, 24, 12),
    ]
    parts = [ground(), stroke(stems, "#2F5A2E", 4.2), stroke(stems, "#8CC060", 2.2)]
    for x, y, turn, length, width in leaves:
        d = smooth(
            [
                (0, 0),
                (width, -length * 0.45),
                (width * 0.6, -length * 0.9),
                (0, -length),
                (-width * 0.6, -length * 0.9),
                (-width, -length * 0.45),
            ],
            tension=0.8,
        )
        parts.append(
            group(
                body(
                    doc,
                    d,
                    "#3E8A3A",
                    "#2A6A2C",
                    ink="#1F3F22",
                    line=2.0,
                    inside=[stroke(f"M0 0V{-length * 0.85}", "#7DB84A", 1.2)],
                    shift=(-1.5, -2),
                ),
                transform=at(x, y, turn),
            )
        )
    parts.append(body(doc, oval(31, 54, 5, 2.6), "#E36A8A", "#C04A6A", line=1.6))
    return group(*parts)


def _trefoil(x, y, turn, size, colour):
    lobes = "".join(
        el(
            "path",
            d="M0 0C-4-3-5-9 0-11C5-9 4-3 0 0Z",
            fill=colour,
            stroke="#2F5A2E",
            stroke_width=1.3,
            transform=f"rotate({a})",
        )
        for a in (-62, 0, 62)
    )
    veins = "".join(
        el(
            "path",
            d="M0 0V-8",
            stroke="#D8EEA8",
            stroke_width=0.8,
            fill="none",
            transform=f"rotate({a})",
        )
        for a in (-62, 0, 62)
    )
    return group(lobes, veins, transform=at(x, y, turn, size))


@stuff(46)
def mitsuba(doc):
    """Long pale stalks each ending in three leaves."""
    stalks = "M30 56Q28 36 18 18M32 56Q34 34 32 12M34 56Q40 36 48 20"
    return group(
        ground(),
        stroke(stalks, "#2F5A2E", 3.6),
        stroke(stalks, "#CFE8A0", 1.8),
        _trefoil(18, 18, -30, 1.25, "#6DB54A"),
        _trefoil(48, 20, 30, 1.2, "#5CA842"),
        _trefoil(32, 12, 0, 1.3, "#7DC454"),
    )


@stuff(47)
def shimeji(doc):
    return motifs.part(doc, "food", "food-shimeji")


@stuff(48)
def garlic_chive(doc):
    """A bundle of long flat chive blades tied with a band."""
    parts = [ground()]
    blades = [(-6, "#3E8A3A"), (-3, "#4E9A40"), (0, "#3A7E36"), (3, "#56A244"), (6, "#448E3C")]
    for dx, colour in blades:
        d = f"M{10 + dx} {52 + dx * 0.2}Q{30 + dx} {34 - dx} {56 + dx * 0.6} {12 + dx * 1.6}"
        parts.append(stroke(d, "#1F3F22", 5.4))
        parts.append(stroke(d, colour, 3.2))
    parts.append(stroke("M16 40Q20 46 26 44", palette.INK, 7))
    parts.append(stroke("M16 40Q20 46 26 44", palette.VERMILION, 4.4))
    return group(*parts)


@stuff(49)
def cabbage(doc):
    return motifs.part(doc, "food", "food-cabbage")


@stuff(50)
def bok_choy(doc):
    """A head of bok choy: pale spoon-shaped stalks, dark leaves at the top."""
    parts = [ground()]
    for turn, colour in (
        (-26, "#3E8A3A"),
        (24, "#3E8A3A"),
        (-10, "#4E9A40"),
        (10, "#4E9A40"),
        (0, "#5CA842"),
    ):
        stalk = "M0 0C-6-6-7-18-4-26H4C7-18 6-6 0 0Z"
        leaf_d = "M-4-24C-14-30-12-50 0-52C12-50 14-30 4-24Z"
        parts.append(
            group(
                body(
                    doc,
                    leaf_d,
                    colour,
                    palette.shade(colour, 0.25),
                    ink="#1F3F22",
                    line=2.0,
                    inside=[stroke("M0-26V-48", "#A8D470", 1.2)],
                ),
                body(
                    doc,
                    stalk,
                    "#E4F2C8",
                    "#BFD89A",
                    ink="#2F5A2E",
                    line=2.0,
                    inside=[stroke("M-2-4V-22M2-4V-22", "#CDE4A8", 0.9)],
                ),
                transform=at(32, 56, turn),
            )
        )
    return group(*parts)


@stuff(51)
def lettuce(doc):
    """A loose head of lettuce, its pale leaves open and ruffled at the edges."""
    parts = [ground()]
    leaves = [(-48, "#8CC850"), (48, "#8CC850"), (-22, "#A6D85E"), (22, "#A6D85E"), (0, "#C0E47A")]
    for turn, colour in leaves:
        edge = "M0 0C-14-4-18-20-12-32Q-9-30-8-34Q-4-31-2-36Q1-32 3-36Q6-31 8-34Q10-30 12-32"
        edge += "C18-20 14-4 0 0Z"
        parts.append(
            group(
                body(
                    doc,
                    edge,
                    colour,
                    palette.shade(colour, 0.22),
                    ink="#2F5A2E",
                    line=2.0,
                    inside=[
                        stroke("M0-2V-28M0-12L-6-20M0-16L6-24", palette.tint(colour, 0.45), 1.4)
                    ],
                    shift=(-1.5, -2),
                ),
                transform=at(32, 55, turn, 1.0 if turn else 1.05),
            )
        )
    return group(*parts)


@stuff(52)
def radish_sprouts(doc):
    """A tuft of fine white sprout stems with small green leaves, in a tray."""
    tray = "M12 44H52L48 56H16Z"
    parts = [ground()]
    stems = [
        (16, 16, -14),
        (22, 12, -8),
        (28, 10, -3),
        (34, 9, 2),
        (40, 11, 8),
        (46, 14, 14),
        (20, 20, -10),
        (44, 19, 10),
        (31, 15, 0),
    ]
    for x, y, turn in stems:
        parts.append(
            stroke(
                f"M{32 + (x - 32) * 0.3:.1f} 46Q{(x + 32) / 2:.1f} {y + 18} {x} {y + 4}",
                "#8A9A70",
                2.6,
            )
        )
        parts.append(
            stroke(
                f"M{32 + (x - 32) * 0.3:.1f} 46Q{(x + 32) / 2:.1f} {y + 18} {x} {y + 4}",
                "#F4F8E8",
                1.3,
            )
        )
    for x, y, turn in stems:
        parts.append(
            group(
                flat("M0 0C-2-2-7-2-7 1C-6 3-2 2 0 0Z", "#7DC454", 1, "#2F5A2E"),
                flat("M0 0C2-2 7-2 7 1C6 3 2 2 0 0Z", "#6DB54A", 1, "#2F5A2E"),
                transform=at(x, y + 4, turn),
            )
        )
    parts.append(body(doc, tray, palette.SKY, palette.SEA, line=2.0))
    return group(*parts)


@stuff(53)
def sesame(doc):
    """White and black sesame heaped on a little wooden spoon, seeds spilt before it."""
    spoon = "M6 44C6 34 18 30 30 32C40 34 44 40 42 46C40 52 26 54 16 52C10 51 6 48 6 44Z"
    parts = [
        ground(),
        stroke("M40 42L60 30", palette.INK, 7),
        stroke("M40 42L60 30", palette.WOOD_LIGHT, 3.6),
        body(doc, spoon, palette.WOOD_LIGHT, palette.WOOD),
    ]
    seeds = [(12, 42, 1), (17, 39, 0), (22, 37, 0), (28, 37, 1), (33, 39, 0), (38, 42, 0),
             (14, 46, 0), (19, 44, 1), (25, 42, 0), (31, 43, 0), (36, 46, 1), (21, 48, 0),
             (27, 47, 0), (32, 49, 0), (25, 34, 0), (30, 33, 1), (19, 34, 0),
             (16, 50, 1)]  # fmt: skip
    for i, (x, y, black) in enumerate(seeds):
        colour, line = ("#3A2A24", "#1E1410") if black else ("#FFF2D2", "#A8784A")
        parts.append(
            el(
                "ellipse",
                cx=x,
                cy=y,
                rx=2.6,
                ry=1.5,
                fill=colour,
                stroke=line,
                stroke_width=0.7,
                transform=f"rotate({(i * 47) % 180 - 90} {x} {y})",
            )
        )
    for x, y, a in ((10, 57, 20), (48, 56, -30), (54, 58, 40), (44, 59, 10)):
        parts.append(
            el("ellipse", cx=x, cy=y, rx=2.6, ry=1.5, fill="#FFF2D2", stroke="#A8784A",
               stroke_width=0.7, transform=f"rotate({a} {x} {y})")  # fmt: skip
        )
    return group(*parts)


@stuff(54)
def japanese_pepper(doc):
    """A sprig of small pinnate leaves with a cluster of green peppercorns."""
    stem = "M10 54Q26 36 52 14"
    parts = [ground(), stroke(stem, "#2F5A2E", 3.4), stroke(stem, "#8CC060", 1.6)]
    for t, side in ((0.25, 1), (0.4, -1), (0.55, 1), (0.7, -1), (0.85, 1), (0.32, -1), (0.62, 1)):
        x, y = 10 + 42 * t, 54 - 40 * t - 4 * math.sin(math.pi * t)
        parts.append(
            group(
                flat("M0 0C2-3 7-4 10-2C7 1 3 2 0 0Z", "#6DB54A", 1.2, "#2F5A2E"),
                transform=at(x, y, -40 + side * 60),
            )
        )
    berries = [(36, 44), (41, 46), (38, 50), (44, 50), (33, 49), (40, 54)]
    for x, y in berries:
        parts.append(
            body(
                doc,
                oval(x, y, 3, 3),
                "#8DBE48",
                "#5E9430",
                line=1.3,
                ink="#2F5A2E",
                shift=(-0.8, -0.8),
            )
        )
        parts.append(el("circle", cx=x - 1, cy=y - 1, r=0.8, fill=palette.WHITE))
    parts.append(stroke("M30 40Q36 42 38 48", "#2F5A2E", 1.2))
    return group(*parts)


@stuff(55)
def garland_chrysanthemum(doc):
    """Deeply lobed chrysanthemum leaves with a yellow flower."""
    lobed = "M0 0L-3-6-8-8-5-12-9-17-4-19-6-25-1-25 0-32 1-25 6-25 4-19 9-17 5-12 8-8 3-6Z"
    parts = [ground()]
    for x, y, turn, s, colour in (
        (22, 56, -28, 1.3, "#3E8A3A"),
        (42, 56, 26, 1.25, "#4E9A40"),
        (32, 57, 0, 1.45, "#5CA842"),
    ):
        parts.append(
            group(
                body(
                    doc,
                    lobed,
                    colour,
                    palette.shade(colour, 0.25),
                    ink="#1F3F22",
                    line=1.5,
                    inside=[stroke("M0-1V-28", "#A8D470", 1)],
                    shift=(-1, -1.5),
                ),
                transform=at(x, y, turn, s),
            )
        )
    petals = "".join(
        el(
            "ellipse",
            cx=0,
            cy=-4,
            rx=1.8,
            ry=3.6,
            fill="#FFD24A",
            stroke="#C98B1B",
            stroke_width=0.7,
            transform=f"rotate({a})",
        )
        for a in range(0, 360, 40)
    )
    parts.append(
        group(
            petals,
            el("circle", r=2.4, fill="#F59B38", stroke="#A8601B", stroke_width=0.8),
            transform=at(48, 16),
        )
    )
    return group(*parts)


@stuff(56)
def walnut(doc):
    """A whole walnut and a half showing its kernel."""
    whole = oval(40, 34, 16, 15)
    wrinkles = stroke(
        "M40 20V48M32 26Q36 32 32 38M48 26Q44 32 48 40M28 34Q30 30 28 28M52 34Q50 30 52 28",
        "#8A5A30",
        1.2,
    )
    half = oval(22, 44, 15, 11)
    kernel = "M12 44C12 38 18 36 22 40C26 36 32 38 32 44C32 50 26 50 22 47C18 50 12 50 12 44Z"
    return group(
        ground(),
        body(doc, whole, "#C9925A", "#A06E3C", inside=[wrinkles], gloss="M30 26Q34 22 38 21"),
        body(doc, half, "#B88048", "#936032", line=2.3),
        body(
            doc,
            kernel,
            "#F2DDB0",
            "#D8BC88",
            line=1.4,
            ink="#8A5A30",
            inside=[stroke("M16 43Q19 40 21 44M24 44Q27 40 29 43", "#B8945E", 1)],
        ),
    )
