"""Foodstuffs 22 to 41: roe, fish, shellfish, seaweed and meat."""

import math

from tool.kit import motifs, palette
from tool.kit.food import at, body, flat, ground, oval, smooth, spots, stroke
from tool.kit.svg import el, group

from .common import saucer
from .register import stuff


def fish(doc, colour, shade, belly, fin, line_colour=None, stripe=None, eye_ring=palette.WHITE):
    """A whole fish lying on its side, head to the left, in a 64 unit square."""
    outline = smooth(
        [(5, 34), (14, 24), (30, 20), (44, 24), (52, 30), (52, 36), (44, 42), (30, 46), (14, 44)],
        tension=0.9,
    )
    tail = "M50 33C54 26 58 20 62 18C61 26 60 30 58 33C60 36 61 40 62 48C58 46 54 40 50 33Z"
    top_fin = "M22 22C26 14 34 12 42 16L40 24Z"
    inside = [
        flat("M5 34C14 44 30 48 44 42L52 36L52 40H0Z", belly),
        stroke("M16 24Q14 34 18 42", palette.shade(colour, 0.3), 1.4),
    ]
    if stripe:
        inside.append(stroke("M18 33Q32 30 50 33", stripe, 2.2))
    if line_colour:
        inside.append(stroke("M20 32Q34 28 50 32", line_colour, 1))
    return group(
        ground(),
        body(doc, top_fin, fin, palette.shade(fin, 0.2), line=2.0),
        body(doc, tail, fin, palette.shade(fin, 0.2), line=2.0),
        body(doc, outline, colour, shade, inside=inside, gloss="M24 25Q32 22 40 24"),
        el("circle", cx=11.5, cy=30, r=3.4, fill=eye_ring, stroke=palette.INK, stroke_width=1.2),
        el("circle", cx=11.8, cy=30, r=1.7, fill=palette.INK),
        stroke("M6 36Q9 37 11 36", palette.INK, 1.2),
    )


@stuff(22)
def salmon_roe(doc):
    """Glowing orange pearls heaped on a saucer."""
    beads = [(16, 44), (23, 42), (30, 41), (37, 41), (44, 42), (50, 45), (19, 47), (27, 46),
             (35, 46), (43, 47), (24, 38), (32, 36), (40, 37), (28, 32), (36, 31), (31, 49),
             (39, 50), (47, 49)]  # fmt: skip
    parts = [ground(), saucer(doc, colour=palette.INDIGO_LIGHT, band=palette.SKY)]
    for x, y in sorted(beads, key=lambda p: p[1]):
        parts.append(motifs.part(doc, "food", "top-roe", transform=at(x, y, 0, 0.95)))
    return group(*parts)


