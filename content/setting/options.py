"""The sound options page, drawn over the dimmed settings: its title, the two volume titles, the
plus and minus steppers, the level digits (27 x 42 cells) and the OK and Cancel buttons.

These pictures are loaded by one name in either language, so each caption carries its Japanese
words with the English beneath them; "OK" reads the same in both.
"""

from tool.kit import button, lettering, palette
from tool.kit.kitchen import stepper, title_plate
from tool.kit.svg import Doc, group
from tool.recipes import composed, digits, picture

LABEL = (340, 60)
STEPPER = (84, 84)
BUTTON = (200, 84)


def two_lines(doc_text, cx, top, japanese, english, size, on_dark):
    """Japanese words over their English, centred at cx from top."""
    small = round(size * 0.62)
    if on_dark:
        words = lettering.letter(
            japanese, cx, lettering.centred_baseline(japanese, top + size / 2, size), size,
            palette.WHITE, palette.INK, 4,
        ) + lettering.letter(
            english, cx, lettering.centred_baseline(english, top + size + 4 + small / 2, small),
            small, palette.YOLK, palette.INK, 3,
        )  # fmt: skip
    else:
        words = lettering.on_cream(japanese, cx, top + size / 2, size) + lettering.on_cream(
            english, cx, top + size + 2 + small / 2, small, palette.WOOD_DARK
        )
    return doc_text.replace("</svg>", str(words) + "</svg>")


def volume_title(japanese, english):
    w, h = LABEL
    lettering.check_fit(japanese, 28, w - 8, "a volume title")
    lettering.check_fit(english, 17, w - 8, "a volume title")
    return two_lines(str(Doc(w, h)), w / 2, 2, japanese, english, 28, True)


def title():
    text = title_plate(420, 76, "サウンド設定", 32)
    lettering.check_fit("Sound", 18, 200, "the options' title")
    word = lettering.letter(
        "Sound", 210, lettering.centred_baseline("Sound", 84, 18), 18, palette.WHITE,
        palette.INK, 3,
    )  # fmt: skip
    return text, word


def options_title():
    plate, word = title()
    doc = Doc(420, 96)
    inner = plate[plate.index(">", plate.index("<svg")) + 1 : plate.rindex("</svg>")]
    doc.add(group(inner), word)
    return str(doc)


def cancel_button():
    w, h = BUTTON
    body = button.draw(w, h, "", button.SECONDARY)
    lettering.check_fit("キャンセル", 24, w - 50, "the Cancel button")
    return two_lines(body, w / 2, 10, "キャンセル", "Cancel", 24, False)


OUTPUTS = [
    picture("image/option_title.png", composed("options title", options_title())),
    picture("image/option_label_music.png", composed("music", volume_title("おんがく", "Music"))),
    picture(
        "image/option_label_sound_effect.png",
        composed("sound effects", volume_title("こうかおん", "Sound effects")),
    ),
    picture(
        "image/option_volume_up.png",
        composed("up", stepper(*STEPPER, True, palette.VERMILION, palette.VERMILION_SHADE)),
    ),
    picture(
        "image/option_volume_down.png",
        composed("down", stepper(*STEPPER, False, palette.CREAM_LIGHT, palette.CREAM_SHADE)),
    ),
    digits("image/option_number.png", 32, (255, 255, 255), outline=2, cell=(27, 42)),
    picture(
        "image/option_button_ok.png",
        composed("ok", button.draw(*BUTTON, "OK", button.PRIMARY, 34)),
    ),
    picture("image/option_button_cancel.png", composed("cancel", cancel_button())),
]
