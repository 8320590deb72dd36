"""Mock screens of the announcements over the busy floor, laid out as the floor lays them out:
panels at their resting places, the rank-up celebration at its height."""

from tool.scene import charmap, frame, image, place, scene, text

from floor import layout, mock as floor_mock
from floor.notices import panels, rankup, rarity

W, H = layout.SIZE
PROFIT_DIGITS = "image/main_profit_yesterday_notification_number.png"


def _floor(english):
    return list(floor_mock.floor(english).places)


def _atlas(base, english):
    return f"image/{base}{'_e' if english else ''}.plist"


def _corner(what, x, y, size):
    """A frame placed by its lower left corner, as the floor does with (w/2 + x, h/2 + y)."""
    return place(what, (x + size[0] / 2, y + size[1] / 2))


def _panel_origin(size):
    return ((W - size[0]) / 2, (H - size[1]) / 2)


def takings(english):
    """Yesterday's takings, resting in the middle of the floor."""
    plist = _atlas("floor_notifications_textures", english)
    x0, y0 = _panel_origin(panels.CARD)

    def part(name, x, y, size):
        return _corner(frame(plist, name), x0 + x, y0 + y, size)

    return _floor(english) + [
        part("floor_notification_background.png", 0, 0, panels.CARD),
        place(
            charmap(PROFIT_DIGITS, (33, 44), ",", "12,480"), (x0 + 467, y0 + 200), anchor=(1, 0.5)
        ),
        part("floor_notification_label_yesterday_profit.png", 34, 249, (448, 58)),
        part("floor_notification_background_coins.png", 38, 12, panels.COINS),
        place(
            frame(plist, "floor_notification_background_pig.png"),
            (x0 + panels.PIG_SIZE[0] / 2 + 388, y0 + 22),
            anchor=(0.5, 0),
        ),
        part("floor_notification_background_pig_balloon.png", 229, 70, (170, 70)),
    ]


def visitors(english, elder="grandpa"):
    plist = _atlas("floor_notifications_textures", english)
    x0, y0 = _panel_origin(panels.CARD)

    def part(name, x, y, size):
        return _corner(frame(plist, name), x0 + x, y0 + y, size)

    top = (45, 259) if english else (42, 252)
    bottom = (283, 108) if english else (304, 92)
    figure, talk = ((33, 4), (113, 35)) if elder == "grandpa" else ((10, 4), (105, 41))
    balloon = (180, 74) if elder == "grandpa" else (180, 64)
    return _floor(english) + [
        part("floor_notification_background.png", 0, 0, panels.CARD),
        part("floor_notification_label_visitors_top.png", *top, (436, 58)),
        part("floor_notification_label_visitors_bottom.png", *bottom, (190, 44)),
        part(f"floor_notification_background_{elder}.png", *figure, panels.ELDER_SIZE),
        part(f"floor_notification_background_{elder}_balloon.png", *talk, balloon),
        place(
            charmap(PROFIT_DIGITS, (33, 44), ",", "1,200"), (x0 + 468, y0 + 200), anchor=(1, 0.5)
        ),
    ]


def dimmed(english, opacity=128):
    return _floor(english) + [
        place(
            image("image/floor_background.png"),
            (0, 0),
            anchor=(0, 0),
            tint=(0, 0, 0),
            opacity=opacity / 255,
        ),
    ]


def celebration(old=3, new=4):
    """The rank-up at its height: the label pulsing, Emi arrived, the figures in their row."""
    plist = "image/rankup.plist"
    digits = "image/main_rank_up_number.png"
    dw, dh = rankup.DIGIT
    old_w, new_w = dw * len(str(old)), dw * len(str(new))
    aw, ah = rankup.ARROW
    row_h = max(dh, ah)
    x, y = 131, 325
    return dimmed(False) + [
        place(frame(plist, "rankup_sunray.png"), (W / 2, H / 2), turn=8),
        _corner(frame(plist, "rankup_label_rankup.png"), 125, 434, rankup.LABEL),
        _corner(frame(plist, "rankup_character_emi.png"), 380, 346, rankup.EMI),
        place(charmap(digits, rankup.DIGIT, "0", str(old)), (x + old_w / 2, y + dh / 2)),
        place(frame(plist, "rank_up_arrow.png"), (x + old_w + 10 + aw / 2, y + row_h / 2)),
        place(
            charmap(digits, rankup.DIGIT, "0", str(new)),
            (x + old_w + 10 + aw + 10 + new_w / 2, y + dh / 2),
        ),
        place(frame(plist, "rankup_close_button_off.png"), (W / 2, 206 + 35)),
        *(
            place(image("image/rank_up_particle_shine.png"), at, scale=s, tint=(255, 236, 140))
            for at, s in (
                ((200, 600), 0.9),
                ((560, 700), 0.6),
                ((300, 280), 0.7),
                ((610, 420), 0.8),
                ((140, 380), 0.5),
            )
        ),
    ]


