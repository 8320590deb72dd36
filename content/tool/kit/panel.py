"""Panels, plates, badges and balloons: the frames that hold the game's words and numbers."""

from . import lettering, palette, shapes
from .shade import shaded
from .svg import Doc, el, group
from .motifs import blossom

LINE = 3.0


def panel(width, height, radius=26, blossoms=True):
    """A wooden frame round a cream card, as the dialogue and list panels have."""
    doc = Doc(width, height)
    inset, drop = 2.0, 5.0
    w, h = width - 2 * inset, height - 2 * inset - drop
    outer = shapes.slab(inset, inset, w, h, radius)
    card = shapes.slab(inset + 8, inset + 8, w - 16, h - 16, radius - 7)
    doc.add(
        el(
            "path",
            d=shapes.slab(inset, inset + drop, w, h, radius),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, outer, palette.WOOD_LIGHT, palette.WOOD_SHADE, shift=(-2, -3)),
        el("path", d=card, fill=palette.CREAM_LIGHT, stroke=palette.WOOD_DARK, stroke_width=1.5),
    )
    if blossoms:
        doc.add(
            blossom(width - 36, 34, 1.3, palette.SAKURA_LIGHT, turn=15),
            blossom(width - 60, 26, 0.7, palette.SAKURA_LIGHT),
        )
    return str(doc)


def plate(width, height, caption, size=None):
    """A wooden title plate with nail heads and a caption set in ink; checks the fit."""
    size = size or round(height * 0.5)
    lettering.check_fit(caption, size, width - height * 1.1, f"a {width} x {height} plate")
    doc = Doc(width, height)
    inset, drop = 2.0, 4.0
    w, h = width - 2 * inset, height - 2 * inset - drop
    d = shapes.slab(inset, inset, w, h, h * 0.3, soft=0.7)
    grain = (
        f"M{inset - 2} {inset + h * 0.3:.1f}Q{w * 0.12:.1f} {inset + h * 0.22:.1f} "
        f"{w * 0.22:.1f} {inset + h * 0.32:.1f}M{w * 0.7:.1f} {inset + h * 0.78:.1f}"
        f"Q{w * 0.85:.1f} {inset + h * 0.7:.1f} {w + inset + 2} {inset + h * 0.76:.1f}"
    )
    doc.add(
        el(
            "path",
            d=shapes.slab(inset, inset + drop, w, h, h * 0.3, soft=0.7),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        el("path", d=d, fill=palette.WOOD),
        group(
            el("path", d=d, fill=palette.WOOD_LIGHT, transform="translate(0 -6)"),
            el("path", d=grain, fill="none", stroke=palette.WOOD, stroke_width=1.4, opacity=0.7),
            clip_path=doc.clip(d),
        ),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=LINE),
        el(
            "path",
            d=shapes.slab(inset + 6, inset + 6, w - 12, h - 16, h * 0.22),
            fill="none",
            stroke=palette.WOOD_DARK,
            stroke_width=1.3,
            opacity=0.6,
        ),
        el("path", d=shapes.blob(inset + h * 0.3, inset + h * 0.45, 3, 3), fill=palette.WOOD_DARK),
        el(
            "path",
            d=shapes.blob(width - inset - h * 0.3, inset + h * 0.45, 3, 3),
            fill=palette.WOOD_DARK,
        ),
        el(
            "path",
            d=f"M{inset + 10} {inset + 4}H{inset + 10 + w * 0.18:.1f}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2,
            opacity=0.6,
        ),
        lettering.on_cream(caption, width / 2, inset + (h - 6) / 2 + 1, size),
    )
    return str(doc)


def badge(diameter, number, colour=palette.VERMILION):
    """A count badge: a number in white on a coloured disc in a cream ring."""
    r = diameter / 2
    text = str(number)
    size = round(diameter * (0.56 if len(text) < 3 else 0.44))
    lettering.check_fit(text, size, diameter * 0.8, f"a {diameter} badge")
    doc = Doc(diameter, diameter)
    ring = shapes.blob(r, r, r - 1.6, r - 1.6)
    disc = shapes.blob(r, r, r - 4.2, r - 4.2)
    doc.add(
        el("path", d=ring, fill=palette.CREAM_LIGHT, stroke=palette.INK, stroke_width=r * 0.15),
        shaded(doc, disc, colour, palette.shade(colour, 0.2), line=0, shift=(-1, -1.5)),
        lettering.on_colour(text, r, r, size, palette.shade(colour, 0.45)),
    )
    return str(doc)


def mark(width, height, caption, size=None):
    """A "new" mark: a rounded burst in vermilion with lettering outlined on it."""
    size = size or round(height * 0.3)
    lettering.check_fit(caption, size, width * 0.74, f"a {width} x {height} mark")
    doc = Doc(width, height)
    cx, cy = width / 2, height / 2
    points = 16
    d = shapes.burst(cx, cy, min(cx, cy) - 2, min(cx, cy) - 7, points)
    doc.add(
        group(
            shaded(doc, d, palette.VERMILION, palette.VERMILION_SHADE, shift=(-2, -3)),
            transform=f"translate({cx} {cy}) scale({width / height:.3f} 1) translate({-cx} {-cy})",
        ),
        lettering.on_colour(caption, cx, cy, size),
    )
    return str(doc)


def balloon(width, height, tail_at=0.28, lean=-12):
    """A speech balloon: a soft cream body with a tail below, `tail_at` of the way across."""
    doc = Doc(width, height)
    tail_h = height * 0.22
    body_h = height - tail_h - 3
    body = shapes.slab(LINE, LINE, width - 2 * LINE, body_h - LINE, body_h * 0.45, soft=0.45)
    tail = shapes.tail(width * tail_at, body_h - 10, width * 0.17, tail_h + 8, lean)
    whole = body + tail
    doc.add(
        el("path", d=whole, fill=palette.INK, stroke=palette.INK, stroke_width=LINE * 2),
        el("path", d=whole, fill=palette.CREAM_SHADE),
        group(
            el("path", d=whole, fill=palette.CREAM_LIGHT, transform="translate(-3 -4)"),
            clip_path=doc.clip(whole),
        ),
        el(
            "path",
            d=f"M{LINE + 9} {body_h * 0.45:.1f}Q{LINE + 10} {LINE + 10} {width * 0.2:.1f} "
            f"{LINE + 7}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=LINE,
        ),
    )
    return str(doc)
