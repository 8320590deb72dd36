"""The rows of the four shops, each a card of the shop's own look laid out for the labels and
pictures its code sets on it (positions here are the code's, y up from the card's bottom)."""

import random

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from .common import INK, NAME_INK, bilingual, card, single

FOOD_CELL = (540, 241)
COOKWARE_CELL = (540, 197)
LONG_CELL = (540, 323)  # furniture and recipe books
STEP = (50, 50)
TAB = (136, 72)
BADGE = (36, 36)
OWNED = (86, 32)
PIECES = (34, 28)


def _gingham(doc, cx, cy, r, colour):
    """A disc of checked cloth with a cream middle: the foodstuffs' basket."""
    clip = doc.clip(shapes.blob(cx, cy, r, r))
    checks = []
    for k in range(-6, 7):
        checks.append(
            el(
                "rect",
                x=cx + k * 16 - 4,
                y=cy - r,
                width=8,
                height=2 * r,
                fill=colour,
                opacity=0.35,
            )
        )
        checks.append(
            el(
                "rect",
                x=cx - r,
                y=cy + k * 16 - 4,
                width=2 * r,
                height=8,
                fill=colour,
                opacity=0.35,
            )
        )
    return group(
        el("path", d=shapes.blob(cx, cy, r, r), fill=palette.CREAM_LIGHT),
        group(*checks, clip_path=clip),
        el(
            "path",
            d=shapes.blob(cx, cy, r - 14, r - 14),
            fill=palette.CREAM_LIGHT,
            stroke=palette.tint(colour, 0.3),
            stroke_width=2,
            stroke_dasharray="5 4",
        ),
        el("path", d=shapes.blob(cx, cy, r, r), fill="none", stroke=colour, stroke_width=3),
    )


def _dots(x0, x1, y, colour):
    return el(
        "path",
        d=f"M{x0} {y}H{x1}",
        stroke=colour,
        stroke_width=2.2,
        stroke_dasharray="1 7",
        opacity=0.8,
    )


def foodstore_cell(theme):
    w, h = FOOD_CELL
    doc = Doc(w, h)
    y = lambda up: h - up  # noqa: E731  (the code's y up, in the picture)
    strip = shapes.slab(196, 13, 330, 38, 10)
    doc.add(
        card(doc, w, h, theme.face),
        _gingham(doc, 110, y(121), 96, theme.face),
        shaded(doc, strip, "#EBCB9B", "#D9B27B", line=2, shift=(-2, -2)),
        el(
            "path",
            d=shapes.slab(200, 17, 322, 30, 8),
            fill="none",
            stroke=palette.CREAM_LIGHT,
            stroke_width=1.4,
            stroke_dasharray="6 4",
        ),
        _dots(390, 512, y(146), theme.face),
        _dots(390, 512, y(95), theme.face),
        el(
            "path",
            d=shapes.slab(236, y(44) - 26, 290, 52, 26),
            fill=theme.light,
            stroke=theme.face,
            stroke_width=2,
        ),
        el(
            "path",
            d=shapes.slab(312, y(44) - 17, 118, 34, 12),
            fill=palette.WHITE,
            stroke=palette.tint(theme.shade, 0.4),
            stroke_width=1.6,
        ),
        motifs.blossom(508, y(196), 0.7, palette.SAKURA, 15),
    )
    return str(doc)


def step(kind):
    w, h = STEP
    doc = Doc(w, h)
    doc.add(
        motifs.use(
            doc,
            "shop-goods",
            f"step-{kind}",
            transform=f"translate({w / 2} {h / 2 - 1}) scale(1.2)",
        )
    )
    return str(doc)


