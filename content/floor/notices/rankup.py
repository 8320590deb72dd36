"""The rank-up celebration over the darkened floor: sun rays, "RANK UP!", Emi cheering with a
bowl, the old and new rank in big figures with an arrow between, and the button that closes it.
One atlas for both languages, so its only words are ones every player reads.

The floor lays it out on the 720 x 960 screen: the label's lower left corner at (125, 434), Emi
standing at x 380 from y 346, the figures' row from (131, 325), the button centred at x 360
from y 206.
"""

from tool.kit import lettering, motifs, palette
from tool.kit.svg import Doc, el

from floor import decor

SUNRAY = (760, 760)
LABEL = (250, 150)
EMI = (240, 330)
ARROW = (96, 84)
DIGIT = (114, 136)


def sunray():
    w, h = SUNRAY
    doc = Doc(w, h)
    doc.add(
        decor.sunray(doc, w / 2, h / 2, w / 2, 18, palette.YOLK, 0.8),
        decor.sunray(doc, w / 2, h / 2, w / 2.6, 18, palette.CREAM_LIGHT, 0.5),
    )
    return str(doc)


def label():
    """ "RANK" over "UP!", bouncing, in yolk outlined with ink, with sparkles."""
    w, h = LABEL
    doc = Doc(w, h)
    for caption, y, size in (("RANK", 62, 58), ("UP!", 134, 74)):
        lettering.check_fit(caption, size, w - 10, "the rank-up label")
        doc.add(
            lettering.letter(caption, w / 2 + 2, y + 4, size, palette.INK, palette.INK, 10),
            lettering.letter(caption, w / 2, y, size, palette.YOLK, palette.INK, 9),
            lettering.letter(caption, w / 2, y, size, palette.YOLK),
        )
    doc.add(
        decor.twinkle(18, 22, 12),
        decor.twinkle(w - 14, 84, 9),
        decor.twinkle(w - 30, 14, 6, palette.CREAM_LIGHT),
    )
    return str(doc)


def emi():
    """Emi on the cast sheet's posed figure, cheering with a bowl, 2.1 times a floor figure."""
    w, h = EMI
    doc = Doc(w, h)
    doc.add(
        motifs.use(doc, "emi-posed", transform=f"translate({w / 2 - 6} 4) scale(2.1)"),
        motifs.blossom(26, 60, 1.6, palette.SAKURA, turn=10),
        motifs.blossom(w - 24, 120, 1.1, palette.SAKURA_LIGHT, turn=40),
    )
    return str(doc)


def arrow():
    w, h = ARROW
    doc = Doc(w, h)
    d = (
        f"M8 {h / 2 - 14}H{w - 46}V10C{w - 46} 6 {w - 42} 4 {w - 38} 7L{w - 6} {h / 2 - 4}"
        f"C{w - 2} {h / 2 - 1} {w - 2} {h / 2 + 1} {w - 6} {h / 2 + 4}L{w - 38} {h - 7}"
        f"C{w - 42} {h - 4} {w - 46} {h - 6} {w - 46} {h - 10}V{h / 2 + 14}H8"
        f"C4 {h / 2 + 14} 3 {h / 2 + 10} 3 {h / 2}C3 {h / 2 - 10} 4 {h / 2 - 14} 8 {h / 2 - 14}Z"
    )
    doc.add(
        el("path", d=d, fill=palette.INK, opacity=0.25, transform="translate(2 4)"),
        decor.shaded_path(doc, d, palette.VERMILION, palette.VERMILION_SHADE, line=4),
        el(
            "path",
            d=f"M12 {h / 2 - 8}H{w - 52}",
            stroke=palette.WHITE,
            stroke_width=3,
            opacity=0.6,
            fill="none",
        ),
    )
    return str(doc)
