"""The speech box: a wooden frame round a card with an arch for the speaker and room for the
words, the name plate that hangs below the speaker, and the mark that says a tap goes on.

Places are given from the box's lower left, y up, as the layer lays them out; the pictures are
drawn y down, so `_y` turns one into the other.
"""

from . import lettering, palette, shapes
from .motifs import blossom
from .shade import LINE_FIGURE, shaded
from ..errors import KitError
from .svg import Doc, el, group

# Where the layer puts things, from the box's lower left, y up.
TEXT = (260, 102, 338, 243)  # the words' box: left, bottom, width, height
FACE_FOOT = (169, 155)  # the portrait's bottom centre
NEXT_AT = (553, 103)  # the next mark's lower left

# A phone shows x 90 to 630 of the screen, and the box's left edge is the screen's.
BOX = (720, 384)
FRAME = (96, 84, 624, 370)  # left, bottom, right, top of the wooden frame
CARD = (105, 93, 615, 361)  # the card the speaker and the words are set on
STAGE_WIDTH, STAGE_TOP = 114, 350  # the speaker's arch, standing on the portrait's foot
LEDGE = 7
PLATE = (132, 40)
NEXT = (30, 26)  # the mark, with room for its line and shadow
BACKDROP = "#FBDCC8"


def _y(y):
    return BOX[1] - y


def _slab(box, radius, soft=shapes.SOFT):
    left, bottom, right, top = box
    return shapes.slab(left, _y(top), right - left, top - bottom, radius, soft)


def _frame(doc):
    d = _slab(FRAME, 26)
    left, bottom, right, top = FRAME
    grain = (
        f"M{left + 30} {_y(top) + 4}Q{left + 120} {_y(top) + 1} {left + 220} {_y(top) + 5}"
        f"M{right - 160} {_y(bottom) - 3}Q{right - 90} {_y(bottom) - 6} {right - 30} "
        f"{_y(bottom) - 3}"
        f"M{left + 3} {_y(bottom + 40)}Q{left + 5} {_y(bottom + 90)} {left + 3} {_y(bottom + 140)}"
    )
    gleam = f"M{left + 14} {_y(top) + 22}Q{left + 16} {_y(top) + 8} {left + 36} {_y(top) + 5}"
    return group(
        el(
            "path",
            d=_slab((left, bottom - 6, right, top - 6), 26),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, d, palette.WOOD_LIGHT, palette.WOOD_SHADE, shift=(-2, -3), line=0),
        el("path", d=grain, fill="none", stroke=palette.WOOD, stroke_width=1.4, opacity=0.8),
        el(
            "path",
            d=gleam,
            fill="none",
            stroke=palette.WHITE,
            stroke_width=LINE_FIGURE,
            opacity=0.7,
        ),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=LINE_FIGURE),
    )


def _arch():
    """The speaker's arch, straight sides up from the portrait's foot and a round top: its
    path, and its left, right and foot."""
    cx, bottom = FACE_FOOT
    left, right, top = cx - STAGE_WIDTH / 2, cx + STAGE_WIDTH / 2, STAGE_TOP
    r = STAGE_WIDTH / 2
    k = r * 0.45
    x0, y0, x1, y1 = left, _y(top), right, _y(bottom)
    path = (
        f"M{x0} {y1}V{y0 + r}C{x0} {y0 + k} {x0 + k} {y0} {x0 + r} {y0}"
        f"C{x1 - k} {y0} {x1} {y0 + k} {x1} {y0 + r}V{y1}Z"
    )
    return path, x0, x1, y1


def _stage(doc):
    """Where the speaker stands: a warm arch with a soft halo behind the head, and a ledge
    whose top is the foot of the portrait, so that the portrait's cut reads as the ledge."""
    cx, bottom = FACE_FOOT
    d, x0, x1, y1 = _arch()
    halo = shapes.blob(cx, _y(bottom + 98), 52, 52)
    ledge = shapes.slab(x0 - 4, y1, x1 - x0 + 8, LEDGE, 3.5)
    return group(
        el("path", d=d, fill=BACKDROP),
        el("path", d=halo, fill=palette.WHITE, opacity=0.5),
        el("path", d=ledge, fill=palette.WOOD, stroke=palette.INK, stroke_width=1.6),
        el(
            "path",
            d=f"M{x0} {y1 + 1.6}H{x1}",
            fill="none",
            stroke=palette.WOOD_LIGHT,
            stroke_width=1.4,
        ),
    )


def _card():
    d = _slab(CARD, 18)
    return group(
        el("path", d=d, fill=palette.CREAM_LIGHT),
        el("path", d=d, fill="none", stroke=palette.WOOD_DARK, stroke_width=1.6),
    )


