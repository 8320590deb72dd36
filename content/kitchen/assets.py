"""The cooking screen and the menu book: their background, the book's title, the scene atlas
(tabs, header, buttons, the sort popup) and the row atlas (card, captions, stars, stepper).

Both screens load the same two atlases. Sizes come from their layouts: tabs of 104 fit five to
a 540 row with the screens' gap, a row is 540 x 334, the bottom bar is 91 high, the header 56.
"""

from floor import concept

from tool.kit import button, icons, kitchen, lettering, palette, rooms, shapes
from tool.kit.kitchen import bilingual, pair, single
from tool.kit.shade import ground_shadow
from tool.kit.svg import Doc, el
from tool.recipes import atlas, composed, picture

TAB = (104, 80)
KINDS = [
    # frame stem, Japanese, English, icon
    ("cooking_tab_simple", "ごはん", "Rice", "rice"),
    ("cooking_tab_seafood", "海鮮", "Seafood", "fish"),
    ("cooking_tab_pork", "豚肉", "Pork", "pig"),
    ("cooking_tab_beef_and_chicken", "牛・鶏", "Meat", "drumstick"),
    ("cooking_tab_soup", "汁物", "Soup", "soup"),
]
BAR_BUTTON = (150, 70)
SORT_BUTTON = (380, 64)
SORTS = [
    ("no", "番号順", "By number"),
    ("profit_desc", "利益の高い順", "Profit: high first"),
    ("profit_asc", "利益の低い順", "Profit: low first"),
    ("next_rank_desc", "次のレア度まで多い順", "Most sales to go"),
    ("next_rank_asc", "次のレア度まで少ない順", "Fewest sales to go"),
]
SORT_PANEL = (440, 495)


CELL = (540, 334)


def _y(y):
    """Cell places are given from the lower left, y up; pictures are drawn y down."""
    return CELL[1] - y


def cell_background():
    doc = Doc(*CELL)
    w, h = CELL
    doc.add(kitchen.card(doc, 4, 4, w - 8, h - 12))
    # The header line that holds the number and the name.
    doc.add(
        el("path", d=shapes.slab(12, 12, w - 24, 40, 14), fill=palette.PAPER),
        kitchen.dotted(20, w - 20, 56),
    )
    # The dish sits in a round well with a blush of colour; the stars ride on its lip.
    doc.add(
        el("circle", cx=118, cy=_y(178), r=94, fill=kitchen.WELL),
        el("circle", cx=118, cy=_y(178), r=94, fill="none", stroke=kitchen.WELL_LINE,
           stroke_width=2),
        el("circle", cx=112, cy=_y(186), r=70, fill=palette.WHITE, opacity=0.45),
        el("path", d=shapes.slab(38, _y(126), 188, 42, 21), fill=palette.CREAM_LIGHT,
           stroke=kitchen.WELL_LINE, stroke_width=2),
    )  # fmt: skip
    # Profit and next-rarity lines on the right.
    doc.add(
        kitchen.well(282, _y(264), 238, 42, 16),
        kitchen.well(282, _y(216), 238, 38, 16),
        kitchen.dotted(244, 524, _y(80)),
    )
    # The tray of foodstuffs along the bottom.
    doc.add(kitchen.well(8, _y(74), 230, 64, 16, fill="#F6E4C0"))
    return str(doc)


def cell_caption(caption, size, width, icon=None, height=34):
    return kitchen.label(width, height, caption, size, palette.WOOD_DARK, icon=icon)


def ingredient_frame():
    """Laid over a foodstuff icon: a soft rim and, at the lower right, the tag for its stock."""
    s = 46
    doc = Doc(s, s)
    doc.add(
        el("path", d=shapes.slab(2, 2, s - 4, s - 4, 9), fill="none", stroke=palette.WOOD,
           stroke_width=2.2),
        el("path", d=shapes.slab(s - 25, s - 17, 23, 15, 7), fill=palette.INK, opacity=0.82),
    )  # fmt: skip
    return str(doc)


