"""What the four shops share, each in its own colours: the title plate in the top band, the
back and OK buttons in the bottom band, the pick mark of a row, price tags and small plates.

A shop is a `Theme`: the band colour its code paints, the colours of its own pictures and its
emblem. Frames that carry words come in both languages (`bilingual`).
"""

from dataclasses import dataclass

from tool.kit import button, lettering, motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, frame

INK = palette.INK
LINE = 3.0
NAME_INK = "#573843"  # the colour the rows' code sets their names in
TITLE = (330, 50)
BAND_BUTTON = (196, 72)
PICK = (300, 58)
PRICE_TAG = (38, 38)


@dataclass(frozen=True)
class Theme:
    name: str  # file prefix: foodstore, cookware, furniture, bookstore
    band: str  # the colour the shop's code paints its bands in
    face: str  # the shop's own colour for plates and marks
    shade: str
    light: str
    ok: button.Style  # the OK button, set off against the band
    emblem: object  # draws the shop's emblem about (x, y) at a scale


def bilingual(name, size, draw):
    """A frame whose English twin is `draw(True)`; `draw(False)` is the Japanese one."""
    return frame(
        name,
        composed(f"{name} (ja)", draw(False)),
        english=composed(f"{name} (en)", draw(True)),
        size=size,
    )


def single(name, size, text):
    return frame(name, composed(name, text), size=size)


def title(theme, japanese, english, name=None, box=TITLE):
    """The shop's name on a cream plate edged in its colour, its emblem at the left."""

    def draw(in_english):
        caption = english if in_english else japanese
        w, h = box
        size = 26
        while lettering.width(caption, size) > w - 98 and size > 18:
            size -= 1
        lettering.check_fit(caption, size, w - 96, f"the {theme.name} title")
        doc = Doc(w, h)
        body = shapes.slab(3, 3, w - 6, h - 9, 14)
        doc.add(
            el(
                "path",
                d=shapes.slab(3, 7, w - 6, h - 9, 14),
                fill=INK,
                opacity=palette.SHADOW_OPACITY,
            ),
            shaded(doc, body, palette.CREAM_LIGHT, palette.CREAM_SHADE, line=0, shift=(-2, -3)),
            el(
                "path",
                d=shapes.slab(8, 7, w - 16, h - 17, 10),
                fill="none",
                stroke=theme.face,
                stroke_width=2.4,
            ),
            el("path", d=body, fill="none", stroke=INK, stroke_width=LINE),
            el(
                "circle",
                cx=30,
                cy=(h - 6) / 2 + 1.5,
                r=15,
                fill=theme.light,
                stroke=INK,
                stroke_width=2,
            ),
            theme.emblem(30, (h - 6) / 2 + 1.5, 0.62),
            lettering.on_cream(caption, w / 2 + 16, (h - 6) / 2 + 1.5, size, NAME_INK),
            motifs.blossom(w - 22, 14, 0.7, palette.SAKURA, turn=20),
        )
        return str(doc)

    return bilingual(name or f"{theme.name}_title.png", box, draw)


def _pressed(style):
    return button.Style(
        palette.shade(style.face, 0.14),
        palette.shade(style.lip, 0.1),
        style.lettering,
        style.ink,
    )


def band_buttons(theme, prefix):
    """Back and OK, each with its pressed look (`_on`)."""
    back_style, ok_style = button.SECONDARY, theme.ok
    frames = []
    for what, style, ja, en in (
        ("back", back_style, "もどる", "Back"),
        ("ok", ok_style, "購入する", "Buy"),
    ):
        for state, look in (("off", style), ("on", _pressed(style))):
            name = f"{prefix}_button_{what}_{state}.png"
            w, h = BAND_BUTTON
            frames.append(
                bilingual(
                    name,
                    BAND_BUTTON,
                    lambda e, ja=ja, en=en, look=look: button.draw(w, h, en if e else ja, look),
                )
            )
    return frames


