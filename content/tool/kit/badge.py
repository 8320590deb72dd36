"""Count badges: a coloured disc in a cream ring, on which the game sets the number itself."""

from . import palette, shapes
from .shade import shaded
from .svg import Doc, el


def count_badge(diameter, colour=palette.VERMILION):
    """The SVG of an empty badge `diameter` across; screens put it in their tab atlases."""
    r = diameter / 2
    ring = shapes.blob(r, r, r - 1.6, r - 1.6)
    disc = shapes.blob(r, r, r - 4.4, r - 4.4)
    gleam = (
        f"M{r * 0.5:.1f} {r * 0.88:.1f}Q{r * 0.55:.1f} {r * 0.5:.1f} {r * 0.92:.1f} {r * 0.44:.1f}"
    )
    doc = Doc(diameter, diameter)
    doc.add(
        el("path", d=ring, fill=palette.CREAM_LIGHT, stroke=palette.INK, stroke_width=2.6),
        shaded(doc, disc, colour, palette.shade(colour, 0.2), line=0, shift=(-1, -1.5)),
        el("path", d=gleam, fill="none", stroke=palette.WHITE, stroke_width=2, opacity=0.55),
    )
    return str(doc)