def count_area():
    w, h = 287, 56
    doc = Doc(w, h)
    d = shapes.slab(2, 2, w - 4, h - 6, (h - 6) / 2)
    doc.add(
        el("path", d=shapes.slab(2, 5, w - 4, h - 6, (h - 6) / 2), fill=palette.INK, opacity=0.12),
        el("path", d=d, fill=palette.CREAM_LIGHT, stroke=palette.WOOD, stroke_width=2.2),
        el("path", d=shapes.slab(72, 9, 120, h - 20, 12), fill=kitchen.WELL),
    )
    return str(doc)


def header_title(language):
    caption = {"ja": "料理をつくる", "en": "Cooking"}[language]
    return title_on_band(200, 46, caption, 22, "pot")


def title_on_band(width, height, caption, size, icon):
    """White lettering outlined in the band's deep blue, with an icon before it."""
    doc = Doc(width, height)
    lettering.check_fit(caption, size, width - height - 8, f"the {width} wide title")
    doc.add(icons.draw(icon, height / 2, height / 2, height / 40))
    baseline = lettering.centred_baseline(caption, height / 2, size)
    doc.add(
        lettering.letter(caption, height + 2, baseline, size, palette.WHITE, "#161C45",
                         anchor="start")
    )  # fmt: skip
    return str(doc)


def stock_background():
    w, h = 311, 44
    doc = Doc(w, h)
    doc.add(
        el("path", d=shapes.slab(1.5, 1.5, w - 3, h - 3, 20), fill="#1C2456", stroke="#4C5AA0",
           stroke_width=2),
        el("path", d=shapes.slab(w - 118, 6, 112, h - 12, 15), fill="#11163A"),
    )  # fmt: skip
    return str(doc)


def stock_label(language):
    caption = {"ja": "ショーケースの空き", "en": "Free showcase"}[language]
    return kitchen.label(180, 28, caption, 17, palette.YOLK)


def sort_panel(language):
    from tool.kit import panel

    w, h = SORT_PANEL
    doc_text = panel.panel(w, h, blossoms=False)
    caption = {"ja": "ならべかえ", "en": "Sort the dishes"}[language]
    plate = kitchen.title_plate(260, 52, caption, 22, colour=palette.INDIGO_LIGHT)
    return doc_text.replace(
        "</svg>", f'<g transform="translate({(w - 260) / 2} 8)">{_inner(plate)}</g></svg>'
    )


def _inner(svg):
    """The drawing of an SVG document, to place inside another."""
    body = svg[svg.index(">") + 1 : svg.rindex("</svg>")]
    return body


def sort_buttons():
    frames = []
    for stem, ja, en in SORTS:
        w, h = SORT_BUTTON
        for suffix, style in (("_on", button.PRIMARY), ("_off", button.SECONDARY)):
            name = f"cooking_button_sort_{stem}{suffix}.png"
            frames.append(
                kitchen.frame(
                    name,
                    composed(name, button.draw(w, h, ja, style, 22)),
                    english=composed(name + " en", button.draw(w, h, en, style, 22)),
                    size=SORT_BUTTON,
                )
            )
    return frames


def scene_frames():
    frames = []
    for stem, ja, en, icon in KINDS:
        frames += kitchen.tab_frames(stem, TAB, ja, en, icon)
    frames += [
        single("cooking_tab_selected_count_background.png", (56, 56), kitchen.badge_disc(56)),
        single("cooking_tab_label_new.png", (44, 24), kitchen.mark(44, 24, "NEW")),
        bilingual("cooking_title.png", (200, 46), header_title),
        single("cooking_stock_background.png", (311, 44), stock_background()),
        bilingual("cooking_stock_label.png", (180, 28), stock_label),
        single("cooking_tutorial_pieces_frame.png", (304, 76), kitchen.highlight_frame(304, 76)),
        bilingual("cooking_background_sort.png", SORT_PANEL, sort_panel),
    ]
    frames += pair("cooking_button_back", BAR_BUTTON, "もどる", "Back", button.SECONDARY)
    frames += pair("cooking_button_ok", (160, 70), "つくる！", "Cook!", button.PRIMARY)
    frames += pair("cooking_button_sort", BAR_BUTTON, "ならべかえ", "Sort", button.INDIGO, 21)
    return frames + sort_buttons()


