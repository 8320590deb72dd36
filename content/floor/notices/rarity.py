"""A dish's rarity rise: the panel with "UP!", the dish's name plate and its five stars along an
arc, and the star that flies up to the experience gauge with the points it brings. One atlas
for both languages; the dish's name is the floor's own label on the plate."""

from tool.kit import palette, shapes
from tool.kit.svg import Doc, el

from floor import decor

PANEL = (443, 444)
LABEL = (405, 92)
NAME_PLATE = (340, 48)
STAR = (66, 64)
EXPERIENCE_STAR = (140, 134)


def background():
    w, h = PANEL
    doc = Doc(w, h)
    doc.add(
        decor.card(doc, 2, 2, w - 4, h - 4, palette.YOLK, palette.YOLK_SHADE),
        decor.sunray(doc, w / 2, h * 0.42, w * 0.46, 16, palette.YOLK, 0.45),
        decor.blossoms(36, 36, 0.9),
        decor.blossoms(w - 50, 40, 0.8),
    )
    return str(doc)


def label():
    """A vermilion ribbon with "UP!" between stars."""
    w, h = LABEL
    doc = Doc(w, h)
    doc.add(
        decor.ribbon(doc, w / 2, h / 2 + 6, w - 60, "UP!", 40),
        decor.star(doc, 70, h / 2 + 4, 20),
        decor.star(doc, w - 70, h / 2 + 4, 20),
        decor.star(doc, w / 2, 14, 12),
    )
    return str(doc)


def name_plate():
    """The plate the dish's name is set on in white."""
    w, h = NAME_PLATE
    doc = Doc(w, h)
    d = shapes.slab(3, 3, w - 6, h - 8, (h - 8) / 2)
    doc.add(
        el("path", d=shapes.slab(3, 7, w - 6, h - 8, (h - 8) / 2), fill=palette.INK, opacity=0.22),
        decor.shaded_path(doc, d, palette.INDIGO_LIGHT, palette.INDIGO),
        el(
            "path",
            d=f"M22 10H{w * 0.4:.0f}",
            stroke=palette.WHITE,
            stroke_width=2.2,
            opacity=0.5,
            fill="none",
        ),
    )
    return str(doc)


def star(lit):
    w, h = STAR
    doc = Doc(w, h)
    if lit:
        doc.add(decor.star(doc, w / 2, h / 2 + 2, 29))
    else:
        d = decor.star_path(w / 2, h / 2 + 2, 29, 29 * 0.55)
        doc.add(el("path", d=d, fill="#E6D6B8", stroke=palette.WOOD_SHADE, stroke_width=3))
    return str(doc)


def experience_star():
    """A big star that carries "+n" in its lower half (the floor's digits, 47 high from 19)."""
    w, h = EXPERIENCE_STAR
    doc = Doc(w, h)
    doc.add(
        el(
            "ellipse",
            cx=w / 2,
            cy=h / 2 + 6,
            rx=w / 2 - 6,
            ry=h / 2 - 10,
            fill=palette.YOLK,
            opacity=0.35,
        ),
        decor.star(doc, w / 2, h / 2 + 4, 64, line=3.4),
        decor.twinkle(18, 24, 9, palette.CREAM_LIGHT),
        decor.twinkle(w - 16, 30, 7, palette.CREAM_LIGHT),
    )
    return str(doc)
