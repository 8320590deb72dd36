"""The bowls the dishes come in: porcelain of the light family, stoneware and lacquer of the dark.

Within a family the grounds and patterns differ, so that neighbouring dishes in a showcase
read apart even 57 pixels wide.
"""

from tool.kit import bowl, palette
from tool.kit.bowl import Glaze

CREAM = palette.CREAM
WELL = "#E3CFAE"
LACQUER_RED = "#BD3B2B"
GOLD = "#E9B04A"

# The light family: cream and pastel grounds.
CREAM_DOTS = Glaze(CREAM, bowl.dots, palette.INDIGO, palette.SEA)
STRIPES = Glaze(
    CREAM, bowl.stripes, palette.INDIGO, palette.SEA, rim=palette.CREAM_LIGHT, well="#DCC9A8"
)
CHECKS = Glaze(
    CREAM,
    bowl.checks,
    palette.INDIGO,
    palette.INDIGO_LIGHT,
    rim=palette.INDIGO_LIGHT,
    well="#D9C5A4",
)
PINK = Glaze(
    "#F5A3AE", bowl.scattered_blossoms, "#FFFDF6", "#FFFDF6", well="#F1E4C4", foot="#CA828E"
)
SAKURA = Glaze(CREAM, bowl.blossoms, palette.SAKURA, palette.YOLK, rim="#FBD8DC")
RED_RINGS = Glaze(CREAM, bowl.rings, palette.VERMILION, palette.VERMILION, rim=palette.CREAM_LIGHT)
SKY_WAVES = Glaze(
    "#CDEBF4", bowl.waves, palette.SEA, palette.WHITE, rim=palette.CREAM_LIGHT, foot="#9CC4D2"
)
CELADON = Glaze(
    "#CFE5C0", bowl.diamonds, palette.WHITE, "#8AB870", rim=palette.CREAM_LIGHT, foot="#A8C49A"
)
GREEN_LINES = Glaze(
    CREAM, bowl.fine_lines, palette.LEAF_DARK, palette.LEAF, rim=palette.CREAM_LIGHT
)
LATTICE = Glaze(
    CREAM, bowl.lattice, palette.INDIGO_LIGHT, palette.VERMILION, rim=palette.CREAM_LIGHT
)
RED_SWIRLS = Glaze(CREAM, bowl.swirls, palette.VERMILION, palette.YOLK, rim="#FCE0D8")
YELLOW_PLUM = Glaze(
    "#FBE7A8",
    bowl.plum_dots,
    palette.VERMILION,
    palette.YOLK,
    rim=palette.CREAM_LIGHT,
    foot="#D8B870",
)
BAMBOO = Glaze(CREAM, bowl.leaves, palette.LEAF_DARK, palette.LEAF, rim="#E2F0D4")
SKY_DRIP = Glaze(CREAM, bowl.drip, "#9ED8EC", palette.SEA, rim="#BFE6F2", foot="#C8D8D8")
LILAC = Glaze(
    "#E4D8F0", bowl.blossoms, palette.WHITE, palette.YOLK, rim=palette.CREAM_LIGHT, foot="#B8A8CC"
)

# The dark family: indigo, vermilion, green, brown and black.
INDIGO_WAVES = Glaze(
    palette.INDIGO, bowl.waves, palette.SKY, palette.CREAM, rim=palette.CREAM, dark=True
)
VERMILION_BLOSSOM = Glaze(
    palette.VERMILION, bowl.blossoms, palette.CREAM, palette.YOLK, dark=True, foot="#BC4738"
)
GREEN_DIAMONDS = Glaze(
    "#5C9A55", bowl.diamonds, palette.CREAM, palette.YOLK, dark=True, foot="#587C4C"
)
INDIGO_DOTS = Glaze(
    palette.INDIGO_LIGHT, bowl.dots, palette.CREAM, palette.SKY, dark=True, foot="#53608C"
)
INDIGO_CHECKS = Glaze(
    palette.INDIGO, bowl.checks, palette.CREAM, palette.SKY, rim=palette.CREAM, dark=True
)
TENMOKU = Glaze(
    "#5A3220", bowl.drip, "#C98B4B", "#E8B97A", rim="#E8D2A8", dark=True, foot="#6A4030"
)
PLUM = Glaze("#7A3050", bowl.blossoms, palette.SAKURA, palette.YOLK, rim=palette.CREAM, dark=True)
TEAL_RINGS = Glaze("#2E8AA8", bowl.rings, palette.CREAM, palette.SKY, dark=True, foot="#2A6A80")
FOREST_LINES = Glaze("#3F6F46", bowl.fine_lines, palette.CREAM, palette.YOLK, dark=True)
VERMILION_SWIRLS = Glaze(
    "#C8442E", bowl.swirls, palette.CREAM, palette.YOLK, rim=palette.CREAM, dark=True
)
BROWN_LEAVES = Glaze(
    "#8C5630", bowl.leaves, palette.CREAM, palette.WOOD_LIGHT, rim=palette.CREAM, dark=True
)
BLACK_PLUM = Glaze(
    "#3A2A2E", bowl.plum_dots, palette.VERMILION, palette.YOLK, rim=palette.CREAM, dark=True
)
OCHRE_LATTICE = Glaze(
    "#C8862E", bowl.lattice, "#6A3A14", palette.CREAM, rim=palette.CREAM, dark=True
)
NAVY_STRIPES = Glaze(
    "#253C66", bowl.stripes, palette.SKY, palette.CREAM, rim=palette.CREAM, dark=True
)
GREEN_WAVES = Glaze("#2F6A4E", bowl.waves, "#9ED8B0", palette.CREAM, rim=palette.CREAM, dark=True)

