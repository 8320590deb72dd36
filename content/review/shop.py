"""A shop screen at game size: python3 -m review.shop ASSETS OUT [--shop NAME] [--english]
[--ad H] [--foods FOOD_ASSETS].

Paints the bands, title, tabs, rows, payment panel and buttons where the shops' code puts them,
with sample rows; --foods names a folder whose image/ingredients_big.png gives the foodstuffs'
pictures (the food pictures are built elsewhere).
"""

import argparse
from pathlib import Path

from PIL import Image

from .compose import Atlas, Screen
from .text import bitmap, boxed, system

W, H, O, VW = 720, 960, 90, 540
NAME = (87, 56, 67)
FIGURE = (53, 26, 31)
BANDS = {
    "foodstore": (255, 120, 0),
    "cookware": (52, 203, 153),
    "furniture": (205, 53, 192),
    "bookstore": (179, 223, 0),
}
SCENE = {
    "foodstore": "image/foodstore_scene_textures",
    "cookware": "image/cookware_scene_texture",
    "furniture": "image/furniture_scene_texture",
    "bookstore": "image/bookstore_scene_texture",
}
CELL = {
    "foodstore": "image/foodstore_cell_textures",
    "cookware": "image/cookware_cell_texture",
    "furniture": "image/furniture_cell_texture",
    "bookstore": "image/bookstore_cell_texture",
}
FOODS = [  # id, Japanese, English, price, owned, count
    (1, "たまご", "Egg", 50, 12, 3),
    (2, "みそ", "Miso", 80, 5, 0),
    (3, "とうふ", "Tofu", 60, 0, 2),
    (4, "のり", "Seaweed", 120, 99, 0),
]
COOKWARE = [(1, "みそ汁鍋", "Miso soup pot", 12000, True), (2, "フライパン", "Fry pan", 30000, False)]
FURNITURE = [
    (
        0,
        "テーブルセット",
        "Table",
        30000,
        "フロアにテーブルとイスを1セット追加できる。",
        "You can add one set a table and a chair on the floor.",
        True,
    ),
    (
        2,
        "木のボックス型ショーケース",
        "Premium Wood Showcase",
        25000,
        "木のボックス型ショーケース。少しだけ保存が効くようになったので同じ材料でも多く作れるようになる。",
        "Upgrade to a wooden box showcase",
        False,
    ),
]
BOOKS = [
    (
        1,
        "パパッと作れておいしいシンプルどんぶり",
        "Simple bowl recipes",
        6000,
        "No.3,4,5のヒントを手に入れることができる。",
        "You can display a hint of No.3,4,5.",
        False,
    ),
    (
        3,
        "フライパンで作れる簡単どんぶり",
        "How to cook rice with a frying pan",
        7500,
        "No.26,27,28のヒントを手に入れることができる。",
        "You can display a hint of No.26,27,28.",
        True,
    ),
]


def money(n):
    return f"{n:,}"


