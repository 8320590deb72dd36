"""The farm: its background and sky, the plot sprites, the sun's rays and Grandpa's offer
bubble in both languages."""

from tool.kit import speech
from tool.recipes import atlas, composed, frame, picture

from farm import layout, plots, sky, speak
from farm.scene import background


def own(name, size, text):
    return frame(name, composed(name, text), size=size)


SKY = [
    own("farm_background.png", (layout.W, layout.H), background()),
    own("farm_cloud1.png", sky.CLOUD1, sky.cloud(sky.CLOUD1)),
    own("farm_cloud2.png", sky.CLOUD2, sky.cloud(sky.CLOUD2)),
    own("farm_rainbow.png", sky.RAINBOW, sky.rainbow()),
]
PLOTS = [
    own("farm_tree.png", layout.TREE, plots.tree()),
    own("farm_windmill_body.png", layout.WINDMILL, plots.windmill_body()),
    own("farm_windmill_flier.png", layout.SAILS, plots.windmill_sails()),
    own("farm_pig.png", layout.ANIMAL, plots.pig()),
    own("farm_cow.png", layout.ANIMAL, plots.cow()),
    own("farm_milk_cow.png", layout.ANIMAL, plots.cow(milk=True)),
    own("farm_chicken.png", layout.ANIMAL, plots.hen()),
    own("farm_spinach.png", layout.VEGETABLE, plots.greens()),
    own("farm_fish.png", layout.FISH, plots.fish()),
    own("farm_grandpa1.png", layout.GRANDPA, plots.grandpa()),
    own("farm_grandpa2.png", layout.GRANDPA, plots.grandpa(laughing=True)),
    own("farm_extend.png", layout.EXTEND, plots.extend_sign()),
]
BUBBLE = [
    own("farm_speak_background.png", speak.SIZE, speak.background()),
    frame(
        "farm_speak_label_grandpa.png",
        composed("grandpa plate (ja)", speak.plate(False)),
        english=composed("grandpa plate (en)", speak.plate(True)),
        size=speech.PLATE,
    ),
    own("farm_speak_next.png", speech.NEXT, speech.next_mark()),
    *speak.buttons(),
]

OUTPUTS = [
    atlas("image/farm_background_textures", SKY),
    atlas("image/farm_textures", PLOTS),
    picture("image/farm_sunray.png", composed("sunray", sky.sunray()), sky.SUNRAY),
    atlas("image/farm_speak_textures", BUBBLE),
]
