"""The status display (362 x 68) and the floor's buttons.

The display is put together by the floor from six frames that it places by their corners: the
shop rank's label, the experience gauge (its back, its bar and the front laid over both), the
stock's and the money's backgrounds. Drawn here as one wooden plate and cut into those frames,
they meet edge to edge and read as a single plate, with the numbers the floor writes on it.

Coordinates are the display's: x from its left, y up from its bottom, as the floor places them.
"""

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from . import concept, decor, layout

W, H = layout.STATUS_SIZE
POCKET = "#8C5630"  # the dark pockets the floor's white numbers sit in
POCKET_SHADE = "#6A3F22"
BAR = palette.LEAF
RANK_TAG = (10, 41, 72, 20)  # x, y, w, h of the tag that names the rank
RANK_DIGITS_RIGHT = 146  # the rank's digits end here, their cells standing on y 38
EXP_WINDOW = (10, 12, 140, 18)
STOCK_POCKET = (164, 42, 192, 21)
MONEY_POCKET = (164, 10, 192, 21)
STOCK_LABEL_X = 194

# Each frame: its rectangle (x, y, w, h) as the floor places it, and the part of the plate it
# paints, so that neighbours share no pixel and leave none out.
FRAMES = {
    "rank": ((1, 38, 157, 30), (1, 38, 158, 68)),
    "exp_front": ((0, 4, 159, 34), (0, 4, 159, 38)),
    "stock": ((158, 37, 204, 31), (158, 38, 362, 68)),
    "money": ((159, 0, 203, 40), (159, 0, 362, 38)),
}
EXP_BACK = (4, 9, 148, 24)
EXP_BAR = (5, 9, 146, 24)


def _down(y, h=0):
    return H - y - h


def _box(x, y, w, h, r):
    return shapes.slab(x, _down(y, h), w, h, r)


def _plate(doc):
    """The whole plate in display space, y down: wood round a cream card, a soft shadow."""
    outer = _box(1, 7, W - 2, 60, 18)
    card = _box(5, 11, W - 10, 52, 14)
    return group(
        el("path", d=_box(1, 4, W - 2, 60, 18), fill=palette.INK, opacity=0.22),
        shaded(doc, outer, palette.WOOD, palette.WOOD_DARK, line=3, shift=(0, -3)),
        el("path", d=card, fill=palette.CREAM, stroke=palette.WOOD_DARK, stroke_width=1.4),
        el(
            "path",
            d=f"M14 {_down(64.5)}H70",
            stroke=palette.WHITE,
            stroke_width=1.6,
            opacity=0.5,
            fill="none",
        ),
    )


def _pocket(doc, rect, icon):
    x, y, w, h = rect
    d = _box(x, y, w, h, h / 2)
    return group(
        el("path", d=d, fill=POCKET_SHADE),
        group(el("path", d=d, fill=POCKET, transform="translate(0 2)"), clip_path=doc.clip(d)),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=1.6),
        icon,
    )


def _rank_tag(doc, caption):
    x, y, w, h = RANK_TAG
    size = 13
    lettering.check_fit(caption, size, w - 8, "the shop rank's tag")
    d = _box(x, y, w, h, h / 2)
    return group(
        shaded(doc, d, palette.VERMILION, palette.VERMILION_SHADE, line=1.8, shift=(0, -2)),
        lettering.on_colour(caption, x + w / 2, _down(y + h / 2) - 0.5, size),
    )


def _rank_window():
    """A sunken tan field the rank's digits stand in."""
    d = _box(RANK_TAG[0] + RANK_TAG[2] + 4, 40, RANK_DIGITS_RIGHT + 6 - 86, 22, 8)
    return el("path", d=d, fill="#F1DBB0", stroke=palette.WOOD_SHADE, stroke_width=1.2)


def _stock_icon(doc):
    cx, cy = STOCK_POCKET[0] + 14, _down(STOCK_POCKET[1] + STOCK_POCKET[3] / 2)
    return motifs.use(doc, "dish-egg", transform=f"translate({cx - 14} {cy - 15}) scale(0.22)")


