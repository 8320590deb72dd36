"""Mock screens of bonus time on the floor, as the floor's widgets lay themselves out: waiting
with the countdown and the video badge, ready with the start button, the start effect, running
with the clock, and the video question."""

from tool.scene import charmap, frame, image, place, scene

from floor import layout, mock as floor_mock
from floor.bonustime import pieces as p

W, H = layout.SIZE
VX, VW = layout.VIEW[0], layout.VIEW[1] - layout.VIEW[0]
LINE = layout.ABOVE_MENU_BAR


def _atlas(base, english):
    return f"image/{base}{'_e' if english else ''}.plist"


def _corner(what, x, y, size, **extra):
    return place(what, (x + size[0] / 2, y + size[1] / 2), **extra)


def countdown(english, time="42:17"):
    plist = _atlas("floor_bonustime_count_textures", english)
    x0, y0 = VX, LINE
    caption = (17, 91) if english else (15, 88)
    return [
        place(frame(plist, "floor_bonustime_count_background.png"), (x0, y0), anchor=(0, 0)),
        _corner(
            frame(plist, "floor_bonustime_count_label_next.png"),
            x0 + caption[0],
            y0 + caption[1],
            p.NEXT_LABEL,
        ),
        place(
            charmap("image/floor_bonustime_count_number.png", (40, 44), "0", time),
            (x0 + 267, y0 + 32),
            anchor=(1, 0),
            scale=0.9,
        ),
        place(
            frame(plist, "floor_bonustime_count_pig.png"),
            (x0 + p.COUNT_PIG[0] / 2 + 16, y0 + 14),
            anchor=(0.5, 0),
            turn=-5,
        ),
    ]


def video_badge(english):
    plist = _atlas("floor_bonustime_start_textures", english)
    x0, y0 = VX + VW - 153 - 20, LINE
    return [
        place(
            frame(plist, "floor_bonustime_start_video_ads_background.png"),
            (x0 + 76.5, y0 + p.BADGE[1] / 2 + 4),
            scale=0.95,
            turn=-6,
        ),
        _corner(frame(plist, "floor_bonustime_start_video_ads_coin.png"), x0 + 26, y0 + 47, p.COIN),
        *(
            place(frame(plist, "floor_bonustime_start_video_ads_start.png"), (x0 + x, y0 + y))
            for x, y in ((80, 173), (39, 125), (100, 62))
        ),
        place(
            frame(plist, "floor_bonustime_start_video_ads_label.png"),
            (x0 + 76.5, y0),
            anchor=(0.5, 0),
            scale=1.2,
        ),
    ]


def start_button(english):
    plist = _atlas("floor_bonustime_start_textures", english)
    bw, bh = p.START
    x0, y0 = VX + VW - bw / 2, LINE
    left = x0 - bw / 2
    return [
        place(frame(plist, "floor_bonustime_start_button_off.png"), (x0, y0), anchor=(0.5, 0)),
        _corner(
            frame(plist, "floor_bonustime_start_button_star.png"),
            left - 29,
            y0 + 49,
            p.STAR,
            turn=20,
        ),
    ]


def clock():
    plist = "image/floor_bonustime_textures.plist"
    x0, y0 = VX, LINE + 2
    cw, ch = p.CLOCK
    return [
        place(frame(plist, "floor_bonustime_clock.png"), (x0 + 71, y0 + ch / 2)),
        place(frame(plist, "floor_bonustime_value_circle.png"), (x0 + 71, y0 + p.RING / 2 + 18)),
        place(
            frame(plist, "floor_bonustime_label_bonustime.png"),
            (x0 + 71, y0 + ch + 2),
            anchor=(0.5, 0),
            turn=-8,
        ),
        *(
            place(frame(plist, "floor_bonustime_clock_effect.png"), (x0 + x, y0 + ch + y))
            for x, y in ((20, 50), (118, 20), (90, 58))
        ),
    ]


def dialog(english, second=False):
    plist = _atlas("floor_bonustime_start_textures", english)
    w, h = p.DIALOG
    x0, y0 = (W - w) / 2, (H - h) / 2
    left, right = ("donot_again", "donot_now") if second else ("cancel", "play")
    return [
        place(frame(plist, "floor_bonustime_confirm_background.png"), (x0 + w / 2, y0 + h / 2)),
        place(
            frame(plist, f"floor_bonustime_confirm_message{2 if second else 1}.png"),
            (x0 + 66, y0 + 300),
            anchor=(0, 1),
        ),
        place(
            frame(plist, "floor_bonustime_confirm_pig.png"),
            (x0 + p.PIG[0] / 2 + 44, y0 + 24),
            anchor=(0.5, 0),
        ),
        _corner(
            frame(plist, f"floor_bonustime_confirm_button_{left}.png"), x0 + 137, y0 + 35, (170, 66)
        ),
        _corner(
            frame(plist, f"floor_bonustime_confirm_button_{right}.png"),
            x0 + 323,
            y0 + 35,
            (170, 66),
        ),
    ]


def dark(opacity):
    return place(
        image("image/floor_background.png"),
        (0, 0),
        anchor=(0, 0),
        tint=(0, 0, 0),
        opacity=opacity / 255,
    )


def start_effect():
    plist = "image/floor_bonustime_effect_textures.plist"
    lw, lh = p.EFFECT_LABEL
    coins = ((250, 610), (470, 650), (200, 420), (560, 380), (330, 700), (420, 300), (150, 540))
    return [
        dark(126),
        place(frame(plist, "floor_bonustime_effect_sunray.png"), (W / 2, H / 2), turn=12),
        place(
            frame(plist, "floor_bonustime_effect_label.png"),
            (W / 2, H / 2 - lh / 2),
            anchor=(0.5, 0),
            scale=(1.05, 0.95),
        ),
        *(
            place(
                image("image/floor_bonustime_effect_particle.png"),
                at,
                scale=0.9,
                tint=(255, 214, 77),
            )
            for at in coins
        ),
    ]


def floor(english):
    return list(floor_mock.floor(english).places)


def scenes():
    view = layout.VIEW
    return [
        scene(
            "bonus_waiting", layout.SIZE, floor(False) + countdown(False) + video_badge(False), view
        ),
        scene(
            "bonus_ready_en",
            layout.SIZE,
            floor(True) + countdown(True)[:0] + start_button(True),
            view,
        ),
        scene("bonus_start", layout.SIZE, floor(False) + start_effect(), view),
        scene("bonus_running_en", layout.SIZE, floor(True) + clock(), view),
        scene("bonus_question", layout.SIZE, floor(False) + [dark(120)] + dialog(False), view),
        scene(
            "bonus_question_en", layout.SIZE, floor(True) + [dark(120)] + dialog(True, True), view
        ),
    ]
