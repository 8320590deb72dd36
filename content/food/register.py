"""The table of foodstuff drawings, filled by the modules that draw them."""

from tool.errors import KitError

STUFFS = {}


def stuff(number):
    """Registers `draw(doc)` as the picture of foodstuff `number` (a 64 unit square)."""

    def register(draw):
        if number in STUFFS:
            raise KitError(f"foodstuff {number} is drawn twice")
        STUFFS[number] = draw
        return draw

    return register
