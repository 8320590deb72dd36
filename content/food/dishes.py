"""Every dish's picture, by id, checked against the game's recipes; id 0 is the dish not yet
known, under its lid."""

from tool.errors import KitError
from tool.kit import dish, lettering, palette
from tool.kit.svg import group

from . import catalogue, glazes, menu
from .stuffs import STUFFS


def _question():
    """A question mark on the lid, which both languages read."""
    return group(
        lettering.letter("?", 0, 9, 30, palette.CREAM, palette.VERMILION_INK, 6),
    )


def unknown():
    return dish.lidded(glazes.VERMILION_BLOSSOM, palette.VERMILION, palette.WOOD_DARK, _question())


def picture(number, cell=True):
    """The SVG text of dish `number`, after checking it against its recipe and its bowl.

    In its sheet cell a dish with tall toppings sits smaller, as the floor shows it larger.
    """
    name, recipe, _ = catalogue.DISHES[number]
    label = f"dish {number} ({name})"
    row = menu.DISHES.get(number)
    if row is None:
        raise KitError(f"{label} has no picture in the dish table")
    dish.check(label, row, recipe, catalogue.FOODSTUFFS, STUFFS)
    light = number in catalogue.LIGHT_BOWLS
    if row.glaze.dark == light:
        family = "light" if light else "dark"
        raise KitError(f"{label} is eaten from a {family} bowl, but its picture has the other")
    return dish.compose(row, row.scale if cell else 1.0)


def pictures(cell=True):
    """(id, SVG text) of the unknown dish and then of every dish in id order."""
    return [(0, unknown())] + [(n, picture(n, cell)) for n in sorted(catalogue.DISHES)]
