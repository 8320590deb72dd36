"""The eight pieces of cookware, by id, each on a 128 unit square."""

from tool.errors import KitError
from tool.kit import motifs, palette
from tool.kit.food import at, body, flat, oval, spots, stroke
from tool.kit.shade import LINE_FIGURE as LINE
from tool.kit.svg import Doc, el, group

from .catalogue import COOKWARE

SIZE = 128
STEEL = "#B9C3CC"
IRON = "#5F6272"
IRON_DARK = "#454654"


def shadow(cx=64, cy=104, rx=48, ry=8):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=palette.INK, opacity=0.18)


def handle(x0, y0, x1, y1, width=10, wood=palette.WOOD):
    """A wooden handle from (x0, y0) to (x1, y1)."""
    d = f"M{x0} {y0}L{x1} {y1}"
    return group(
        stroke(d, palette.INK, width + 6),
        stroke(d, wood, width),
        stroke(d, palette.WOOD_LIGHT, 2.5, transform="translate(-1 -2.5)"),
    )


def raw(doc):
    """As they are: a cutting board, a knife and slices of fresh fish, nothing cooked."""
    board = "M10 70L70 40Q76 37 82 40L118 60Q122 63 116 66L56 98Q50 101 44 98L10 78Q4 74 10 70Z"
    edge = (
        "M4 74V80Q4 84 10 87L44 106Q50 109 56 106L116 72Q122 69 122 64"
        "V58Q122 63 116 66L56 98Q50 101 44 98L10 78Q4 74 4 74Z"
    )
    blade = "M58 36L98 14Q104 12 104 18Q100 26 88 32L64 44Z"
    slices = "".join(
        group(
            flat("M-9-4Q-9-7-6-7H6Q9-7 9-4V4Q9 7 6 7H-6Q-9 7-9 4Z", "#F28A6A", 1.4, "#8A2A1A"),
            stroke("M-7-2Q0-5 7-2M-7 3Q0 0 7 3", "#FFE0C4", 1.2),
            transform=at(x, y, -28),
        )
        for x, y in ((44, 70), (58, 64), (72, 58))
    )
    return group(
        shadow(64, 106, 54, 8),
        body(doc, edge, palette.WOOD, palette.WOOD_DARK, line=LINE, shift=(0, 0)),
        body(
            doc,
            board,
            palette.WOOD_LIGHT,
            palette.WOOD_SHADE,
            line=LINE,
            inside=[stroke("M24 72L76 46M40 82L96 54", palette.WOOD_SHADE, 1.2)],
        ),
        slices,
        body(doc, blade, "#DCE2E6", STEEL, line=2.5, gloss="M66 38L96 20"),
        handle(60, 44, 42, 54, 8, palette.WOOD_DARK),
    )


def miso_pot(doc):
    """A pot for miso soup, steaming, a ladle resting in it."""
    pot = "M14 52V84C14 100 34 106 64 106S114 100 114 84V52Z"
    return group(
        shadow(),
        stroke("M14 60H4M114 60H124", palette.INK, 8),
        stroke("M14 60H4M114 60H124", STEEL, 3.4),
        body(
            doc,
            pot,
            "#DCE2E4",
            "#A8B2BA",
            line=LINE,
            inside=[stroke("M14 66Q64 76 114 66", "#C8D0D6", 2)],
            gloss="M22 62V88",
        ),
        el(
            "ellipse",
            cx=64,
            cy=52,
            rx=50,
            ry=14,
            fill="#C8D0D6",
            stroke=palette.INK,
            stroke_width=LINE,
        ),
        el("ellipse", cx=64, cy=53, rx=44, ry=10, fill="#D4913F"),
        el("ellipse", cx=60, cy=54, rx=28, ry=5.6, fill="#E6AF5C"),
        group(motifs.part(doc, "food", "top-tofu"), transform=at(48, 52, 0, 0.9)),
        group(motifs.part(doc, "food", "top-wakame"), transform=at(70, 55, -10, 0.9)),
        stroke("M84 52L108 14", palette.INK, 7),
        stroke("M84 52L108 14", palette.WOOD, 3.6),
        flat("M76 50C76 44 90 42 94 48C92 54 80 56 76 50Z", palette.WOOD, 2, palette.INK),
        motifs.part(doc, "food", "steam", transform=at(40, 40, 0, 0.9)),
        motifs.part(doc, "food", "steam", transform=at(62, 36, 0, 1.05)),
    )


def pan(doc):
    return motifs.part(doc, "food", "ware-pan", transform="translate(0 4)")


def wok(doc):
    return motifs.part(doc, "food", "ware-wok", transform="translate(-2 4)")


