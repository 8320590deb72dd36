"""The reward card that thanks for a share, and the share card: its background and a name plate
for each dish."""

import math

from result.names import NAMES, words

from tool.kit import button, kitchen, lettering, motifs, palette, panel, rooms, shapes
from tool.kit.kitchen import bilingual
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, frame

PLATE = (340, 66)
CARD = (440, 404)


def reward_card(language):
    w, h = CARD
    text = panel.panel(w, h - 6)
    doc = Doc(w, h)
    cx, cy = w / 2, h - 210
    rays = []
    for i in range(12):
        a0 = 2 * math.pi * i / 12
        a1 = a0 + math.pi / 12
        r = 130
        rays.append(
            el("path", d=f"M{cx} {cy}L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f}"
               f"L{cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f}Z", fill=palette.YOLK,
               opacity=0.35)
        )  # fmt: skip
    doc.add(
        group(*rays),
        el("circle", cx=cx, cy=cy, r=96, fill=palette.WHITE, opacity=0.6),
        kitchen.well(cx - 150, h - 88 - 20, 300, 40, 18, fill=palette.PAPER),
    )
    inner = str(doc)
    return text.replace("</svg>", inner[inner.index(">") + 1 :])


def share_background(language):
    w, h = 720, 359
    doc = Doc(w, h)
    doc.add(
        el("rect", width=w, height=h, fill=palette.CREAM),
        rooms.glow(554, 200, 250, 170, palette.YOLK, 0.6, 8),
    )
    for i, (x, y, s) in enumerate(((40, 40, 1.6), (660, 36, 1.2), (310, 300, 1.0), (24, 200, 1.1),
                                   (390, 40, 0.9))):  # fmt: skip
        doc.add(motifs.blossom(x, y, s, palette.SAKURA, turn=i * 23))
    # The counter the dish stands on.
    doc.add(
        el("path", d=f"M396 {h - 40}H{w - 10}V{h - 12}H396Z", fill=palette.WOOD_LIGHT,
           stroke=palette.INK, stroke_width=2.4),
        el("path", d=f"M396 {h - 12}H{w - 10}V{h}H396Z", fill=palette.WOOD, stroke=palette.INK,
           stroke_width=2.4),
        shapes_ellipse(554, h - 30, 130, 12),
    )  # fmt: skip
    heading = words(language, "新メニューを開発したよ！", "I made a new dish!")
    size = 30 if language == "ja" else 34
    lettering.check_fit(heading, size, 380, "the share card's heading")
    doc.add(
        kitchen_ribbon_text(heading, 210, 92, size),
        lettering.on_cream("Pomeldy", 210, 168, 30, palette.VERMILION),
        lettering.on_cream(words(language, "どんぶり食堂", "Rice Bowl Diner"), 210, 200, 18,
                           palette.WOOD_DARK),
        el("path", d="M80 232H340", stroke=palette.WOOD, stroke_width=2, stroke_dasharray="0.1 8"),
    )  # fmt: skip
    return str(doc)


def shapes_ellipse(cx, cy, rx, ry):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=palette.INK, opacity=0.15)


def kitchen_ribbon_text(caption, cx, cy, size):
    return lettering.letter(caption, cx, lettering.centred_baseline(caption, cy, size), size,
                            palette.WHITE, palette.VERMILION, size * 0.28)  # fmt: skip


def name_plate(caption):
    """A dish's name on a lacquer plate, set as large as fits, in two lines if it must."""
    w, h = PLATE
    doc = Doc(w, h)
    d = shapes.slab(3, 3, w - 6, h - 10, 16)
    doc.add(
        el("path", d=shapes.slab(3, 7, w - 6, h - 10, 16), fill=palette.INK, opacity=0.2),
        shaded(doc, d, palette.INDIGO_LIGHT, palette.INDIGO, shift=(-2, -3)),
        el("path", d=shapes.slab(9, 8, w - 18, h - 20, 11), fill="none", stroke=palette.CREAM,
           stroke_width=1.5, opacity=0.6),
    )  # fmt: skip
    room = w - 36
    lines = [caption]
    size = 30
    while lettering.width(caption, size) > room and size > 21:
        size -= 1
    if lettering.width(caption, size) > room:
        lines = _two_lines(caption)
        size = 21
        while max(lettering.width(line, size) for line in lines) > room and size > 12:
            size -= 1
    for line in lines:
        lettering.check_fit(line, size, room, "a dish's name plate")
    cy = (h - 6) / 2
    step = size * 1.08
    for i, line in enumerate(lines):
        y = cy + (i - (len(lines) - 1) / 2) * step
        doc.add(lettering.on_colour(line, w / 2, y, size, palette.INK))
    return str(doc)


def _two_lines(caption):
    split = [i for i, c in enumerate(caption) if c == " "]
    if not split:
        half = len(caption) // 2
        return [caption[:half], caption[half:]]
    best = min(split, key=lambda i: abs(i - len(caption) / 2))
    return [caption[:best], caption[best + 1 :]]


def plates():
    return [
        frame(
            f"result_share_twitter_menu_name{n:02d}.png",
            composed(f"name plate {n} (ja)", name_plate(ja)),
            english=composed(f"name plate {n} (en)", name_plate(en)),
            size=PLATE,
        )
        for n, (ja, en) in sorted(NAMES.items())
    ]


def reward_frames():
    return [
        bilingual("result_share_background.png", CARD, reward_card),
        bilingual("result_share_label_title.png", (380, 58), lambda lang: kitchen.title_plate(
            380, 58, words(lang, "シェアのお礼！", "Thanks for sharing!"), 24, "spark")),
        bilingual("result_share_button_close.png", (210, 50), lambda lang: button.draw(
            210, 50, words(lang, "うけとる", "Got it!"), button.PRIMARY, 24)),
    ]  # fmt: skip
