"""The nineteen recipe books' covers, 128 px cells in rows of eight by book id: a standing
book in its own colour and pattern, with the dish or the cookware it teaches in a round window.

Covers carry no words, so one sheet serves both languages.
"""

from tool.kit import motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group

from town import buildings
from .common import INK

CELL = (128, 128)

# (cover colour, pattern, illustration, recolour map): one for each book id
BOOKS = [
    ("#3FA7C9", "waves", ("shop-goods", "dish-salmon", 128)),
    (palette.YOLK, "dots", ("shop-goods", "dish-egg", 128)),
    ("#B0563E", "plain", ("shop-goods", "dish-miso", 128)),
    ("#5B6A80", "checks", ("shop-goods", "ware-pan", 128)),
    ("#2F4B7C", "waves", ("shop-goods", "food-salmon", 64)),
    ("#8C5630", "stripes", ("shop-goods", "dish-beef", 128)),
    (palette.VERMILION, "checks", ("shop-goods", "ware-wok", 128)),
    ("#4FB3A9", "dots", ("shop-goods", "dish-roe", 128)),
    ("#D98A3A", "stripes", ("shop-goods", "food-tofu", 64)),
    ("#E2A43A", "checks", ("shop-goods", "dish-cutlet", 128)),
    ("#F07F5A", "dots", ("shop-goods", "food-egg", 64)),
    ("#F7A3B0", "waves", ("shop-goods", "food-shrimp", 64)),
    ("#474044", "stripes", "grill"),
    ("#7E3A4A", "plain", "copper pot"),
    ("#C8489F", "dots", "red pot"),
    ("#E8B94A", "stripes", ("shop-goods", "dish-tempura", 128)),
    ("#7DB84A", "plain", ("shop-goods", "ware-teapot", 128)),
    ("#3F7F46", "waves", ("shop-goods", "dish-ochazuke", 128)),
    ("#C0392B", "checks", ("shop-goods", "food-shimeji", 64)),
]


