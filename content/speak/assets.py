"""The speech box: its background, and one atlas of the speakers' faces, their name plates in
both languages and the "tap to go on" mark.

A line that nobody speaks covers the speaker's arch with the narration frame, a storybook.

The layer loads this one atlas whatever the language and picks each plate's frame by language,
so the Japanese and English plates are frames of their own here, not a twin atlas. The ending's
box loads the same frames from an atlas of its own name.
"""

from tool.kit import faces, palette, portrait, speech
from tool.recipes import atlas, composed, frame, picture

EMI, REIKA, ELDERS = "emi-portraits", "reika-portraits", "elder-portraits"
EXPRESSIONS = range(7)  # neutral, determined or cross, glum, happy, surprised, awkward, teary

# Sleeves dyed to the outfit an expression is worn in: fill and stroke maps.
CARDIGAN = ({"#E2543A": palette.YOLK, "#BF3D2C": "#F0AC34", "#F4846A": "#F0AC34"}, {})
MAID_DRESS = ({"#2F4B7C": "#3E4666", "#233960": "#2E334E"}, {"#FFFDF7": None})
# Signs that would hide the flowers of the maid's head-dress float a little higher.
MAID_SIGNS = {1: (12, -12), 5: (10, -16)}

# Reika's grandfather, a stern old cook. The layer shows frame 2 for feel 1 and frame 1 for
# feel 2, so each frame is drawn for the feel that shows it: frame 1 glum, frame 2 cross.
COOK = "old-cook-portrait"
COOK_GLUM = dict(
    eyes=faces.glum_eyes(),
    brows=faces.brows(30, 2),
    mouth=faces.glum_mouth(),
    sign=faces.gloom(),
    tilt="translate(0 4) rotate(3 0 120)",
)
COOK_CROSS = dict(
    brows=faces.brows(-8, -2),
    mouth=faces.shouting_mouth(),
    sign=faces.anger(60, 26),
    tilt="translate(0 -1) rotate(-2 0 120)",
)

# Each speaker's plate in a colour of their clothes; both grandfathers share one, as their English
# plate is one and the same.
ELDER = (palette.WOOD, palette.WOOD_DARK)
PLATES = [
    # name, Japanese, English (None: the kind shares another's English plate), base and shade
    ("emi", "えみ", "Emi", (palette.VERMILION, palette.VERMILION_SHADE)),
    ("reika", "麗華", "Reika", (palette.INDIGO_LIGHT, palette.INDIGO)),
    ("grandpa", "おじいちゃん", "Grandpa", ELDER),
    ("yamada", "マックス山田", "Max Yamada", (palette.LANTERN, palette.shade(palette.LANTERN, 0.2))),
    ("reika_grandpa", "じいちゃん", None, ELDER),
    ("system", "ぶーた", "Boota", ("#EE8A93", palette.shade("#EE8A93", 0.2))),
]


def face(name, stack):
    drawing = portrait.svg(stack)
    return frame(f"speak_character_{name}.png", composed(name, drawing), size=portrait.SIZE)


def emi_off_duty(n):
    return portrait.dressed(EMI, "emi-casual-portrait", f"emi-portrait-{n}", CARDIGAN)


def reika_as_maid(n):
    expression = f"reika-portrait-{n}"
    return portrait.dressed(REIKA, "reika-maid-portrait", expression, MAID_DRESS, MAID_SIGNS.get(n))


def faces_of_the_cast():
    drawn = []
    for n in EXPRESSIONS:
        drawn += [
            face(f"emi_{n}", emi_off_duty(n)),
            face(f"emi2_{n}", portrait.layers(EMI, f"emi-portrait-{n}")),
            face(f"reika_{n}", portrait.layers(REIKA, f"reika-portrait-{n}")),
            face(f"reika2_{n}", reika_as_maid(n)),
        ]
    return drawn + [
        face("grandpa_0", portrait.layers(ELDERS, "grandpa-portrait")),
        face("max_0", portrait.layers(ELDERS, "max-portrait")),
        face("system_0", portrait.layers(ELDERS, "narrator-portrait")),
        face("reika_grandpa_0", portrait.layers(ELDERS, COOK)),
        face("reika_grandpa_1", portrait.swap_face(portrait.layers(ELDERS, COOK), **COOK_GLUM)),
        face("reika_grandpa_2", portrait.swap_face(portrait.layers(ELDERS, COOK), **COOK_CROSS)),
    ]


def plates():
    drawn = []
    for name, japanese, english, colours in PLATES:
        drawn.append(plate(f"speak_label_{name}.png", japanese, colours))
        if english:
            drawn.append(plate(f"speak_label_{name}_e.png", english, colours))
    return drawn


def plate(name, caption, colours):
    return frame(name, composed(name, speech.name_plate(caption, *colours)), size=speech.PLATE)


FRAMES = (
    faces_of_the_cast()
    + plates()
    + [
        frame("speak_next.png", composed("next", speech.next_mark()), size=speech.NEXT),
        # Laid over the box for a line nobody speaks, at the box's own size and place.
        frame("speak_narration.png", composed("narration", speech.narration()), size=speech.BOX),
    ]
)

OUTPUTS = [
    picture("image/speak_background.png", composed("background", speech.background()), speech.BOX),
    atlas("image/speak", FRAMES),
    atlas("image/speak_ending", FRAMES),
]
