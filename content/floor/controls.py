"""The floor's round buttons in the top corners and the balloon that invites the player to cook.

Each button is a disc of colour in a cream ring with its icon, its word across the ring's foot
in white outlined with ink; the floor tints the pressed one itself.
"""

from tool.kit import lettering, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from . import concept, layout

W, H = layout.BUTTON_SIZE
R = 35
CX, CY = W / 2, R + 3
CHAT_BLUE = "#3F9BC4"


def _round_button(colour, icon, caption, icon_scale=1.0):
    size = 19
    lettering.check_fit(caption, size, W - 4, "a floor button")
    doc = Doc(W, H)
    disc = shapes.blob(CX, CY, R - 6, R - 6)
    gleam = f"M{CX - 19} {CY - 13}Q{CX - 12} {CY - 23} {CX} {CY - 24}"
    doc.add(
        el("path", d=shapes.blob(CX, CY + 4, R, R), fill=palette.INK, opacity=0.2),
        el(
            "path",
            d=shapes.blob(CX, CY, R, R),
            fill=palette.CREAM_LIGHT,
            stroke=palette.INK,
            stroke_width=3,
        ),
        shaded(doc, disc, colour, palette.shade(colour, 0.25), line=1.5, shift=(-2, -3)),
        el("path", d=gleam, fill="none", stroke=palette.WHITE, stroke_width=3, opacity=0.6),
        concept.use(doc, icon, transform=f"translate({CX} {CY - 3}) scale({icon_scale})"),
        lettering.letter(caption, CX, H - 5, size, palette.WHITE, palette.INK, 5.5),
    )
    return str(doc)


def cook_button(caption):
    return _round_button(palette.VERMILION_SHADE, "icon-cook", caption, 0.92)


def chat_button(caption):
    return _round_button(CHAT_BLUE, "icon-chat", caption, 0.92)


BALLOON = (214, 86)


def supply_balloon(lines):
    """A cream balloon hung under the cooking button, its tail pointing up at it; the floor
    pins it by its top right corner."""
    w, h = BALLOON
    size = 15
    for line in lines:
        lettering.check_fit(line, size, w - 30, "the supply balloon")
    doc = Doc(w, h)
    top = 16
    body = shapes.slab(3, top, w - 6, h - top - 6, 22, soft=0.5)
    tip_x = w - (layout.SUPPLY_BALLOON[0] - layout.COOK_BUTTON[0])  # under the button's centre
    tail = (
        f"M{tip_x - 20} {top + 6}Q{tip_x - 6} {top - 2} {tip_x + 2} 3"
        f"Q{tip_x + 4} {top} {tip_x + 16} {top + 6}Z"
    )
    whole = body + tail
    doc.add(
        el(
            "path",
            d=shapes.slab(3, top + 4, w - 6, h - top - 6, 22, soft=0.5),
            fill=palette.INK,
            opacity=0.18,
        ),
        el("path", d=whole, fill=palette.INK, stroke=palette.INK, stroke_width=6),
        el("path", d=whole, fill=palette.CREAM_SHADE),
        group(
            el("path", d=whole, fill=palette.CREAM_LIGHT, transform="translate(-2 -3)"),
            clip_path=doc.clip(whole),
        ),
    )
    middle = top + (h - top - 6) / 2 + 1
    step = size + 6
    first = middle - step * (len(lines) - 1) / 2
    for i, line in enumerate(lines):
        colour = palette.VERMILION_SHADE if i == len(lines) - 1 else palette.INK
        doc.add(lettering.on_cream(line, w / 2, first + i * step, size, colour))
    return str(doc)
