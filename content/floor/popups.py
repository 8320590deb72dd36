"""The floor's single pictures: the takings pop-up that drops from the top and the payment tag
that rises over the register. Neither carries words; the floor writes the numbers on them."""

from tool.kit import palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from . import concept

MONEY = (320, 76)
PAYMENT = (232, 72)


def _coins(doc, x, y, turn):
    """A little stack of coins, leaning."""
    return group(
        *(
            concept.use(doc, "coin", transform=f"translate({x + dx} {y + dy}) scale({s})")
            for dx, dy, s in ((-9, 8, 0.9), (9, 9, 0.85), (0, -6, 1.05))
        ),
        transform=f"rotate({turn} {x} {y})",
    )


def money():
    """The takings collected from the bank: a plate with coins at both ends, the number in the
    middle in dark ink (the floor sets it 1.2 times, centred)."""
    w, h = MONEY
    doc = Doc(w, h)
    outer = shapes.slab(3, 3, w - 6, h - 10, 24)
    card = shapes.slab(10, 9, w - 20, h - 22, 18)
    doc.add(
        el("path", d=shapes.slab(3, 8, w - 6, h - 10, 24), fill=palette.INK, opacity=0.22),
        shaded(doc, outer, palette.YOLK, palette.YOLK_SHADE, line=3, shift=(0, -4)),
        el("path", d=card, fill=palette.CREAM_LIGHT, stroke=palette.WOOD_SHADE, stroke_width=1.6),
        _coins(doc, 32, h / 2 - 3, -12),
        _coins(doc, w - 32, h / 2 - 3, 12),
        el(
            "path",
            d="M22 9Q28 5 44 5",
            stroke=palette.WHITE,
            stroke_width=2.4,
            opacity=0.7,
            fill="none",
        ),
    )
    return str(doc)


def payment():
    """The tag a guest's payment rises on: cream, its tail at the bottom centre pointing at the
    register; the amount ends 20 short of its right edge."""
    w, h = PAYMENT
    doc = Doc(w, h)
    body = shapes.slab(3, 3, w - 6, h - 16, 22, soft=0.5)
    tail = (
        f"M{w / 2 + 13} {h - 14}Q{w / 2 + 3} {h - 8} {w / 2} {h - 1}"
        f"Q{w / 2 - 3} {h - 8} {w / 2 - 13} {h - 14}Z"
    )  # wound as the body, to fill as one
    whole = body + tail
    doc.add(
        el("path", d=whole, fill=palette.INK, stroke=palette.INK, stroke_width=5),
        el("path", d=whole, fill=palette.YOLK_SHADE),
        group(
            el("path", d=whole, fill="#FFF3C6", transform="translate(-2 -3)"),
            clip_path=doc.clip(whole),
        ),
        el("path", d="M16 22Q17 10 34 9", stroke=palette.WHITE, stroke_width=2.6, fill="none"),
        concept.use(doc, "sparkle", transform=f"translate({w - 14} 10) scale(0.9)"),
    )
    return str(doc)
