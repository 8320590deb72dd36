"""The farm's sky: two clouds and a rainbow that pass behind the hills, and the sun's rays that
swing over the whole farm from beyond its upper right corner."""

from tool.kit import palette, shapes
from tool.kit.svg import Doc, el, group

CLOUD1 = (184, 84)
CLOUD2 = (132, 62)
RAINBOW = (420, 216)
SUNRAY = (1300, 1300)
CLOUD_EDGE = "#9ACFE6"


def cloud(size):
    w, h = size
    doc = Doc(w, h)
    base = h - 8
    puffs = (
        shapes.blob(w * 0.28, base - h * 0.28, w * 0.2, h * 0.3)
        + shapes.blob(w * 0.5, base - h * 0.48, w * 0.22, h * 0.4)
        + shapes.blob(w * 0.72, base - h * 0.3, w * 0.2, h * 0.3)
        + shapes.slab(w * 0.1, base - h * 0.32, w * 0.8, h * 0.32, h * 0.16)
    )
    doc.add(
        el("path", d=puffs, fill=CLOUD_EDGE, stroke=CLOUD_EDGE, stroke_width=5),
        el("path", d=puffs, fill=palette.WHITE),
        el(
            "path",
            d=f"M{w * 0.14:.1f} {base - 4:.1f}H{w * 0.86:.1f}",
            stroke="#E3F3FA",
            stroke_width=5,
        ),
        el(
            "path",
            d=f"M{w * 0.36:.1f} {base - h * 0.7:.1f}Q{w * 0.42:.1f} {base - h * 0.84:.1f} "
            f"{w * 0.54:.1f} {base - h * 0.86:.1f}",
            fill="none",
            stroke="#F4FBFE",
            stroke_width=4,
        ),
    )
    return str(doc)


def rainbow():
    w, h = RAINBOW
    doc = Doc(w, h)
    cx, cy = w / 2, h + 4
    bands = [
        palette.VERMILION,
        palette.LANTERN,
        palette.YOLK,
        palette.LEAF,
        palette.SEA,
        palette.INDIGO_LIGHT,
        "#9B7CC4",
    ]
    parts = []
    r0 = w / 2 - 6
    for i, colour in enumerate(bands):
        r = r0 - i * 13
        parts.append(
            el(
                "path",
                d=f"M{cx - r:.1f} {cy:.1f}A{r:.1f} {r * 0.98:.1f} 0 0 1 {cx + r:.1f} {cy:.1f}",
                fill="none",
                stroke=colour,
                stroke_width=13.5,
            )
        )
    doc.add(group(*parts))
    return str(doc)


def sunray():
    """Soft beams fanning from the picture's top right corner, fading with distance: the layer
    hangs it there from a point beyond the farm's upper right and swings it 45 degrees. It lies
    over every plot at up to full opacity, so the beams stay faint."""
    w, h = SUNRAY
    doc = Doc(w, h)
    doc.define(
        f'<radialGradient id="fade" cx="{w}" cy="0" r="{w * 1.25:.0f}" '
        'gradientUnits="userSpaceOnUse">'
        '<stop offset="0.2" stop-color="#FFFBE6" stop-opacity="0.42"/>'
        '<stop offset="0.6" stop-color="#FFF3C4" stop-opacity="0.2"/>'
        '<stop offset="1" stop-color="#FFF3C4" stop-opacity="0"/></radialGradient>'
    )
    import math

    beams = []
    # at the layer's -22.5 degrees the fan's middle points at the farm's middle
    for centre, spread in ((204, 7), (215, 4), (225, 9), (238, 5), (249, 8), (259, 4)):
        a0, a1 = math.radians(centre - spread / 2), math.radians(centre + spread / 2)
        r = 1.5 * w
        p0 = (w + r * math.cos(a0), -r * math.sin(a0))
        p1 = (w + r * math.cos(a1), -r * math.sin(a1))
        beams.append(f"M{w} 0L{p0[0]:.1f} {p0[1]:.1f}L{p1[0]:.1f} {p1[1]:.1f}Z")
    doc.add(el("path", d="".join(beams), fill="url(#fade)"))
    return str(doc)