def _on_card(box, what):
    left, bottom, width, height = box
    inside = CARD[0] < left and CARD[1] < bottom
    if not (inside and left + width < CARD[2] and bottom + height < CARD[3]):
        raise KitError(f"the speech box's {what} would leave its card")


def background():
    """The box: its bounding box is where a tap goes on, its frame where the eye rests."""
    _on_card(TEXT, "words")
    _on_card((*NEXT_AT, *NEXT), "next mark")
    doc = Doc(*BOX)
    right, top = FRAME[2], FRAME[3]
    doc.add(
        _frame(doc),
        _card(),
        _stage(doc),
        blossom(right - 26, _y(top) + 4, 1.45, palette.SAKURA, turn=12),
        blossom(right - 54, _y(top) - 2, 0.95, palette.SAKURA_LIGHT, turn=40),
    )
    return str(doc)


def _book(doc, cx, cy):
    """An open storybook with a ribbon marker, a little bowl drawn on its left page."""
    left_page = (
        f"M{cx} {cy - 17}C{cx - 12} {cy - 26} {cx - 32} {cy - 27} {cx - 46} {cy - 21}"
        f"L{cx - 46} {cy + 19}C{cx - 32} {cy + 13} {cx - 12} {cy + 14} {cx} {cy + 23}Z"
    )
    right_page = (
        f"M{cx} {cy - 17}C{cx + 12} {cy - 26} {cx + 32} {cy - 27} {cx + 46} {cy - 21}"
        f"L{cx + 46} {cy + 19}C{cx + 32} {cy + 13} {cx + 12} {cy + 14} {cx} {cy + 23}Z"
    )
    cover = (
        f"M{cx} {cy - 12}L{cx - 51} {cy - 17}L{cx - 51} {cy + 25}"
        f"C{cx - 34} {cy + 20} {cx - 14} {cy + 21} {cx} {cy + 30}"
        f"C{cx + 14} {cy + 21} {cx + 34} {cy + 20} {cx + 51} {cy + 25}L{cx + 51} {cy - 17}Z"
    )
    ribbon = (
        f"M{cx + 1} {cy + 20}L{cx + 5} {cy + 42}L{cx + 9} {cy + 37}L{cx + 13} {cy + 41}"
        f"L{cx + 6} {cy + 19}Z"
    )
    words = "".join(
        f"M{cx + 10} {cy - 12 + 9 * i}Q{cx + 24} {cy - 15 + 9 * i} {cx + 38 - 6 * (i == 3)} "
        f"{cy - 14 + 9 * i}"
        for i in range(4)
    )
    bowl = (
        f"M{cx - 37} {cy - 3}H{cx - 11}C{cx - 12} {cy + 6} {cx - 18} {cy + 10} {cx - 24} {cy + 10}"
        f"C{cx - 30} {cy + 10} {cx - 36} {cy + 6} {cx - 37} {cy - 3}Z"
    )
    rice = f"M{cx - 35} {cy - 3}C{cx - 33} {cy - 12} {cx - 15} {cy - 12} {cx - 13} {cy - 3}Z"
    steam = f"M{cx - 28} {cy - 15}q-3 -4 0 -8M{cx - 20} {cy - 15}q-3 -4 0 -8"
    page_line = palette.mix(palette.WOOD_LIGHT, palette.CREAM_LIGHT, 0.3)
    return group(
        el("ellipse", cx=cx, cy=cy + 33, rx=50, ry=5, fill=palette.INK, opacity=0.15),
        shaded(doc, ribbon, palette.VERMILION, palette.VERMILION_SHADE, line=1.6, shift=(0, 0)),
        shaded(doc, cover, palette.INDIGO_LIGHT, palette.INDIGO, line=LINE_FIGURE, shift=(-2, -3)),
        shaded(doc, left_page, palette.CREAM_LIGHT, palette.PAPER, line=1.8, shift=(-3, -3)),
        shaded(doc, right_page, palette.CREAM_LIGHT, palette.PAPER, line=1.8, shift=(-3, -3)),
        el("path", d=words, fill="none", stroke=page_line, stroke_width=2.2),
        el("path", d=rice, fill=palette.WHITE, stroke=palette.INK, stroke_width=1.4),
        el("path", d=bowl, fill=palette.VERMILION, stroke=palette.INK, stroke_width=1.4),
        el("path", d=steam, fill="none", stroke=page_line, stroke_width=1.8),
        el("path", d=f"M{cx} {cy - 15}V{cy + 21}", stroke=palette.WOOD, stroke_width=1.4),
    )


