"""The town map, the farm and the shops: every frame their screens ask for is built, the cars'
legs run on drawn streets clear of the shop buildings, and each farm plot stands on its ground."""

import math
from pathlib import Path

import pytest

from tool import manifest, svg
from tool.sources import TextSource

CONTENT = Path(__file__).resolve().parents[2]


def frames(folder):
    """{atlas base: {frame name: (size, bilingual)}} and {sheet: rule} of a build description."""
    atlases, sheets = {}, {}
    for rule in manifest.load(CONTENT / folder / "assets.py", CONTENT):
        if hasattr(rule, "frames"):
            atlases[rule.base] = {f.name: (f.size, f.english is not None) for f in rule.frames}
        elif hasattr(rule, "cells"):
            sheets[rule.out] = rule
    return atlases, sheets


CARS = {f"map_car_{n}{way}.png" for n in range(6) for way in "ud"}
TOWN = {
    "image/map_textures": {
        *(f"map_button_{b}.png" for b in ("my_shop", "furniture", "foodstore", "bookstore",
                                          "cookware")),
        "map_port.png", "map_boat.png", "map_festival.png", "map_station.png", "map_train.png",
        *CARS,
    },
    "image/map_textures_label": {
        f"map_label_{b}.png" for b in ("my_shop", "funiture", "foodstore", "bookstore", "cookware")
    },
}  # fmt: skip
FARM = {
    "image/farm_background_textures": {
        "farm_background.png", "farm_cloud1.png", "farm_cloud2.png", "farm_rainbow.png",
    },
    "image/farm_textures": {
        f"farm_{n}.png" for n in ("tree", "windmill_body", "windmill_flier", "pig", "cow",
                                  "milk_cow", "chicken", "spinach", "fish", "grandpa1",
                                  "grandpa2", "extend")
    },
    "image/farm_speak_textures": {
        f"farm_speak_{n}.png" for n in ("background", "label_grandpa", "next", "button_cancel",
                                        "button_ok")
    },
}  # fmt: skip
ROW = ("cell_background", "button_buy_on", "button_buy_off", "cell_label_price")
BAND = ("title", "button_back_off", "button_back_on", "button_ok_off", "button_ok_on")
SHOPS = {
    "image/payment_texture": {"payment_background.png", "payment_label_money.png",
                              "payment_label_total.png"},
    "image/foodstore_scene_textures": {
        *(f"foodstore_{n}.png" for n in BAND), "foodstore_tab_selected_background.png",
        *(f"foodstore_tab_{k}_{s}.png" for k in ("basic", "seafood_and_meat", "vegetables1",
                                                 "vegetables2") for s in ("on", "off")),
    },
    "image/foodstore_cell_textures": {
        f"foodstore_cell_{n}.png" for n in ("background", "label_owned", "label_price",
                                            "button_plus", "button_minus", "label_pieces")
    },
    **{
        f"image/{shop}_scene_texture": {f"{shop}_{n}.png" for n in BAND}
        for shop in ("furniture", "bookstore")
    },
    **{
        f"image/{shop}_cell_texture": {
            f"{shop}_{n}.png".replace(f"{shop}_button", f"{shop}_button") for n in ROW
        }
        for shop in ("cookware", "furniture", "bookstore")
    },
}  # fmt: skip
CELLS = {"foodstore": (540, 241), "cookware": (540, 197), "furniture": (540, 323),
         "bookstore": (540, 323)}  # fmt: skip


@pytest.mark.parametrize("folder, wanted", [("town", TOWN), ("farm", FARM), ("shops", SHOPS)])
def test_every_frame_the_screens_ask_for_is_in_its_atlas_and_words_have_english_twins(
    folder, wanted
):
    atlases, _ = frames(folder)
    assert set(atlases) == set(wanted)
    for base, names in wanted.items():
        assert set(atlases[base]) == names, base
    for base, entries in atlases.items():
        for name, (_, bilingual) in entries.items():
            if name.startswith(("map_label", "farm_speak_label", "farm_speak_button")):
                assert bilingual, f"{name} carries words but has no English twin"
            if name.startswith(("map_button", "map_car", "farm_", "payment_background")) and (
                not name.startswith(("farm_speak_label", "farm_speak_button"))
            ):
                assert not bilingual, f"{name} serves both languages"
    for shop, size in CELLS.items() if folder == "shops" else ():
        base = next(b for b in atlases if b.startswith(f"image/{shop}_cell"))
        assert atlases[base][f"{shop}_cell_background.png"][0] == size


def test_the_furniture_and_book_sheets_have_a_cell_for_every_offer_and_book():
    _, sheets = frames("shops")
    furniture, books = sheets["image/furniture_sprite.png"], sheets["image/recipe_sprite.png"]
    assert (len(furniture.cells), furniture.cell, furniture.columns) == (8, (170, 170), 4)
    assert (len(books.cells), books.cell, books.columns) == (19, (128, 128), 8)


