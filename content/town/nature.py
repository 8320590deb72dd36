"""Trees, bushes and water marks, shared by the map's ground and its frames."""

import random

from tool.kit import motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import el, group

from .iso import INK, rect

CANOPIES = {
    "leaf": (palette.LEAF, palette.LEAF_SHADE, palette.tint(palette.LEAF, 0.45)),
    "deep": (palette.LEAF_SHADE, palette.LEAF_DARK, palette.LEAF),
    "sakura": (palette.SAKURA, "#E3939C", palette.SAKURA_LIGHT),
    "autumn": (palette.LANTERN, "#D5792A", palette.YOLK),
}


def tree(doc, x, y, size=1.0, kind="leaf", seed=0):
    """A round tree standing at (x, y): three soft lobes over a short trunk."""
    base, shade, light = CANOPIES[kind]
    s = size
    trunk = (
        f"M{x - 3.5 * s:.1f} {y:.1f}L{x - 2.5 * s:.1f} {y - 17 * s:.1f}"
        f"L{x + 2.5 * s:.1f} {y - 17 * s:.1f}L{x + 3.5 * s:.1f} {y:.1f}Z"
    )
    cy = y - 29 * s
    crown = (
        shapes.blob(x - 9 * s, cy + 3 * s, 12 * s, 11 * s)
        + shapes.blob(x + 9 * s, cy + 2 * s, 13 * s, 12 * s)
        + shapes.blob(x, cy - 8 * s, 14 * s, 13 * s)
    )
    gleam = (
        f"M{x - 13 * s:.1f} {cy - 2 * s:.1f}Q{x - 10 * s:.1f} {cy - 13 * s:.1f} "
        f"{x - 1 * s:.1f} {cy - 17 * s:.1f}"
    )
    parts = [
        ground_shadow(x + 5 * s, y - 1, 16 * s, 5 * s),
        el("path", d=trunk, fill=palette.WOOD_DARK, stroke=INK, stroke_width=1.6),
        el("path", d=crown, fill=INK, stroke=INK, stroke_width=4.0 * min(1, s + 0.2)),
        shaded(doc, crown, base, shade, line=0, shift=(-3 * s, -4 * s)),
        el("path", d=gleam, fill="none", stroke=light, stroke_width=2.6 * s),
    ]
    if kind == "sakura":
        rng = random.Random(seed)
        for _ in range(5):
            bx, by = x + rng.uniform(-15, 15) * s, cy + rng.uniform(-14, 8) * s
            parts.append(motifs.blossom(bx, by, 0.3 * s, palette.CREAM_LIGHT, rng.uniform(0, 70)))
    return group(*parts)


def pine(doc, x, y, size=1.0):
    """A small conifer of three stacked soft tiers."""
    s = size
    parts = [
        ground_shadow(x + 4 * s, y - 1, 12 * s, 4 * s),
        rect(x - 2.5 * s, y - 10 * s, 5 * s, 10 * s, palette.WOOD_DARK, 1.4),
    ]
    for i, (w, top) in enumerate(((15, 30), (12, 42), (8, 53))):
        bottom = y - 8 * s - i * 11 * s
        tip = y - top * s
        d = (
            f"M{x - w * s:.1f} {bottom:.1f}Q{x:.1f} {bottom + 4 * s:.1f} {x + w * s:.1f} "
            f"{bottom:.1f}Q{x + 3 * s:.1f} {tip + 6 * s:.1f} {x:.1f} {tip:.1f}"
            f"Q{x - 3 * s:.1f} {tip + 6 * s:.1f} {x - w * s:.1f} {bottom:.1f}Z"
        )
        parts.append(
            shaded(doc, d, palette.LEAF_SHADE, palette.LEAF_DARK, line=1.8, shift=(-2, -2))
        )
    return group(*parts)


def bush(doc, x, y, size=1.0, colour=palette.LEAF, flowers=None, seed=0):
    """A low round bush, with flowers when `flowers` is a colour."""
    s = size
    d = shapes.blob(x - 6 * s, y - 7 * s, 9 * s, 7 * s) + shapes.blob(
        x + 6 * s, y - 7.5 * s, 9 * s, 7.5 * s
    )
    parts = [
        ground_shadow(x + 3 * s, y - 1, 16 * s, 4 * s),
        el("path", d=d, fill=INK, stroke=INK, stroke_width=3.4),
        shaded(doc, d, colour, palette.shade(colour, 0.25), line=0, shift=(-2, -3)),
    ]
    if flowers:
        rng = random.Random(seed)
        for _ in range(4):
            fx, fy = x + rng.uniform(-11, 11) * s, y - rng.uniform(5, 12) * s
            parts.append(el("circle", cx=fx, cy=fy, r=1.9 * s, fill=flowers))
    return group(*parts)


def ripple(x, y, w, colour=palette.CREAM_LIGHT, opacity=0.8, width=2.0):
    """A short wave mark on water."""
    d = (
        f"M{x - w:.1f} {y:.1f}Q{x - w / 2:.1f} {y - w * 0.35:.1f} {x:.1f} {y:.1f}"
        f"Q{x + w / 2:.1f} {y - w * 0.35:.1f} {x + w:.1f} {y:.1f}"
    )
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, opacity=opacity)