def next_rank_unit(language):
    doc = Doc(24, 24)
    if language == "ja":
        doc.add(lettering.on_cream("杯", 12, 12, 19, palette.WOOD_DARK))
    else:
        doc.add(icons.draw("bowl", 12, 13, 0.62))
    return str(doc)


def cell_frames():
    return [
        single("cooking_cell_background.png", CELL, cell_background()),
        bilingual(
            "cooking_cell_label_profit.png",
            (132, 36),
            lambda lang: cell_caption({"ja": "利益", "en": "Profit"}[lang], 20, 132, "coin", 36),
        ),
        bilingual(
            "cooking_cell_label_next_rank.png",
            (128, 30),
            lambda lang: cell_caption(
                {"ja": "次のレア度まで", "en": "Next rarity in"}[lang], 17, 128, height=30
            ),
        ),
        bilingual("cooking_cell_label_next_rank_pieces.png", (24, 24), next_rank_unit),
        single("cooking_cell_star_on.png", (34, 32), kitchen.star(34, True)),
        single("cooking_cell_star_off.png", (34, 32), kitchen.star(34, False)),
        single("cooking_cell_ingredient_background.png", (46, 46), ingredient_frame()),
        single("cooking_cell_background_pieces.png", (287, 56), count_area()),
        single(
            "cooking_cell_button_plus.png",
            (48, 48),
            kitchen.stepper(48, 48, True, palette.LEAF, palette.LEAF_SHADE),
        ),
        single(
            "cooking_cell_button_minus.png",
            (48, 48),
            kitchen.stepper(48, 48, False, palette.CREAM_LIGHT, palette.CREAM_SHADE),
        ),
        # Centred at 448, it stays clear of the plus button, whose left edge is at 469.
        bilingual(
            "cooking_cell_label_pieces.png",
            (42, 28),
            lambda lang: kitchen.label(
                42,
                28,
                {"ja": "杯", "en": "bowls"}[lang],
                {"ja": 19, "en": 12}[lang],
                palette.WOOD_DARK,
                align="centre",
            ),
        ),
        single("cooking_cell_label_new.png", (64, 34), kitchen.mark(64, 34, "NEW", turn=-8)),
    ]


def background():
    """The diner's kitchen wall behind the rows: where a short list ends, the shelf, the rice
    stove, the round window and the lucky cat on the rail show, lifted from the diner sheet."""
    doc = Doc(*rooms.SIZE)
    doc.add(
        rooms.tiles(doc, 0, 700, accent=palette.tint(palette.SKY, 0.55)),
        rooms.planks(700, 960),
        rooms.noren(doc, 0, 120, palette.INDIGO),
        concept.use(doc, "shelves", transform="translate(-228 440)"),
        concept.use(doc, "round-window", transform="translate(376 333) scale(1.8)"),
        concept.use(doc, "rice-stove", transform="translate(170 688) scale(0.85)"),
        ground_shadow(572, 694, 34, 5),
        concept.use(doc, "lucky-cat", transform="translate(572 692)"),
        concept.use(doc, "ware-teapot", transform="translate(452 640) scale(0.5)"),
    )
    return str(doc)


def menu_title():
    """The book's title on the blue band: a word that both languages read, and a book."""
    w, h = 260, 46
    doc = Doc(w, h)
    caption = "MENU"
    size = 32
    lettering.check_fit(caption, size, w - 70, "the menu book's title")
    doc.add(icons.draw("book", 84, h / 2, 1.05))
    baseline = lettering.centred_baseline(caption, h / 2, size)
    doc.add(
        lettering.letter(caption, 110, baseline, size, palette.WHITE, "#161C45", anchor="start")
    )
    doc.add(icons.draw("spark", 214, 12, 0.45), icons.draw("spark", 40, 34, 0.32))
    return str(doc)


OUTPUTS = [
    picture("image/cooking_background.png", composed("cooking background", background())),
    picture("image/menu_title.png", composed("menu title", menu_title())),
    atlas("image/cooking_scene_textures", scene_frames()),
    atlas("image/cooking_cell_textures", cell_frames()),
]
