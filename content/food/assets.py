"""The food pictures: the dish sheet and each dish large, the foodstuff sheets small and large,
and the cookware sheet."""

from tool.recipes import composed, picture, sheet

from food import dishes, stuffs, ware

DISH_SIZE = (400, 400)  # the rarity panel shows it 300 wide, the result screen as it is

DISH_CELLS = [composed(f"dish {n}", text) for n, text in dishes.pictures(cell=True)]
FOODSTUFFS = [composed(f"foodstuff {n}", text) for n, text in stuffs.pictures()]
COOKWARE = [composed(f"cookware {n}", text) for n, text in ware.pictures()]

OUTPUTS = [
    sheet("image/menu_sprite.png", DISH_CELLS, (128, 128), columns=10),
    *(
        picture(f"image/menu_{n:03d}.png", composed(f"dish {n}", text), DISH_SIZE)
        for n, text in dishes.pictures(cell=False)
        if n
    ),
    sheet("image/ingredients.png", FOODSTUFFS, (64, 64), columns=10),
    sheet("image/ingredients_big.png", FOODSTUFFS, (128, 128), columns=10),
    sheet("image/cooking_method_128.png", COOKWARE, (128, 128), columns=8),
]
