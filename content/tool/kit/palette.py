"""The palette: every colour the pictures use, by name."""

INK = "#4A2A1E"
CREAM = "#FFF6E2"
PAPER = "#FBE9C6"
WOOD_LIGHT = "#E8B97A"
WOOD = "#C98B4B"
WOOD_DARK = "#8C5630"
VERMILION = "#E2543A"
LANTERN = "#F59B38"
YOLK = "#FFD24A"
INDIGO = "#2F4B7C"
SKY = "#9ED8EC"
SEA = "#3FA7C9"
LEAF = "#7DB84A"
LEAF_DARK = "#3F7F46"
SAKURA = "#F7B3B8"
SKIN = "#FFDFC4"
WHITE = "#FFFFFF"

# Tints and shades that recur.
VERMILION_SHADE = "#BD3B2B"
VERMILION_INK = "#8A2A1A"
INDIGO_LIGHT = "#5675AB"
CREAM_LIGHT = "#FFFDF6"
CREAM_SHADE = "#EBD0A0"
WOOD_SHADE = "#D9A462"
YOLK_SHADE = "#F5AC32"
LEAF_SHADE = "#5A9A44"
SAKURA_LIGHT = "#FAD0D0"
SHADOW_OPACITY = 0.18


def _rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def mix(colour, other, amount):
    """`colour` moved `amount` (0 to 1) of the way to `other`."""
    a, b = _rgb(colour), _rgb(other)
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in zip(a, b))


def tint(colour, amount):
    return mix(colour, WHITE, amount)


def shade(colour, amount):
    """Darker towards the warm ink, never towards grey."""
    return mix(colour, INK, amount)


def rgb(colour):
    return tuple(_rgb(colour))
