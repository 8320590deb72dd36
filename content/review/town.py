"""The town map at game size: python3 -m review.town ASSETS OUT [--english] [--routes].

Puts the background, the shop buttons and labels, the port, boats, festival, station, train
and a car on each of a few road points where the map's code puts them; --routes draws the cars'
legs and the train's line over it.
"""

import argparse

from town import geometry

from .compose import Atlas, Screen
from PIL import Image

O, W = 90, 540
R = O + W - 56
BUTTONS = {  # frame: lower-left corner, or ("right", bottom) / ("centre", x, bottom)
    "map_button_my_shop.png": ("ll", 151, 719),
    "map_button_furniture.png": ("right", R, 722),
    "map_button_foodstore.png": ("ll", 142, 506),
    "map_button_bookstore.png": ("right", R, 497),
    "map_button_cookware.png": ("centre", 219, 272),
}
LABELS_EN = {
    "map_label_my_shop.png": (O + 15, 648),
    "map_label_funiture.png": (O + 294, 633),
    "map_label_foodstore.png": (O + 4, 433),
    "map_label_bookstore.png": (O + 302, 441),
    "map_label_cookware.png": (O + 23, 179),
}
LABELS_JA = {  # left edge or right edge, top edge
    "map_label_my_shop.png": ("left", O + 26, 745),
    "map_label_funiture.png": ("right", O + W - 1, 748),
    "map_label_foodstore.png": ("left", O + 26, 532),
    "map_label_bookstore.png": ("right", O + W - 1, 523),
    "map_label_cookware.png": ("left", O + 26, 298),
}
LAYER_POINTS = {n: (x, geometry.H - y) for n, (x, y) in geometry.P.items()}
CARS = [  # colour, frame, mirrored, where (between two points, fraction)
    (0, "d", False, ("Up2", "X8", 0.55)),
    (1, "u", True, ("Left1", "X1", 0.6)),
    (2, "d", True, ("X5", "X3", 0.5)),
    (3, "u", False, ("X6", "X8", 0.5)),
    (4, "u", True, ("Left3", "X4", 0.4)),
    (5, "u", False, ("X9", "Shop", 1.0)),
]


def between(a, b, t):
    (x0, y0), (x1, y1) = LAYER_POINTS[a], LAYER_POINTS[b]
    return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t


def compose(assets, english=False, routes=False):
    screen = Screen()
    screen.lower_left(Image.open(f"{assets}/image/map_background.png").convert("RGBA"), 0, 0)
    atlas = Atlas(assets, "image/map_textures")
    labels = Atlas(assets, "image/map_textures_label" + ("_e" if english else ""))
    for colour, kind, mirrored, (a, b, t) in CARS:
        screen.put(atlas[f"map_car_{colour}{kind}.png"], *between(a, b, t), flip=mirrored)
    screen.lower_left(atlas["map_festival.png"], 211, 571)
    screen.lower_left(atlas["map_station.png"], 316, 264)
    screen.lower_left(atlas["map_train.png"], 358, 240)
    screen.lower_left(atlas["map_boat.png"], 621, 257)
    screen.lower_left(atlas["map_boat.png"], 561, 223 + 5)
    screen.lower_left(atlas["map_port.png"], 512, 179)
    for name, place in BUTTONS.items():
        picture = atlas[name]
        if place[0] == "ll":
            screen.lower_left(picture, place[1], place[2])
        elif place[0] == "right":
            screen.lower_left(picture, place[1] - picture.width, place[2])
        else:
            screen.lower_left(picture, place[1] - picture.width / 2, place[2])
    for name in LABELS_EN:
        picture = labels[name]
        if english:
            screen.lower_left(picture, *LABELS_EN[name])
        else:
            side, x, top = LABELS_JA[name]
            left = x if side == "left" else x - picture.width
            screen.lower_left(picture, left, top - picture.height)
    if routes:
        for street in geometry.STREETS:
            screen.path([LAYER_POINTS[n] for n in street], (226, 40, 40, 255), 3)
        screen.path([LAYER_POINTS["X9"], LAYER_POINTS["Shop"]], (226, 40, 40, 255), 3)
        train = [(729, 445), (358, 240), (-214, -91)]
        screen.path(train, (40, 60, 220, 255), 3)
    return screen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets")
    parser.add_argument("out")
    parser.add_argument("--english", action="store_true")
    parser.add_argument("--routes", action="store_true")
    args = parser.parse_args()
    screen = compose(args.assets, args.english, args.routes)
    screen.phone().save(args.out)


if __name__ == "__main__":
    main()
