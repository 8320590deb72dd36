"""The four shops' looks: each paints its bands in its own colour (the shops' code), and its
pictures take that colour up with a shade, a light tint and an OK button that stands out on it."""

from tool.kit import button, palette

from . import emblems
from .common import Theme

FOODSTORE = Theme(
    "foodstore", "#FF7800", "#FF8A1E", "#D9680C", "#FFE1BE",
    button.LEAF, emblems.carrot,
)  # fmt: skip
COOKWARE = Theme(
    "cookware", "#34CB99", "#3EC39A", "#2A8F72", "#D4F2E6",
    button.PRIMARY, emblems.pot,
)  # fmt: skip
FURNITURE = Theme(
    "furniture", "#CD35C0", "#C8489F", "#97307A", "#F6D6EC",
    button.Style(palette.YOLK, palette.YOLK_SHADE, "#A8680E"), emblems.chair,
)  # fmt: skip
BOOKSTORE = Theme(
    "bookstore", "#B3DF00", "#8DB51A", "#6A8A10", "#EAF5C4",
    button.INDIGO, emblems.book,
)  # fmt: skip