def tab(theme, japanese, english, shape, lit):
    """A tab of the foodstuff shop: a rounded-topped card, bright when lit, muted when not."""

    def draw(in_english):
        caption = english if in_english else japanese
        w, h = TAB
        doc = Doc(w, h)
        d = f"M3 {h}V22C3 10 10 3 22 3H{w - 22}C{w - 10} 3 {w - 3} 10 {w - 3} 22V{h}Z"
        face = palette.CREAM_LIGHT if lit else palette.mix(theme.light, theme.face, 0.45)
        size = 18
        while lettering.width(caption, size) > w - 16 and size > 12:
            size -= 1
        lettering.check_fit(caption, size, w - 14, "a foodstuff tab")
        top_band = f"M3 {h}V22C3 10 10 3 22 3H{w - 22}C{w - 10} 3 {w - 3} 10 {w - 3} 22V{h}Z"
        doc.add(
            el("path", d=d, fill=face),
            el(
                "path",
                d="M3 22C3 10 10 3 22 3H" f"{w - 22}C{w - 10} 3 {w - 3} 10 {w - 3} 22V28H3Z",
                fill=theme.face if lit else theme.shade,
            ),
            el("path", d=top_band, fill="none", stroke=INK, stroke_width=3),
            motifs.use(doc, "shop-goods", shape, transform=f"translate({w / 2 - 16} 4) scale(0.5)"),
            lettering.on_cream(caption, w / 2, 54, size, NAME_INK if lit else palette.CREAM_LIGHT)
            if lit
            else lettering.on_colour(caption, w / 2, 54, size, theme.shade),
        )
        if not lit:
            doc.add(el("path", d=f"M3 {h - 1}H{w - 3}", stroke=INK, stroke_width=3))
        return str(doc)

    return draw


def badge(theme):
    w, h = BADGE
    doc = Doc(w, h)
    doc.add(
        el(
            "circle",
            cx=w / 2,
            cy=h / 2,
            r=w / 2 - 1.5,
            fill=palette.CREAM_LIGHT,
            stroke=INK,
            stroke_width=2.4,
        ),
        shaded(
            doc,
            shapes.blob(w / 2, h / 2, w / 2 - 5, h / 2 - 5),
            palette.VERMILION,
            palette.VERMILION_SHADE,
            line=0,
            shift=(-1.5, -2),
        ),
    )
    return str(doc)


def cookware_cell(theme):
    """A white-tiled card edged in teal, the piece on a round steel plate."""
    w, h = COOKWARE_CELL
    doc = Doc(w, h)
    y = lambda up: h - up  # noqa: E731
    tiles = []
    for k in range(1, 9):
        tiles.append(
            el("path", d=f"M{180 + k * 42} 12V{h - 14}", stroke=theme.light, stroke_width=1.4)
        )
    for k in range(1, 5):
        tiles.append(
            el("path", d=f"M180 {8 + k * 42}H{w - 12}", stroke=theme.light, stroke_width=1.4)
        )
    plate = shapes.blob(95, y(98.5), 80, 80)
    doc.add(
        card(doc, w, h, theme.face, fill=palette.WHITE),
        group(*tiles, clip_path=doc.clip(shapes.slab(180, 10, w - 192, h - 24, 16))),
        el("path", d=plate, fill="#DCE4E8", stroke=INK, stroke_width=2.4),
        el(
            "path",
            d=shapes.blob(95, y(98.5), 70, 70),
            fill="#EEF3F5",
            stroke="#B9C5CC",
            stroke_width=2,
        ),
        el("path", d="M40 70Q50 42 80 32", fill="none", stroke=palette.WHITE, stroke_width=4),
        el(
            "path",
            d=shapes.slab(200, 16, 328, 38, 12),
            fill=theme.light,
            stroke=theme.face,
            stroke_width=2,
        ),
        _dots(370, 510, y(92), theme.face),
    )
    return str(doc)


