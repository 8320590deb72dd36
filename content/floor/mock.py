"""Mock floors for the contact sheets: the built pieces where the floor's code puts them, with
dishes, guests and numbers, to be judged beside the concept sheet."""

import dataclasses

from tool.scene import charmap, frame, image, label, place, posed, scene, text

from . import layout

ATLAS = "image/floor_texture.plist"
FONT = "image/font_round_bold.fnt"
DISHES = "image/menu_sprite.png"
MISSION = (540, 101)  # the mission caption's card, drawn with the mission banners
MISSION_BOX = (37, 21, 466, 59)  # where its words go, y up


def atlas(english):
    return "image/floor_texture_e.plist" if english else ATLAS


def dish(menu_id):
    return image(DISHES, ((menu_id % 10) * 128, (menu_id // 10) * 128, 128, 128))


def showcases(english, grades, stock):
    """The counter's showcases with their dishes and badges; `stock` is (menu id, portions) per
    slot, None for an empty one."""
    placed = []
    if len(grades) == 1:
        centres = [layout.WIDTH / 2]
    else:
        centres = [
            layout.WIDTH / 2 - layout.SHOWCASE_WIDTH / 2,
            layout.WIDTH / 2 + layout.SHOWCASE_WIDTH / 2,
        ]
    slots = iter(stock)
    for x, grade in zip(centres, grades):
        placed.append(
            place(
                frame(atlas(english), f"floor_showcase_{grade + 1}.png"),
                (x, layout.SHOWCASE_Y),
                anchor=(0.5, 0),
            )
        )
        for at in layout.showcase_slots(x, grade):
            item = next(slots, None)
            if item is None:
                continue
            menu_id, portions = item
            scale = layout.SHOWCASE_DISH_SCALE
            placed.append(place(dish(menu_id), at, scale=scale))
            corner = (at[0] + (128 / 2 - 24) * scale, at[1] - (128 / 2 - 24) * scale)
            placed.append(
                place(frame(atlas(english), "floor_menu_count_background.png"), corner, scale=scale)
            )
            placed.append(place(label(FONT, str(portions)), corner, scale=scale))
    return placed


def table_with(english, slot, food=None, soup=None):
    x, y = layout.TABLES[slot]
    placed = [place(frame(atlas(english), "floor_table.png"), (x, y), anchor=(0.5, 0))]
    dishes = [d for d in (food, soup) if d]
    if dishes:
        placed.append(
            place(frame(atlas(english), "floor_tray.png"), (x, y + layout.TRAY_AT), anchor=(0.5, 0))
        )
        scale = layout.TABLE_DISH_WIDTH / 128
        if len(dishes) == 1:
            placed.append(
                place(dish(dishes[0]), (x, y + layout.DISH_AT), anchor=(0.5, 0), scale=scale)
            )
        else:
            placed.append(place(dish(food), (x, y + layout.DISH_AT), anchor=(0, 0), scale=scale))
            placed.append(place(dish(soup), (x, y + layout.DISH_AT), anchor=(1, 0), scale=scale))
    return placed


def chair(english, slot):
    x, y = layout.TABLES[slot]
    return [
        place(
            frame(atlas(english), "floor_chair.png"), (x, y + layout.CHAIR_BEHIND), anchor=(0.5, 0)
        )
    ]


def prop(base, animation, at, time=0.2, flip=False):
    return place(posed(f"skeleton/{base}", animation, time, flip=flip), at)


def kitchen():
    """The kitchen props and the two cooks at work: Emi at the front, Reika at the sink."""
    return [
        prop("floor_refrigerator", None, layout.FRIDGE),
        prop("floor_cooking_stove", "fire", layout.STOVE),
        prop("floor_gas_range", "fire1", layout.GAS_FIRE),
        prop("floor_reika_maid_back", "action1", (layout.KITCHEN_SPOTS[3], layout.KITCHEN_ROW)),
        prop("floor_emi_front", "wait", (layout.FRONT_SPOTS[1], layout.FRONT_ROW), 0.5),
    ]


def entrance(english):
    """The shop front, lamps, flowerpot and mailbox as (y, x, places) floor objects."""
    found = [(layout.GATE[1], layout.GATE[0], [prop("floor_gate", "loop", layout.GATE)])]
    for i, at in enumerate(layout.LAMPS):
        found.append((at[1], at[0], [prop("floor_gate_light", "loop1", at, flip=i == 1)]))
    flowerpot = prop("floor_gate_flowerpot", "loop1", layout.FLOWERPOT)
    found.append((layout.FLOWERPOT[1], layout.FLOWERPOT[0], [flowerpot]))
    mailbox = prop("floor_mailbox", "bird_stand_loop1", layout.MAILBOX, 0.4)
    found.append((layout.MAILBOX[1], layout.MAILBOX[0], [mailbox]))
    return found


SEAT_SCALES = (0.65, 1, 1, 0.65, 0.65, 1, 1, 0.65)


def balloon(english, cell, at, height, scale=1):
    sheet = "image/visitors_balloon_e.png" if english else "image/visitors_balloon.png"
    crop = ((cell % 3) * 202, (cell // 3) * 128, 202, 128)
    return place(image(sheet, crop), (at[0], at[1] + height), anchor=(0.5, 0), scale=scale)


def payment(amount):
    x, y = layout.PAYMENT
    return [
        place(image("image/main_payment_background.png"), (x, y + 30), anchor=(0.5, 0)),
        place(label(FONT, amount), (x - 116 + 212, y + 30 + 16), anchor=(1, 0), tint=(115, 47, 10)),
    ]


def guest(stem, view, animation, at, time=0.3, skin="default", flip=False):
    return place(posed(f"skeleton/{stem}_{view}", animation, time, skin, flip), at)


def takings(amount):
    """The takings pop-up where it stops, under the status display."""
    from . import popups

    w, h = popups.MONEY
    y = layout.TOP - 65 - h
    return [
        place(
            image("image/main_notification_money.png"), ((layout.WIDTH - w) / 2, y), anchor=(0, 0)
        ),
        place(label(FONT, amount), (layout.WIDTH / 2, y + h / 2), scale=1.2, tint=(53, 26, 31)),
    ]


def floor(english=False):
    """A busy floor: two showcases, eight tables, guests seated, queueing and walking by; the
    English one at the last rank, with the takings dropping in."""
    stock = [
        (1, 3),
        (5, 2),
        (8, 4),
        (22, 1),
        (33, 5),
        (12, 3),
        (40, 2),
        (55, 6),
        (3, 1),
        (17, 2),
        (28, 3),
        (60, 4),
    ]
    back = [place(image("image/floor_background.png"), (0, 0), anchor=(0, 0))]
    counter = showcases(english, (1, 4), stock)
    seated = {
        0: ("visitor_men_fat", 8, None),
        2: ("visitor_women_flower", 22, 40),
        5: ("visitor_men_afro", 33, None),
        7: ("visitor_women_glass", 5, 12),
    }
    objects = entrance(english)  # (y, x, places): the floor's depth sort, lower in front
    for slot in range(8):
        x, y = layout.TABLES[slot]
        objects.append((y + layout.CHAIR_BEHIND, x, chair(english, slot)))
        if slot in seated:
            stem, food, soup = seated[slot]
            objects.append(
                (
                    layout.SEAT_Y[slot // 4],
                    x,
                    [guest(stem, "eat", "eat", (x, layout.SEAT_Y[slot // 4]), skin="donburi1")],
                )
            )
            objects.append((y, x, table_with(english, slot, food, soup)))
        else:
            objects.append((y, x, table_with(english, slot)))
    objects.append(
        (
            layout.REGISTER[1],
            layout.REGISTER[0],
            [guest("visitor_women_ol", "walk_back", "wait", layout.REGISTER)],
        )
    )
    objects.append(
        (
            layout.QUEUE[1][1],
            layout.QUEUE[1][0],
            [guest("visitor_men_otaku", "walk_back", "wait", layout.QUEUE[1])],
        )
    )
    objects.append(
        (
            layout.STREET_Y,
            520,
            [guest("visitor_women_bear", "walk_side", "walk", (520, layout.STREET_Y), flip=True)],
        )
    )
    objects.append(
        (
            layout.STREET_Y,
            190,
            [guest("visitor_men_grandpa", "walk_side", "walk", (190, layout.STREET_Y))],
        )
    )
    ordered = [p for _, _, ps in sorted(objects, key=lambda o: (-o[0], -o[1])) for p in ps]
    talk = [
        balloon(english, 6, (layout.TABLES[2][0], layout.SEAT_Y[0]), 165, SEAT_SCALES[2]),
        balloon(english, 1, (layout.TABLES[7][0], layout.SEAT_Y[1]), 165, SEAT_SCALES[7]),
        balloon(english, 11, (layout.TABLES[5][0], layout.SEAT_Y[1]), 200, SEAT_SCALES[5]),
    ]
    return scene(
        "floor_en" if english else "floor",
        layout.SIZE,
        back
        + kitchen()
        + counter
        + ordered
        + payment("$240")
        + talk
        + menu_bar(english)
        + (
            status(english, 10, money="1,284,000") + takings("3,840")
            if english
            else status(english)
        )
        + buttons(english),
        view=layout.VIEW,
    )


def grades():
    """The six showcases in pairs on the counter, each with a full stock, one band a pair."""
    band = 250
    dishes = [(n, 1 + n % 8) for n in range(1, 61)]
    placed = []
    for row, pair in enumerate(((0, 1), (2, 3), (4, 5))):
        lift = band * (2 - row) - (layout.SHOWCASE_Y - 60)
        crop = (0, layout.HEIGHT - layout.SHOWCASE_Y - 200, layout.WIDTH, band)
        placed.append(
            place(image("image/floor_background.png", crop), (0, band * (2 - row)), anchor=(0, 0))
        )
        stock = dishes[row * 16 : row * 16 + 16]
        for spot in showcases(False, pair, stock):
            placed.append(dataclasses.replace(spot, at=(spot.at[0], spot.at[1] + lift)))
    return scene("showcase_grades", (layout.WIDTH, band * 3), placed)


MISSION_CAPTIONS = {
    False: "はじめての料理をつくって、ショーケースにならべよう!",
    True: "Cook your first dish and put it on show!",
}


def empty_floor(english, tutorial):
    """Early in the game: one bare showcase and four tables, no guests yet. In the tutorial the
    arrow points at the cooking button over the first mission's caption and the menu bar is
    still hidden; after it, the balloon invites the player to cook."""
    back = [place(image("image/floor_background.png"), (0, 0), anchor=(0, 0))]
    counter = showcases(english, (0,), [])
    objects = entrance(english)
    for slot in (2, 3, 6, 7):
        x, y = layout.TABLES[slot]
        objects.append((y + layout.CHAIR_BEHIND, x, chair(english, slot)))
        objects.append((y, x, table_with(english, slot)))
    ordered = [p for _, _, ps in sorted(objects, key=lambda o: (-o[0], -o[1])) for p in ps]
    ui = [*status(english, rank=1, exp=(3, 20), stock="0/4", money="1,000"), *buttons(english)]
    if tutorial:
        bx, by, bw, bh = MISSION_BOX
        at = ((layout.WIDTH - MISSION[0]) / 2, layout.ABOVE_MENU_BAR)
        arrow_x, arrow_y = layout.ARROW_POINT
        ui += [
            place(image("image/main_mission_background.png"), at, anchor=(0, 0)),
            place(
                text(MISSION_CAPTIONS[english], 20, (bw, bh)),
                (at[0] + bx, at[1] + by),
                anchor=(0, 0),
            ),
            place(image("image/tutorial_allow.png"), (arrow_x - 20, arrow_y), scale=(-1, -1)),
        ]
    else:
        suffix = "_e" if english else ""
        ui += menu_bar(english) + [
            place(
                frame(atlas(english), f"floor_status_supply_menu_balloon{suffix}.png"),
                layout.SUPPLY_BALLOON,
                anchor=(1, 1),
            ),
        ]
    name = ("floor_tutorial" if tutorial else "floor_empty") + ("_en" if english else "")
    return scene(name, layout.SIZE, back + kitchen() + counter + ordered + ui, view=layout.VIEW)


def scenes():
    return [
        floor(False),
        floor(True),
        empty_floor(False, tutorial=True),
        empty_floor(True, tutorial=False),
        grades(),
    ]


def status(english, rank=4, exp=(38, 120), stock="12/16", money="12,340"):
    """The status display as the floor puts it together, with its numbers; at rank 10 the gauge
    is full and says so."""
    from . import status as plate

    x0, y0 = layout.STATUS
    placed = []

    def piece(name, rect, **extra):
        x, y, w, h = rect
        placed.append(place(frame(atlas(english), name), (x0 + x + w / 2, y0 + y + h / 2), **extra))

    back = plate.EXP_BACK
    bar_at = (x0 + back[0] + back[2] / 2, y0 + back[1] + back[3] / 2)
    piece("floor_status_label_shop_rank.png", plate.FRAMES["rank"][0])
    placed.append(
        place(
            charmap("image/floor_status_number_shop_rank.png", (20, 23), "0", str(rank)),
            (x0 + plate.RANK_DIGITS_RIGHT, y0 + 38),
            anchor=(1, 0),
        )
    )
    piece("floor_status_background_exp_back.png", back)
    bar = plate.EXP_BAR
    placed.append(
        place(
            frame(atlas(english), "floor_status_background_exp_bar.png"),
            (x0 + bar[0], y0 + bar[1] + bar[3] / 2),
            anchor=(0, 0.5),
            scale=(1 if rank == 10 else exp[0] / exp[1], 1),
        )
    )
    piece("floor_status_background_exp_front.png", plate.FRAMES["exp_front"][0])
    if rank == 10:
        placed.append(
            place(
                frame(atlas(english), "floor_status_label_exp_max.png"),
                (bar_at[0], bar_at[1] - 1.5),
            )
        )
    else:
        placed.append(
            place(
                charmap("image/floor_status_number_exp.png", (11, 13), "/", f"{exp[0]}/{exp[1]}"),
                (bar_at[0], bar_at[1] - 1.5),
            )
        )
    piece("floor_status_background_stock.png", plate.FRAMES["stock"][0])
    stock_y = y0 + 37 + plate.FRAMES["stock"][0][3] / 2
    w, h = plate.STOCK_LABEL
    placed.append(
        place(
            frame(atlas(english), "floor_status_label_stock.png"),
            (x0 + plate.STOCK_LABEL_X + w / 2, stock_y),
        )
    )
    placed.append(place(label(FONT, stock), (x0 + 350, stock_y), anchor=(1, 0.5), scale=0.75))
    piece("floor_status_background_money.png", plate.FRAMES["money"][0])
    money_y = y0 + plate.FRAMES["money"][0][3] / 2
    placed.append(place(label(FONT, money), (x0 + 350, money_y), anchor=(1, 0.5), scale=0.75))
    return placed


def buttons(english):
    return [
        place(frame(atlas(english), "floor_status_button_cooking.png"), layout.COOK_BUTTON),
        place(frame(atlas(english), "floor_status_button_setting.png"), layout.CHAT_BUTTON),
    ]


def menu_bar(english):
    """The scene menu bar along the bottom, the diner's button lit."""
    plist = "image/system_menu_e.plist" if english else "image/system_menu.plist"
    x = layout.VIEW[0] + (layout.VIEW[1] - layout.VIEW[0] - 525 - 8) / 2
    placed = []
    for i, name in enumerate(("floor", "farm", "menu", "shopping", "apps")):
        look = "on" if i == 0 else "off"
        spot = place(
            frame(plist, f"system_menu_{name}_{look}.png"), (x + 52.5 + 107 * i, 2), anchor=(0.5, 0)
        )
        placed.append(spot)
    return placed