def pattern(doc, kind, clip, colour):
    light = palette.tint(colour, 0.25)
    parts = []
    if kind == "dots":
        for y in range(14, 120, 12):
            for x in range(18 + (y // 12 % 2) * 6, 110, 12):
                parts.append(el("circle", cx=x, cy=y, r=2.2, fill=light))
    elif kind == "stripes":
        for x in range(0, 140, 14):
            parts.append(el("path", d=f"M{x} 0L{x - 40} 128", stroke=light, stroke_width=5))
    elif kind == "checks":
        for y in range(8, 124, 16):
            for x in range(20 + (y // 16 % 2) * 8, 110, 16):
                parts.append(el("rect", x=x, y=y, width=8, height=8, fill=light))
    elif kind == "waves":
        for y in range(20, 124, 14):
            parts.append(
                el(
                    "path",
                    d=f"M10 {y}q8 -7 16 0t16 0t16 0t16 0t16 0t16 0t16 0",
                    fill="none",
                    stroke=light,
                    stroke_width=2.4,
                )
            )
    return group(*parts, clip_path=clip)


def illustration(doc, what, cx, cy, r):
    if what == "grill":
        return group(
            el(
                "path",
                d=f"M{cx - 26} {cy - 2}H{cx + 26}L{cx + 20} {cy + 22}H{cx - 20}Z",
                fill="#6B5A52",
                stroke=INK,
                stroke_width=2,
            ),
            el("path", d=f"M{cx - 28} {cy - 6}H{cx + 28}", stroke=INK, stroke_width=3),
            *(
                el("path", d=f"M{cx + k} {cy - 6}V{cy - 2}", stroke=palette.LANTERN, stroke_width=3)
                for k in (-18, -6, 6, 18)
            ),
            el(
                "path",
                d=f"M{cx - 18} {cy - 16}q6 -10 12 0",
                fill=palette.LANTERN,
                stroke=INK,
                stroke_width=1.4,
            ),
            el(
                "path",
                d=shapes.blob(cx + 8, cy - 13, 10, 5),
                fill="#B0563E",
                stroke=INK,
                stroke_width=1.6,
            ),
            el("path", d=f"M{cx - 12} {cy + 6}h24", stroke=palette.VERMILION, stroke_width=4),
        )
    if what == "copper pot":
        return buildings.pot(cx, cy + 20, 22, buildings.COPPER)
    if what == "red pot":
        return buildings.pot(cx, cy + 20, 22, palette.VERMILION)
    sheet, shape, size = what
    s = 2 * r / size * (0.95 if size == 128 else 1.05)
    return motifs.use(
        doc,
        sheet,
        shape,
        transform=f"translate({cx - size * s / 2:.1f} {cy - size * s / 2:.1f}) " f"scale({s:.3f})",
    )


def cover(n):
    colour, kind, what = BOOKS[n]
    w, h = CELL
    doc = Doc(w, h)
    dark = palette.shade(colour, 0.3)
    left, top, right, bottom = 18, 8, 106, 118
    front = shapes.slab(left, top, right - left, bottom - top, 8)
    pages = (
        f"M{right - 4} {top + 6}H{right + 6}Q{right + 9} {top + 6} {right + 9} {top + 10}"
        f"V{bottom - 2}Q{right + 9} {bottom + 2} {right + 5} {bottom + 2}H{right - 4}Z"
    )
    spine = shapes.slab(left - 6, top + 2, 14, bottom - top - 2, 5)
    cx, cy, r = (left + right) / 2 + 3, 60, 30
    clip = doc.clip(front)
    doc.add(
        ground_shadow(w / 2 + 6, bottom + 4, 50, 5),
        el("path", d=pages, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=2),
        el(
            "path",
            d=f"M{right} {top + 16}H{right + 7}M{right} {top + 40}H{right + 7}"
            f"M{right} {top + 64}H{right + 7}M{right} {top + 88}H{right + 7}",
            stroke=palette.CREAM_SHADE,
            stroke_width=1.2,
        ),
        shaded(doc, front, colour, dark, line=0, shift=(-2, -3)),
        pattern(doc, kind, clip, colour),
        el("path", d=front, fill="none", stroke=INK, stroke_width=2.6),
        shaded(doc, spine, dark, palette.shade(dark, 0.2), line=2.4, shift=(-1, -2)),
        el(
            "path",
            d=f"M{left - 3} {top + 14}H{left + 6}M{left - 3} {bottom - 14}H{left + 6}",
            stroke=palette.YOLK,
            stroke_width=2.4,
        ),
        # the title band and the round window
        el(
            "path",
            d=shapes.slab(left + 14, top + 8, right - left - 22, 12, 5),
            fill=palette.CREAM_LIGHT,
            stroke=INK,
            stroke_width=1.6,
        ),
        el(
            "path",
            d=f"M{left + 20} {top + 14}H{right - 20}",
            stroke=dark,
            stroke_width=2,
            stroke_dasharray="6 3",
        ),
        el("circle", cx=cx, cy=cy, r=r + 4, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=2.2),
        el("circle", cx=cx, cy=cy, r=r + 0.5, fill=palette.tint(colour, 0.75)),
        illustration(doc, what, cx, cy + 2, r - 2),
        el(
            "path",
            d=shapes.slab(left + 22, bottom - 16, right - left - 36, 8, 4),
            fill=palette.tint(colour, 0.5),
            stroke=INK,
            stroke_width=1.4,
        ),
        motifs.blossom(right - 10, top + 96, 0.45, palette.CREAM_LIGHT, 10),
        el(
            "path",
            d=f"M{left + 8} {top + 24}V{top + 60}",
            stroke=palette.WHITE,
            stroke_width=2.6,
            opacity=0.5,
        ),
    )
    return str(doc)


COVERS = [cover(n) for n in range(len(BOOKS))]
