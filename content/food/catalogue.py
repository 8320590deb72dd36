"""The game's foodstuffs, cookware and dishes by id, and what each dish is made of.

The names are for the builder's messages and the contact sheets; the recipes are the game's
own (foodstuffs in the order the game lists them, then the cookware), so that each picture can
be checked against what the player is told.
"""

FOODSTUFFS = {
    1: "Egg", 2: "Dried bonito", 3: "Kimchi", 4: "Soybean curd", 5: "Fermented soybeans",
    6: "Miso", 7: "Deep fried tofu", 8: "Sushi vinegar", 9: "Ponzu", 10: "Cheese",
    11: "Chili bean sauce", 12: "Panko", 13: "Mayonnaise", 14: "Flour", 15: "Red pickled ginger",
    16: "Shirataki", 17: "Green tea", 18: "Small rice crackers", 19: "Worcester sauce",
    20: "Potato starch", 21: "Ume-boshi", 22: "Salmon roe", 23: "Sea urchin", 24: "Salmon",
    25: "Toasted laver", 26: "Wakame", 27: "Tuna", 28: "Pork", 29: "Beef", 30: "Asari clam",
    31: "Horse mackerel", 32: "Whitebait", 33: "Scallop", 34: "Chicken", 35: "Squid",
    36: "Eel", 37: "Shrimp", 38: "Clam", 39: "Sea bream", 40: "Cod roe", 41: "Kelp",
    42: "Perilla", 43: "Nameko", 44: "Leek", 45: "Spinach", 46: "Mitsuba", 47: "Shimeji",
    48: "Garlic chive", 49: "Cabbage", 50: "Bok choy", 51: "Lettuce", 52: "Radish sprouts",
    53: "Sesame", 54: "Japanese pepper", 55: "Garland chrysanthemum", 56: "Walnut",
    57: "Avocado", 58: "Japanese yam", 59: "Ginger", 60: "Onion", 61: "White radish",
    62: "Bamboo shoots", 63: "Tomato", 64: "Eggplant", 65: "Carrot", 66: "Paprika",
    67: "Burdock root", 68: "Green beans", 69: "Shishito pepper", 70: "Jujube",
    71: "Ginseng", 72: "Horseradish", 73: "Taro",
}  # fmt: skip

COOKWARE = {
    0: "Raw", 1: "Miso soup pot", 2: "Frying pan", 3: "Wok", 4: "Fryer",
    5: "Charcoal stove", 6: "Stewing pot", 7: "Teapot",
}  # fmt: skip

