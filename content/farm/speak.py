"""Grandpa's offer bubble: a wooden board with his portrait and name at the left and a cream
card for his words and the two buttons, which the bubble's code places inside it."""

from tool.kit import button, motifs, palette, portrait, shapes, speech
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

SIZE = (512, 276)
TEXT = (165, 97, 324, 158)  # the words' box: left, bottom, width, height (y up)
BUTTON = (150, 56)
BUTTONS = ((164, 26), (332, 26))
PORTRAIT_SCALE = 0.78


def _y(y):
    return SIZE[1] - y


def background():
    w, h = SIZE
    doc = Doc(w, h)
    board = shapes.slab(3, 3, w - 6, h - 12, 24)
    card = shapes.slab(152, 10, w - 164, h - 28, 16)
    stage = shapes.slab(14, 14, 134, h - 40, 14)
    left, bottom, tw, th = TEXT
    assert 152 < left and left + tw < w - 12 and _y(bottom + th) > 10, "words leave the card"
    head = portrait.svg(portrait.layers("elder-portraits", "grandpa-portrait"))
    inner = head.split(">", 1)[1].rsplit("</svg>", 1)[0]
    px, py = 82 - 80 * PORTRAIT_SCALE, _y(23 + 40) - 175 * PORTRAIT_SCALE + 2
    doc.add(
        el(
            "path",
            d=shapes.slab(3, 9, w - 6, h - 12, 24),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, board, palette.WOOD_LIGHT, palette.WOOD_SHADE, line=3, shift=(-2, -3)),
        el("path", d=stage, fill="#E7F2D2", stroke=palette.WOOD_DARK, stroke_width=1.4),
        el("path", d=shapes.blob(82, 120, 52, 52), fill=palette.WHITE, opacity=0.55),
        group(
            inner,
            transform=f"translate({px:.1f} {py:.1f}) scale({PORTRAIT_SCALE})",
            clip_path=doc.clip(stage),
        ),
        el("path", d=card, fill=palette.CREAM_LIGHT, stroke=palette.WOOD_DARK, stroke_width=1.6),
        motifs.blossom(w - 26, 18, 1.2, palette.SAKURA, turn=12),
        motifs.blossom(w - 50, 12, 0.8, palette.SAKURA_LIGHT, turn=40),
        el(
            "path",
            d="M18 30Q20 14 38 12",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=3,
            opacity=0.7,
        ),
    )
    return str(doc)


def plate(english):
    caption = "Grandpa" if english else "おじいちゃん"
    return speech.name_plate(caption, palette.LEAF, palette.LEAF_SHADE)


def buttons():
    w, h = BUTTON
    return [
        button.button(
            "farm_speak_button_cancel.png", BUTTON, "やめておく", "Cancel", style=button.SECONDARY
        ),
        button.button("farm_speak_button_ok.png", BUTTON, "おねがい！", "OK", style=button.PRIMARY),
    ]
