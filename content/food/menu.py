"""The 60 dishes as data: dish id -> bowl, base, toppings and garnish.

Coordinates are those of the 128 unit dish: the rice heaps up to about y 22 and the near edge
of the well runs through y 55 at the sides and y 81 in the middle. Garnishes sit off-centre.
"""
from tool.kit.dish import (
    HOT,
    drawn,
    fan,
    heap,
    place,
    rice,
    row,
)
from tool.kit.svg import el

from . import glazes as g
from . import top_meat as meat
from . import top_pantry as pantry
from . import top_sea as sea
from . import top_veg as veg
from .catalogue import CHILI_BEAN, KOMBU, MISO

from .bases import (
    sushi_rice,
    soup,
    RED_MISO_SOUP,
    PALE_MISO_SOUP,
    pool,
    TARE,
    scatter,
    dish,
    URCHIN_ROWS,
    SHINE,
    chazuke,
    miso_soup,
)


def arare_round(points):
    """Rice crackers strewn round a tea bowl's rim, each at (x, y)."""
    return row(pantry.arare, [(x, y, 0, 1.3) for x, y in points])


DISHES = {
    1: dish(
        g.CREAM_DOTS,
        [rice(1)],
        [place(pantry.egg_white, 60, 44, 0, 1.1), place(pantry.yolk, 62, 39, 0, 1.05)],
        over=[SHINE],
    ),
    2: dish(
        g.BLUE_SWIRLS,
        [rice(2)],
        [heap(pantry.bonito_flake, 60, 42, 24, 11, 26, 2, 1.3, spacing=4)],
        [heap(pantry.bonito_flake, 92, 56, 7, 4, 4, 3, 1.2, spacing=4)],
    ),
    3: dish(
        g.TENMOKU,
        [rice(3)],
        [place(veg.tororo, 60, 44, 0, 1.15)],
        [place(sea.nori_strips, 78, 36, 10, 1.5), scatter(veg.scallion, 44, 42, 10, 5, 6, 3, 1.1)],
    ),
    4: dish(
        g.INDIGO_DOTS,
        [rice(4)],
        [heap(pantry.kimchi_leaf, 58, 40, 26, 13, 12, 4, 1.7, spacing=8)],
        [scatter(veg.scallion, 92, 52, 8, 6, 6, 4, 1.1)],
    ),
    5: dish(
        g.FOREST_LINES,
        [rice(5)],
        [
            place(pantry.natto_heap, 40, 44, 0, 1.8),
            heap(pantry.kimchi_leaf, 86, 44, 14, 9, 6, 5, 1.5, spacing=7),
            place(pantry.yolk, 63, 36, 0, 0.8),
        ],
        [scatter(veg.scallion, 62, 58, 14, 4, 6, 5, 1.1)],
    ),
    6: chazuke(
        g.SKY_WAVES,
        [
            place(sea.nori_strips, 44, 54, 0, 1.3),
            fan(sea.urchin_tongue, 46, 40, 4, (9, -1), -24, 14, 1.35),
        ],
        [place(veg.mitsuba, 88, 36, -10, 1.2)],
    ),
    7: chazuke(
        g.TEAL_RINGS,
        [place(sea.salmon_flakes, 58, 38, 0, 2.2), place(sea.nori_strips, 84, 44, 0, 1.3)],
        [
            arare_round([(24, 62), (34, 70), (94, 66), (104, 58), (84, 72), (48, 74)]),
        ],
    ),
    8: chazuke(
        g.GREEN_LINES,
        [place(sea.eel_fillet, 50, 40, -14, 0.95), place(sea.eel_fillet, 72, 46, 10, 0.9)],
        [place(sea.nori_strips, 88, 34, 0, 1.3), scatter(veg.scallion, 36, 58, 8, 4, 5, 8, 1.1)],
    ),
    9: chazuke(
        g.CELADON,
        [fan(sea.bream_slice, 38, 42, 4, (10, 0), -36, 22, 1.0)],
        [place(veg.mitsuba, 90, 40, 10, 1.2), scatter(veg.sesame, 62, 56, 24, 8, 10, 9, 1.3)],
    ),
    10: chazuke(
        g.PINK,
        [place(sea.nori_strips, 74, 44, 0, 1.4), place(pantry.plum, 58, 36, 0, 1.5)],
        [
            arare_round([(22, 60), (30, 70), (98, 64), (106, 56), (84, 72), (44, 74)]),
        ],
    ),
    11: chazuke(
        g.BROWN_LEAVES,
        [place(sea.nori_strips, 84, 46, 0, 1.4), place(sea.tarako_piece, 58, 38, -10, 1.6)],
        [
            arare_round([(24, 62), (32, 72), (96, 66), (104, 56), (80, 74), (52, 76)]),
        ],
    ),
    12: dish(
        g.STRIPES,
        [rice(12)],
        [
            row(
                veg.avocado_slice,
                [(92, 52, 22, 0.8), (85, 46, 10, 0.9), (77, 42, 0, 0.93), (69, 40, -10, 0.9)],
            ),
            row(sea.salmon_slice, [(36, 50, -18, 0.82), (46, 43, -2, 0.86), (57, 39, 12, 0.86)]),
        ],
        [place(sea.nori_strips, 64, 66, 0, 1.1)],
    ),
    13: dish(
        g.INDIGO_CHECKS,
        [rice(13)],
        [
            place(veg.shiso, 84, 48, 55, 0.85),
            row(sea.urchin_tongue, [(x, y, t, 1.15) for x, y, t in URCHIN_ROWS]),
        ],
    ),
    14: dish(
        g.INDIGO_WAVES,
        [rice(14)],
        [place(veg.shiso, 82, 48, 55, 0.85), place(sea.roe_heap, 58, 46, 0, 1.2)],
        [place(sea.nori_strips, 36, 64)],
    ),
    15: dish(
        g.VERMILION_SWIRLS,
        [rice(15)],
        [
            heap(sea.tuna_cube, 62, 46, 32, 14, 14, 15, 1.25, turns=(-20, 20), spacing=8),
            place(veg.tororo, 62, 42, 0, 0.62),
        ],
        [place(sea.nori_strips, 66, 34)],
    ),
    16: dish(
        g.BLACK_PLUM,
        [rice(16)],
        [
            place(sea.nori_strips, 36, 52, 0, 1.2),
            place(sea.nori_strips, 92, 52, 30, 1.2),
            place(sea.negitoro, 62, 42, 0, 1.45),
            heap(veg.scallion, 62, 32, 12, 5, 9, 16, 1.1, spacing=3),
        ],
        [place(veg.grated_ginger, 92, 40, 0, 1.2)],
    ),
    17: dish(
        g.NAVY_STRIPES,
        [sushi_rice(17)],
        [
            place(sea.nori_strips, 64, 62, 0, 1.1),
            place(veg.shiso, 86, 44, 50, 0.8),
            row(
                sea.tuna_slice,
                [
                    (x, y, t, 0.78)
                    for x, y, t in (
                        (86, 50, 40),
                        (76, 44, 24),
                        (64, 41, 8),
                        (52, 41, -8),
                        (42, 45, -24),
                    )
                ],
            ),
        ],
    ),
    18: dish(
        g.GREEN_WAVES,
        [rice(18)],
        [
            fan(sea.urchin_tongue, 32, 44, 3, (8, -3), -26, 12, 1.15),
            place(sea.roe_heap, 62, 34, 0, 0.85),
            row(sea.scallop_round, [(90, 38, 0, 1.4), (100, 50, 0, 1.35), (84, 52, 0, 1.4)]),
            row(pantry.omelette, [(48, 56, -8, 1.35), (66, 58, 6, 1.35)]),
        ],
    ),
    19: dish(
        g.LATTICE,
        [rice(19)],
        [
            place(sea.namerou, 60, 42, 0, 1.6),
            heap(veg.scallion, 58, 32, 12, 4, 7, 19, 1.1, spacing=3),
        ],
        [place(veg.grated_ginger, 94, 46, 0, 1.5), place(pantry.miso_dab, 30, 52, 0, 1.5)],
    ),
    20: dish(
        g.PINE_DOTS,
        [rice(20)],
        [place(sea.shirasu_heap, 60, 44, 0, 2.2), place(pantry.yolk, 62, 36, 0, 0.72)],
        [scatter(veg.scallion, 92, 54, 8, 5, 5, 20, 1.1), place(veg.grated_ginger, 32, 56, 0, 1.5)],
    ),
    21: dish(
        g.OCHRE_LATTICE,
        [rice(21), pool(TARE, 62, 48, 30, 12, 21)],
        [place(sea.kakiage, 60, 40, -4, 1.5)],
        [place(veg.shungiku_leaf, 92, 48, 30, 1.2)],
    ),
    22: dish(
        g.GREEN_DIAMONDS,
        [rice(22), pool("#E8B97A", 62, 58, 32, 6, 22)],
        [
            place(sea.squid_tempura, 88, 44, 10, 1.1),
            place(veg.eggplant_tempura, 38, 50, -30, 1.1),
            # The shrimps lie back, so that the bowl needn't shrink for their tails.
            place(sea.tempura_shrimp, 52, 58, 38, 0.84),
            place(sea.tempura_shrimp, 70, 62, 56, 0.84),
            place(veg.shishito_tempura, 98, 62, -35, 0.8),
        ],
        scale=0.9,
    ),
    23: dish(
        g.RED_SWIRLS,
        [rice(23)],
        [
            place(veg.cabbage_shreds, 44, 46, 0, 0.95),
            row(sea.ebi_fry, [(62, 38, -24, 1.0), (74, 53, -6, 1.0)]),
            place(pantry.mayo_zigzag, 68, 44, -18, 0.9),
            row(veg.onion_bits, [(62, 44, 0, 1.1), (74, 42, 0, 1.1), (68, 48, 0, 1.1)]),
        ],
    ),
    24: dish(
        g.EEL_BOX,
        [rice(24)],
        [row(sea.eel_fillet, [(46, 36, -8, 1.05), (80, 38, 10, 1.05), (62, 52, 2, 1.1)])],
        [place(veg.kinome, 94, 56, -10, 1.2)],
    ),
    25: dish(
        g.YELLOW_PLUM,
        [rice(25), pool("#B8742E", 62, 48, 40, 17, 25, (MISO,))],
        [
            row(
                sea.asari_open,
                [
                    (x, y, t, 1.35)
                    for x, y, t in (
                        (34, 48, -10),
                        (48, 40, 5),
                        (82, 44, 10),
                        (94, 54, 20),
                        (54, 56, -5),
                        (76, 58, 0),
                    )
                ],
            ),
            place(sea.hamaguri_open, 66, 36, 0, 1.3),
        ],
        [scatter(veg.scallion, 48, 60, 12, 4, 5, 25)],
    ),
    26: dish(
        g.RUST_PLUM,
        [rice(26), pool("#A8401E", 62, 46, 36, 15, 26)],
        [
            heap(meat.pork_strip, 62, 44, 26, 11, 8, 26, 1.2, spacing=8),
            heap(pantry.kimchi_leaf, 60, 46, 24, 10, 5, 27, spacing=9),
            scatter(veg.nira_piece, 62, 44, 28, 12, 7, 26),
            place(pantry.yolk, 64, 36, 0, 0.66),
        ],
    ),
    27: dish(
        g.BAMBOO,
        [rice(27)],
        [
            row(meat.ginger_pork, [(84, 42, 25, 1.1), (70, 34, 10, 1.1), (52, 34, -5, 1.1)]),
            row(meat.ginger_pork, [(42, 44, -15, 1.15), (64, 46, 5, 1.15)]),
            row(veg.onion, [(86, 54, -10, 0.8), (48, 54, 20, 0.8), (100, 46, 40, 0.7)]),
            row(veg.shimeji_sprig, [(28, 50, -20, 1.3), (36, 56, 10, 1.2)]),
        ],
        [place(veg.grated_ginger, 64, 28, 0, 1.2)],
    ),
    28: dish(
        g.STEEL_SWIRLS,
        [rice(28)],
        [
            heap(meat.shabu_pork, 56, 44, 20, 10, 6, 28, 1.0, spacing=8),
            place(veg.grated_radish, 58, 34, 0, 1.2),
            scatter(veg.scallion, 56, 46, 16, 8, 6, 28),
        ],
        [place(pantry.sudachi, 92, 50, 0, 1.2)],
    ),
    29: dish(
        g.RED_RINGS,
        [rice(29)],
        [
            place(pantry.mapo_sauce, 62, 48),
            heap(pantry.tofu_cube, 62, 46, 26, 11, 8, 29, 1.1, turns=(-5, 5), spacing=10),
            scatter(meat.minced_pork, 62, 48, 30, 12, 6, 30),
        ],
        [scatter(veg.scallion, 76, 40, 12, 6, 6, 29)],
    ),
    30: dish(
        g.PLUM,
        [rice(30)],
        [
            place(pantry.mapo_sauce, 62, 48),
            heap(veg.eggplant_chunk, 62, 46, 26, 11, 8, 30, 1.3, spacing=9),
            scatter(meat.minced_pork, 62, 48, 30, 12, 6, 31),
        ],
        [scatter(veg.scallion, 52, 40, 12, 6, 6, 30)],
    ),
    31: dish(
        g.SKY_DRIP,
        [rice(31), pool("#B8502A", 62, 46, 38, 16, 31, (CHILI_BEAN,))],
        [
            heap(veg.cabbage_piece, 62, 44, 30, 13, 8, 31, 1.3, spacing=9),
            heap(meat.pork_strip, 62, 44, 26, 11, 5, 32, 1.1, spacing=10),
            heap(veg.paprika_red, 62, 44, 28, 12, 5, 33, 1.1, spacing=8),
        ],
    ),
    32: dish(
        g.LILAC,
        [rice(32), pool("#E8B870", 62, 46, 40, 17, 32, gleams=("M30 44Q34 38 42 36",))],
        [
            row(veg.bok_choy_half, [(36, 46, -50, 0.9), (88, 44, 50, 0.9)]),
            heap(meat.pork_strip, 62, 44, 18, 9, 4, 34, 1.0, spacing=10),
            heap(veg.bamboo_slice, 62, 48, 22, 10, 4, 35, 1.2, spacing=10),
            heap(veg.carrot_flower, 62, 44, 24, 12, 4, 36, 1.2, spacing=12),
        ],
    ),
    33: dish(
        g.VERMILION_BLOSSOM,
        [rice(33), place(pantry.egg_blanket, 62, 50)],
        [
            row(
                meat.cutlet,
                [(93, 47, 14, 0.82), (76, 43, 12), (57, 42, 10, 1.04), (38, 45, 8, 0.92)],
            )
        ],
        [place(veg.mitsuba, 66, 27, -10, 0.95)],
    ),
    34: dish(
        g.INDIGO_LINES,
        [rice(34)],
        [
            row(
                meat.cutlet,
                [(93, 47, 14, 0.82), (76, 43, 12), (57, 42, 10, 1.04), (38, 45, 8, 0.92)],
            ),
            place(veg.grated_radish, 64, 32, 0, 1.5),
        ],
        [place(pantry.sudachi, 96, 46, 0, 1.0)],
    ),
    35: dish(
        g.RED_DOTS,
        [rice(35)],
        [
            place(veg.cabbage_shreds, 88, 48, 20, 0.9),
            row(meat.miso_cutlet, [(74, 43, 12), (55, 42, 10, 1.04), (37, 45, 8, 0.92)]),
        ],
    ),
    36: dish(
        g.PETALS,
        [rice(36), pool(TARE, 62, 48, 30, 12, 36)],
        [
            row(veg.bok_choy_half, [(34, 46, -40, 0.9)]),
            row(meat.kakuni, [(52, 38, 0, 1.3), (72, 38, 0, 1.3), (62, 52, 0, 1.35)]),
            place(pantry.boiled_egg, 88, 48, 10, 1.1),
            place(veg.daikon_piece, 84, 60, 5, 1.2),
        ],
    ),
    37: dish(
        g.INDIGO_LATTICE,
        [rice(37)],
        [
            place(veg.cabbage_shreds, 40, 48, -10, 1.0),
            row(meat.sauce_cutlet, [(94, 47, 16, 0.82), (78, 43, 12), (60, 42, 8, 1.04)]),
        ],
    ),
    38: dish(
        g.CREAM_PLUM,
        [rice(38)],
        [
            fan(veg.avocado_slice, 28, 50, 3, (6, -2), -40, 14, 0.6),
            place(meat.patty, 62, 44, 0, 1.2),
            place(pantry.fried_egg, 64, 36, 0, 0.95),
            row(veg.tomato_wedge, [(92, 50, 20, 1.1), (86, 60, -10, 1.1)]),
        ],
    ),
    39: dish(
        g.AUBERGINE_DRIP,
        [rice(39), pool("#6A2E12", 62, 46, 32, 13, 39)],
        [
            heap(meat.bulgogi, 62, 44, 24, 11, 8, 39, 1.2, spacing=8),
            heap(veg.paprika_red, 62, 44, 26, 12, 3, 40, 1.1, spacing=10),
            heap(veg.paprika_yellow, 62, 44, 26, 12, 3, 41, 1.1, spacing=10),
            row(veg.onion, [(40, 50, -20, 0.8), (82, 38, 30, 0.8)]),
        ],
        [scatter(veg.scallion, 60, 34, 10, 4, 5, 39)],
    ),
    40: dish(
        g.GREEN_DOTS,
        [rice(40)],
        [
            heap(veg.lettuce_shreds, 62, 50, 26, 8, 4, 40, 1.0, spacing=14),
            place(meat.taco_meat, 60, 42, 0, 1.4),
            place(pantry.cheese_shreds, 62, 35, 0, 1.3),
            scatter(veg.tomato_dice, 62, 48, 30, 12, 8, 40, 1.2),
        ],
    ),
    41: dish(
        g.CHARCOAL_RINGS,
        [rice(41)],
        [
            row(
                meat.karubi,
                [
                    (90, 48, 30),
                    (78, 40, 15),
                    (62, 37, 0),
                    (46, 40, -15),
                    (36, 50, -30),
                    (62, 50, 5),
                ],
            ),
            place(pantry.yolk, 64, 40, 0, 0.62),
            heap(veg.scallion, 86, 58, 8, 4, 5, 41, spacing=3),
        ],
        [scatter(veg.sesame, 60, 46, 28, 10, 9, 41)],
    ),
    42: dish(
        g.CHECKS,
        [rice(42), drawn(lambda doc: el("ellipse", cx=64, cy=48, rx=40, ry=20, fill="#7A4022"))],
        [
            row(
                meat.gyudon_beef,
                [
                    (50, 29, -15),
                    (90, 46, 35),
                    (64, 39, 5),
                    (48, 51, 15),
                    (40, 60, 25, 0.8),
                    (88, 62, -22, 0.9),
                ],
            ),
            row(meat.gyudon_beef_2, [(78, 30, 15), (39, 43, -30, 0.9), (80, 51, -10), (62, 64)]),
            row(
                veg.onion,
                [(45, 36, -30, 0.9), (88, 38, 40, 0.9), (44, 58, 20, 0.9), (80, 59, -15, 0.9)],
            ),
            place(pantry.beni_shoga, 64, 29, 0, 1.15),
        ],
        [place(veg.sprouts, 86, 46, 20, 0.95)],
    ),
    43: dish(
        g.VERMILION_CHECKS,
        [rice(43)],
        [
            row(meat.gyudon_beef, [(50, 34, -15), (78, 34, 15), (64, 44, 5), (84, 50, -20)]),
            place(pantry.shirataki_bundle, 40, 50, 10, 1.2),
            row(veg.shungiku_leaf, [(92, 40, 30, 1.1), (98, 52, 60, 1.0)]),
            place(pantry.yolk, 62, 36, 0, 0.72),
        ],
    ),
    44: dish(
        g.BROWN_WAVES,
        [rice(44), pool("#A8642A", 62, 48, 38, 16, 44, (MISO,))],
        [heap(meat.offal, 62, 44, 26, 12, 10, 44, 1.2, spacing=8)],
        [scatter(veg.scallion, 76, 38, 14, 6, 7, 44), scatter(veg.sesame, 56, 50, 22, 8, 8, 45)],
    ),
    45: dish(
        g.NIGHT_BLOSSOM,
        [rice(45)],
        [
            row(
                meat.gyukatsu,
                [(90, 47, 16, 0.86), (74, 43, 12), (56, 42, 8, 1.04), (38, 45, 4, 0.92)],
            )
        ],
        [place(veg.grated_horseradish, 64, 30, 0, 1.3), place(veg.sprouts, 96, 40, 30, 1.0)],
    ),
    46: dish(
        g.BLUE_LINES,
        [rice(46)],
        [
            heap(meat.chicken_soboro, 44, 42, 13, 11, 10, 46, 1.2, spacing=5),
            heap(pantry.egg_crumble, 84, 42, 16, 12, 10, 47, 1.3, spacing=5),
            heap(veg.bean_slices, 62, 56, 16, 5, 4, 46, 1.2, spacing=7),
            place(pantry.beni_shoga, 62, 36, 0, 0.9),
        ],
    ),
    47: dish(
        g.SAKURA,
        [rice(47)],
        [
            row(
                meat.karaage,
                [
                    (44, 42, 0, 1.25),
                    (64, 36, 20, 1.3),
                    (80, 46, -10, 1.25),
                    (56, 52, 30, 1.2),
                    (34, 54, 10, 1.1),
                ],
            ),
            place(pantry.mayo_zigzag, 58, 44, -10, 1.1),
        ],
        [place(veg.sprouts, 94, 42, 20, 1.1)],
    ),
    48: dish(
        g.INDIGO_SWIRLS,
        [rice(48), place(pantry.egg_blanket, 62, 48)],
        [
            heap(meat.oyako_chicken, 62, 46, 26, 10, 7, 48, 1.3, spacing=10),
            row(veg.onion, [(44, 50, -20, 0.8), (80, 52, 15, 0.8), (70, 40, 100, 0.7)]),
        ],
        [place(veg.mitsuba, 66, 32, -10, 1.0)],
    ),
    49: dish(
        g.INDIGO_RINGS,
        [rice(49), pool(TARE, 62, 46, 30, 12, 49)],
        [
            row(
                meat.negima,
                [(80, 38, 10, 1.2), (64, 36, -5, 1.2), (48, 42, -15, 1.2), (72, 50, 5, 1.2)],
            ),
            place(veg.shishito_grilled, 42, 54, -20, 1.0),
            place(pantry.yolk, 94, 52, 0, 0.55),
        ],
    ),
    50: dish(
        g.STONE_POT,
        [soup("#EFE4CC", "#F8F0DE", stuffs=())],
        [
            place(meat.young_chicken, 62, 46, 0, 1.3),
            place(veg.ginseng_root, 42, 60, 10, 1.1),
            row(veg.jujube, [(86, 56, 20, 1.1), (92, 46, -10, 1.0), (30, 50, 0, 1.0)]),
        ],
        [scatter(veg.scallion, 74, 62, 12, 4, 5, 50)],
        [HOT],
    ),
    51: dish(
        g.BROWN_DIAMONDS,
        [rice(51)],
        [
            place(sea.nori_strips, 62, 60, 0, 1.4),
            row(
                meat.tatsuta,
                [
                    (44, 42, 10, 1.25),
                    (64, 36, -15, 1.3),
                    (82, 44, 20, 1.25),
                    (56, 52, 0, 1.2),
                    (74, 54, -30, 1.1),
                ],
            ),
        ],
        [scatter(veg.scallion, 92, 56, 8, 5, 5, 51)],
    ),
    52: miso_soup(
        g.LACQUER,
        [
            row(
                sea.wakame, [(36, 52, -18, 1.1), (84, 66, -12, 1.1), (72, 44, 8), (52, 70, 15, 0.9)]
            ),
            row(
                pantry.tofu_cube, [(53, 48, 0, 1.05), (90, 52), (38, 63, 0, 0.95), (68, 61, 0, 1.1)]
            ),
        ],
    ),
    53: miso_soup(
        g.VERMILION_LACQUER,
        [
            row(
                veg.spinach_leaf,
                [(40, 52, -20, 1.3), (70, 46, 15, 1.2), (88, 60, -10, 1.3), (54, 66, 20, 1.2)],
            ),
            row(
                pantry.aburaage,
                [(58, 52, 20, 1.2), (82, 48, -15, 1.1), (40, 64, 10, 1.1), (72, 66, -5, 1.1)],
            ),
        ],
    ),
    54: miso_soup(
        g.BLACK_LACQUER,
        [heap(veg.nameko_cap, 62, 58, 30, 12, 14, 54, 1.2, turns=(-15, 15), spacing=6)],
        [place(veg.mitsuba, 86, 48, 20, 0.9)],
        broth=RED_MISO_SOUP,
    ),
    55: miso_soup(
        g.WOOD_LACQUER,
        [
            heap(meat.soup_pork, 62, 56, 30, 13, 6, 55, 1.2, spacing=10),
            heap(veg.carrot_half, 62, 58, 32, 13, 5, 56, 1.3, spacing=10),
            heap(veg.burdock_sliver, 62, 58, 32, 13, 6, 57, 1.1, spacing=8),
        ],
    ),
    56: miso_soup(
        g.INDIGO_LACQUER,
        [
            row(
                sea.asari_open,
                [
                    (40, 52, -10, 1.2),
                    (60, 48, 5, 1.2),
                    (82, 52, 15, 1.2),
                    (50, 64, -5, 1.2),
                    (74, 66, 10, 1.2),
                ],
            )
        ],
        [place(veg.mitsuba, 92, 60, 20, 0.85)],
        broth=PALE_MISO_SOUP,
    ),
    57: miso_soup(
        g.PLUM_LACQUER,
        [
            row(
                sea.tsumire,
                [(48, 50, 0, 1.3), (70, 48, 0, 1.3), (58, 62, 0, 1.35), (84, 60, 0, 1.25)],
            ),
            row(veg.carrot_flower, [(36, 60, 0, 1.1), (90, 48, 0, 1.0)]),
        ],
        [scatter(veg.scallion, 66, 56, 24, 8, 6, 57)],
    ),
    58: dish(
        g.CHESTNUT_LACQUER,
        [soup("#D8A04A", "#E8BC6A", stuffs=(), clear=True)],
        [
            heap(veg.daikon_piece, 62, 58, 30, 12, 4, 58, 1.2, spacing=12),
            heap(veg.taro_piece, 62, 56, 28, 12, 3, 59, 1.2, spacing=12),
            heap(veg.carrot_half, 62, 58, 32, 13, 4, 60, 1.2, spacing=10),
            heap(veg.burdock_sliver, 62, 58, 32, 13, 5, 61, 1.1, spacing=8),
        ],
        (),
        [HOT],
    ),
    59: dish(
        g.LACQUER,
        [soup("#E8C46A", "#F2D890", stuffs=(KOMBU,), clear=True)],
        [
            row(
                veg.mamebu,
                [(48, 52, 0, 1.3), (68, 48, 0, 1.3), (60, 62, 0, 1.3), (82, 58, 0, 1.25)],
            ),
            row(veg.carrot_half, [(38, 60, 10, 1.2), (90, 50, -10, 1.2)]),
            row(pantry.aburaage, [(74, 66, 15, 1.0), (40, 50, -20, 1.0)]),
            place(sea.kombu_knot, 90, 64, 10, 1.0),
        ],
        (),
        [HOT],
    ),
    60: dish(
        g.BLACK_LACQUER,
        [soup("#F2DCA0", "#F8EAC4", stuffs=(KOMBU,), clear=True)],
        [
            row(sea.hamaguri_open, [(48, 54, -10, 1.3), (78, 56, 12, 1.3)]),
            place(sea.kombu_knot, 64, 68, 0, 0.9),
        ],
        [place(veg.mitsuba, 62, 44, 0, 1.0)],
        [HOT],
    ),
}
