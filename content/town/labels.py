"""The shop names on the map: a plate in each shop's colour, its emblem in a cream disc and the
name lettered white, one frame per shop in each language."""

from tool.kit import lettering, palette, shapes
from tool.kit.svg import Doc, el, group

from . import buildings as b
from .iso import INK, Face, line

HEIGHT = 54
NAMES = {
    # shop: (Japanese, English, face colour, lip colour)
    "my_shop": ("わたしのお店", "My Shop", palette.VERMILION, palette.VERMILION_SHADE),
    "furniture": ("家具屋さん", "Furniture", b.PLUM, b.PLUM_SHADE),
    "foodstore": ("食材問屋", "Foodstuffs", b.ORANGE, b.ORANGE_SHADE),
    "bookstore": ("本屋さん", "Bookstore", "#8DB51A", b.LIME_SHADE),
    "cookware": ("道具屋さん", "Cookware", b.TEAL, b.TEAL_SHADE),
}
SIZE = 25
ICON = 40


def emblem(shop, cx, cy):
    """The shop's sign in small: bowl, chair, carrot, open book or pot."""
    if shop == "my_shop":
        return b.bowl(cx, cy + 1, 11)
    if shop == "furniture":
        face = Face((cx - 10, cy + 9), (1, 0))
        return b.chair(face, 0, 8, 0.62, palette.WOOD, palette.WOOD_DARK)
    if shop == "foodstore":
        return group(b.carrot(cx - 3, cy - 8, 0.62), transform=f"rotate(30 {cx} {cy})")
    if shop == "bookstore":
        return b.open_book(cx, cy + 8, 0.5)
    return b.pot(cx, cy + 11, 10, b.COPPER)


def width_for(caption):
    return round(ICON + 26 + lettering.width(caption, SIZE) + 18)


def plate(shop, english):
    japanese, latin, face, lip = NAMES[shop]
    caption = latin if english else japanese
    w, h = width_for(caption), HEIGHT
    doc = Doc(w, h)
    body_h = h - 8
    outline = shapes.slab(2, 2, w - 4, body_h, body_h / 2)
    lip_d = shapes.slab(2, 6, w - 4, body_h, body_h / 2)
    icon_x, icon_y = 4 + ICON / 2, 2 + body_h / 2
    text_x = icon_x + ICON / 2 + 8 + lettering.width(caption, SIZE) / 2
    lettering.check_fit(caption, SIZE, w - ICON - 30, f"the map label of {shop}")
    doc.add(
        el("path", d=lip_d, fill=INK, opacity=palette.SHADOW_OPACITY),
        el("path", d=lip_d, fill=lip, stroke=INK, stroke_width=3),
        el("path", d=outline, fill=face, stroke=INK, stroke_width=3),
        el(
            "path",
            d=shapes.slab(ICON + 10, 7, w - ICON - 22, body_h * 0.3, body_h * 0.15),
            fill=palette.WHITE,
            opacity=0.22,
        ),
        el(
            "circle",
            cx=icon_x,
            cy=icon_y,
            r=ICON / 2 - 1,
            fill=palette.CREAM_LIGHT,
            stroke=INK,
            stroke_width=2.4,
        ),
        emblem(shop, icon_x, icon_y),
        lettering.on_colour(caption, text_x, icon_y - 1, SIZE, palette.shade(lip, 0.35)),
    )
    return str(doc), (w, h)


def size(shop, english):
    japanese, latin, _, _ = NAMES[shop]
    return width_for(latin if english else japanese), HEIGHT


__all__ = ["plate", "size", "line"]
