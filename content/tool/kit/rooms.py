"""Backgrounds of the kitchen screens, 720 x 960: walls of tiles or planks, counters, shelves.

A phone shows x 90 to 630, so what matters stays there; the edges carry only the pattern.
Backgrounds are lighter and calmer than what moves on them, with lines 1 to 1.6 and tinted.
"""

from . import motifs, palette, shapes
from .shade import shaded
from .svg import Doc, el, group

SIZE = (720, 960)
GROUT = "#E9D6B4"


def tiles(doc, top, bottom, size=48, face="#FFF3DC", grout=GROUT, accent=None):
    """A wall of square tiles from `top` to `bottom`, every few tiles one in `accent`."""
    parts = [el("rect", x=0, y=top, width=SIZE[0], height=bottom - top, fill=grout)]
    rows = int((bottom - top) // size) + 1
    for row in range(rows):
        for col in range(SIZE[0] // size + 1):
            x, y = col * size + 2, top + row * size + 2
            fill = accent if accent and (row * 5 + col * 3) % 11 == 0 else face
            parts.append(el("rect", x=x, y=y, width=size - 4, height=size - 4, rx=5, fill=fill))
            parts.append(
                el(
                    "path",
                    d=f"M{x + 5} {y + 9}Q{x + 6} {y + 5} {x + 11} {y + 4}",
                    fill="none",
                    stroke=palette.WHITE,
                    stroke_width=2,
                    opacity=0.8,
                )
            )
    return group(*parts, clip_path=doc.clip(f"M0 {top}H{SIZE[0]}V{bottom}H0Z"))


def planks(top, bottom, base=palette.WOOD_LIGHT, width=60):
    """Upright planks of wainscot with their grain."""
    parts = [el("rect", x=0, y=top, width=SIZE[0], height=bottom - top, fill=base)]
    for i, x in enumerate(range(0, SIZE[0] + width, width)):
        parts.append(
            el("path", d=f"M{x} {top}V{bottom}", stroke=palette.WOOD, stroke_width=1.6, opacity=0.8)
        )
        g = x + 18 + (i % 3) * 9
        parts.append(
            el(
                "path",
                d=f"M{g} {top + 30}Q{g + 5} {top + 90} {g} {top + 150}",
                fill="none",
                stroke=palette.WOOD_SHADE,
                stroke_width=1.3,
            )
        )
    parts.append(el("rect", x=0, y=top - 8, width=SIZE[0], height=12, fill=palette.WOOD))
    parts.append(
        el(
            "path",
            d=f"M0 {top + 4}H{SIZE[0]}",
            stroke=palette.WOOD_DARK,
            stroke_width=1.5,
        )
    )
    return group(*parts)


def noren(doc, top, height, colour=palette.INDIGO, panels=5, x0=60, x1=660, mark=True):
    """A split shop curtain hanging from a rod, a blossom on the middle panel."""
    w = (x1 - x0) / panels
    parts = [
        el("rect", x=x0 - 16, y=top - 6, width=x1 - x0 + 32, height=10, rx=5, fill=palette.WOOD)
    ]
    for i in range(panels):
        x = x0 + i * w + 3
        d = shapes.slab(x, top, w - 6, height, 8)
        parts.append(shaded(doc, d, colour, palette.shade(colour, 0.25), line=1.6, shift=(0, -5)))
        parts.append(
            el(
                "path",
                d=f"M{x + 6} {top + height - 12}H{x + w - 12}",
                stroke=palette.tint(colour, 0.25),
                stroke_width=2,
            )
        )
    if mark:
        parts.append(motifs.blossom(x0 + (x1 - x0) / 2, top + height * 0.5, 1.6, palette.CREAM))
    return group(*parts)


def shelf(doc, x, y, w, things=()):
    """A wooden shelf on two brackets with jars and bowls standing on it."""
    parts = []
    for t in things:
        parts.append(t)
    d = shapes.slab(x, y, w, 12, 4)
    parts.append(shaded(doc, d, palette.WOOD, palette.WOOD_DARK, line=1.6, shift=(0, -3)))
    for bx in (x + 20, x + w - 30):
        parts.append(
            el("path", d=f"M{bx} {y + 12}V{y + 34}L{bx + 10} {y + 12}Z", fill=palette.WOOD_DARK)
        )
    return group(*parts)


def jar(doc, x, y, w, h, lid=palette.VERMILION, body="#F6E7C8"):
    """A storage jar standing on y, its lid in a colour."""
    d = shapes.slab(x, y - h, w, h, w * 0.25)
    return group(
        shaded(doc, d, body, palette.shade(body, 0.15), line=1.6, shift=(-2, -3)),
        el("path", d=shapes.slab(x - 2, y - h - 8, w + 4, 12, 5), fill=lid, stroke=palette.INK,
           stroke_width=1.4),
        el("rect", x=x + w * 0.25, y=y - h * 0.62, width=w * 0.5, height=h * 0.34, rx=3,
           fill=palette.WHITE, opacity=0.85),
    )  # fmt: skip


def glow(cx, cy, rx, ry, colour=palette.YOLK, opacity=0.35, rings=6):
    """A soft pool of light built from stacked translucent ellipses (no filters)."""
    parts = []
    for i in range(rings):
        f = 1 - i / rings
        parts.append(
            el(
                "ellipse",
                cx=cx,
                cy=cy,
                rx=rx * f,
                ry=ry * f,
                fill=colour,
                opacity=round(opacity / rings * 1.6, 3),
            )
        )
    return group(*parts)


def counter(doc, top, bottom, face=palette.WOOD, edge=palette.WOOD_LIGHT):
    """A wooden counter top seen from the front: its lit edge and its front boards."""
    w = SIZE[0]
    parts = [
        el("rect", x=0, y=top, width=w, height=bottom - top, fill=face),
        el("rect", x=0, y=top, width=w, height=22, fill=edge),
        el("path", d=f"M0 {top + 22}H{w}", stroke=palette.WOOD_DARK, stroke_width=1.6),
        el("path", d=f"M0 {top}H{w}", stroke=palette.WOOD_DARK, stroke_width=1.6),
    ]
    for x in range(40, w, 120):
        parts.append(
            el(
                "path",
                d=f"M{x} {top + 40}Q{x + 30} {top + 36} {x + 60} {top + 44}",
                fill="none",
                stroke=palette.WOOD_DARK,
                stroke_width=1.2,
                opacity=0.5,
            )
        )
    return group(*parts)


def blank(colour):
    doc = Doc(*SIZE)
    doc.add(el("rect", width=SIZE[0], height=SIZE[1], fill=colour))
    return doc
