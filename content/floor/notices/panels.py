"""The sliding panels: yesterday's takings and every hundredth guest share one card, and the
notice panel that tells what a new rank opens (the town map shows it too).

Positions are the panels' own, as the floor places their parts: x from the left, y up from the
bottom; a part's place is its lower left corner unless said otherwise.
"""

from tool.kit import lettering, palette, shapes
from tool.kit.svg import Doc, el, group

from floor import concept, decor

CARD = (520, 320)
NOTICE = (520, 716)
NOTICE_TEXT = (442, 484, 125)  # the floor's text box: width, height, bottom
PIG = 0.62  # the pig of the takings, 99 x 108


def card_background():
    """The card yesterday's takings and the milestones are shown on."""
    w, h = CARD
    doc = Doc(w, h)
    doc.add(
        decor.card(doc, 2, 2, w - 4, h - 4),
        decor.blossoms(w - 40, 30),
        decor.blossoms(34, h - 40, 0.8),
    )
    return str(doc)


def title_ribbon(caption, size, width, height=46, colour=palette.VERMILION):
    doc = Doc(width + 48, height + 12)
    doc.add(decor.ribbon(doc, (width + 48) / 2, (height + 4) / 2, width, caption, size, colour))
    return str(doc)


def words(caption, size, box, colour=palette.VERMILION_SHADE, outline=palette.CREAM_LIGHT):
    """A line of lettering in its own box, outlined in cream on the card."""
    return decor.words(box, caption, size, colour, outline, 5, x=box[0] / 2, anchor="middle",
                       room=box[0] - 8, what="a panel's words")  # fmt: skip


COINS = (160, 130)


def coins():
    """A heap of coins with a money bag, under the takings."""
    w, h = COINS
    doc = Doc(w, h)
    heap = [
        (30, 104),
        (58, 110),
        (88, 108),
        (116, 104),
        (44, 86),
        (74, 90),
        (102, 86),
        (60, 68),
        (88, 70),
        (134, 110),
        (16, 110),
    ]
    bag = (
        "M96 24C88 18 90 10 100 12C108 6 118 8 118 16C134 22 146 46 146 70C146 92 130 102 110 "
        "102C86 102 74 90 74 70C74 48 84 30 96 24Z"
    )
    doc.add(
        el("ellipse", cx=w / 2, cy=h - 6, rx=w / 2 - 6, ry=6, fill=palette.INK, opacity=0.16),
        decor.shaded_path(doc, bag, palette.WOOD_LIGHT, palette.WOOD_SHADE),
        el("path", d="M92 26Q106 32 120 24", stroke=palette.WOOD_DARK, stroke_width=3, fill="none"),
        concept.use(doc, "coin", transform="translate(110 66) scale(1.2)"),
        *(concept.use(doc, "coin", transform=f"translate({x} {y}) scale(1.05)") for x, y in heap),
        decor.twinkle(30, 40, 9),
        decor.twinkle(136, 20, 6),
    )
    return str(doc)


PIG_SIZE = (100, 110)


def pig():
    doc = Doc(*PIG_SIZE)
    doc.add(decor.pig(PIG_SIZE[0] / 2, 2, PIG))
    return str(doc)


def balloon(lines, body, tip, box, text_size=18):
    """A speech balloon in a `box` of its own: its body (x, y, w, h) and its tail's `tip`, y
    down."""
    doc = Doc(*box)
    doc.add(decor.speech(doc, *body, tip, lines, text_size))
    return str(doc)


ELDER_SIZE = (120, 132)


def elder(name):
    """Grandpa or Max, from the waist up, who thanks the player for the guests."""
    doc = Doc(*ELDER_SIZE)
    doc.add(decor.elder(name, ELDER_SIZE[0] / 2, 2, 0.75))
    return str(doc)


def notice_background():
    """The notice panel: a card with an indigo header band for its title and the pig."""
    w, h = NOTICE
    doc = Doc(w, h)
    band = shapes.slab(16, 14, w - 32, 64, 18)
    doc.add(
        decor.card(doc, 2, 2, w - 4, h - 4),
        decor.shaded_path(doc, band, palette.INDIGO_LIGHT, palette.INDIGO),
        group(
            *(
                el(
                    "path",
                    d=f"M{x} 78a14 14 0 0 1 28 0",
                    stroke=palette.SKY,
                    stroke_width=1.6,
                    fill="none",
                    opacity=0.5,
                )
                for x in range(24, w - 40, 26)
            ),
            clip_path=doc.clip(band),
        ),
        decor.blossoms(w - 52, 40, 0.9),
        el(
            "path",
            d=f"M40 {h - NOTICE_TEXT[2] + 10}H{w - 40}",
            stroke=palette.CREAM_SHADE,
            stroke_width=2,
            stroke_dasharray="2 7",
            fill="none",
        ),
    )
    return str(doc)


def notice_title(caption):
    w, h = 260, 48
    lettering.check_fit(caption, 30, w, "the notice's title")
    doc = Doc(w, h)
    doc.add(lettering.on_colour(caption, w / 2, h / 2, 30, palette.INDIGO))
    return str(doc)


NOTICE_PIG = (84, 92)


def notice_pig():
    doc = Doc(*NOTICE_PIG)
    doc.add(decor.pig(NOTICE_PIG[0] / 2, 2, 0.5))
    return str(doc)
