"""How toppings are declared, and the shapes several of them share: pools, crumbs, batter."""

from tool.kit import motifs, palette
from tool.kit.dish import Piece
from tool.kit.food import body, bumpy, flat, ring, smooth, stroke
from tool.kit.svg import el, group


def topping(name, *stuffs):
    """Makes the decorated `draw(doc)` a topping piece of the foodstuffs `stuffs`."""

    def make(draw):
        return Piece(f"t-{name}", draw, tuple(stuffs))

    return make


def lifted(name, shape, *stuffs):
    """A topping lifted from the concept sheet."""
    return Piece(f"t-{name}", lambda doc: motifs.part(doc, "food", shape), tuple(stuffs))


def blob(cx, cy, rx, ry, seed, count=9, wobble=0.12):
    """A soft irregular outline: a pool, a mound, a lump."""
    return smooth(ring(cx, cy, rx, ry, count, wobble, seed), tension=1.0)


def sauce(doc, d, colour, line=None, gleams=(), light=None):
    """A glossy sauce or pool: its colour, a lighter middle and white gleams."""
    light = light or palette.tint(colour, 0.22)
    line = line or palette.shade(colour, 0.4)
    return group(
        body(doc, d, light, colour, line=1.2, ink=line, shift=(-2, -3)),
        *(stroke(g, palette.WHITE, 1.4, opacity=0.75) for g in gleams),
    )


def battered(doc, d, base="#F2C45A", shade="#D8962E", line="#9A5A1A", seed=3, crumbs=()):
    """A fried coat: a bumpy outline in gold with little crumbs, as batter and panko have."""
    return group(
        body(doc, d, base, shade, line=1.6, ink=line, shift=(-1.5, -2)),
        *(
            flat(f"M{x - 1.2} {y}a1.2 1 0 1 0 2.4 0a1.2 1 0 1 0 -2.4 0Z", "#FFE08A")
            for x, y in crumbs
        ),
        *(stroke(f"M{x - 1.4} {y + 1.6}q1.4 1 2.8 0", line, 0.8) for x, y in crumbs[::2]),
    )


def crust(cx, cy, rx, ry, seed, count=22, bump=1.6):
    """A bumpy fried outline round an ellipse."""
    return bumpy(ring(cx, cy, rx, ry, count, 0.05, seed), bump, seed, centre=(cx, cy))


def gleam(d, width=1.4):
    return stroke(d, palette.WHITE, width, opacity=0.8)


def dot(x, y, r, fill, **values):
    return el("circle", cx=x, cy=y, r=r, fill=fill, **values)
