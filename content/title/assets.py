"""The game's title logo: "ポメルディ" for Japanese players and "Pomeldy" as its English twin.

A rice bowl of egg on rice sits up on the right of the name, steaming, and an indigo ribbon
below carries the strap line.
"""

from tool.kit import lettering, logo, motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, picture

SIZE = (540, 260)
TITLES = {
    "ja": ("ポメルディ", 88, 2.0, "どんぶり食堂", 30),
    "en": ("Pomeldy", 94, 0.0, "Rice Bowl Diner", 27),
}


def ribbon(doc, cx, cy, width, caption, size):
    """A cloth ribbon with folded tails, lettering in cream."""
    h = 44
    left, top = cx - width / 2, cy - h / 2
    end = "M{x0} {t}H{x1}L{x2} {m}L{x1} {b}H{x0}Z"
    parts = []
    for side in (-1, 1):
        x0 = cx + side * (width / 2 - 14)
        x1 = cx + side * (width / 2 + 30)
        x2 = cx + side * (width / 2 + 16)
        d = end.format(x0=x0, x1=x1, x2=x2, t=top + 10, m=top + 10 + h / 2, b=top + 10 + h)
        parts.append(
            shaded(doc, d, palette.INDIGO, palette.shade(palette.INDIGO, 0.3), shift=(0, -4))
        )
    body = shapes.slab(left, top, width, h, 12, soft=0.75)
    parts.append(shaded(doc, body, palette.INDIGO_LIGHT, palette.INDIGO, shift=(0, -5)))
    parts.append(
        el(
            "path",
            d=f"M{left + 14} {top + 8}H{left + width * 0.3:.1f}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.4,
            opacity=0.55,
        )
    )
    lettering.check_fit(caption, size, width - 40, "the title ribbon")
    parts.append(
        lettering.letter(
            caption, cx, lettering.centred_baseline(caption, cy - 2, size), size, palette.CREAM
        )
    )
    for side in (-1, 1):
        parts.append(motifs.blossom(cx + side * (width / 2 - 18), cy - 2, 0.75, palette.SAKURA))
    return group(*parts)


def title(language):
    name, size, spacing, strap, strap_size = TITLES[language]
    doc = Doc(*SIZE)
    w, _ = SIZE
    lettering.check_fit(name, size, w - 100, "the title")
    doc.add(
        group(motifs.use(doc, "dish-egg", transform="translate(408 6) scale(0.8)")),
        motifs.use(doc, "steam", transform="translate(452 26) scale(0.85)"),
        motifs.use(doc, "steam", transform="translate(478 22) scale(0.65) rotate(12)"),
        logo.word(doc, name, w / 2 - 14, 150, size, spacing=spacing, bounce=7, tilt=4),
        ribbon(doc, w / 2, 206, 300, strap, strap_size),
        motifs.blossom(48, 44, 1.5, palette.SAKURA, turn=10),
        motifs.blossom(78, 26, 0.9, palette.SAKURA_LIGHT, turn=40),
    )
    return composed(f"title ({language})", str(doc))


OUTPUTS = [
    picture("image/title_logo.png", title("ja"), SIZE),
    picture("image/title_logo_e.png", title("en"), SIZE),
]