def fryer(doc):
    """A deep iron fryer of hot oil, a drainer on its rim and a shrimp frying."""
    pot = "M12 50L18 90C20 102 40 106 64 106S108 102 110 90L116 50Z"
    rack = "M80 44L116 38L122 48L86 56Z"
    bubbles = "".join(
        el("circle", cx=x, cy=y, r=r, fill="none", stroke="#FFE9A8", stroke_width=1.2)
        for x, y, r in ((36, 54, 2.4), (46, 58, 1.8), (70, 56, 2.2), (28, 58, 1.6), (58, 60, 1.4))
    )
    return group(
        shadow(),
        body(
            doc,
            pot,
            IRON,
            IRON_DARK,
            line=LINE,
            inside=[stroke("M14 64Q64 74 114 64", "#7A7E8E", 1.6)],
            gloss="M22 60L26 90",
        ),
        el(
            "ellipse",
            cx=64,
            cy=50,
            rx=52,
            ry=13,
            fill="#7A7E8E",
            stroke=palette.INK,
            stroke_width=LINE,
        ),
        el("ellipse", cx=64, cy=51, rx=46, ry=9.5, fill="#E8B43A"),
        el("ellipse", cx=56, cy=51, rx=28, ry=5, fill="#F6CE5A"),
        bubbles,
        group(motifs.part(doc, "food", "top-tempura"), transform=at(54, 44, 70, 0.7)),
        flat(rack, "none", 2.4, palette.INK),
        stroke(
            "M86 46L120 40M88 52L120 46M92 42L98 54M102 41L108 52M112 39L116 50", "#8A8E9A", 1.4
        ),
        stroke("M8 48L2 44M120 48L126 44", palette.INK, 6),
    )


def charcoal_stove(doc):
    """A round clay charcoal stove, coals glowing, a grill net and skewers on top."""
    stove = "M20 44L24 94C26 104 44 108 64 108S102 104 104 94L108 44Z"
    window = "M50 74H78V98Q64 102 50 98Z"
    coals = "".join(
        el("ellipse", cx=x, cy=y, rx=6, ry=3.4, fill=c, stroke=palette.INK, stroke_width=1.2)
        for x, y, c in (
            (44, 44, "#3A3030"),
            (58, 46, "#E8502E"),
            (72, 44, "#3A3030"),
            (86, 46, "#F59B38"),
            (64, 41, "#3A3030"),
        )
    )
    skewers = "".join(
        group(
            stroke("M-30 0H30", palette.WOOD_LIGHT, 2),
            *(flat(oval(x, 0, 6, 4.4), "#C8783A", 1.3, "#4A2410") for x in (-16, -4, 8)),
            *(stroke(f"M{x - 2}-3L{x + 2} 3", "#5A2A0E", 1.2) for x in (-16, -4, 8)),
            transform=at(64, y, t),
        )
        for y, t in ((36, -6), (28, 4))
    )
    return group(
        shadow(64, 106, 50, 8),
        body(
            doc,
            stove,
            "#E8D2A8",
            "#C8AA7A",
            line=LINE,
            inside=[
                stroke("M22 58Q64 68 106 58", palette.WOOD_DARK, 3),
                stroke("M23 66Q64 76 105 66", palette.WOOD_DARK, 1.4),
            ],
            gloss="M30 62L32 92",
        ),
        body(
            doc,
            window,
            "#4A2A1E",
            "#3A2018",
            line=2.4,
            inside=[el("ellipse", cx=64, cy=96, rx=10, ry=4, fill="#F59B38")],
        ),
        el(
            "ellipse",
            cx=64,
            cy=44,
            rx=44,
            ry=11,
            fill="#5A4A40",
            stroke=palette.INK,
            stroke_width=LINE,
        ),
        coals,
        el("ellipse", cx=64, cy=40, rx=44, ry=11, fill="none", stroke="#8A8E9A", stroke_width=1.6),
        stroke(
            "M28 36L100 44M26 42L102 40M40 32L40 50M56 30L56 51M72 30L72 51M88 32L88 50",
            "#8A8E9A",
            1,
        ),
        skewers,
    )


def stewing_pot(doc):
    """A heavy enamel pot for long simmering, lid on and steam escaping."""
    pot = "M16 58V88C16 100 36 106 64 106S112 100 112 88V58Z"
    lid = "M12 58C12 40 36 32 64 32S116 40 116 58C116 62 92 66 64 66S12 62 12 58Z"
    knob = "M54 34C54 26 58 22 64 22S74 26 74 34Z"
    return group(
        shadow(),
        stroke("M16 70H6M112 70H122", palette.INK, 9),
        stroke("M16 70H6M112 70H122", palette.LANTERN, 4.4),
        body(
            doc,
            pot,
            palette.LANTERN,
            "#C8741E",
            line=LINE,
            inside=[stroke("M16 96Q64 110 112 96", palette.CREAM, 3)],
            gloss="M24 68V90",
        ),
        body(doc, lid, "#F8B050", palette.LANTERN, line=LINE, gloss="M24 50Q34 40 50 37"),
        body(doc, knob, palette.CREAM, palette.CREAM_SHADE, line=2.6),
        motifs.part(doc, "food", "steam", transform=at(96, 52, 20, 0.9)),
        motifs.part(doc, "food", "steam", transform=at(30, 52, -20, 0.8)),
        spots([(40, 44), (86, 46)], 1.4, palette.WHITE, opacity=0.6),
    )


def teapot(doc):
    return motifs.part(doc, "food", "ware-teapot", transform="translate(2 4)")


WARE = {0: raw, 1: miso_pot, 2: pan, 3: wok, 4: fryer, 5: charcoal_stove, 6: stewing_pot, 7: teapot}


def picture(number):
    draw = WARE.get(number)
    if draw is None:
        raise KitError(f"cookware {number} ({COOKWARE.get(number, '?')}) has no drawing")
    doc = Doc(SIZE, SIZE)
    doc.add(draw(doc))
    return str(doc)


def pictures():
    """(id, SVG text) of every piece of cookware in id order."""
    return [(n, picture(n)) for n in sorted(COOKWARE)]
