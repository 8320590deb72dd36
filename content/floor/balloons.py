"""The guests' balloons, "image/visitors_balloon.png" and its English twin: eighteen cells of
202 x 128, three to a row. A guest shows one over its head, pinned by the cell's bottom centre,
where the tail points: 0 to 4 when it sits down, 5 to 15 when it has eaten, 16 when it bought
nothing, 17 when there was nothing to buy."""

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.svg import Doc, el, group

CELL = (202, 128)
COLUMNS = 3

# (Japanese, English, mood) for each cell, in cell order.
LINES = (
    ("いただきます!", "Let's eat!", "glad"),
    ("おいしそう〜!", "Looks yummy!", "glad"),
    ("いいにおい!", "Smells great!", "glad"),
    ("おなかペコペコ", "I'm starving!", "glad"),
    ("待ってました!", "At last!", "glad"),
    ("ごちそうさま!", "Thanks, chef!", "full"),
    ("おいしかった!", "So tasty!", "full"),
    ("また来るね!", "I'll be back!", "full"),
    ("しあわせ〜", "Pure bliss~", "full"),
    ("おなかいっぱい!", "I'm so full!", "full"),
    ("ほっぺが落ちそう", "Delicious!", "full"),
    ("最高の一杯!", "Best bowl ever!", "full"),
    ("元気が出た!", "I feel great!", "full"),
    ("ほっこりした〜", "So cosy~", "full"),
    ("また食べたい!", "I want more!", "full"),
    ("ごはんが進む!", "Rice heaven!", "full"),
    ("また今度にしよう", "Next time…", "glum"),
    ("売り切れかぁ…", "All sold out…", "glum"),
)

FACES = {"glad": palette.CREAM_LIGHT, "full": palette.CREAM_LIGHT, "glum": "#E4ECF2"}
SHADES = {"glad": palette.CREAM_SHADE, "full": palette.CREAM_SHADE, "glum": "#B9C6D3"}
INKS = {"glad": palette.INK, "full": palette.VERMILION_INK, "glum": palette.INDIGO}
SIZE = 20
LINE = 3.0


def _heart(x, y, s, colour):
    d = (
        f"M{x} {y + 6 * s}C{x - 9 * s} {y - 1 * s} {x - 5 * s} {y - 8 * s} {x} {y - 3 * s}"
        f"C{x + 5 * s} {y - 8 * s} {x + 9 * s} {y - 1 * s} {x} {y + 6 * s}Z"
    )
    return el("path", d=d, fill=colour, stroke=palette.INK, stroke_width=1.4)


def _sign(mood, w, top):
    """One small sign at the balloon's shoulder: blossoms for a glad guest, a heart for a full
    one, a drop for a glum one."""
    if mood == "glad":
        return group(
            motifs.blossom(w - 22, top + 4, 0.75, palette.SAKURA, turn=15),
            motifs.blossom(w - 36, top - 2, 0.45, palette.SAKURA_LIGHT),
        )
    if mood == "full":
        return group(
            _heart(w - 22, top + 2, 1.0, palette.VERMILION), _heart(w - 38, top - 4, 0.6, "#F08A8A")
        )
    drop = (
        f"M{w - 24} {top - 8}C{w - 18} {top} {w - 16} {top + 4} {w - 20} {top + 8}"
        f"C{w - 25} {top + 11} {w - 30} {top + 5} {w - 24} {top - 8}Z"
    )
    return el("path", d=drop, fill=palette.SKY, stroke=palette.INDIGO, stroke_width=1.4)


def balloon(caption, mood):
    """One cell: a soft balloon over a tail that ends at the cell's bottom centre."""
    w, h = CELL
    room = w - 34
    lettering.check_fit(caption, SIZE, room, "a guest's balloon")
    width = min(w - 10, max(120, lettering.width(caption, SIZE) + 34))
    left = (w - width) / 2
    top, bottom = h - 78, h - 24
    body = shapes.slab(left, top, width, bottom - top, (bottom - top) / 2, soft=0.5)
    # Wound as the body is, so that the two fill as one.
    tail = (
        f"M{w / 2 + 15} {bottom - 4}Q{w / 2 + 5} {bottom + 8} {w / 2 + 1} {h - 2}"
        f"Q{w / 2 - 5} {bottom + 8} {w / 2 - 15} {bottom - 4}Z"
    )
    whole = body + tail
    doc = Doc(w, h)
    doc.add(
        el("path", d=whole, fill=palette.INK, stroke=palette.INK, stroke_width=LINE * 2),
        el("path", d=whole, fill=SHADES[mood]),
        group(
            el("path", d=whole, fill=FACES[mood], transform="translate(-2 -3)"),
            clip_path=doc.clip(whole),
        ),
        el(
            "path",
            d=f"M{left + 10} {top + 20}Q{left + 11} {top + 8} {left + 26} {top + 6}",
            stroke=palette.WHITE,
            stroke_width=2.6,
            fill="none",
        ),
        lettering.on_cream(caption, w / 2, (top + bottom) / 2, SIZE, INKS[mood]),
        _sign(mood, left + width + 10, top),
    )
    return str(doc)


def cells(english):
    return [balloon(en if english else ja, mood) for ja, en, mood in LINES]