@stuff(23)
def sea_urchin(doc):
    """A spiny black urchin split open, its golden tongues inside."""
    spines = []
    for i in range(19):
        a = math.radians(190 + i * (160 / 18))
        x0, y0 = 32 + 22 * math.cos(a), 40 + 14 * math.sin(a) * -1
        x1, y1 = 32 + 31 * math.cos(a), 40 + 22 * math.sin(a) * -1
        spines.append(stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", "#3B2A44", 2.6))
    for i in range(14):
        a = math.radians(200 + i * (140 / 13))
        x0, y0 = 32 + 20 * math.cos(a), 44 - 10 * math.sin(a) * -1
        x1, y1 = 32 + 28 * math.cos(a), 44 - 16 * math.sin(a) * -1
        spines.append(stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", "#2A1E34", 2.4))
    shell = "M8 40C8 54 20 58 32 58S56 54 56 40C50 46 14 46 8 40Z"
    tongues = []
    for x, turn in ((20, -20), (27, -8), (34, 4), (41, 16), (47, 26)):
        d = smooth([(-3.5, 4), (-4, -3), (0, -6), (4, -3), (3.5, 4)], tension=0.8)
        tongues.append(
            group(
                body(
                    doc,
                    d,
                    "#F7A531",
                    "#D9781C",
                    line=1.4,
                    ink="#A04A10",
                    shift=(-1, -1),
                    inside=[stroke("M-2 -1Q0 1 2 -1", "#FFD27A", 1)],
                ),
                transform=at(x, 36, turn),
            )
        )
    return group(
        ground(),
        *spines,
        body(doc, shell, "#5A4466", "#3B2A44"),
        el(
            "ellipse",
            cx=32,
            cy=40,
            rx=24,
            ry=8,
            fill="#F4E7B8",
            stroke=palette.INK,
            stroke_width=2.3,
        ),
        *tongues,
    )


@stuff(24)
def salmon(doc):
    return motifs.part(doc, "food", "food-salmon")


@stuff(25)
def toasted_laver(doc):
    """Two square sheets of crisp dark laver, one lying on the other."""

    def sheet(x, y, turn, tone):
        d = smooth(
            [(-17, -15), (0, -17), (17, -15), (16, 0), (17, 15), (0, 16), (-17, 15), (-16, 0)],
            tension=0.3,
        )
        return group(
            body(
                doc,
                d,
                tone,
                "#1E2E22",
                inside=[stroke("M-12 -6Q0 -9 12 -7M-12 4Q0 1 12 3M-10 12Q2 9 12 11", "#4E6A4A", 1)],
                gloss="M-13 -11Q-6 -13 2 -13",
            ),
            transform=at(x, y, turn),
        )

    return group(ground(), sheet(36, 28, 12, "#2E4634"), sheet(27, 36, -8, "#36503C"))


@stuff(26)
def wakame(doc):
    """A heap of soft, wavy wakame, dark green and glistening, on a saucer."""
    pieces = [(20, 42, -20, 1.5), (34, 39, 10, 1.6), (45, 43, -10, 1.5), (27, 46, 25, 1.55),
              (39, 47, -30, 1.45), (30, 36, -5, 1.4)]  # fmt: skip
    parts = [ground(), saucer(doc, colour=palette.SKY, band=palette.SEA)]
    for x, y, turn, scale in sorted(pieces, key=lambda p: p[1]):
        parts.append(motifs.part(doc, "food", "top-wakame", transform=at(x, y, turn, scale)))
    parts.append(spots([(24, 36), (40, 40), (33, 44)], 1.1, palette.WHITE, opacity=0.85))
    return group(*parts)


@stuff(27)
def tuna(doc):
    """A deep red block of tuna, its grain in paler lines."""
    top = "M6 30L36 18L58 26L28 40Z"
    front = "M6 30L28 40V52L6 42Z"
    side = "M28 40L58 26V38L28 52Z"
    grain = "".join(
        stroke(
            f"M{10 + i * 6} {40 + i * 1.5}Q{18 + i * 6} {36 + i * 2} {16 + i * 6} {44 + i * 2}",
            "#F17A86",
            1.2,
        )
        for i in range(3)
    )
    return group(
        ground(),
        body(
            doc,
            side,
            "#B0202E",
            "#861522",
            inside=[stroke("M32 44Q44 34 56 32M32 49Q44 40 56 36", "#D8505E", 1.1)],
        ),
        body(doc, front, "#D03040", "#A2202E", inside=[grain]),
        body(
            doc,
            top,
            "#E24A58",
            "#C8323E",
            shift=(-1, -1),
            inside=[stroke("M14 30Q30 24 44 24M20 34Q34 28 50 28", "#F58A94", 1.3)],
            gloss="M12 29L32 21",
        ),
    )


@stuff(28)
def pork(doc):
    return motifs.part(doc, "food", "food-pork")


@stuff(29)
def beef(doc):
    """A thick marbled steak, deep red with creamy fat."""
    top = smooth(
        [(6, 30), (14, 18), (34, 14), (54, 18), (58, 28), (50, 38), (28, 42), (10, 40)], tension=0.9
    )
    edge = (
        "M6 30C6 36 8 44 10 46C20 52 40 52 52 46"
        "C56 42 58 36 58 28C54 38 40 42 28 42C18 42 8 38 6 30Z"
    )
    marbling = [
        "M14 26Q20 22 26 26T40 22", "M18 34Q26 30 34 34T50 28", "M30 20Q36 24 44 20",
        "M12 32Q16 30 20 32", "M40 32Q44 36 50 34",
    ]  # fmt: skip
    return group(
        ground(),
        body(
            doc,
            edge,
            "#B8323A",
            "#8A1E26",
            inside=[stroke("M8 38Q30 50 56 36", palette.CREAM, 2.4)],
        ),
        body(
            doc,
            top,
            "#D8404A",
            "#B02A34",
            inside=[stroke(d, "#FBE3D6", 1.6) for d in marbling]
            + [stroke("M6 30C10 40 44 44 58 28", palette.CREAM, 3.4)],
            gloss="M16 20Q26 16 36 16",
        ),
    )


def _clam(doc, x, y, w, h, turn, colour, shade, ink, pattern):
    d = smooth(
        [
            (-w / 2, h * 0.2),
            (-w * 0.3, -h * 0.35),
            (0, -h / 2),
            (w * 0.3, -h * 0.35),
            (w / 2, h * 0.2),
            (0, h / 2),
        ],
        tension=0.9,
    )
    return group(
        body(
            doc,
            d,
            colour,
            shade,
            line=2.1,
            ink=ink,
            inside=pattern,
            gloss=(
                f"M{-w * 0.3:.1f} {-h * 0.15:.1f}"
                f"Q{-w * 0.15:.1f} {-h * 0.35:.1f} 0 {-h * 0.38:.1f}"
            ),
        ),
        flat(oval(0, -h / 2 + 1.6, 2.6, 1.6), palette.shade(colour, 0.35)),
        transform=at(x, y, turn),
    )


@stuff(30)
def asari_clam(doc):
    """Two small clams, cream shells with dark zigzag markings."""
    zig = "M-10 2L-6-2-2 3 2-3 6 2 10-2"
    pattern = [
        stroke(zig, "#5A3A2E", 1.6),
        stroke("M-8 7L-4 4 0 8 4 4 8 7", "#5A3A2E", 1.3),
        stroke("M-7-5L-3-8 1-5 5-8", "#7A5A4A", 1.1),
    ]
    return group(
        ground(),
        _clam(doc, 22, 42, 26, 22, -12, "#EDE0C8", "#C8B496", palette.INK, pattern),
        _clam(doc, 42, 36, 26, 22, 14, "#D8C8D8", "#B4A2B8", palette.INK, pattern),
    )


@stuff(31)
def horse_mackerel(doc):
    """A silvery blue-green fish with the bony line down its side."""
    return fish(
        doc, "#8FB4C0", "#6A90A0", "#E8F0EE", "#9DBFC6", stripe="#F3E07A", line_colour="#4E7380"
    )


@stuff(32)
def whitebait(doc):
    """A heap of tiny white fish with black eyes on a saucer."""
    parts = [ground(), saucer(doc, colour="#2F4B7C", band=palette.SKY)]
    fishes = [(18, 44, 10), (26, 41, -20), (34, 42, 30), (42, 43, -10), (48, 46, 20),
              (22, 47, -30), (30, 46, 15), (38, 47, -25), (45, 49, 5), (28, 37, 0),
              (36, 37, -15), (32, 50, 35)]  # fmt: skip
    for x, y, turn in sorted(fishes, key=lambda p: p[1]):
        parts.append(
            group(
                flat("M-6 0C-5-2 3-2 6 0C3 2-5 2-6 0Z", "#F7F3EA", 0.9, "#9A9488"),
                el("circle", cx=-4, cy=-0.2, r=0.9, fill=palette.INK),
                transform=at(x, y, turn),
            )
        )
    return group(*parts)


@stuff(33)
def scallop(doc):
    """A scallop on its fan-ribbed half shell."""
    shell = "M32 56L8 36C6 24 18 14 32 14S58 24 56 36Z"
    ribs = []
    for a in range(-60, 61, 15):
        x, y = 32 + 26 * math.sin(math.radians(a)), 38 - 22 * math.cos(math.radians(a))
        ribs.append(stroke(f"M32 54L{x:.1f} {y:.1f}", "#C86A4A", 1.2))
    ribs = "".join(ribs)
    ear = "M24 56L28 50H36L40 56Z"
    return group(
        ground(),
        body(doc, ear, "#E8A07A", "#C87A5A", line=2.0),
        body(doc, shell, "#F3B28A", "#D88A66", inside=[ribs], gloss="M14 30Q20 20 30 18"),
        body(doc, oval(32, 34, 13, 10), "#FFF8EC", "#EADCC4", line=2.0, gloss="M23 30Q26 26 30 26"),
        stroke("M20 40Q32 48 44 40", "#F4C7A8", 2.2),
    )


@stuff(34)
def chicken(doc):
    """A raw drumstick, pale and plump, its bone end showing."""
    meat = smooth(
        [(10, 24), (22, 12), (36, 14), (42, 24), (38, 36), (30, 42), (18, 40), (10, 34)],
        tension=0.9,
    )
    bone = "M34 38L48 50"
    knob = "M46 46C48 42 54 43 54 47C58 47 59 53 55 54C55 58 49 58 49 54C45 54 44 48 46 46Z"
    return group(
        ground(),
        stroke(bone, palette.INK, 8.5),
        stroke(bone, "#F6EEDC", 5),
        body(doc, knob, "#F6EEDC", "#DCCFB4", line=2.0),
        body(
            doc,
            meat,
            "#F7C3A8",
            "#E29A80",
            inside=[spots([(18, 22), (26, 18), (30, 28), (20, 32)], 0.9, "#E8A88C")],
            gloss="M14 24Q18 16 26 14",
        ),
    )


@stuff(35)
def squid(doc):
    """A white squid, fins up and tentacles trailing."""
    mantle = "M32 4C22 14 20 26 22 38H42C44 26 42 14 32 4Z"
    fins = "M22 12C14 14 12 20 16 24L23 22ZM42 12C50 14 52 20 48 24L41 22Z"
    tentacles = [
        "M24 40Q20 50 22 58",
        "M28 40Q26 50 30 56",
        "M32 40V58",
        "M36 40Q38 50 34 56",
        "M40 40Q44 50 42 58",
    ]
    parts = [ground()]
    for d in tentacles:
        parts.append(stroke(d, palette.INK, 4.6))
        parts.append(stroke(d, "#F7E4E0", 2.6))
    parts += [
        body(doc, fins, "#F5DCD6", "#E2BCB4", line=2.0),
        body(
            doc,
            mantle,
            "#FBEEEA",
            "#EBCFC8",
            inside=spots([(28, 18), (35, 24), (30, 30), (37, 14)], 1.1, "#F0B8B0"),
            gloss="M27 14Q28 10 31 8",
        ),
        body(doc, oval(32, 41, 11, 4), "#F7E4E0", "#E6C6BE", line=2.0),
        el("circle", cx=27, cy=40, r=1.6, fill=palette.INK),
        el("circle", cx=37, cy=40, r=1.6, fill=palette.INK),
    ]
    return group(*parts)


@stuff(36)
def sea_eel(doc):
    """A long dark eel in an S, pale belly below, a fin along its back."""
    spine = "M6 20C14 12 26 14 30 24S40 40 50 36C56 34 58 38 58 42"
    return group(
        ground(),
        stroke(spine, palette.INK, 13.5),
        stroke(spine, "#4E5A64", 9),
        stroke("M8 24C15 18 24 20 27 28S38 44 50 40", "#D8D2B8", 3),
        stroke("M6 17C12 10 22 10 28 16", "#6E7C86", 1.6),
        stroke("M12 16C18 13 24 15 27 20", "#B0BAC0", 1.4, opacity=0.8),
        el("circle", cx=9, cy=19, r=1.8, fill=palette.YOLK, stroke=palette.INK, stroke_width=0.8),
        stroke("M4 22Q6 23 8 22", palette.INK, 1),
        flat("M53 32C58 30 62 34 60 40C58 38 56 36 53 36Z", "#4E5A64", 1.6),
    )


@stuff(37)
def shrimp(doc):
    return motifs.part(doc, "food", "food-shrimp")


@stuff(38)
def clam(doc):
    """A pair of big smooth clams in cream and brown bands."""
    bands = [
        stroke("M-14 -2Q0 -10 14 -2", "#9A6A48", 2.4),
        stroke("M-15 6Q0 -2 15 6", "#B88A62", 1.8),
        stroke("M-12 -9Q0 -15 12 -9", "#C9A27A", 1.4),
    ]
    return group(
        ground(),
        _clam(doc, 41, 34, 32, 28, 16, "#E8D2B0", "#C9AE88", palette.INK, bands),
        _clam(doc, 22, 42, 32, 28, -10, "#F0DCBC", "#D4B894", palette.INK, bands),
    )


@stuff(39)
def sea_bream(doc):
    """A rosy sea bream, the fish of celebrations."""
    return fish(doc, "#F0788A", "#D25A6E", "#FBD7D8", "#E8606E", line_colour="#C24458")


@stuff(40)
def cod_roe(doc):
    """A pair of plump pink roe sacs on a green leaf."""
    leaf = "M4 50C12 36 34 30 60 36C50 52 24 58 4 50Z"

    def sac(y, turn):
        d = smooth([(-20, 0), (-14, -7), (6, -8), (20, -4), (20, 4), (6, 8), (-14, 7)], tension=0.9)
        return group(
            body(
                doc,
                d,
                "#F27E86",
                "#D45A66",
                ink="#8A2A36",
                inside=[
                    spots([(-10, -2), (-4, 2), (2, -3), (8, 1), (12, -2), (-14, 2)], 0.8, "#FFB0B4")
                ],
                gloss="M-12 -4Q-4 -7 6 -6",
            ),
            transform=at(32, y, turn),
        )

    return group(
        ground(),
        body(
            doc,
            leaf,
            "#8FC452",
            "#5E9A34",
            ink="#2F5A2E",
            inside=[stroke("M8 48Q30 40 56 37", "#C8E28A", 1.2)],
        ),
        sac(34, -6),
        sac(44, 4),
    )


@stuff(41)
def kelp(doc):
    """A folded strip of dried kelp, dusted white."""
    strip = "M6 22C16 16 28 22 38 18S54 10 60 14L58 30C50 26 42 34 32 34S14 30 8 36Z"
    under = "M8 36C14 30 26 34 34 34S52 30 58 30L56 46C48 42 40 50 30 50S14 46 10 52Z"
    return group(
        ground(),
        body(
            doc, under, "#4A5A34", "#34422A", inside=[stroke("M12 44Q30 40 54 40", "#6A7A4A", 1.2)]
        ),
        body(
            doc,
            strip,
            "#5E6E3E",
            "#44522E",
            inside=[
                spots(
                    [(16, 24), (28, 26), (40, 22), (50, 18), (22, 30), (46, 26)],
                    1,
                    "#E8E6D6",
                    opacity=0.8,
                )
            ],
            gloss="M12 21Q20 18 28 21",
        ),
    )
