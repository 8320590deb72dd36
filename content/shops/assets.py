"""The four shops of the town and their common payment panel: title, tabs, buttons and rows in
each shop's own look and in both languages, the furniture sheet and the recipe books' covers.

The cookware shop's title and buttons are the atlas it shares with the cookware picker of menu
creation, built with the kitchen's pictures (content/create)."""

from tool.recipes import atlas, composed, sheet

from shops import books, cells, furniture
from shops.common import (
    band_buttons,
    bilingual,
    pick_mark,
    price_tag,
    single,
    tag,
    title,
)
from shops.themes import BOOKSTORE, COOKWARE, FOODSTORE, FURNITURE


TABS = [
    ("basic", "基本", "Basic", "food-egg"),
    ("seafood_and_meat", "魚介・肉", "Fish & Meat", "food-salmon"),
    ("vegetables1", "野菜 1", "Veggies 1", "food-carrot"),
    ("vegetables2", "野菜 2", "Veggies 2", "food-cabbage"),
]


def food_tabs():
    frames = []
    for name, ja, en, shape in TABS:
        for lit in (True, False):
            state = "on" if lit else "off"
            frame_name = f"foodstore_tab_{name}_{state}.png"
            frames.append(
                bilingual(
                    frame_name,
                    cells.TAB,
                    lambda e, ja=ja, en=en, shape=shape, lit=lit: _tab(ja, en, shape, lit, e),
                )
            )
    return frames


def _tab(ja, en, shape, lit, english):
    return cells.tab(FOODSTORE, ja, en, shape, lit)(english)


FOODSTORE_SCENE = [
    title(FOODSTORE, "食材問屋", "Food Wholesale"),
    *food_tabs(),
    single("foodstore_tab_selected_background.png", cells.BADGE, cells.badge(FOODSTORE)),
    *band_buttons(FOODSTORE, "foodstore"),
]
FOODSTORE_CELL = [
    single("foodstore_cell_background.png", cells.FOOD_CELL, cells.foodstore_cell(FOODSTORE)),
    tag("foodstore_cell_label_owned.png", cells.OWNED, "もってる", "Owned", FOODSTORE.face),
    tag("foodstore_cell_label_price.png", cells.OWNED, "ねだん", "Price", "#7DB84A"),
    single("foodstore_cell_button_plus.png", cells.STEP, cells.step("plus")),
    single("foodstore_cell_button_minus.png", cells.STEP, cells.step("minus")),
    tag("foodstore_cell_label_pieces.png", cells.PIECES, "こ", "pcs", FOODSTORE.shade),
]


def simple_shop(theme, japanese, english):
    return [title(theme, japanese, english), *band_buttons(theme, theme.name)]


def row_atlas(theme, background, size):
    return [
        single(f"{theme.name}_cell_background.png", size, background),
        *pick_mark(theme, theme.name),
        price_tag(theme, theme.name),
    ]


def payment():
    return [
        single("payment_background.png", (720, 110), cells.payment_background()),
        bilingual(
            "payment_label_money.png", (120, 34), cells.payment_label("所持金", "Money", "#5675AB")
        ),
        bilingual(
            "payment_label_total.png", (120, 34), cells.payment_label("合計", "Total", "#E2543A")
        ),
    ]


OUTPUTS = [
    atlas("image/payment_texture", payment()),
    atlas("image/foodstore_scene_textures", FOODSTORE_SCENE),
    atlas("image/foodstore_cell_textures", FOODSTORE_CELL),
    atlas(
        "image/cookware_cell_texture",
        row_atlas(COOKWARE, cells.cookware_cell(COOKWARE), cells.COOKWARE_CELL),
    ),
    atlas("image/furniture_scene_texture", simple_shop(FURNITURE, "家具屋さん", "Furniture Shop")),
    atlas(
        "image/furniture_cell_texture",
        row_atlas(FURNITURE, cells.long_cell(FURNITURE, "furniture"), cells.LONG_CELL),
    ),
    atlas("image/bookstore_scene_texture", simple_shop(BOOKSTORE, "レシピ本屋", "Recipe Books")),
    atlas(
        "image/bookstore_cell_texture",
        row_atlas(BOOKSTORE, cells.long_cell(BOOKSTORE, "recipe"), cells.LONG_CELL),
    ),
    sheet(
        "image/furniture_sprite.png",
        [composed(f"furniture {n}", t) for n, t in enumerate(furniture.PICTURES)],
        furniture.CELL,
        columns=4,
    ),
    sheet(
        "image/recipe_sprite.png",
        [composed(f"book {n}", t) for n, t in enumerate(books.COVERS)],
        books.CELL,
        columns=8,
    ),
]
