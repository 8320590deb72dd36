"""The likeness review: it finds copies and recolourings, and passes what differs by design."""

import subprocess

import pytest
from PIL import Image, ImageDraw

from review import likeness


def badge(fill, ring, mark="+", text=None):
    """A round badge with a mark, or with words where `text` is given."""
    image = Image.new("RGBA", (80, 60))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((4, 4, 75, 55), radius=14, fill=fill, outline=ring, width=4)
    if text is None:
        draw.rectangle((36, 14, 43, 45), fill=ring)
        if mark == "+":
            draw.rectangle((24, 26, 55, 33), fill=ring)
    else:
        draw.text((14, 22), text, fill=ring)
    return image


RED, INK, BLUE, WHITE = (226, 84, 58), (74, 42, 30), (47, 75, 124), (255, 246, 226)


@pytest.mark.parametrize(
    "x, y, found",
    [
        (("a/plus.png", badge(RED, INK)), ("a/plus_blue.png", badge(BLUE, WHITE)), "recoloured"),
        (("a/plus.png", badge(RED, INK)), ("b/add.png", badge(RED, INK)), "copy"),
        (("a/plus.png", badge(RED, INK)), ("a/bar.png", badge(RED, INK, mark="|")), None),
        (
            ("a/one.png", badge(RED, INK, text="ONE")),
            ("a/two.png", badge(RED, INK, text="TWO")),
            None,
        ),
        (("a/plus.png", badge(RED, INK)), ("a_e/plus.png", badge(RED, INK)), None),
        (("a/ok_off.png", badge(RED, INK)), ("a/ok_on.png", badge(BLUE, WHITE)), None),
        (("a/a_back.png", badge(RED, INK)), ("b/b_back.png", badge(RED, INK)), None),
        (("image/x.png", badge(RED, INK)), ("image/x_e.png", badge(RED, INK)), None),
        (
            ("map_textures/map_car_0u.png", badge(RED, INK)),
            ("map_textures/map_car_3u.png", badge(BLUE, WHITE)),
            None,
        ),
        (
            ("map_textures/map_car_0u.png", badge(RED, INK)),
            ("map_textures/map_car_3d.png", badge(BLUE, WHITE)),
            "recoloured",
        ),
    ],
)
def test_pictures_alike_are_found_and_pairs_by_design_pass(x, y, found):
    pairs = likeness.picture_pairs([x, y])
    assert [kind for kind, _, _ in pairs] == ([found] if found else [])


def test_a_sound_and_its_pitch_shift_are_alike_and_another_moment_is_not(tmp_path):
    sounds = {
        "chime": ["synth", "0.6", "sine", "880", "fade", "0", "0.6", "0.5"],
        "chime_up": ["synth", "0.6", "sine", "1320", "fade", "0", "0.6", "0.5"],
        "hiss": ["synth", "0.6", "pinknoise", "fade", "0.5", "0.6", "0.05"],
    }
    folder = tmp_path / "sound"
    folder.mkdir()
    for name, effect in sounds.items():
        subprocess.run(
            ["sox", "-n", "-r", "44100", str(folder / f"{name}.ogg"), *effect], check=True
        )
    pairs = likeness.sound_pairs(folder)
    assert [(x, y) for _, x, y in pairs] == [("sound/chime.ogg", "sound/chime_up.ogg")]
