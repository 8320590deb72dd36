"""The furniture sheet: the table set and the showcases grade by grade, 170 px cells in rows
of four by offer id, each standing on the cell's floor with a ground shadow."""

import math

from tool.kit import motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group

from .common import INK

CELL = (170, 170)
STEEL, STEEL_SHADE, STEEL_LIGHT = "#CBD5DC", "#9AA8B2", "#EEF3F6"
GLASS = "#D6F0F5"
GILT, GILT_SHADE = "#F2CB62", "#C9952F"
DISHES = ["dish-egg", "dish-salmon", "dish-roe", "dish-cutlet", "dish-beef", "dish-tempura",
          "dish-ochazuke", "dish-miso"]  # fmt: skip


def bowl(doc, n, x, y, s=0.24):
    """A dish from the sheets, its bottom middle at (x, y)."""
    return motifs.use(
        doc,
        "shop-goods",
        DISHES[n % len(DISHES)],
        transform=f"translate({x - 64 * s:.1f} {y - 124 * s:.1f}) scale({s})",
    )


def table_set(doc):
    w, h = CELL
    return group(
        motifs.use(
            doc, "diner-furniture", "chair", transform=f"translate(36 {h - 26}) scale(1.05)"
        ),
        motifs.use(
            doc, "diner-furniture", "chair", transform=f"translate(134 {h - 26}) scale(-1.05 1.05)"
        ),
        motifs.use(
            doc, "diner-furniture", "table", transform=f"translate({w / 2} {h - 14}) scale(1.1)"
        ),
        bowl(doc, 0, w / 2 - 14, h - 96, 0.22),
        el(
            "path",
            d=f"M{w / 2 + 14} {h - 112}h12v14h-12Z",
            fill=palette.CREAM_LIGHT,
            stroke=INK,
            stroke_width=1.6,
        ),
    )


def board(doc):
    """Grade 0's 'showcase': a plain wooden board on two trestles."""
    w, h = CELL
    top = h - 70
    parts = [ground_shadow(w / 2 + 6, h - 18, 70, 8)]
    for x in (34, w - 34):
        parts.append(
            el(
                "path",
                d=f"M{x - 12} {h - 20}L{x} {top + 10}L{x + 12} {h - 20}",
                fill="none",
                stroke=palette.WOOD_DARK,
                stroke_width=5,
            )
        )
    plank = shapes.slab(12, top, w - 24, 16, 4)
    parts.append(
        shaded(doc, plank, palette.WOOD_LIGHT, palette.WOOD_SHADE, line=2.3, shift=(-2, -3))
    )
    parts.append(
        el(
            "path",
            d=f"M22 {top + 6}Q60 {top + 4} 90 {top + 7}",
            fill="none",
            stroke=palette.WOOD,
            stroke_width=1.4,
        )
    )
    for i, x in enumerate((52, 118)):
        parts.append(bowl(doc, i, x, top + 2, 0.26))
    return group(*parts)


def case(
    doc,
    w,
    h,
    x0,
    floor,
    frame,
    frame_shade,
    tiers,
    inner=GLASS,
    trim=None,
    dishes=3,
    legs=True,
    glow=None,
):
    """A glass showcase `w` x `h` standing on `floor`, with `tiers` shelves of dishes."""
    top = floor - h
    parts = [ground_shadow(x0 + w / 2 + 8, floor - 2, w / 2 + 6, 8)]
    if legs:
        for x in (x0 + 8, x0 + w - 14):
            parts.append(
                el(
                    "rect",
                    x=x,
                    y=floor - 12,
                    width=6,
                    height=12,
                    fill=frame_shade,
                    stroke=INK,
                    stroke_width=1.6,
                )
            )
        body_bottom = floor - 10
    else:
        body_bottom = floor
    body = shapes.slab(x0, top, w, body_bottom - top, 8)
    parts.append(shaded(doc, body, frame, frame_shade, line=2.3, shift=(-2, -3)))
    window = shapes.slab(x0 + 8, top + 8, w - 16, body_bottom - top - 30, 5)
    parts.append(el("path", d=window, fill=glow or inner, stroke=INK, stroke_width=1.8))
    tier_h = (body_bottom - top - 30) / tiers
    n = 0
    for t in range(tiers):
        shelf_y = top + 8 + tier_h * (t + 1)
        if t < tiers - 1:
            parts.append(
                el(
                    "path",
                    d=f"M{x0 + 8} {shelf_y}H{x0 + w - 8}",
                    stroke=frame_shade,
                    stroke_width=3,
                )
            )
        for k in range(dishes):
            x = x0 + 8 + (w - 16) * (k + 0.5) / dishes
            parts.append(bowl(doc, n, x, shelf_y - 2, min(0.22, tier_h / 150)))
            n += 1
    for k in range(3):
        gx = x0 + 18 + k * (w - 30) / 3
        parts.append(
            el(
                "path",
                d=f"M{gx} {body_bottom - 24}L{gx + 14} {top + 10}",
                stroke=palette.WHITE,
                stroke_width=3,
                opacity=0.55,
            )
        )
    parts.append(
        el(
            "path",
            d=shapes.slab(x0 + 10, body_bottom - 18, w - 20, 10, 4),
            fill=palette.tint(frame, 0.3),
            stroke=INK,
            stroke_width=1.4,
        )
    )
    if trim:
        parts.append(
            el(
                "path",
                d=shapes.slab(x0 - 3, top - 4, w + 6, 9, 4),
                fill=trim,
                stroke=INK,
                stroke_width=1.8,
            )
        )
    return group(*parts)


