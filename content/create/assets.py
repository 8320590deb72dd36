"""Menu creation: the workbench and its hint window, the foodstuff and cookware pickers with
their rows, the hint rows, the workbench's background and the tutorial's arrow.

Sizes come from the layouts: the slot panels are the 540 game strip wide and 200 high (their
tops 226 and 438 below the screen's, so they keep 12 apart), picker rows 540 x 241 and
540 x 197, hint rows 540 x 247, the pickers' bars 56 and 91 high.
"""

from shops.common import title as shop_title
from shops.themes import COOKWARE, FOODSTORE

from tool.kit import button, icons, kitchen, lettering, palette, rooms, shapes
from tool.kit.kitchen import bilingual, pair, single
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, picture

PANEL = (540, 200)
SLOTS = [80 + i * ((540 - 520) / 3 + 120) for i in range(4)]  # the slots' centres, from the left
ORANGE = "#FF7800"  # the foodstuff picker's bars, (255, 120, 0)
BAR_BUTTON = (150, 70)


def words(language, ja, en):
    return ja if language == "ja" else en


def panel_background(slots):
    """A slot panel: a card with a header line and wells for the pictures (y down)."""
    w, h = PANEL
    doc = Doc(w, h)
    doc.add(kitchen.card(doc, 3, 3, w - 6, h - 10))
    doc.add(el("path", d=shapes.slab(11, 11, w - 22, 40, 14), fill=palette.PAPER))
    for cx in slots:
        doc.add(kitchen.well(cx - 62, h - 73 - 62, 124, 124, 22))
        doc.add(
            el("path", d=shapes.blob(cx, h - 73, 30, 30), fill="none", stroke=kitchen.WELL_LINE,
               stroke_width=2.4, stroke_dasharray="6 7")
        )  # fmt: skip
    if len(slots) == 1:
        doc.add(kitchen.well(152, h - 53 - 40, 370, 46, 20, fill=palette.CREAM))
    return str(doc)


def heading(language, ja, en, icon):
    """A panel's heading: its icon, and the caption clear of the widest icon (the pot's handles)."""
    caption = words(language, ja, en)
    w, h, size = 200, 34, 21
    x = h / 2 + 1 + icons.width("pot") / 2 + 6
    lettering.check_fit(caption, size, w - x - 3, "the panel heading")
    baseline = lettering.centred_baseline(caption, h / 2, size)
    doc = Doc(w, h)
    doc.add(
        icons.draw(icon, h / 2 + 1, h / 2, h / 34),
        lettering.letter(caption, x, baseline, size, palette.WOOD_DARK, None, anchor="start"),
    )
    return str(doc)


def touch_label(language):
    """The blinking prompt. Centred on the panels, 236 wide, it lies inside the cookware panel's
    name box, clear of the well beside it."""
    caption = words(language, "タッチして選んでね", "Tap to choose")
    w, h = 236, 40
    doc = Doc(w, h)
    size = 19
    lettering.check_fit(caption, size, w - 60, "the touch label")
    doc.add(
        el("path", d=shapes.slab(2, 2, w - 4, h - 4, 18), fill=palette.CREAM_LIGHT,
           stroke=palette.VERMILION, stroke_width=2.4),
        icons.draw("finger", 26, h / 2 + 1, 0.85),
        lettering.on_cream(caption, w / 2 + 16, h / 2, size, palette.VERMILION_INK),
    )  # fmt: skip
    return str(doc)


def count_pill(width, height, well_width, colour):
    doc = Doc(width, height)
    doc.add(
        el("path", d=shapes.slab(1.5, 1.5, width - 3, height - 3, height / 2 - 2),
           fill=palette.shade(colour, 0.35), stroke=palette.tint(colour, 0.3), stroke_width=2),
        el("path", d=shapes.slab(width - well_width - 6, 6, well_width, height - 12,
                                 height / 2 - 6), fill=palette.shade(colour, 0.6)),
    )  # fmt: skip
    return str(doc)


def row_card(size, well_at, well_r, name_box, extra=()):
    """A picker row: a card, a round well for the picture, a line for the name (y down)."""
    w, h = size
    doc = Doc(w, h)
    doc.add(kitchen.card(doc, 4, 4, w - 8, h - 12))
    cx, cy = well_at
    doc.add(
        el("circle", cx=cx, cy=cy, r=well_r, fill=kitchen.WELL),
        el("circle", cx=cx, cy=cy, r=well_r, fill="none", stroke=kitchen.WELL_LINE, stroke_width=2),
        el("circle", cx=cx - 6, cy=cy - 8, r=well_r * 0.72, fill=palette.WHITE, opacity=0.45),
    )
    x, y, bw, bh = name_box
    doc.add(el("path", d=shapes.slab(x, y, bw, bh, 14), fill=palette.PAPER))
    for part in extra:
        doc.add(part)
    return str(doc)


