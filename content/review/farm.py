"""The farm at game size with every plot ready: python3 -m review.farm ASSETS OUT [--english]
[--offer] [--rainbow] [--signs].

Lays the sky colour, rainbow and clouds, the background, every plot sprite where the farm layer
puts it (tree, windmill, animals, beds, nets, Grandpa), the extension signs, the sun's rays at
their starting turn and, with --offer, Grandpa's bubble with its buttons.
"""

import argparse

from PIL import Image

from farm import layout

from .compose import Atlas, Screen
from .text import boxed

TREES = [(71, 568), (74, 480), (60, 387), (38, 293)]
WINDMILLS = [(243, 702), (385, 737), (92, 736), (531, 702)]
FIELDS = [(305, 620), (298, 531), (300, 435)]
VEGETABLES = [(532, 637), (455, 646), (387, 640), (501, 560), (424, 564), (520, 473), (445, 491),
              (380, 486)]  # fmt: skip
SEA = [(230, 291), (353, 303), (191, 204), (307, 223), (419, 202)]
ANIMALS = ["farm_pig.png", "farm_milk_cow.png", "farm_chicken.png"]
OFFER_JA = "木を増やしてみるか？\n管理費とかでお金$12000かかるけどな。"
OFFER_EN = "How about we increase the trees?\nIt will cost $12000 for fee and such."
SIGNS = [(100, 499), (377, 470), (265, 440), (91, 750), (435, 200)]


def sunray(screen, assets, turn=-22.5, opacity=0.7):
    ray = Image.open(f"{assets}/image/farm_sunray.png").convert("RGBA")
    pivot = (1053, screen.h - 1216)
    side = 2 * max(ray.size) + 8
    canvas = Image.new("RGBA", (side, side))
    canvas.paste(ray, (side // 2 - ray.width, side // 2))
    canvas = canvas.rotate(-turn, center=(side // 2, side // 2), resample=Image.BICUBIC)
    alpha = canvas.getchannel("A").point(lambda v: round(v * opacity))
    canvas.putalpha(alpha)
    layer = Image.new("RGBA", screen.image.size)
    layer.paste(canvas, (pivot[0] - side // 2, pivot[1] - side // 2), canvas)
    screen.image.alpha_composite(layer)


def compose(assets, english=False, offer=False, rainbow=False, ray_turn=-22.5, signs=False):
    screen = Screen(colour=layout.SKY + (255,))
    sky = Atlas(assets, "image/farm_background_textures")
    farm = Atlas(assets, "image/farm_textures")
    if rainbow:
        rb = sky["farm_rainbow.png"]
        screen.lower_left(rb, 15, 748, opacity=0.35)
    screen.put(sky["farm_cloud1.png"], 560, 820)
    screen.put(sky["farm_cloud2.png"], 200, 735)
    screen.lower_left(sky["farm_background.png"], 0, 0)
    body, sails = farm["farm_windmill_body.png"], farm["farm_windmill_flier.png"]
    order = [1, 2, 0, 3]  # z 0 first, then z 1
    for i in order:
        x, y = WINDMILLS[i]
        screen.lower_left(body, x, y)
        screen.put(sails.rotate(20, resample=Image.BICUBIC), x + body.width / 2, y + 119)
    for i, (x, y) in enumerate(FIELDS):
        screen.put(farm[ANIMALS[i]], x, y, anchor=(0.5, 0), flip=i == 1)
    for x, y in SEA:
        fish = farm["farm_fish.png"]
        screen.put(fish, x + fish.width / 2, y + fish.height / 2)
    screen.put(farm["farm_grandpa1.png"], 583, 295, anchor=(0.5, 0))
    for x, y in TREES:
        tree = farm["farm_tree.png"]
        screen.put(tree, x + tree.width / 2, y, anchor=(0.5, 0))
    for x, y in VEGETABLES:
        greens = farm["farm_spinach.png"]
        screen.put(greens, x + greens.width / 2, y, anchor=(0.5, 0))
    sunray(screen, assets, ray_turn)
    for x, y in SIGNS if signs else ():
        sign = farm["farm_extend.png"]
        screen.put(sign, x + sign.width / 2, y, anchor=(0.5, 0))
    if offer:
        bubble = Atlas(assets, "image/farm_speak_textures" + ("_e" if english else ""))
        bx, by = 100, 340
        screen.lower_left(bubble["farm_speak_background.png"], bx, by)
        plate_at = (11, 22) if english else (27, 23)
        screen.lower_left(
            bubble["farm_speak_label_grandpa.png"], bx + plate_at[0], by + plate_at[1]
        )
        screen.lower_left(bubble["farm_speak_button_cancel.png"], bx + 164, by + 26)
        screen.lower_left(bubble["farm_speak_button_ok.png"], bx + 332, by + 26)
        words = OFFER_EN if english else OFFER_JA
        screen.put(boxed(words, 24, (0, 0, 0), 324), bx + 165, by + 97 + 158, anchor=(0, 1))
    return screen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets")
    parser.add_argument("out")
    parser.add_argument("--english", action="store_true")
    parser.add_argument("--offer", action="store_true")
    parser.add_argument("--rainbow", action="store_true")
    parser.add_argument("--signs", action="store_true", help="Grandpa's extension signs too")
    args = parser.parse_args()
    screen = compose(args.assets, args.english, args.offer, args.rainbow, signs=args.signs)
    screen.phone().save(args.out)


if __name__ == "__main__":
    main()
