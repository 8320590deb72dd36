"""The sound options page, drawn over the dimmed settings: its card, the two volume rows with
their titles, the number plates, the plus and minus steppers, the level digits (27 x 42 cells) and
the OK and Cancel buttons.

These pictures are loaded by one name in either language, so each caption carries its Japanese
words with the English beneath them; "OK" reads the same in both.
"""

from tool.kit import button, lettering, palette, panel, shapes
from tool.kit.shade import shaded
from tool.kit.kitchen import stepper, title_plate
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, digits, picture

LABEL = (340, 60)
STEPPER = (84, 84)
BUTTON = (200, 84)
# The card is cut in three: its top and bottom CAP rows as drawn, the rows between stretched to the
# screen's height, so that it holds the page from the title down to the buttons.
CARD = (520, 240)
CAP = 100
ROW = (440, 168)
PLATE = (96, 60)


def two_lines(doc_text, cx, top, japanese, english, size):
    """Japanese words over their English, centred at cx from top."""
    small = round(size * 0.62)
    words = lettering.on_cream(japanese, cx, top + size / 2, size) + lettering.on_cream(
        english, cx, top + size + 2 + small / 2, small, palette.WOOD_DARK
    )
    return doc_text.replace("</svg>", str(words) + "</svg>")


def tag(w, h):
    """A cream tag with a warm outline, so that words read over the dimmed screen."""
    doc = Doc(w, h)
    d = shapes.slab(3, 3, w - 6, h - 8, (h - 8) / 2)
    doc.add(
        el("path", d=shapes.slab(3, 6, w - 6, h - 8, (h - 8) / 2), fill=palette.INK, opacity=0.3),
        shaded(doc, d, palette.CREAM_LIGHT, palette.CREAM_SHADE, shift=(0, -3)),
    )
    return doc


def volume_title(japanese, english):
    w, h = LABEL
    lettering.check_fit(japanese, 24, w - 40, "a volume title")
    lettering.check_fit(english, 15, w - 40, "a volume title")
    return two_lines(str(tag(w, h)), w / 2, 8, japanese, english, 24)


def title():
    text = title_plate(420, 76, "サウンド設定", 32)
    lettering.check_fit("Sound", 18, 200, "the options' title")
    word = lettering.on_cream("Sound", 210, 83, 18, palette.WOOD_DARK)
    return text, word


def options_title():
    plate, word = title()
    doc = Doc(420, 96)
    under = str(tag(120, 34))
    inner = plate[plate.index(">", plate.index("<svg")) + 1 : plate.rindex("</svg>")]
    inner_tag = under[under.index(">", under.index("<svg")) + 1 : under.rindex("</svg>")]
    doc.add(group(inner_tag, transform="translate(150 62)"), group(inner), word)
    return str(doc)


def card():
    """The page's own card, so that the settings don't show through."""
    return panel.panel(*CARD, radius=30)


def volume_row():
    """A sunken well that frames one volume's title and steppers."""
    w, h = ROW
    doc = Doc(w, h)
    d = shapes.slab(2, 2, w - 4, h - 4, 22)
    doc.add(
        el("path", d=d, fill=palette.PAPER, stroke=palette.WOOD_SHADE, stroke_width=2),
        el(
            "path",
            d=shapes.slab(4, 4, w - 8, 16, 10),
            fill=palette.CREAM_SHADE,
            opacity=0.55,
        ),
    )
    return str(doc)


def number_plate():
    """The dark plate the white level digits stand on."""
    w, h = PLATE
    doc = Doc(w, h)
    d = shapes.slab(3, 3, w - 6, h - 8, 14)
    doc.add(
        el("path", d=shapes.slab(3, 6, w - 6, h - 8, 14), fill=palette.INK, opacity=0.25),
        shaded(doc, d, palette.WOOD_DARK, palette.INK, shift=(0, 3)),
        el(
            "path",
            d=shapes.slab(9, 8, w - 18, h - 20, 9),
            fill="none",
            stroke=palette.WOOD,
            stroke_width=1.5,
            opacity=0.8,
        ),
    )
    return str(doc)


def cancel_button():
    w, h = BUTTON
    body = button.draw(w, h, "", button.SECONDARY)
    lettering.check_fit("キャンセル", 24, w - 50, "the Cancel button")
    return two_lines(body, w / 2, 10, "キャンセル", "Cancel", 24)


OUTPUTS = [
    picture("image/option_panel.png", composed("options card", card())),
    picture("image/option_row.png", composed("volume row", volume_row())),
    picture("image/option_plate.png", composed("number plate", number_plate())),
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