def use_button(size, language, picked, ja, en, ja_on, en_on):
    w, h = size
    caption = words(language, ja_on, en_on) if picked else words(language, ja, en)
    style = button.PRIMARY if picked else button.SECONDARY
    text = button.draw(w, h, caption, style, 22)
    if picked:
        tick = icons.draw("check", 34, h / 2 - 3, 1.0)
        text = text.replace("</svg>", tick + "</svg>")
    return text


def use_frames(stem, size, ja, en, ja_on, en_on):
    return [
        bilingual(f"{stem}_on.png", size, lambda lang: use_button(size, lang, True, ja, en, ja_on,
                                                                  en_on)),
        bilingual(f"{stem}_off.png", size, lambda lang: use_button(size, lang, False, ja, en,
                                                                   ja_on, en_on)),
    ]  # fmt: skip


def hint_cell():
    w, h = 540, 247
    doc = Doc(w, h)
    doc.add(kitchen.card(doc, 4, 4, w - 8, h - 12))
    doc.add(el("path", d=shapes.slab(12, 12, w - 24, 46, 14), fill=palette.PAPER))
    doc.add(icons.draw("bulb", 44, 35, 0.8))
    for y in range(92, 230, 29):
        doc.add(kitchen.dotted(72, 520, y))
    return str(doc)


def developed(language):
    caption = words(language, "開発済み", "Made!")
    w, h = 150, 38
    doc = Doc(w, h)
    lettering.check_fit(caption, 19, w - 44, "the developed stamp")
    d = shapes.slab(3, 3, w - 6, h - 6, 10)
    doc.add(
        group(
            el("path", d=d, fill=palette.tint(palette.VERMILION, 0.85)),
            el("path", d=d, fill="none", stroke=palette.VERMILION, stroke_width=3),
            el("path", d=shapes.slab(7, 7, w - 14, h - 14, 7), fill="none",
               stroke=palette.VERMILION, stroke_width=1.2),
            icons.draw("check", 24, h / 2, 0.62),
            lettering.on_cream(caption, w / 2 + 14, h / 2, 19, palette.VERMILION),
            transform=f"rotate(-4 {w / 2} {h / 2})",
        )
    )  # fmt: skip
    return str(doc)


def main_frames():
    frames = [
        bilingual("create_title.png", (360, 60), lambda lang: kitchen.title_plate(
            360, 60, words(lang, "新メニュー開発", "New Dish Lab"), 27, "pot")),
        single("create_background_ingredient.png", PANEL, panel_background(SLOTS)),
        single("create_background_cookware.png", PANEL, panel_background([84])),
        bilingual("create_label_ingredient.png", (200, 34),
                  lambda lang: heading(lang, "食材", "Foodstuffs", "greens")),
        bilingual("create_label_cookware.png", (200, 34),
                  lambda lang: heading(lang, "調理器具", "Cookware", "pot")),
        bilingual("create_label_touch.png", (236, 40), touch_label),
        bilingual("create_button_reset.png", (120, 44), lambda lang: button.draw(
            120, 44, words(lang, "リセット", "Reset"), button.SECONDARY, 17)),
        bilingual("create_button_develop.png", (340, 110), lambda lang: button.draw(
            340, 110, words(lang, "開発する！", "Create!"), button.PRIMARY, 42)),
        bilingual("create_button_see_menu.png", (175, 90), lambda lang: button.draw(
            175, 90, words(lang, "メニュー", "Menu"), button.SECONDARY, 20, icon="book")),
        bilingual("create_button_see_hint.png", (175, 90), lambda lang: button.draw(
            175, 90, words(lang, "ヒント", "Hints"), button.INDIGO, 24, icon="bulb")),
        single("create_label_new.png", (64, 34), kitchen.mark(64, 34, "NEW")),
        bilingual("create_hint_title.png", (340, 60), lambda lang: kitchen.title_plate(
            340, 60, words(lang, "レシピのヒント", "Recipe hints"), 26, "bulb",
            palette.INDIGO_LIGHT)),
        bilingual("create_hint_button_back.png", (220, 62), lambda lang: button.draw(
            220, 62, words(lang, "とじる", "Close"), button.SECONDARY, 24)),
    ]  # fmt: skip
    frames += kitchen.tab_frames("create_hint_tab_all", (180, 80), "すべて", "All", "book", 19)
    frames += kitchen.tab_frames(
        "create_hint_tab_undeveloped", (180, 80), "未開発", "Not made yet", "bulb", 19
    )
    return frames