def _coin(doc):
    cx, cy = MONEY_POCKET[0] + 9, _down(MONEY_POCKET[1] + MONEY_POCKET[3] / 2)
    return concept.use(doc, "coin", transform=f"translate({cx} {cy}) scale(0.74)")


def _window_path():
    x, y, w, h = EXP_WINDOW
    return _box(x, y, w, h, h / 2)


def _cut(rect, paint, draw):
    """A frame: the part `paint` (x0, y0, x1, y1) of what `draw` makes in display space."""
    x, y, w, h = rect
    x0, y0, x1, y1 = paint
    doc = Doc(w, h)
    keep = doc.clip(f"M{x0} {_down(y1)}H{x1}V{_down(y0)}H{x0}Z")
    doc.add(group(group(draw(doc), clip_path=keep), transform=f"translate({-x} {-_down(y, h)})"))
    return str(doc)


def rank_label(caption):
    """The rank's part of the plate, with its tag; the floor writes the rank's digits on it."""

    def draw(doc):
        return group(_plate(doc), _rank_tag(doc, caption), _rank_window())

    return _cut(*FRAMES["rank"], draw)


def exp_front():
    """The plate round the gauge's window, laid over the bar: a rim and a gleam."""
    x, y, w, h = EXP_WINDOW

    def draw(doc):
        holed = doc.uid("clip")
        around = f"M-2 {_down(40)}H170V{_down(0)}H-2Z" + _window_path()
        doc.define(el("clipPath", el("path", d=around, clip_rule="evenodd"), id=holed))
        plate = group(_plate(doc), clip_path=f"url(#{holed})")
        return group(
            plate,
            el("path", d=_window_path(), fill="none", stroke=palette.INK, stroke_width=2),
            el(
                "path",
                d=f"M{x + 8} {_down(y + h - 4)}H{x + w * 0.55}",
                stroke=palette.WHITE,
                stroke_width=2,
                opacity=0.45,
                fill="none",
            ),
        )

    return _cut(*FRAMES["exp_front"], draw)


def exp_back():
    """The gauge's empty trough, seen through the window."""
    bx, by, bw, bh = EXP_BACK
    doc = Doc(bw, bh)
    x, y, w, h = EXP_WINDOW
    d = shapes.slab(x - bx - 2, (by + bh) - (y + h) - 2, w + 4, h + 4, h / 2 + 2)
    doc.add(
        el("path", d=d, fill="#6E4A32"),
        el(
            "path",
            d=shapes.slab(x - bx, (by + bh) - (y + h) + 1, w, 4, 2),
            fill=palette.INK,
            opacity=0.3,
        ),
    )
    return str(doc)


def exp_bar():
    """The gauge's fill, drawn full; the floor narrows it from its left end."""
    bx, by, bw, bh = EXP_BAR
    x, y, w, h = EXP_WINDOW
    doc = Doc(bw, bh)
    top = (by + bh) - (y + h)
    d = shapes.slab(0, top + 1, x + w - bx, h - 2, (h - 2) / 2)
    doc.add(
        shaded(doc, d, BAR, palette.LEAF_SHADE, line=0, shift=(0, -3)),
        el(
            "path",
            d=f"M{x - bx + 4} {top + 5}H{x + w - bx - 8}",
            stroke=palette.WHITE,
            stroke_width=2.2,
            opacity=0.5,
            fill="none",
        ),
    )
    return str(doc)


def exp_max():
    """ "MAX" for the gauge at the last rank, the same in both languages."""
    doc = Doc(48, 18)
    doc.add(lettering.letter("MAX", 24, 14, 14, palette.YOLK, palette.INK, 3.5))
    return str(doc)


def stock_background():
    def draw(doc):
        return group(_plate(doc), _pocket(doc, STOCK_POCKET, _stock_icon(doc)))

    return _cut(*FRAMES["stock"], draw)


def money_background():
    def draw(doc):
        return group(_plate(doc), _pocket(doc, MONEY_POCKET, _coin(doc)))

    return _cut(*FRAMES["money"], draw)


STOCK_LABEL = (48, 18)


def stock_label(caption):
    """The word for the showcases' stock, set in cream on its pocket."""
    return decor.words(STOCK_LABEL, caption, 13, palette.CREAM, what="the stock's label")
