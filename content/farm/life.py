"""The farm's small life, drawn into the background where no plot stands: ducks on the cove, a
cat asleep on the jetty, hay bales by the pasture, Grandpa's beehive and butterflies over the
meadow."""

from tool.kit import palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import el, group

from town.iso import INK, line

DUCK = "#FFFDF6"
DUCK_SHADE = "#E3D8C0"
BILL = palette.LANTERN
CAT = "#F2B46B"
CAT_SHADE = "#D18E45"
HAY = "#F1D27A"
HAY_SHADE = "#D9B04E"


def duck(doc, x, y, facing=1):
    """A duck afloat, its bottom middle at (x, y), looking left (-1) or right (1)."""
    f = facing
    # a round body with the tail raised behind
    body = (
        f"M{x - 19 * f} {y - 15}Q{x - 13 * f} {y - 3} {x - 4 * f} {y + 1}H{x + 8 * f}"
        f"Q{x + 18 * f} {y} {x + 16 * f} {y - 8}Q{x + 10 * f} {y - 14} {x - 2 * f} {y - 11}"
        f"Q{x - 10 * f} {y - 11} {x - 19 * f} {y - 15}Z"
    )
    wing = f"M{x - 8 * f} {y - 8}Q{x} {y - 1} {x + 8 * f} {y - 6}"
    head = shapes.blob(x + 12 * f, y - 18, 7, 7)
    return group(
        el(
            "path",
            d=f"M{x - 20} {y + 3}Q{x} {y + 8} {x + 20} {y + 3}",
            fill="none",
            stroke=palette.CREAM_LIGHT,
            stroke_width=2.4,
            opacity=0.8,
        ),
        shaded(doc, body, DUCK, DUCK_SHADE, line=1.8, shift=(-2, -2)),
        el("path", d=head, fill=DUCK, stroke=INK, stroke_width=1.8),
        el(
            "path",
            d=f"M{x + 18 * f} {y - 19}L{x + 25 * f} {y - 17}L{x + 18 * f} {y - 14}Z",
            fill=BILL,
            stroke=INK,
            stroke_width=1.2,
        ),
        el("circle", cx=x + 14 * f, cy=y - 20, r=1.5, fill=INK),
        el("path", d=wing, fill="none", stroke=DUCK_SHADE, stroke_width=1.8),
    )


def cat(doc, x, y):
    """A ginger cat curled up asleep, its bottom middle at (x, y)."""
    body = shapes.blob(x, y - 9, 17, 10)
    head = shapes.blob(x + 12, y - 14, 9, 8)
    ears = (
        f"M{x + 5} {y - 19}L{x + 7} {y - 28}L{x + 12} {y - 21}Z"
        f"M{x + 14} {y - 21}L{x + 19} {y - 28}L{x + 20} {y - 18}Z"
    )
    return group(
        ground_shadow(x, y, 20, 3),
        el(
            "path",
            d=f"M{x - 14} {y - 4}Q{x - 22} {y - 2} {x - 14} {y + 1}Q{x} {y + 2} {x + 6} {y - 1}",
            fill="none",
            stroke=INK,
            stroke_width=4.6,
            stroke_linecap="round",
        ),
        el(
            "path",
            d=f"M{x - 14} {y - 4}Q{x - 22} {y - 2} {x - 14} {y + 1}Q{x} {y + 2} {x + 6} {y - 1}",
            fill="none",
            stroke=CAT,
            stroke_width=2.4,
            stroke_linecap="round",
        ),
        shaded(doc, body, CAT, CAT_SHADE, line=1.8, shift=(-2, -2)),
        line([(x - 6, y - 17), (x - 4, y - 11)], CAT_SHADE, 1.6),
        line([(x + 1, y - 18), (x + 2, y - 12)], CAT_SHADE, 1.6),
        el("path", d=ears, fill=CAT, stroke=INK, stroke_width=1.4),
        el("path", d=head, fill=CAT, stroke=INK, stroke_width=1.8),
        el(
            "path",
            d=f"M{x + 7} {y - 15}q2 1.6 4 0M{x + 14} {y - 15}q2 1.6 4 0",
            fill="none",
            stroke=INK,
            stroke_width=1.2,
        ),
        el("circle", cx=x + 13, cy=y - 11, r=1.1, fill=palette.SAKURA),
    )