def _sprig(cx, cy):
    """A cherry twig leaning out from behind the book, and petals falling from it."""
    twig = f"M{cx + 26} {cy - 14}C{cx + 30} {cy - 40} {cx + 22} {cy - 60} {cx + 8} {cy - 76}"
    side = f"M{cx + 27} {cy - 40}C{cx + 36} {cy - 48} {cx + 42} {cy - 56} {cx + 42} {cy - 66}"
    return group(
        el("path", d=twig + side, fill="none", stroke=palette.INK, stroke_width=5),
        el("path", d=twig + side, fill="none", stroke=palette.WOOD_DARK, stroke_width=2.6),
        blossom(cx + 8, cy - 78, 1.05, palette.SAKURA, turn=10),
        blossom(cx + 42, cy - 68, 0.85, palette.SAKURA_LIGHT, turn=34),
        blossom(cx + 22, cy - 56, 0.6, palette.SAKURA, turn=60),
        blossom(cx - 30, cy - 62, 0.45, palette.SAKURA_LIGHT, turn=20),
        blossom(cx - 40, cy - 40, 0.35, palette.SAKURA, turn=50),
    )


def stage_cover():
    """The speaker's arch and its ledge painted over in the card's own cream."""
    arch, x0, x1, y1 = _arch()
    # The ledge reaches 4 past the arch on each side and hangs LEDGE below its foot. The cover
    # reaches a few units past it, so that no edge of it shows when the box is drawn larger;
    # on the left it stops short of the card's border.
    reach = 3.0
    inner = CARD[0] + 1.2
    if x0 - 4 - 0.8 <= inner:
        raise KitError("the narration's cover would leave the speech box's card")
    left, right = max(inner, x0 - 4 - reach), x1 + 4 + reach
    ledge = f"M{left} {y1 - 2}H{right}V{y1 + LEDGE + reach}H{left}Z"
    return group(
        el("path", d=arch, fill=palette.CREAM_LIGHT, stroke=palette.CREAM_LIGHT, stroke_width=6),
        el("path", d=ledge, fill=palette.CREAM_LIGHT),
    )


def narration():
    """The box for a line nobody speaks, laid over it: no arch, and where a speaker would
    stand an open storybook under a cherry twig."""
    doc = Doc(*BOX)
    cx, bottom = FACE_FOOT
    at = _y(bottom + 76)
    doc.add(stage_cover(), _sprig(cx, at), _book(doc, cx, at))
    return str(doc)


def name_plate(caption, colour, shade=None, size=20):
    """A speaker's name, outlined white on a slab of the speaker's colour; shrinks to fit."""
    w, h = PLATE
    room = w - 16
    while lettering.width(caption, size) > room and size > 14:
        size -= 0.5
    lettering.check_fit(caption, size, room, f"a {w} x {h} name plate")
    doc = Doc(w, h)
    inset, drop = 2.0, 4.0
    bw, bh = w - 2 * inset, h - 2 * inset - drop
    d = shapes.slab(inset, inset, bw, bh, bh * 0.42, soft=0.7)
    dark = palette.shade(colour, 0.45)
    doc.add(
        el(
            "path",
            d=shapes.slab(inset, inset + drop, bw, bh, bh * 0.42, soft=0.7),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, d, colour, shade or palette.shade(colour, 0.2), shift=(-2, -3), line=0),
        el(
            "path",
            d=shapes.slab(inset + 4, inset + 4, bw - 8, bh - 8, bh * 0.3, soft=0.7),
            fill="none",
            stroke=palette.WHITE,
            stroke_width=1.2,
            opacity=0.55,
        ),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=LINE_FIGURE),
        lettering.on_colour(caption, w / 2, inset + bh / 2, size, dark),
    )
    return str(doc)


def next_mark():
    """A soft lantern-coloured arrow pointing down: the words go on with a tap."""
    w, h = NEXT
    cx, top, bottom, half = w / 2, 5.0, h - 4.0, w / 2 - 4.0
    d = (
        f"M{cx - half + 1.5} {top + 4.5}Q{cx - half - 1.5} {top} {cx - half + 4} {top}"
        f"H{cx + half - 4}Q{cx + half + 1.5} {top} {cx + half - 1.5} {top + 4.5}"
        f"L{cx + 3} {bottom - 2.5}Q{cx} {bottom + 1.5} {cx - 3} {bottom - 2.5}Z"
    )
    doc = Doc(w, h)
    doc.add(
        el(
            "path",
            d=d,
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
            transform="translate(0 2)",
        ),
        shaded(
            doc,
            d,
            palette.LANTERN,
            palette.shade(palette.LANTERN, 0.25),
            shift=(-1.5, -2.5),
            line=2.3,
            highlight=f"M{cx - half + 5} {top + 4}H{cx - 2}",
        ),
    )
    return str(doc)