def long_cell(theme, kind):
    """The furniture and recipe-book rows: name ribbon, picture stage, description panel."""
    w, h = LONG_CELL
    doc = Doc(w, h)
    y = lambda up: h - up  # noqa: E731
    if kind == "furniture":
        stage_c, stage_r = (99, y(102)), 86
        fill = "#FFF8EE"
    else:
        stage_c, stage_r = (106, y(143)), 94
        fill = palette.CREAM_LIGHT
    parts = [card(doc, w, h, theme.face, fill=fill)]
    ribbon = shapes.slab(14, 14, w - 28, 38, 12)
    parts.append(
        shaded(
            doc,
            ribbon,
            theme.light,
            palette.shade(theme.light, 0.1),
            line=2,
            shift=(-2, -2),
            ink=theme.face,
        )
    )
    cx, cy = stage_c
    if kind == "furniture":
        # a round rug on a wooden floor
        floor = shapes.blob(cx, cy, stage_r, stage_r)
        planks = [
            el(
                "path",
                d=f"M{cx - stage_r} {cy + k * 18}H{cx + stage_r}",
                stroke=palette.WOOD_SHADE,
                stroke_width=1.4,
            )
            for k in range(-5, 6)
        ]
        parts += [
            el("path", d=floor, fill=palette.WOOD_LIGHT),
            group(*planks, clip_path=doc.clip(floor)),
            el("path", d=floor, fill="none", stroke=INK, stroke_width=2.4),
            el(
                "ellipse",
                cx=cx,
                cy=cy + 40,
                rx=70,
                ry=22,
                fill=theme.light,
                stroke=theme.face,
                stroke_width=2.4,
            ),
            el(
                "ellipse",
                cx=cx,
                cy=cy + 40,
                rx=56,
                ry=15,
                fill="none",
                stroke=theme.face,
                stroke_width=1.4,
                stroke_dasharray="4 4",
            ),
        ]
    else:
        shelf = shapes.blob(cx, cy, stage_r, stage_r)
        parts += [
            el("path", d=shelf, fill="#E9F3CF", stroke=INK, stroke_width=2.4),
            el(
                "path",
                d=shapes.blob(cx, cy, stage_r - 10, stage_r - 10),
                fill="none",
                stroke=theme.face,
                stroke_width=2,
                stroke_dasharray="3 5",
            ),
            el("path", d=f"M{cx - 70} {cy + 64}H{cx + 70}", stroke=palette.WOOD, stroke_width=7),
        ]
    # the description panel, ruled like a note, and the price line
    panel = shapes.slab(212, y(202), 314, 124, 12)
    rules = [
        el("path", d=f"M222 {y(202) + 30 + k * 24}H516", stroke=theme.light, stroke_width=1.6)
        for k in range(4)
    ]
    parts += [
        el(
            "path",
            d=panel,
            fill=palette.WHITE,
            stroke=palette.tint(theme.face, 0.5),
            stroke_width=1.6,
        ),
        *rules,
        _dots(370, 510, y(219), theme.face),
    ]
    if kind == "recipe":
        parts.append(
            el(
                "path",
                d="M22 52V98L31 90L40 98V52Z",
                fill=palette.VERMILION,
                stroke=INK,
                stroke_width=1.8,
            )
        )
    doc.add(*parts)
    return str(doc)


def payment_background():
    """The strip over the bottom band: a wooden shelf with a dark well for the money (the
    code writes it in white) and a light one for the total (written in black)."""
    w, h = 720, 110
    doc = Doc(w, h)
    board = f"M0 8H{w}V{h}H0Z"
    grain = "".join(f"M0 {20 + k * 22}Q{w / 2} {16 + k * 22} {w} {22 + k * 22}" for k in range(4))
    rng = random.Random(3)
    knots = [
        el(
            "path",
            d=shapes.blob(rng.uniform(20, 700), rng.uniform(24, 100), 5, 2.5),
            fill=palette.WOOD,
            opacity=0.6,
        )
        for _ in range(8)
    ]
    doc.add(
        el("path", d=board, fill=palette.WOOD_LIGHT),
        el("path", d=grain, fill="none", stroke=palette.WOOD_SHADE, stroke_width=1.4),
        *knots,
        el("path", d=f"M0 8H{w}", stroke=INK, stroke_width=3),
        el("path", d=f"M0 12H{w}", stroke=palette.WHITE, stroke_width=2, opacity=0.5),
        el(
            "path",
            d=shapes.slab(138, 48, 210, 54, 14),
            fill=palette.INDIGO,
            stroke=INK,
            stroke_width=3,
        ),
        el("path", d=shapes.slab(144, 52, 198, 10, 5), fill=palette.INDIGO_LIGHT, opacity=0.8),
        el(
            "path",
            d=shapes.slab(424, 48, 198, 54, 14),
            fill=palette.CREAM_LIGHT,
            stroke=INK,
            stroke_width=3,
        ),
        el("path", d=shapes.slab(430, 52, 186, 10, 5), fill=palette.WHITE, opacity=0.9),
        el(
            "path",
            d="M362 75l14 -12v7h20v10h-20v7Z",
            fill=palette.CREAM_LIGHT,
            stroke=INK,
            stroke_width=2,
        ),
    )
    return str(doc)


def payment_label(japanese, english, colour):
    def draw(in_english):
        caption = english if in_english else japanese
        w, h = 120, 34
        doc = Doc(w, h)
        d = shapes.slab(2, 2, w - 4, h - 4, (h - 4) / 2)
        lettering.check_fit(caption, 19, w - 16, "a payment label")
        doc.add(
            shaded(doc, d, colour, palette.shade(colour, 0.2), line=2.4, shift=(-1.5, -2)),
            lettering.on_colour(caption, w / 2, h / 2 - 0.5, 19, palette.shade(colour, 0.45)),
        )
        return str(doc)

    return draw


__all__ = ["bilingual", "single"]
