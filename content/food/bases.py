"""The pieces that many dishes share: rice and broth bases, pools of sauce and the composer's
short forms."""

from tool.kit import palette
from tool.kit.dish import (
    HOT,
    Dish,
    broth,
    drawn,
    heap,
    rice,
    rice_mound,
    sparkle,
    steam,
)
from tool.kit.svg import el

from .catalogue import MISO, SUSHI_VINEGAR, TEA
from .tops import blob, sauce

# Bases.


def sushi_rice(seed=1):
    """Rice seasoned with sushi vinegar: glossier, a sheen across its grains."""

    def draw(doc):
        gleams = "".join(
            el("path", d=d, fill="none", stroke=palette.WHITE, stroke_width=1.6, opacity=0.9)
            for d in ("M26 40Q30 32 38 29", "M92 34Q98 38 101 44", "M50 26Q56 24 62 24")
        )
        return rice_mound(doc, seed=seed, face="#FFFDF4") + gleams

    return drawn(draw, (SUSHI_VINEGAR,))


def tea():
    """Green tea poured round the rice."""
    return broth("#BFD271", "#D5E08E", (TEA,), gleam=False)


def little_rice(seed=1):
    """The small mound of rice that stands in tea."""
    return rice(seed, cx=62, cy=48, rx=33, ry=20, grains=16)


def soup(colour, inner, stuffs=(MISO,), clear=False):
    return broth(colour, inner, stuffs, clear=clear)


MISO_SOUP = soup("#D4913F", "#E6AF5C")
RED_MISO_SOUP = soup("#A8602A", "#C07A3A")
PALE_MISO_SOUP = soup("#DDA45A", "#EEC47E")


def pool(colour, x, y, rx, ry, seed, stuffs=(), gleams=()):
    """A sauce spread over the rice."""
    return drawn(
        lambda doc: sauce(doc, blob(x, y, rx, ry, seed, 12, 0.1), colour, gleams=gleams), stuffs
    )


TARE = "#7A3A18"  # the sweet soy glaze of grilled and fried bowls


def scatter(piece, x, y, rx, ry, count, seed, scale=1.0):
    """A garnish sprinkled over an area."""
    return heap(piece, x, y, rx, ry, count, seed, scale, turns=(-60, 60), spacing=5)


def dish(glaze, base, toppings=(), garnish=(), over=(), scale=1.0):
    return Dish(glaze, tuple(base), tuple(toppings), tuple(garnish), tuple(over), scale)


URCHIN_ROWS = [
    (40, 32, -20), (52, 28, -8), (64, 27, 4), (76, 29, 16),
    (34, 44, -26), (46, 40, -12), (58, 38, 0), (70, 39, 12), (82, 44, 24),
    (40, 54, -18), (52, 50, -6), (64, 49, 6), (76, 53, 18),
]  # fmt: skip

SHINE = sparkle((104, 20, 1.0), (113, 31, 0.6))


SIDE_STEAM = steam((24, 46, 0.8), (104, 44, 0.75))  # clear of what stands up in the middle


def chazuke(glaze, toppings, garnish=(), seed=1):
    return dish(glaze, (tea(), little_rice(seed)), toppings, garnish, (SIDE_STEAM,))


def miso_soup(glaze, toppings, garnish=(), broth=MISO_SOUP):
    return dish(glaze, (broth,), toppings, garnish, (HOT,))