def hay_bale(doc, x, y, w=30, h=20):
    """A round bale lying on its side, its bottom middle at (x, y)."""
    face = shapes.blob(x + w / 2 - 6, y - h / 2, 7, h / 2)
    left, right = x - w / 2, x + w / 2 - 6
    side = f"M{left} {y - h}H{right}V{y}H{left}Q{left - 6} {y - h / 2} {left} {y - h}Z"
    return group(
        ground_shadow(x + 2, y, w / 2 + 4, 4),
        shaded(doc, side, HAY, HAY_SHADE, line=1.8, shift=(-2, -2)),
        *(
            line([(x - w / 2 + k * 6, y - h + 2), (x - w / 2 + k * 6, y - 2)], HAY_SHADE, 1)
            for k in range(1, 4)
        ),
        el("path", d=face, fill=HAY, stroke=INK, stroke_width=1.8),
        el(
            "path",
            d=shapes.blob(x + w / 2 - 6, y - h / 2, 3.5, h / 4),
            fill="none",
            stroke=HAY_SHADE,
            stroke_width=1.2,
        ),
    )


def beehive(doc, x, y):
    """A white box hive on legs, its bottom middle at (x, y), with two bees about it."""
    box = f"M{x - 11} {y - 8}V{y - 30}H{x + 11}V{y - 8}Z"
    roof = f"M{x - 14} {y - 30}L{x} {y - 38}L{x + 14} {y - 30}Z"
    parts = [
        ground_shadow(x, y, 14, 3),
        line([(x - 8, y - 8), (x - 8, y)], palette.WOOD_DARK, 2),
        line([(x + 8, y - 8), (x + 8, y)], palette.WOOD_DARK, 2),
        shaded(doc, box, palette.CREAM_LIGHT, palette.CREAM_SHADE, line=1.8, shift=(-2, -2)),
        line([(x - 11, y - 19), (x + 11, y - 19)], palette.CREAM_SHADE, 1.2),
        el("rect", x=x - 4, y=y - 12, width=8, height=3, fill=INK),
        shaded(doc, roof, palette.VERMILION, palette.VERMILION_SHADE, line=1.8, shift=(-1, -1)),
    ]
    for bx, by in ((x + 18, y - 36), (x - 17, y - 44)):
        parts += [
            el(
                "path",
                d=shapes.blob(bx, by - 3, 3, 2.4),
                fill=palette.WHITE,
                stroke=INK,
                stroke_width=0.9,
            ),
            el(
                "path",
                d=shapes.blob(bx, by, 3.2, 2.4),
                fill=palette.YOLK,
                stroke=INK,
                stroke_width=1,
            ),
        ]
    return group(*parts)


def butterfly(x, y, colour, turn=0):
    wings = (
        f"M{x} {y}C{x - 8} {y - 9} {x - 10} {y + 1} {x} {y + 1}"
        f"C{x + 10} {y + 1} {x + 8} {y - 9} {x} {y}Z"
        f"M{x} {y + 1}C{x - 6} {y + 2} {x - 5} {y + 7} {x} {y + 3}"
        f"C{x + 5} {y + 7} {x + 6} {y + 2} {x} {y + 1}Z"
    )
    return group(
        el("path", d=wings, fill=colour, stroke=INK, stroke_width=1),
        line([(x, y - 2), (x, y + 4)], INK, 1.4),
        transform=f"rotate({turn} {x} {y})",
    )


def small_life(doc):
    return group(
        duck(doc, 480, 818, facing=-1),
        duck(doc, 512, 836, facing=-1),
        duck(doc, 300, 846, facing=1),
        cat(doc, 500, 683),
        hay_bale(doc, 298, 584),
        hay_bale(doc, 324, 592, 26, 17),
        beehive(doc, 480, 556),
        butterfly(205, 300, palette.YOLK, -12),
        butterfly(600, 470, palette.SAKURA, 18),
        butterfly(170, 700, palette.CREAM_LIGHT, 6),
    )