def pick_mark(theme, prefix):
    """The row's pick mark: a cream pill with an empty box, or the shop's colour with a tick."""

    def draw(in_english, picked):
        caption = (
            ("Selected" if picked else "Select")
            if in_english
            else ("えらんでます" if picked else "これにする")
        )
        w, h = PICK
        doc = Doc(w, h)
        body_h = h - 8
        d = shapes.slab(2, 2, w - 4, body_h, body_h / 2)
        lip = shapes.slab(2, 6, w - 4, body_h, body_h / 2)
        face, lip_colour = (
            (theme.face, theme.shade) if picked else (palette.CREAM_LIGHT, palette.CREAM_SHADE)
        )
        box_x, box_y = 34, 2 + body_h / 2
        size = 22
        lettering.check_fit(caption, size, w - 90, f"the {theme.name} pick mark")
        parts = [
            el("path", d=lip, fill=INK, opacity=palette.SHADOW_OPACITY),
            el("path", d=lip, fill=lip_colour, stroke=INK, stroke_width=LINE),
            el("path", d=d, fill=face, stroke=INK, stroke_width=LINE),
            el(
                "path",
                d=shapes.slab(14, 6, w - 28, body_h * 0.3, body_h * 0.15),
                fill=palette.WHITE,
                opacity=0.25,
            ),
            el(
                "path",
                d=shapes.slab(box_x - 12, box_y - 12, 24, 24, 6),
                fill=palette.WHITE,
                stroke=INK,
                stroke_width=2.4,
            ),
        ]
        if picked:
            parts.append(
                el(
                    "path",
                    d=f"M{box_x - 7} {box_y}L{box_x - 1} {box_y + 6}" f"L{box_x + 10} {box_y - 9}",
                    fill="none",
                    stroke=palette.LEAF_DARK,
                    stroke_width=4.4,
                )
            )
            parts.append(
                lettering.on_colour(
                    caption, w / 2 + 18, box_y - 1, size, palette.shade(theme.shade, 0.4)
                )
            )
        else:
            parts.append(lettering.on_cream(caption, w / 2 + 18, box_y - 1, size, NAME_INK))
        doc.add(*parts)
        return str(doc)

    return [
        bilingual(f"{prefix}_button_buy_off.png", PICK, lambda e: draw(e, False)),
        bilingual(f"{prefix}_button_buy_on.png", PICK, lambda e: draw(e, True)),
    ]


def tag(name, size, japanese, english, colour, ink=None):
    """A small plate with a word, for the rows' figures: price, owned, pieces."""

    def draw(in_english):
        caption = english if in_english else japanese
        w, h = size
        doc = Doc(w, h)
        d = shapes.slab(2, 2, w - 4, h - 4, (h - 4) / 2)
        s = round(h * 0.5)
        while lettering.width(caption, s) > w - 14 and s > 12:
            s -= 1
        lettering.check_fit(caption, s, w - 12, f"the tag {name}")
        doc.add(
            shaded(doc, d, colour, palette.shade(colour, 0.18), line=2.2, shift=(-1.5, -2)),
            lettering.on_colour(caption, w / 2, h / 2 - 0.5, s, ink or palette.shade(colour, 0.45)),
        )
        return str(doc)

    return bilingual(name, size, draw)


def price_tag(theme, prefix):
    """The mark set left of a row's price: a coin in a disc of the shop's tint. It carries no
    word, so that the longest price still has the room to its left."""
    w, h = PRICE_TAG
    doc = Doc(w, h)
    doc.add(
        shaded(
            doc,
            shapes.blob(w / 2, h / 2, w / 2 - 2, h / 2 - 2),
            theme.light,
            palette.shade(theme.light, 0.15),
            line=2.2,
            shift=(-1.5, -2),
        ),
        motifs.use(doc, "shop-goods", "coin", transform=f"translate({w / 2} {h / 2}) scale(0.9)"),
    )
    return single(f"{prefix}_cell_label_price.png", PRICE_TAG, str(doc))


def card(doc, w, h, border, fill=palette.CREAM_LIGHT, inset=6, radius=20):
    """A row's card: a rounded light slab with a coloured edge and a soft drop."""
    d = shapes.slab(inset, inset, w - 2 * inset, h - 2 * inset - 4, radius)
    return group(
        el(
            "path",
            d=shapes.slab(inset, inset + 4, w - 2 * inset, h - 2 * inset - 4, radius),
            fill=INK,
            opacity=0.12,
        ),
        el("path", d=d, fill=fill),
        el("path", d=d, fill="none", stroke=border, stroke_width=3),
    )
