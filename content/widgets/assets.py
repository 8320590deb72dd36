"""The small shared widgets: the toast that drops in from the top with a warning or an
information icon, and the count badge."""

from tool.kit import badge, motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el
from tool.recipes import composed, picture

# The toast's words sit in a 313 x 100 box from x 79; the icon is centred 27 + half its width in.
TOAST = (412, 112)
ICON = (46, 46)
BADGE = 44


def toast_background():
    w, h = TOAST
    doc = Doc(w, h)
    inset, drop = 2.0, 5.0
    body_w, body_h = w - 2 * inset, h - 2 * inset - drop
    card = shapes.slab(inset, inset, body_w, body_h, 24, soft=0.6)
    seat = shapes.blob(50, inset + body_h / 2, 31, 31)
    doc.add(
        el(
            "path",
            d=shapes.slab(inset, inset + drop, body_w, body_h, 24, soft=0.6),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, card, palette.CREAM_LIGHT, palette.CREAM_SHADE, line=3, shift=(-2, -3)),
        el("path", d=seat, fill=palette.PAPER),
        el(
            "path",
            d=f"M{inset + 14} {inset + 12}H{w * 0.32:.1f}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=3,
            opacity=0.8,
        ),
        el(
            "path",
            d=f"M84 {h - drop - 14}H{w - 30}",
            fill="none",
            stroke=palette.CREAM_SHADE,
            stroke_width=1.6,
            stroke_dasharray="2 6",
        ),
        motifs.blossom(w - 26, 18, 0.9, palette.SAKURA, turn=12),
        motifs.blossom(w - 44, 12, 0.55, palette.SAKURA_LIGHT, turn=40),
    )
    return composed("toast background", str(doc))


def warning_icon():
    """A vermilion rounded triangle with a white "!"."""
    w, h = ICON
    doc = Doc(w, h)
    d = "M19.5 6.5Q23 1.5 26.5 6.5L42.5 34Q45.5 40.5 38.5 40.5H7.5Q0.5 40.5 3.5 34Z"
    doc.add(
        shaded(doc, d, palette.VERMILION, palette.VERMILION_SHADE, shift=(-1.5, -2)),
        el("path", d="M23 14.5V27", stroke=palette.WHITE, stroke_width=5.2, fill="none"),
        el("circle", cx=23, cy=34, r=2.9, fill=palette.WHITE),
    )
    return composed("warning icon", str(doc))


def information_icon():
    """An indigo disc with a white "i"."""
    w, h = ICON
    doc = Doc(w, h)
    d = shapes.blob(w / 2, h / 2, w / 2 - 2.5, h / 2 - 2.5)
    doc.add(
        shaded(doc, d, palette.INDIGO_LIGHT, palette.INDIGO, shift=(-1.5, -2)),
        el("circle", cx=23, cy=13.5, r=3.2, fill=palette.WHITE),
        el(
            "path",
            d="M19.5 20.5H24V33.5M19 33.5H28",
            stroke=palette.WHITE,
            stroke_width=4.2,
            fill="none",
        ),
    )
    return composed("information icon", str(doc))


OUTPUTS = [
    picture("image/notification_background.png", toast_background(), TOAST),
    picture("image/notification_icon_warning.png", warning_icon(), ICON),
    picture("image/notification_icon_information.png", information_icon(), ICON),
    picture(
        "image/count_indicator.png",
        composed("count badge", badge.count_badge(BADGE)),
        (BADGE, BADGE),
    ),
]