def sparkle(x, y, s, colour=palette.YOLK):
    d = (
        f"M{x} {y - 8 * s}Q{x + 1.5 * s} {y - 1.5 * s} {x + 8 * s} {y}Q{x + 1.5 * s} "
        f"{y + 1.5 * s} {x} {y + 8 * s}Q{x - 1.5 * s} {y + 1.5 * s} {x - 8 * s} {y}"
        f"Q{x - 1.5 * s} {y - 1.5 * s} {x} {y - 8 * s}Z"
    )
    return el("path", d=d, fill=colour, stroke=INK, stroke_width=1.2)


def steam(x, y):
    return el(
        "path",
        d=f"M{x} {y}q-5 -6 0 -12t0 -12",
        fill="none",
        stroke=palette.WHITE,
        stroke_width=3,
        opacity=0.9,
    )


def picture(n):
    w, h = CELL
    doc = Doc(w, h)
    floor = h - 16
    if n == 0:
        doc.add(ground_shadow(w / 2 + 6, h - 16, 72, 9), table_set(doc))
    elif n == 1:
        doc.add(board(doc))
    elif n == 2:
        doc.add(case(doc, 140, 92, 15, floor, palette.WOOD, palette.WOOD_DARK, 1))
    elif n == 3:
        doc.add(case(doc, 116, 96, 27, floor, STEEL, STEEL_SHADE, 1, dishes=2))
    elif n == 4:
        doc.add(case(doc, 128, 128, 21, floor, STEEL, STEEL_SHADE, 2, dishes=3))
    elif n == 5:
        doc.add(
            case(doc, 148, 138, 11, floor, STEEL, STEEL_SHADE, 2, glow="#FFEBC2"),
            steam(50, 22),
            steam(84, 18),
            steam(118, 22),
        )
    elif n == 6:
        doc.add(
            case(
                doc, 150, 140, 10, floor, STEEL_LIGHT, STEEL, 2, glow="#FFF1D6", trim=palette.YOLK
            ),
            sparkle(22, 24, 1.2),
            sparkle(150, 34, 0.9),
            sparkle(136, 12, 0.6, palette.WHITE),
        )
    else:
        # The upgrade past the top grade: the same premium showcase, gilded and crowned, with
        # the shop's rosette: nothing is above it.
        doc.add(
            case(doc, 150, 118, 10, floor, GILT, GILT_SHADE, 2, glow="#FFF1D6", trim=STEEL_LIGHT),
            crown(doc, w / 2, floor - 120),
            rosette(doc, 138, floor - 22),
            sparkle(18, 40, 1.1),
            sparkle(150, 22, 0.8, palette.WHITE),
        )
    return str(doc)


def crown(doc, cx, base):
    """A three-pointed gold crown sitting on a lid at `base`, a jewel on each point."""
    d = (
        f"M{cx - 28} {base}L{cx - 32} {base - 18}L{cx - 15} {base - 8}L{cx} {base - 24}"
        f"L{cx + 15} {base - 8}L{cx + 32} {base - 18}L{cx + 28} {base}Z"
    )
    parts = [shaded(doc, d, palette.YOLK, palette.YOLK_SHADE, line=2, shift=(-1, -2))]
    for x, y, colour in ((cx - 32, base - 20, palette.VERMILION), (cx, base - 26, palette.SEA),
                         (cx + 32, base - 20, palette.VERMILION)):  # fmt: skip
        parts.append(el("circle", cx=x, cy=y, r=3.5, fill=colour, stroke=INK, stroke_width=1.4))
    parts.append(
        el("path", d=shapes.slab(cx - 29, base - 6, 58, 6, 3), fill=GILT_SHADE, stroke=INK,
           stroke_width=1.4)
    )  # fmt: skip
    return group(*parts)


def rosette(doc, cx, cy):
    """A prize rosette pinned to the case: two ribbon tails under a pleated disc."""
    tails = (
        f"M{cx - 4} {cy}L{cx - 12} {cy + 22}L{cx - 6} {cy + 19}L{cx - 3} {cy + 25}L{cx + 3} "
        f"{cy + 2}ZM{cx + 4} {cy}L{cx + 12} {cy + 22}L{cx + 6} {cy + 19}L{cx + 3} {cy + 25}"
        f"L{cx - 3} {cy + 2}Z"
    )
    pleats = "".join(
        f"{'M' if i == 0 else 'L'}{cx + r * math.cos(i * math.pi / 8):.1f} "
        f"{cy + r * math.sin(i * math.pi / 8):.1f}"
        for i, r in ((i, 13 if i % 2 == 0 else 10.5) for i in range(16))
    )
    return group(
        el("path", d=tails, fill=palette.VERMILION, stroke=INK, stroke_width=1.4),
        shaded(doc, pleats + "Z", palette.VERMILION, palette.VERMILION_SHADE, line=1.6),
        el("circle", cx=cx, cy=cy, r=6.5, fill=palette.YOLK, stroke=INK, stroke_width=1.4),
    )


PICTURES = [picture(n) for n in range(8)]
