"""Things the figures carry: the tray, the take-away bag, the bowls they eat from, chopsticks.

The bowls are plain: which dish is in them is the floor's business (the two skins only say
light or dark bowl).
"""

from .. import palette
from ..svg import el, group
from .draw import Piece, capsule, oval, p, part, path, smooth

WOOD = palette.WOOD
LACQUER = "#B8402E"
BAG = "#E3B878"
BAG_SHADE = "#C99A5A"
RICE = "#FFFDF7"
TOPPING = "#F2B04A"

# Bowls: (body, shade, band) for the light and the dark one.
BOWLS = {
    "donburi1": ("#FFF6E2", "#E3CFA9", palette.INDIGO),
    "donburi2": (palette.INDIGO, "#22375C", palette.VERMILION),
}


def bowl(doc, cx, cy, look, scale=1.0):
    """A rice bowl seen from the side, centred at (cx, cy), its food heaped above the rim."""
    body, shade, band = BOWLS[look]
    w, h = 9.5 * scale, 7.0 * scale
    heap = smooth(
        [
            (cx - w * 0.9, cy - h * 0.35),
            (cx - w * 0.5, cy - h * 0.95),
            (cx + w * 0.1, cy - h * 1.15),
            (cx + w * 0.7, cy - h * 0.85),
            (cx + w * 0.95, cy - h * 0.3),
        ]
    )
    topping = oval(cx + w * 0.15, cy - h * 0.75, w * 0.45, h * 0.28)

    def at(fx, fy):
        return cx + w * fx, cy + h * fy

    shape = path(
        "M", at(-1, -0.4), "L", at(1, -0.4), "C", at(1, 0.45), at(0.55, 0.75), at(0.35, 0.8),
        "L", at(0.4, 1), "L", at(-0.4, 1), "L", at(-0.35, 0.8),
        "C", at(-0.55, 0.75), at(-1, 0.45), at(-1, -0.4), "Z",
    )  # fmt: skip
    stripe = path("M", at(-0.95, 0.05), "Q", at(0, 0.3), at(0.95, 0.05))
    return part(
        doc,
        Piece(
            heap,
            RICE,
            "#EDE2CF",
            line=1.3,
            contour=3.0,
            marks=[el("path", d=topping, fill=TOPPING)],
        ),
        Piece(
            shape,
            body,
            shade,
            line=1.6,
            contour=3.4,
            marks=[el("path", d=stripe, fill="none", stroke=band, stroke_width=1.6)],
        ),
    )


def tray_front(doc, centre):
    """The tray held before the body, seen from a little above, with a bowl and a cup on it."""
    cx, cy = centre

    def at(x, y):
        return cx + x, cy + y

    top = path(
        "M", at(-19, -1), "C", at(-19, -4), at(-16, -5), at(-13, -5),
        "L", at(13, -5), "C", at(16, -5), at(19, -4), at(19, -1),
        "L", at(18, 3), "C", at(17.5, 5), at(16, 5.5), at(14, 5.5),
        "L", at(-14, 5.5), "C", at(-16, 5.5), at(-17.5, 5), at(-18, 3), "Z",
    )  # fmt: skip
    cup = path(
        "M", at(7, -9), "L", at(14, -9), "C", at(14, -5), at(13, -2.5), at(12, -2),
        "L", at(9, -2), "C", at(8, -2.5), at(7, -5), at(7, -9), "Z",
    )  # fmt: skip
    return group(
        part(
            doc,
            Piece(
                top,
                LACQUER,
                "#8E2E22",
                line=1.6,
                contour=3.6,
                highlight=f"M{p(cx - 14, cy - 3.6)}h20v0.9h-20z",
            ),
        ),
        bowl(doc, cx - 5, cy - 5.5, "donburi1", 0.85),
        part(doc, Piece(cup, "#A8D4C2", "#7FB29E", line=1.3, contour=3.0)),
    )


def tray_side(doc, centre):
    """The tray seen from the side, held out in front (to the left)."""
    cx, cy = centre
    top = path(
        "M", (cx - 13, cy - 1.5), "L", (cx + 13, cy - 1.5),
        "C", (cx + 14, cy - 1.5), (cx + 14, cy + 2), (cx + 12.5, cy + 2),
        "L", (cx - 12.5, cy + 2),
        "C", (cx - 14, cy + 2), (cx - 14, cy - 1.5), (cx - 13, cy - 1.5), "Z",
    )  # fmt: skip
    return group(
        bowl(doc, cx - 3, cy - 7.5, "donburi1", 0.8),
        part(doc, Piece(top, LACQUER, "#8E2E22", line=1.5, contour=3.4)),
    )


def bag(doc, grip):
    """A paper take-away bag hanging from a hand at `grip`, its handle in the fist."""
    gx, gy = grip
    top, bottom = gy + 7, gy + 24
    body = smooth(
        [
            (gx - 8, top),
            (gx, top - 0.6),
            (gx + 8, top),
            (gx + 8.6, (top + bottom) / 2),
            (gx + 8.2, bottom),
            (gx, bottom + 0.8),
            (gx - 8.2, bottom),
            (gx - 8.6, (top + bottom) / 2),
        ]
    )
    handle = (
        f"M{p(gx - 4, top + 0.5)}C{p(gx - 4, gy - 3)} {p(gx + 4, gy - 3)} {p(gx + 4, top + 0.5)}"
    )
    fold = f"M{p(gx - 7.6, top + 3)}Q{p(gx, top + 4)} {p(gx + 7.6, top + 3)}"
    mark = oval(gx, top + 9.5, 3.2, 2.4)
    return group(
        el("path", d=handle, fill="none", stroke=palette.INK, stroke_width=3.4),
        el("path", d=handle, fill="none", stroke=palette.WOOD_DARK, stroke_width=1.5),
        part(
            doc,
            Piece(
                body,
                BAG,
                BAG_SHADE,
                line=1.6,
                contour=3.6,
                marks=[
                    el("path", d=fold, fill="none", stroke=BAG_SHADE, stroke_width=1.2),
                    el("path", d=mark, fill=palette.VERMILION),
                ],
            ),
        ),
    )


def chopsticks(doc, grip, tip):
    """Two sticks from the fist at `grip` to their tips near `tip`."""
    gx, gy = grip
    tx, ty = tip
    d1 = capsule((gx - 2, gy - 3), (tx, ty), 1.1, 0.6, bulge=0)
    d2 = capsule((gx + 1, gy - 2), (tx + 2.2, ty + 1.5), 1.1, 0.6, bulge=0)
    return part(
        doc,
        Piece(d1, palette.WOOD, line=0.9, contour=2.2),
        Piece(d2, palette.WOOD_DARK, line=0.9, contour=2.2),
    )
