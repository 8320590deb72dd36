"""Every foodstuff's picture, by id, on a 64 unit square; id 0 is the foodstuff not yet known."""

from tool.errors import KitError
from tool.kit import lettering, palette
from tool.kit.food import body, ground, spots, stroke
from tool.kit.svg import Doc, group

from . import greens, pantry, produce, sea  # noqa: F401  (each registers its drawings)
from .catalogue import FOODSTUFFS
from .register import STUFFS, stuff

SIZE = 64


@stuff(0)
def unknown(doc):
    """A cloth bundle tied at the top, a question mark on it that both languages read."""
    bundle = "M10 50C6 40 10 28 22 24H42C54 28 58 40 54 50C50 56 14 56 10 50Z"
    knot = "M22 24C16 16 18 8 26 12L32 18L38 12C46 8 48 16 42 24Z"
    dots = [(18, 34), (28, 30), (40, 32), (48, 40), (16, 44), (26, 48), (44, 50), (36, 42)]
    return group(
        ground(),
        body(
            doc,
            bundle,
            palette.INDIGO_LIGHT,
            palette.INDIGO,
            inside=[spots(dots, 1.6, palette.CREAM)],
        ),
        body(doc, knot, palette.INDIGO_LIGHT, palette.INDIGO, line=2.0),
        stroke("M26 24Q32 28 38 24", palette.INK, 2),
        lettering.letter("?", 32, 48, 22, palette.WHITE, palette.VERMILION_INK, 4.5),
    )


def picture(number):
    """The SVG text of foodstuff `number`."""
    draw = STUFFS.get(number)
    if draw is None:
        raise KitError(f"foodstuff {number} ({FOODSTUFFS.get(number, '?')}) has no drawing")
    doc = Doc(SIZE, SIZE)
    doc.add(draw(doc))
    return str(doc)


def pictures():
    """(id, SVG text) of the unknown foodstuff and then of every foodstuff in id order."""
    return [(n, picture(n)) for n in [0] + sorted(FOODSTUFFS)]
