"""The restaurant floor: its picture, its atlas of furniture, status display and buttons, the
status digits, the money pop-ups, the tutorial's arrow, the guests' balloons and the mission
caption's card."""

from tool.recipes import atlas, composed, digits, frame, picture, sheet

from floor import balloons, controls, furniture, layout, mock, popups, room, status
from tool.kit import palette


def drawn(name, text, size, english=None):
    """A frame composed by the kit; `english`, when given, is its English twin."""
    twin = composed(name + " (en)", english) if english else None
    return frame(name, composed(name, text), twin, size)


def frame_size(name):
    return status.FRAMES[name][0][2:]


FURNITURE = [
    drawn("floor_table.png", furniture.table(), furniture.TABLE_SIZE),
    drawn("floor_chair.png", furniture.chair(), furniture.CHAIR_SIZE),
    drawn("floor_tray.png", furniture.tray(), furniture.TRAY_SIZE),
    drawn("floor_menu_count_background.png", furniture.count_badge(), (furniture.BADGE,) * 2),
    *(
        drawn(
            f"floor_showcase_{grade + 1}.png",
            furniture.showcase(grade),
            (layout.SHOWCASE_WIDTH, furniture.SHOWCASE_HEIGHTS[grade]),
        )
        for grade in range(6)
    ),
]

STATUS = [
    drawn(
        "floor_status_label_shop_rank.png",
        status.rank_label("ランク"),
        frame_size("rank"),
        status.rank_label("RANK"),
    ),
    drawn("floor_status_background_exp_back.png", status.exp_back(), status.EXP_BACK[2:]),
    drawn("floor_status_background_exp_bar.png", status.exp_bar(), status.EXP_BAR[2:]),
    drawn("floor_status_background_exp_front.png", status.exp_front(), frame_size("exp_front")),
    drawn("floor_status_label_exp_max.png", status.exp_max(), (48, 18)),
    drawn("floor_status_background_stock.png", status.stock_background(), frame_size("stock")),
    drawn(
        "floor_status_label_stock.png",
        status.stock_label("在庫"),
        status.STOCK_LABEL,
        status.stock_label("Stock"),
    ),
    drawn("floor_status_background_money.png", status.money_background(), frame_size("money")),
    drawn(
        "floor_status_button_cooking.png",
        controls.cook_button("つくる"),
        layout.BUTTON_SIZE,
        controls.cook_button("Cook"),
    ),
    drawn(
        "floor_status_button_setting.png",
        controls.chat_button("チャット"),
        layout.BUTTON_SIZE,
        controls.chat_button("Chat"),
    ),
    drawn(
        "floor_status_supply_menu_balloon.png",
        controls.supply_balloon(("ショーケースが空っぽ!", "料理をつくろう")),
        controls.BALLOON,
    ),
    drawn(
        "floor_status_supply_menu_balloon_e.png",
        controls.supply_balloon(("Nothing left to sell!", "Time to cook!")),
        controls.BALLOON,
    ),
]

INK = palette.rgb(palette.INK)

OUTPUTS = [
    picture("image/floor_background.png", composed("floor", room.background()), layout.SIZE),
    atlas("image/floor_texture", FURNITURE + STATUS),
    digits("image/floor_status_number_shop_rank.png", 22, INK, cell=(20, 23)),
    digits(
        "image/floor_status_number_exp.png",
        11,
        (255, 255, 255),
        1,
        INK,
        "/0123456789",
        cell=(11, 13),
    ),
    picture("image/main_notification_money.png", composed("money", popups.money()), popups.MONEY),
    picture(
        "image/main_payment_background.png", composed("payment", popups.payment()), popups.PAYMENT
    ),
    *(
        sheet(
            f"image/visitors_balloon{suffix}.png",
            [composed(f"balloon {i}{suffix}", c) for i, c in enumerate(balloons.cells(english))],
            balloons.CELL,
            balloons.COLUMNS,
        )
        for suffix, english in (("", False), ("_e", True))
    ),
]

SCENES = mock.scenes()