# Lacquer for soups: red inside, the broth over it.
LACQUER = Glaze(
    "#55302C",
    bowl.lacquer,
    GOLD,
    "#F2BE55",
    rim=palette.VERMILION,
    well=LACQUER_RED,
    dark=True,
    foot="#522C2D",
)
VERMILION_LACQUER = Glaze(
    "#C23A26",
    bowl.gold_waves,
    "#3A1E1A",
    GOLD,
    rim="#3A2424",
    well="#4A2A26",
    dark=True,
    foot="#8A2A1E",
)
BLACK_LACQUER = Glaze(
    "#2E2424",
    bowl.gold_waves,
    GOLD,
    "#F2BE55",
    rim=palette.VERMILION,
    well=LACQUER_RED,
    dark=True,
    foot="#2A2020",
)
WOOD_LACQUER = Glaze(
    "#7A4424", bowl.rings, "#5A2E16", GOLD, rim="#A8643A", well="#8A4A26", dark=True, foot="#6A3A20"
)
PLUM_LACQUER = Glaze(
    "#4A2234",
    bowl.lacquer,
    GOLD,
    palette.SAKURA,
    rim="#6A2A40",
    well=LACQUER_RED,
    dark=True,
    foot="#3A1A28",
)
INDIGO_LACQUER = Glaze(
    "#243A5E",
    bowl.lacquer,
    GOLD,
    "#F2BE55",
    rim=palette.VERMILION,
    well=LACQUER_RED,
    dark=True,
    foot="#1E2E4A",
)

# More of the light family.
INDIGO_LINES = Glaze(CREAM, bowl.fine_lines, palette.INDIGO, palette.SEA, rim=palette.CREAM_LIGHT)
RED_DOTS = Glaze(CREAM, bowl.dots, palette.VERMILION, palette.LANTERN)
PETALS = Glaze(CREAM, bowl.scattered_blossoms, palette.SAKURA, palette.SAKURA_LIGHT, rim="#FBD8DC")
CREAM_PLUM = Glaze(CREAM, bowl.plum_dots, palette.LEAF_DARK, palette.VERMILION)
GREEN_DOTS = Glaze(CREAM, bowl.dots, palette.LEAF, palette.LANTERN, rim="#E2F0D4")
BLUE_SWIRLS = Glaze(CREAM, bowl.swirls, palette.INDIGO, palette.SEA, rim=palette.CREAM_LIGHT)
INDIGO_RINGS = Glaze(CREAM, bowl.rings, palette.INDIGO, palette.INDIGO, rim=palette.CREAM_LIGHT)

# More of the dark family.
PINE_DOTS = Glaze("#2E5A3A", bowl.dots, palette.CREAM, "#9ED8B0", dark=True)
RUST_PLUM = Glaze(
    "#B8402A", bowl.plum_dots, palette.CREAM, palette.YOLK, rim=palette.CREAM, dark=True
)
STEEL_SWIRLS = Glaze(
    "#3A6A8A", bowl.swirls, palette.CREAM, palette.SKY, rim=palette.CREAM, dark=True
)
INDIGO_LATTICE = Glaze(
    palette.INDIGO, bowl.lattice, palette.CREAM, palette.YOLK, rim=palette.CREAM, dark=True
)
AUBERGINE_DRIP = Glaze("#4A3A5A", bowl.drip, "#9A7AB8", palette.CREAM, rim="#E8D2A8", dark=True)
CHARCOAL_RINGS = Glaze(
    "#3A2A2E", bowl.rings, "#5A4A4E", palette.VERMILION, rim=palette.CREAM, dark=True
)
VERMILION_CHECKS = Glaze(
    palette.VERMILION, bowl.checks, palette.CREAM, palette.YOLK, rim=palette.CREAM, dark=True
)
BROWN_WAVES = Glaze(
    "#8C5630", bowl.waves, palette.CREAM, palette.WOOD_LIGHT, rim=palette.CREAM, dark=True
)
NIGHT_BLOSSOM = Glaze(
    "#1E2E4A", bowl.blossoms, palette.CREAM, palette.YOLK, rim=palette.CREAM, dark=True
)
BLUE_LINES = Glaze(
    "#3A5A8A", bowl.fine_lines, palette.CREAM, palette.SKY, rim=palette.CREAM, dark=True
)
INDIGO_SWIRLS = Glaze(
    "#3A4A7A", bowl.swirls, palette.CREAM, palette.YOLK, rim=palette.CREAM, dark=True
)
BROWN_DIAMONDS = Glaze(
    "#4A3028", bowl.diamonds, palette.CREAM, palette.VERMILION, rim=palette.CREAM, dark=True
)
EEL_BOX = Glaze(
    "#2E2424",
    bowl.gold_waves,
    GOLD,
    "#F2BE55",
    rim=palette.VERMILION,
    well="#2E2424",
    dark=True,
    foot="#2A2020",
)
STONE_POT = Glaze(
    "#3A2E2E", bowl.plum_dots, "#6A5A5A", palette.YOLK, rim="#4A3A3A", well="#3A2E2E", dark=True
)
CHESTNUT_LACQUER = Glaze(
    "#6A2A1E",
    bowl.lacquer,
    GOLD,
    "#F2BE55",
    rim="#8A3A26",
    well=LACQUER_RED,
    dark=True,
    foot="#4A1E16",
)