NEWS = {
    False: "ランク4になりました!\n\n・テーブルセットを 6つまで置けるようになりました。\n" "・新しいお客さんが来るようになりました。",
    True: "You reached rank 4!\n\nYou can now set out up to six tables, and new guests will "
    "start to drop by.",
}


def notice(english):
    """The notice that tells what the new rank opens, resting where it slides to."""
    plist = _atlas("floor_notification_rankup_textures", english)
    bw, bh = panels.NOTICE
    x0, y0 = (W - bw) / 2, 30
    text_w, text_h, text_y = panels.NOTICE_TEXT
    return dimmed(english, 60) + [
        _corner(frame(plist, "floor_notification_rankup_background.png"), x0, y0, panels.NOTICE),
        place(frame(plist, "floor_notification_rankup_label_title.png"), (x0 + bw / 2, y0 + 670)),
        place(
            frame(plist, "floor_notification_rankup_pig.png"),
            (x0 + panels.NOTICE_PIG[0] / 2 + 47, y0 + 620),
            anchor=(0.5, 0),
            turn=-8,
        ),
        place(
            frame(plist, "floor_notification_rankup_button_close_off.png"),
            (x0 + bw / 2, y0 + 33 + 17),
        ),
        place(
            text(NEWS[english], 24, (text_w, text_h)),
            (x0 + (bw - text_w) / 2, y0 + text_y),
            anchor=(0, 0),
        ),
    ]


def rarity_rise(menu_id=7, name="焼き鳥丼", stars=3):
    """A dish rising to three stars: the panel, the dish, its name, the arc of stars and the
    experience star on its way up."""
    plist = "image/floor_menu_rarity_up.plist"
    bw, bh = rarity.PANEL
    x0, y0 = W / 2 - bw / 2, (H - bh) / 2
    xs = (71.5, 146.5, bw / 2, bw - 146.5, bw - 71.5)
    ys = (92.5, 72.5, 64.5, 72.5, 92.5)
    lw = rarity.LABEL[0]
    placed = dimmed(False, 90) + [
        place(frame(plist, "floor_menu_rankup_background.png"), (x0 + bw / 2, y0 + bh / 2)),
        place(
            image(f"image/menu_{menu_id:03d}.png"),
            (x0 + bw / 2, y0 + 124),
            anchor=(0.5, 0),
            scale=300 / 400,
        ),
        place(
            frame(plist, "floor_menu_rankup_label_rankup.png"),
            (x0 + lw / 2 + 19, y0 + 335),
            anchor=(0.5, 0),
            scale=1.1,
        ),
        place(
            frame(plist, "floor_menu_rankup_label_menu_name_background.png"),
            (x0 + bw / 2, y0 + rarity.NAME_PLATE[1] / 2 + 105),
        ),
        place(
            text(name, 24, colour=(255, 255, 255)),
            (x0 + bw / 2, y0 + rarity.NAME_PLATE[1] / 2 + 105),
        ),
    ]
    for i, (sx, sy) in enumerate(zip(xs, ys)):
        lit = "on" if i < stars else "off"
        placed.append(place(frame(plist, f"floor_menu_rankup_star_{lit}.png"), (x0 + sx, y0 + sy)))
    sw, sh = rarity.EXPERIENCE_STAR
    star_at = (W / 2 + 120, y0 + bh + 40)
    placed += [
        place(frame(plist, "floor_menu_rankup_experience_star.png"), star_at, scale=0.9),
        place(
            charmap("image/floor_menu_rankup_experience_number.png", (42, 47), "+", "+3"),
            (star_at[0], star_at[1] - sh * 0.9 / 2 + 19 * 0.9),
            anchor=(0.5, 0),
            scale=0.9,
        ),
    ]
    return placed


def scenes():
    view = layout.VIEW
    return [
        scene("notice_takings", layout.SIZE, takings(False), view),
        scene("notice_visitors_en", layout.SIZE, visitors(True, "max"), view),
        scene("notice_visitors", layout.SIZE, visitors(False), view),
        scene("notice_rankup", layout.SIZE, celebration(), view),
        scene("notice_news_en", layout.SIZE, notice(True), view),
        scene("notice_news", layout.SIZE, notice(False), view),
        scene("notice_rarity", layout.SIZE, rarity_rise(), view),
    ]