def ingredient_scene_frames():
    frames = [
        shop_title(FOODSTORE, "食材をえらぶ", "Foodstuffs", "create_ingredient_title.png", (220, 46)),
        single("create_ingredient_selected_background.png", (285, 44),
               count_pill(285, 44, 96, ORANGE)),
        bilingual("create_ingredient_label_selected.png", (150, 28), lambda lang: kitchen.label(
            150, 28, words(lang, "えらんだ数", "Chosen"), 18, palette.CREAM_LIGHT)),
        single("foodstore_tab_selected_background.png", (32, 32), kitchen.badge_disc(32)),
    ]  # fmt: skip
    for stem, ja, en, icon in (
        ("basic", "きほん", "Pantry", "jar"),
        ("seafood_and_meat", "魚・肉", "Fish & Meat", "fish"),
        ("vegetables1", "葉もの", "Greens", "greens"),
        ("vegetables2", "野菜", "Veggies", "carrot"),
    ):
        frames += kitchen.tab_frames(f"foodstore_tab_{stem}", (134, 80), ja, en, icon, 15)
    frames += pair("foodstore_button_back", BAR_BUTTON, "もどる", "Back", button.SECONDARY)
    frames += pair("foodstore_button_ok", BAR_BUTTON, "決定", "OK", button.PRIMARY)
    return frames


def ingredient_cell_frames():
    size = (540, 241)
    card = row_card(size, (110, 241 - 121), 100, (200, 14, 330, 40),
                    [kitchen.well(284, 241 - 157 - 21, 238, 42, 16)])  # fmt: skip
    return [
        single("create_ingredient_cell_background.png", size, card),
        bilingual("foodstore_cell_label_owned.png", (110, 30), lambda lang: kitchen.label(
            110, 30, words(lang, "在庫", "In stock"), 18, palette.WOOD_DARK)),
    ] + use_frames("create_ingredient_button_use", (270, 64), "えらぶ", "Pick",
                   "えらんだ", "Picked")  # fmt: skip


def cookware_scene_frames():
    frames = [
        # The cookware shop shows this title too: it is a plate like the other shops' titles.
        shop_title(COOKWARE, "調理器具をえらぶ", "Cookware"),
    ]  # fmt: skip
    frames += pair("cookware_button_back", BAR_BUTTON, "もどる", "Back", button.SECONDARY)
    frames += pair("cookware_button_ok", BAR_BUTTON, "決定", "OK", button.PRIMARY)
    return frames


def cookware_cell_frames():
    size = (540, 197)
    card = row_card(size, (95.5, 98.5), 86, (196, 14, 332, 40))
    return [
        single("create_cookware_cell_background.png", size, card)
    ] + use_frames("create_cookware_button_use", (300, 62), "これを使う", "Use this",
                   "使います", "Using it")  # fmt: skip


def hint_cell_frames():
    return [
        single("create_hint_cell_background.png", (540, 247), hint_cell()),
        bilingual("create_hint_cell_label_developed.png", (150, 38), developed),
    ]


def background():
    doc = Doc(*rooms.SIZE)
    things = [
        rooms.jar(doc, 112, 166, 34, 44, palette.VERMILION),
        rooms.jar(doc, 156, 166, 28, 34, palette.LEAF),
        rooms.jar(doc, 196, 166, 38, 50, palette.INDIGO),
    ]
    doc.add(
        rooms.tiles(doc, 0, 690, accent=palette.tint(palette.LEAF, 0.7)),
        rooms.noren(doc, 14, 44, palette.VERMILION, panels=4, x0=170, x1=550, mark=False),
        rooms.shelf(doc, 98, 166, 160, things),
        rooms.counter(doc, 690, 960),
        rooms.glow(360, 790, 300, 90, palette.YOLK, 0.3),
    )
    return str(doc)


def arrow():
    """The tutorial's arrow, pointing down; the screens flip it to point up."""
    w, h = 90, 140
    doc = Doc(w, h)
    d = (
        f"M{w / 2 - 18} 10C{w / 2 - 18} 4 {w / 2 + 18} 4 {w / 2 + 18} 10V70H{w - 8}"
        f"C{w - 2} 70 {w - 2} 76 {w - 6} 80L{w / 2 + 5} {h - 8}C{w / 2 + 2} {h - 4} {w / 2 - 2} "
        f"{h - 4} {w / 2 - 5} {h - 8}L6 80C2 76 2 70 8 70H{w / 2 - 18}Z"
    )
    doc.add(
        el("path", d=d, fill=palette.INK, opacity=0.2, transform="translate(0 5)"),
        shaded(doc, d, palette.YOLK, palette.YOLK_SHADE, shift=(-3, -4)),
        el("path", d=f"M{w / 2 - 9} 18V62", stroke=palette.WHITE, stroke_width=4, opacity=0.8),
    )
    return str(doc)


OUTPUTS = [
    picture("image/create_background.png", composed("create background", background())),
    picture("image/tutorial_allow.png", composed("tutorial arrow", arrow())),
    atlas("image/create_main_scene_textures", main_frames()),
    atlas("image/create_ingredient_scene_textures", ingredient_scene_frames()),
    atlas("image/create_ingredient_cell_textures", ingredient_cell_frames()),
    atlas("image/cookware_scene_texture", cookware_scene_frames()),
    atlas("image/create_cookware_cell_texture", cookware_cell_frames()),
    atlas("image/create_hint_cell_textures", hint_cell_frames()),
]
