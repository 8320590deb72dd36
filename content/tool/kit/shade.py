"""The sheets' way of colouring a shape: shade, shifted base, one highlight, warm outline.

Light comes from the upper left. The shape is filled with its shade; the base colour is laid
over it shifted by about (-3, -4) and clipped to the shape, so a rim of shade stays at the lower
right; one highlight sits near the upper left; the outline goes on top with round joins.
"""

from . import palette
from .svg import el, group

SHIFT = (-3, -4)
LINE_FIGURE = 3.0  # bowls, figures and UI
LINE_THING = 2.3  # foodstuffs and furniture


def shaded(doc, d, base, shade=None, line=LINE_FIGURE, shift=SHIFT, highlight=None, ink=None):
    """A group that draws outline `d` the sheets' way; `highlight` is extra path data in white."""
    shade = shade or palette.shade(base, 0.22)
    dx, dy = shift
    parts = [
        el("path", d=d, fill=shade),
        group(el("path", d=d, fill=base, transform=f"translate({dx} {dy})"), clip_path=doc.clip(d)),
    ]
    if highlight:
        parts.append(
            el(
                "path",
                d=highlight,
                fill="none",
                stroke=palette.WHITE,
                stroke_width=line,
                opacity=0.75,
            )
        )
    if line:
        parts.append(el("path", d=d, fill="none", stroke=ink or palette.INK, stroke_width=line))
    return group(*parts)


def ground_shadow(cx, cy, rx, ry):
    """The translucent ellipse a thing stands on."""
    return el(
        "ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=palette.INK, opacity=palette.SHADOW_OPACITY
    )
