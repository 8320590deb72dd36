"""The speech box's pictures: portraits put together from the sheet's parts, name plates that
must fit, and an atlas that holds every frame the box asks for."""

from pathlib import Path

import pytest
from PIL import Image, ImageColor

from tool import manifest, svg
from tool.errors import KitError
from tool.kit import palette, portrait, speech
from tool.kit.svg import Doc
from tool.sources import TextSource

CONTENT = Path(__file__).resolve().parents[2]
EMI = "emi-portraits"


def render(stack):
    return svg.render(TextSource("test", portrait.svg(stack)))


def region(image, box):
    return image.crop(box).tobytes()


def test_an_outfit_wears_the_expressions_face_over_its_own_clothes():
    dressed = render(portrait.dressed(EMI, "emi-casual-portrait", "emi-portrait-3"))
    expression = render(portrait.layers(EMI, "emi-portrait-3"))
    outfit = render(portrait.layers(EMI, "emi-casual-portrait"))
    eyes, shirt = (46, 82, 114, 104), (72, 164, 88, 175)
    assert region(dressed, eyes) == region(expression, eyes)
    assert region(dressed, shirt) == region(outfit, shirt)
    assert region(dressed, shirt) != region(expression, shirt)


def test_dyed_sleeves_keep_no_trace_of_the_old_colour():
    red, yellow = "#E2543A", "#FFD24A"
    stack = portrait.dressed(EMI, "emi-casual-portrait", "emi-portrait-1", ({red: yellow}, {}))
    sleeves = [
        layer for layer in stack if layer.attrib.get("id", "").endswith(("-arm-l", "-arm-r"))
    ]
    fills = {e.attrib.get("fill", "").upper() for layer in sleeves for e in layer.iter()}
    assert len(sleeves) == 2 and yellow in fills and red not in fills


def test_a_new_feature_takes_the_place_of_the_old():
    cook = portrait.layers("elder-portraits", "old-cook-portrait")
    before = render(cook)
    after = render(
        portrait.swap_face(portrait.layers("elder-portraits", "old-cook-portrait"), eyes="")
    )
    pupil, skin = (80 + 23, 90), (0xF4, 0xC5, 0x9C, 255)
    assert before.getpixel(pupil) != skin
    assert after.getpixel(pupil) == skin


@pytest.mark.parametrize(
    "caption, fits",
    [("えみ", True), ("マックス山田", True), ("Max Yamada", True), ("Maximilian Yamada-Hoshino", False)],
)
def test_a_name_plate_shrinks_its_caption_or_refuses_it(caption, fits):
    if fits:
        plate = svg.render(TextSource("plate", speech.name_plate(caption, "#E2543A")))
        assert plate.size == speech.PLATE
    else:
        with pytest.raises(KitError, match="name plate"):
            speech.name_plate(caption, "#E2543A")


def test_the_narration_paints_the_speakers_arch_over_in_the_cards_cream():
    box = svg.render(TextSource("box", speech.background())).convert("RGBA")
    cover = Doc(*speech.BOX)
    cover.add(speech.stage_cover())
    cover = svg.render(TextSource("cover", str(cover))).convert("RGBA")
    covered = Image.alpha_composite(box, cover)
    cx, foot = speech.FACE_FOOT
    half, height = speech.STAGE_WIDTH / 2, speech.BOX[1]
    # From above the arch's top to below its ledge, a little past either side.
    stage = (int(cx - half - 4), int(height - speech.STAGE_TOP - 2),
             int(cx + half + 5), int(height - foot + speech.LEDGE + 2))  # fmt: skip
    cream = ImageColor.getrgb(palette.CREAM_LIGHT) + (255,)

    def furthest(image):
        """How far the stage's colours stray from the card's cream, at most, in one channel."""
        found = image.crop(stage).getcolors(1 << 20)
        return max(abs(a - b) for _, colour in found for a, b in zip(colour, cream))

    # Blending leaves a step of rounding, no more: nothing of the arch shows.
    assert furthest(box) > 20
    assert furthest(covered) <= 2


FACES = (
    [
        f"speak_character_{who}_{n}.png"
        for who in ("emi", "emi2", "reika", "reika2")
        for n in range(7)
    ]
    + [f"speak_character_{who}_0.png" for who in ("grandpa", "max", "system")]
    + [f"speak_character_reika_grandpa_{n}.png" for n in range(3)]
)
PLATES = [
    f"speak_label_{who}{language}.png"
    for who in ("emi", "reika", "grandpa", "yamada", "system")
    for language in ("", "_e")
] + ["speak_label_reika_grandpa.png"]


def test_the_speech_atlases_hold_every_frame_the_box_asks_for_in_one_page_each():
    rules = manifest.load(CONTENT / "speak" / "assets.py", CONTENT)
    atlases = {rule.base: rule for rule in rules if hasattr(rule, "frames")}
    assert set(atlases) == {"image/speak", "image/speak_ending"}
    for rule in atlases.values():
        assert rule.outputs() == [rule.base + ".png", rule.base + ".plist"]
        sizes = {f.name: f.size for f in rule.frames}
        assert set(sizes) == set(FACES + PLATES + ["speak_next.png", "speak_narration.png"])
        assert {sizes[name] for name in FACES} == {portrait.SIZE}
        assert sizes["speak_narration.png"] == speech.BOX
