"""Each shop's emblem in small, drawn about a point: carrot, pot, chair and open book."""

from tool.kit import palette
from tool.kit.svg import group

from town import buildings as b
from town.iso import Face


def carrot(x, y, s):
    return group(b.carrot(x - 2 * s, y - 14 * s, s), transform=f"rotate(35 {x} {y})")


def pot(x, y, s):
    return b.pot(x, y + 13 * s, 13 * s, b.COPPER)


def chair(x, y, s):
    face = Face((x - 13 * s, y + 14 * s), (1, 0))
    return b.chair(face, 5 * s, 12 * s, 1.05 * s, palette.WOOD, palette.WOOD_DARK)


def book(x, y, s):
    return b.open_book(x, y + 12 * s, 0.72 * s)