def compose(assets, shop, english, ad, foods=None):
    e = "_e" if english else ""
    screen = Screen(colour=(248, 248, 248, 255))
    top_band, bottom_band = 56, ad + 91
    band = BANDS[shop] + (255,)
    scene = Atlas(assets, SCENE[shop] + e)
    cells = Atlas(assets, CELL[shop] + e)
    pay = Atlas(assets, "image/payment_texture" + e)
    list_top = H - top_band - (90 if shop == "foodstore" else 0)
    rows = []
    if shop == "foodstore":
        sheet = (
            Image.open(Path(foods) / "image/ingredients_big.png").convert("RGBA") if foods else None
        )
        for i, (sid, ja, en, price, owned, count) in enumerate(FOODS):
            cell = Image.new("RGBA", (540, 241))
            c = Screen((540, 241))
            c.put(cells["foodstore_cell_background.png"], 270, 120.5)
            if sheet:
                pic = sheet.crop(
                    (
                        (sid % 10) * 128,
                        (sid // 10) * 128,
                        (sid % 10) * 128 + 128,
                        (sid // 10) * 128 + 128,
                    )
                )
                c.put(pic, 110, 121, scale=1.5625)
            c.put(system(en if english else ja, 24, NAME), 207, 210, anchor=(0, 0.5))
            for name, y in (
                ("foodstore_cell_label_owned.png", 156),
                ("foodstore_cell_label_price.png", 105),
            ):
                tag = cells[name]
                c.put(tag, 295 + tag.width / 2, y)
            c.put(bitmap(assets, str(owned), FIGURE), 508, 156, anchor=(1, 0.5))
            c.put(bitmap(assets, "$" + money(price), FIGURE), 508, 105, anchor=(1, 0.5))
            c.put(bitmap(assets, str(count), FIGURE), 414, 44, anchor=(1, 0.5))
            c.put(cells["foodstore_cell_button_plus.png"], 489, 44)
            c.put(cells["foodstore_cell_button_minus.png"], 273, 44)
            c.put(cells["foodstore_cell_label_pieces.png"], 448, 44)
            cell = c.image
            rows.append(cell)
    elif shop == "cookware":
        sheet = (
            Image.open(Path(foods) / "image/cooking_method_128.png").convert("RGBA")
            if foods
            else None
        )
        for cid, ja, en, price, picked in COOKWARE:
            c = Screen((540, 197))
            c.put(cells["cookware_cell_background.png"], 270, 98.5)
            if sheet:
                pic = sheet.crop(
                    (
                        (cid % 8) * 128,
                        (cid // 8) * 128,
                        (cid % 8) * 128 + 128,
                        (cid // 8) * 128 + 128,
                    )
                )
                c.put(pic, 95.5, 98.5, scale=163 / 128)
            c.put(system(en if english else ja, 24, NAME), 520, 162, anchor=(1, 0.5))
            c.put(cells["cookware_cell_label_price.png"], 270, 106, anchor=(0, 0.5))
            c.put(bitmap(assets, "$" + money(price), FIGURE), 505, 106, anchor=(1, 0.5))
            mark = cells["cookware_button_buy_on.png" if picked else "cookware_button_buy_off.png"]
            c.lower_left(mark, 213, 16)
            rows.append(c.image)
    else:
        prefix = shop
        items = FURNITURE if shop == "furniture" else BOOKS
        sheet = Image.open(
            Path(assets)
            / ("image/furniture_sprite.png" if shop == "furniture" else "image/recipe_sprite.png")
        ).convert("RGBA")
        side, per_row = (170, 4) if shop == "furniture" else (128, 8)
        for fid, ja, en, price, dja, den, picked in items:
            c = Screen((540, 323))
            c.put(cells[f"{prefix}_cell_background.png"], 270, 161.5)
            mark = cells[
                f"{prefix}_button_buy_on.png" if picked else f"{prefix}_button_buy_off.png"
            ]
            c.lower_left(mark, 213, 20)
            c.put(system(en if english else ja, 24, NAME), 30, 290, anchor=(0, 0.5))
            block = boxed(den if english else dja, 20, NAME, 305)
            c.put(block.crop((0, 0, 305, min(block.height, 116))), 217, 82 + 116, anchor=(0, 1))
            c.put(cells[f"{prefix}_cell_label_price.png"], 270, 231, anchor=(0, 0.5))
            c.put(bitmap(assets, "$" + money(price), FIGURE), 505, 231, anchor=(1, 0.5))
            pic = sheet.crop(
                (
                    (fid % per_row) * side,
                    (fid // per_row) * side,
                    (fid % per_row) * side + side,
                    (fid // per_row) * side + side,
                )
            )
            if shop == "furniture":
                c.put(pic, 99, 102)
            else:
                c.put(pic, 106, 143, scale=200 / 128)
            rows.append(c.image)
    y = list_top
    for row in rows:
        y -= row.height
        if y < bottom_band + 110 - row.height:
            break
        screen.lower_left(row, (W - 540) / 2, y)
    screen.rect(0, H - top_band, W, top_band, band)
    screen.rect(0, 0, W, bottom_band, band)
    screen.put(scene[f"{shop}_title.png"], W / 2, H - top_band + 27)
    if shop == "foodstore":
        x = (W - 540) / 2 + 2
        for i, name in enumerate(("basic", "seafood_and_meat", "vegetables1", "vegetables2")):
            t = scene[f"foodstore_tab_{name}_{'on' if i == 0 else 'off'}.png"]
            screen.lower_left(t, x, H - top_band - 84)
            if i == 0:
                b = scene["foodstore_tab_selected_background.png"]
                screen.put(b, x + t.width - 2 - b.width / 2, H - top_band - 84 + b.height / 2)
                screen.put(
                    bitmap(assets, "5"),
                    x + t.width - 2 - b.width / 2,
                    H - top_band - 84 + b.height / 2,
                    scale=0.6,
                )
            x += t.width - 0.5
    back, ok = scene[f"{shop}_button_back_off.png"], scene[f"{shop}_button_ok_off.png"]
    screen.lower_left(back, O + 17, ad + 8)
    screen.lower_left(ok, O + VW - 17 - ok.width, ad + 8)
    screen.lower_left(pay["payment_background.png"], 0, bottom_band)
    for name, x in (("payment_label_money.png", 150), ("payment_label_total.png", 436)):
        label = pay[name]
        screen.put(label, x + label.width / 2, bottom_band + 81)
    screen.put(bitmap(assets, "$ 128,400"), 336, bottom_band + 14, anchor=(1, 0))
    screen.put(bitmap(assets, "$ 510", (0, 0, 0)), 610, bottom_band + 14, anchor=(1, 0))
    screen.rect(0, 0, W, ad, (0, 0, 0, 255))
    return screen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets")
    parser.add_argument("out")
    parser.add_argument("--shop", default="foodstore", choices=sorted(BANDS))
    parser.add_argument("--english", action="store_true")
    parser.add_argument("--ad", type=float, default=50)
    parser.add_argument("--foods")
    args = parser.parse_args()
    compose(args.assets, args.shop, args.english, args.ad, args.foods).phone().save(args.out)


if __name__ == "__main__":
    main()
