"""The furniture sheet: the table set and the showcases grade by grade, 170 px cells in rows
of four by offer id, each standing on the cell's floor with a ground shadow.

A showcase here is the very case the floor shows at the grade the offer gives (a new one comes
at grade 0, an upgrade of grade g gives g + 1), shrunk to the cell, a dish in each slot."""

import math

from floor import furniture as floor_furniture
from floor import layout as floor_layout

from tool.kit import motifs, palette
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group

from .common import INK

CELL = (170, 170)
CASE_SCALE = 0.6  # the floor's showcase, 250 wide, to the cell's 150
DISH_WIDTH = 52  # a dish on the floor's shelves, in the floor's units
NEW_SHOWCASE = 1  # the offer of a second showcase; the upgrades follow, of grade 0 to 5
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


def showcase(doc, grade, floor):
    """The floor's showcase of a grade, its foot on the cell's floor at the middle, with the
    sheet's dishes standing in the slots where the floor puts its dishes."""
    w = CELL[0]
    case_w, case_h = floor_layout.SHOWCASE_WIDTH, floor_furniture.SHOWCASE_HEIGHTS[grade]
    left = (w - case_w * CASE_SCALE) / 2
    top = floor - case_h * CASE_SCALE
    parts = [
        ground_shadow(w / 2 + 6, floor - 2, case_w * CASE_SCALE / 2 + 6, 8),
        group(
            *floor_furniture.showcase_parts(doc, grade),
            transform=f"translate({left:.1f} {top:.1f}) scale({CASE_SCALE})",
        ),
    ]
    # The slots in the floor's units, from the case's left and up from its foot; a dish
    # stands on its shelf with its middle at the row's height.
    centre = case_w / 2
    base = floor_layout.SHOWCASE_Y
    size = DISH_WIDTH * CASE_SCALE / 128
    for n, (x, y) in enumerate(floor_layout.showcase_slots(centre, grade)):
        foot = y - base - DISH_WIDTH / 2 + 2
        parts.append(bowl(doc, n, left + x * CASE_SCALE, floor - foot * CASE_SCALE, size))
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
        return str(doc)
    grade = min(n - NEW_SHOWCASE, len(floor_furniture.SHOWCASE_HEIGHTS) - 1)
    doc.add(showcase(doc, grade, floor))
    if n == 5:
        # The case that keeps its dishes warm.
        doc.add(steam(38, 40), steam(85, 28), steam(132, 40))
    elif n == 6:
        doc.add(sparkle(14, 30, 1.2), sparkle(156, 40, 0.9), sparkle(146, 14, 0.6, palette.WHITE))
    elif n == 7:
        # The upgrade past the top grade: the same top case with the shop's rosette; nothing
        # is above it.
        doc.add(
            rosette(doc, 150, 62),
            sparkle(14, 30, 1.1),
            sparkle(156, 16, 0.8, palette.WHITE),
        )
    return str(doc)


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