# Dish id: (name, foodstuffs, cookware).
DISHES = {
    1: ("Beaten egg on rice", (1,), 0),
    2: ("Bonito on rice", (2,), 0),
    3: ("Yam on rice", (58, 25, 44), 0),
    4: ("Kimchi bowl", (3, 44), 0),
    5: ("Natto kimchi bowl", (5, 3, 1, 44), 0),
    6: ("Sea urchin ochazuke", (17, 23, 46, 25), 7),
    7: ("Salmon ochazuke", (17, 24, 25, 18), 7),
    8: ("Eel ochazuke", (17, 36, 25, 44), 7),
    9: ("Sea bream ochazuke", (17, 39, 46, 53), 7),
    10: ("Plum ochazuke", (17, 21, 25, 18), 7),
    11: ("Cod roe ochazuke", (17, 40, 25, 18), 7),
    12: ("Avocado salmon bowl", (57, 24, 25), 0),
    13: ("Sea urchin bowl", (23, 42), 0),
    14: ("Salmon roe bowl", (22, 42, 25), 0),
    15: ("Tuna and yam bowl", (27, 58, 25), 0),
    16: ("Negitoro bowl", (27, 44, 25, 59), 0),
    17: ("Tuna bowl", (27, 8, 25, 42), 0),
    18: ("Sashimi bowl", (23, 22, 33, 1), 2),
    19: ("Namerou bowl", (31, 44, 59, 6), 0),
    20: ("Whitebait bowl", (32, 44, 59, 1), 0),
    21: ("Kakiage bowl", (37, 60, 65, 55), 4),
    22: ("Tempura bowl", (37, 69, 64, 35), 4),
    23: ("Fried shrimp bowl", (37, 49, 13, 60), 4),
    24: ("Eel bowl", (36, 54), 5),
    25: ("Fukagawa bowl", (30, 38, 6, 44), 6),
    26: ("Pork kimchi bowl", (28, 3, 48, 1), 2),
    27: ("Ginger pork bowl", (28, 59, 60, 47), 2),
    28: ("Pork shabu bowl", (28, 61, 9, 44), 2),
    29: ("Mapo tofu bowl", (28, 11, 4, 44), 3),
    30: ("Mapo eggplant bowl", (28, 11, 64, 44), 3),
    31: ("Twice cooked pork bowl", (28, 11, 49, 66), 3),
    32: ("Chinese style bowl", (28, 50, 65, 62), 3),
    33: ("Pork cutlet bowl", (28, 12, 1, 46), 4),
    34: ("Cutlet with grated radish", (28, 12, 61, 9), 4),
    35: ("Miso cutlet bowl", (28, 12, 49, 6), 4),
    36: ("Braised pork belly bowl", (28, 50, 1, 61), 6),
    37: ("Sauce cutlet bowl", (28, 12, 49, 19), 4),
    38: ("Loco moco", (29, 63, 1, 57), 2),
    39: ("Bulgogi bowl", (29, 66, 60, 44), 2),
    40: ("Taco rice", (29, 63, 10, 51), 2),
    41: ("Beef rib bowl", (29, 53, 44, 1), 5),
    42: ("Beef bowl", (29, 60, 15, 52), 6),
    43: ("Sukiyaki bowl", (29, 1, 55, 16), 6),
    44: ("Offal bowl", (29, 6, 44, 53), 6),
    45: ("Beef cutlet bowl", (29, 12, 72, 52), 4),
    46: ("Three colour bowl", (34, 1, 68, 15), 2),
    47: ("Fried chicken bowl", (34, 14, 52, 13), 4),
    48: ("Chicken and egg bowl", (34, 1, 60, 46), 2),
    49: ("Grilled chicken bowl", (34, 44, 1, 69), 5),
    50: ("Samgyetang", (34, 71, 70, 44), 6),
    51: ("Tatsuta fried chicken bowl", (34, 20, 25, 44), 4),
    52: ("Miso soup", (6, 4, 26), 1),
    53: ("Spinach miso soup", (6, 45, 7), 1),
    54: ("Nameko miso soup", (6, 43, 46), 1),
    55: ("Pork miso soup", (6, 28, 65, 67), 1),
    56: ("Clam miso soup", (6, 30, 46), 1),
    57: ("Fish ball miso soup", (6, 31, 44, 65), 1),
    58: ("Kenchin soup", (61, 65, 67, 73), 1),
    59: ("Mamebu soup", (41, 56, 65, 7), 1),
    60: ("Clear clam soup", (41, 38, 46), 1),
}

# The bowls the eater lifts: these dishes come in a bowl of the light family, every other dish
# (and every soup) in one of the dark family.
LIGHT_BOWLS = frozenset(
    (1, 2, 6, 8, 9, 10, 12, 19, 23, 25, 27, 29, 31, 32, 34, 35, 36, 38, 40, 42, 47, 49)
)

# Foodstuff ids by name, for the tables that draw them.
(EGG, BONITO, KIMCHI, TOFU, NATTO, MISO, ABURAAGE, SUSHI_VINEGAR, PONZU, CHEESE, CHILI_BEAN,
 PANKO, MAYONNAISE, FLOUR, BENI_SHOGA, SHIRATAKI, TEA, ARARE, WORCESTER, STARCH,
 UMEBOSHI) = range(1, 22)  # fmt: skip
(ROE, URCHIN, SALMON, NORI, WAKAME, TUNA, PORK, BEEF, ASARI, AJI, SHIRASU, SCALLOP, CHICKEN,
 SQUID, EEL, SHRIMP, HAMAGURI, BREAM, TARAKO, KOMBU) = range(22, 42)  # fmt: skip
(SHISO, NAMEKO, LEEK, SPINACH, MITSUBA, SHIMEJI, NIRA, CABBAGE, BOK_CHOY, LETTUCE, SPROUTS,
 SESAME, SANSHO, SHUNGIKU, WALNUT) = range(42, 57)  # fmt: skip
(AVOCADO, YAM, GINGER, ONION, DAIKON, BAMBOO, TOMATO, EGGPLANT, CARROT, PAPRIKA, BURDOCK,
 BEANS, SHISHITO, JUJUBE, GINSENG, HORSERADISH, TARO) = range(57, 74)  # fmt: skip