# The legs the cars drive, from each start to its corner and on to its exit.
LEGS = [
    ("Left1", "X1"), ("X1", "Left2"), ("Left1", "X2"), ("X2", "Left4"), ("Left1", "X3"),
    ("X3", "Left6"), ("Left1", "Right1"), ("Left2", "X1"), ("X1", "Left1"), ("X1", "Right1"),
    ("Left3", "X4"), ("X4", "Left4"), ("Left3", "X5"), ("Left3", "X6"), ("X6", "Up1"),
    ("Left3", "Right3"), ("Left4", "X4"), ("X4", "Left3"), ("Left4", "X2"), ("X2", "Left1"),
    ("X4", "Right3"), ("X2", "Right1"), ("Left5", "X7"), ("X7", "Left6"), ("Left5", "X8"),
    ("X8", "Up1"), ("X8", "Right2"), ("Left5", "Up2"), ("Left6", "X7"), ("X7", "Left5"),
    ("Left6", "X9"), ("Left6", "X5"), ("X5", "Left3"), ("X5", "Right3"), ("Left6", "X3"),
    ("X3", "Left1"), ("X3", "Right1"), ("Up1", "X8"), ("X8", "Left5"), ("X8", "Up2"),
    ("Up1", "X6"), ("X6", "Left3"), ("X6", "Right3"), ("Up1", "Right2"), ("Up2", "X8"),
    ("Up2", "X7"), ("Up2", "Right2"), ("Right1", "X3"), ("Right1", "X2"), ("Right1", "X1"),
    ("Right1", "Left1"), ("Right2", "X6"), ("Right2", "X8"), ("Right2", "Up1"), ("Right3", "X6"),
    ("X6", "Right2"), ("Right3", "X5"), ("X5", "Left6"), ("Right3", "X4"), ("Right3", "Left3"),
    ("X9", "X3"), ("X9", "X5"), ("X9", "X7"), ("X9", "Shop"), ("Shop", "X9"), ("X5", "Left6"),
]  # fmt: skip


def _on_segment(p, a, b, tolerance=3.0):
    (x, y), (x0, y0), (x1, y1) = p, a, b
    dx, dy = x1 - x0, y1 - y0
    t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)
    if not -0.02 <= t <= 1.02:
        return False
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= tolerance


def test_every_leg_a_car_drives_runs_along_a_drawn_street():
    from town import geometry as g

    lines = [g.street_line(s) for s in g.STREETS] + [[g.P[n] for n in g.DRIVEWAY]]
    for start, end in LEGS:
        a, b = g.P[start.replace("Right2", "Right1")], g.P[end.replace("Right2", "Right1")]
        samples = [(a[0] + (b[0] - a[0]) * k / 10, a[1] + (b[1] - a[1]) * k / 10)
                   for k in range(11)]  # fmt: skip
        if all(x > g.W - 4 for x, _ in samples):
            continue  # down the map's right edge, out of sight
        assert any(
            all(any(_on_segment(p, q, r) for q, r in zip(line, line[1:])) for p in samples)
            for line in lines
        ), f"no street is drawn under the leg {start} - {end}"


def test_no_shop_building_stands_where_a_car_passing_in_front_would_go_under_it():
    from town import geometry as g

    clearance = 30  # half a road and a car's height above it
    for name, (base, a, b) in g.FOOTPRINTS.items():
        front = [(base, g.iso(base, a, 0)), (base, g.iso(base, 0, b))]
        for street in g.STREETS:
            line = [g.P[n] for n in street]
            for p, q in zip(line, line[1:]):
                for c0, c1 in front:
                    for k in range(11):
                        pt = (c0[0] + (c1[0] - c0[0]) * k / 10, c0[1] + (c1[1] - c0[1]) * k / 10)
                        ahead = _on_segment(pt, p, q, clearance) and _y_on(p, q, pt[0]) > pt[1]
                        assert not ahead, f"{name} stands over {'-'.join(street)}"


def _y_on(p, q, x):
    return p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0])


def test_each_farm_plot_stands_on_the_ground_drawn_for_it():
    from farm import layout
    from farm.scene import SOIL, SOIL_DARK, background

    image = svg.render(TextSource("farm", background())).convert("RGB")

    def near(point, colours, reach=4):
        x, y = point
        found = {image.getpixel((x + dx, y + dy)) for dx in range(-reach, reach + 1)
                 for dy in range(-reach, reach + 1)}  # fmt: skip
        return any(_close(c, colours) for c in found)

    soil = [SOIL, SOIL_DARK]
    water = ["#7FCBE0", "#3FA7C9"]
    for x, y in layout.VEGETABLES:
        assert near((round(x), y - 4), soil), f"no bed under the vegetable at {x}, {y}"
    for x, y in layout.SEA:
        assert near((round(x), round(y)), water), f"no water under the net at {x}, {y}"
    transparent = svg.render(TextSource("farm", background())).getpixel((360, 60))
    assert transparent[3] == 0, "the sky is left open for the clouds and the rainbow"


def _close(rgb, colours, tolerance=24):
    for colour in colours:
        c = tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))
        if all(abs(a - b) <= tolerance for a, b in zip(rgb, c)):
            return True
    return False


def test_no_map_picture_is_cut_off_by_its_frame():
    from tool.kit.svg import Doc, group
    from town import buildings, geometry as g, props

    margin = 200
    drawn = [(g.button_box(n), draw) for n, draw in buildings.DRAW.items()]
    drawn += [(g.decor_box(n), getattr(props, n)) for n in ("port", "festival", "station")]
    for (x, y, w, h), draw in drawn:
        doc = Doc(w + 2 * margin, h + 2 * margin)
        doc.add(group(draw(doc), transform=f"translate({margin - x} {margin - y})"))
        ink = svg.render(TextSource("frame", str(doc))).getchannel("A").getbbox()
        inside = (margin - 1, margin - 1, margin + w + 1, margin + h + 1)
        assert ink[0] >= inside[0] and ink[1] >= inside[1], draw.__name__
        assert ink[2] <= inside[2] and ink[3] <= inside[3], draw.__name__
