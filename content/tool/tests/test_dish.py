"""Dishes composed by the kit: a dish is checked against its recipe before it is drawn."""

import pytest
from PIL import Image

from tool import runner

TABLE = """
from tool.kit import bowl, dish, palette
from tool.kit.dish import Dish, Piece, place, rice
from tool.kit.svg import el

NAMES = {1: "Egg", 25: "Laver", 99: "Truffle"}
YOLK = Piece("t-yolk", lambda doc: el("circle", r=9, fill="#FFB425"), (1,))
DISH = Dish(bowl.Glaze(palette.CREAM, bowl.dots), (rice(),), (place(YOLK, 64, 40),))


def egg_on_rice(recipe, drawn):
    dish.check("dish 5 (Egg on rice)", DISH, recipe, NAMES, drawn)
    return dish.compose(DISH)
"""

MANIFEST = """
from tool.recipes import composed, picture
{table}
OUTPUTS = [picture("image/menu_005.png", composed("dish 5", egg_on_rice({recipe}, {drawn})))]
"""


def build(content):
    return runner.build(content.root, content.out, 1, log=lambda line: None)


WRONG = [
    ("a foodstuff without a drawing", (1, 99), {1}, "names foodstuff 99 (Truffle), which has no"),
    ("a foodstuff not shown", (1, 25), {1, 25}, "does not show foodstuff 25 (Laver) of its recipe"),
    ("a foodstuff not in the recipe", (), {1, 25}, "shows foodstuff 1 (Egg), which its recipe"),
]


@pytest.mark.parametrize("recipe,drawn,message", [w[1:] for w in WRONG], ids=[w[0] for w in WRONG])
def test_a_dish_that_does_not_match_its_recipe_stops_the_build(content, recipe, drawn, message):
    content.write("food/assets.py", MANIFEST.format(table=TABLE, recipe=recipe, drawn=drawn))
    report = build(content)
    assert len(report.errors) == 1 and not report.built
    assert report.errors[0].startswith("content/food/assets.py: dish 5 (Egg on rice) ")
    assert message in report.errors[0]


def test_a_matching_dish_is_drawn_from_a_table_beside_its_manifest(content):
    content.write("kitchen/table.py", TABLE)
    content.write(
        "kitchen/assets.py",
        MANIFEST.format(table="from kitchen.table import egg_on_rice", recipe=(1,), drawn={1}),
    )
    report = build(content)
    assert not report.errors and report.built == ["image/menu_005.png"]
    image = Image.open(content.out / "image/menu_005.png").convert("RGBA")
    assert image.size == (128, 128)
    assert image.getpixel((64, 40)) == (255, 180, 37, 255), "the yolk sits on the rice"
    assert image.getpixel((64, 100))[3] == 255, "in a bowl"
    assert image.getpixel((2, 2))[3] == 0
