"""The game's icon for a desktop launcher: the title's steaming egg bowl under the diner's
indigo curtain, on a vermilion tile.

It is drawn on a 128 unit square and rendered at each launcher size. The two smallest sizes
get a plainer drawing (no hem lines, bolder steam) so that it still reads at 48.
"""

from tool.kit import motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, picture

UNITS = 128
TILE = (4, 4, 120, 120, 26)  # x, y, w, h, corner radius
SIZES = (512, 256, 128, 64, 48)
PLAIN_BELOW = 100  # sizes under this get the plainer drawing


def _curtain(doc, clip, plain):
    """The diner's split curtain across the top of the tile, hanging from its edge."""
    x0, x1, top, height, panels = 4, 124, 4, 30, 3
    w = (x1 - x0) / panels
    parts = []
    for i in range(panels):
        x = x0 + i * w + 1.5
        d = shapes.slab(x, top - 10, w - 3, height + 10, 6)
        indigo = palette.INDIGO
        parts.append(shaded(doc, d, indigo, palette.shade(indigo, 0.3), line=2, shift=(0, -3)))
        if not plain:
            parts.append(
                el(
                    "path",
                    d=f"M{x + 5} {top + height - 6}H{x + w - 8}",
                    stroke=palette.tint(indigo, 0.3),
                    stroke_width=1.6,
                )
            )
    return group(*parts, clip_path=clip)


def _steam(doc, plain):
    scale = 1.2 if plain else 1.0
    wisps = [(50, 42, scale, -10), (64, 38, scale * 1.1, 2), (80, 42, scale * 0.9, 14)]
    return group(
        *(
            motifs.use(doc, "steam", transform=f"translate({x} {y}) scale({s}) rotate({r})")
            for x, y, s, r in wisps
        )
    )


def icon(plain):
    doc = Doc(UNITS, UNITS)
    x, y, w, h, r = TILE
    tile = shapes.slab(x, y, w, h, r)
    lantern = palette.VERMILION
    doc.add(
        el("path", d=tile, fill=palette.INK, stroke=palette.INK, stroke_width=5),
        shaded(doc, tile, lantern, palette.shade(lantern, 0.22), line=0, shift=(-3, -4)),
        el("ellipse", cx=64, cy=114, rx=42, ry=6, fill=palette.INK, opacity=0.2),
        _curtain(doc, doc.clip(tile), plain),
        _steam(doc, plain),
        motifs.use(doc, "dish-egg", transform="translate(11.5 16) scale(0.82)"),
        el("path", d=tile, fill="none", stroke=palette.INK, stroke_width=3),
    )
    return composed(f"icon ({'plain' if plain else 'full'})", str(doc))


OUTPUTS = [picture("image/icon.png", icon(False), (512, 512))] + [
    picture(f"icon/pomeldy-{size}.png", icon(size < PLAIN_BELOW), (size, size)) for size in SIZES
]
