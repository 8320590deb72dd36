"""The settings screen: the back room behind a cream board, the title, the six buttons of the
column, the three share buttons and the breathing "share!" balloon with its three puffs.

Places come from the layout: the title stands at (103, 884), the column from y 665 down in
steps of the button's height and 12, the share row from the game area's right edge at y 721,
the balloon at (502, 818) and the puffs at (280, 793), (288, 805) and (303, 811).
"""

from result.labels import round_button
from story import sets
from tool.kit import button, lettering, palette, panel, rooms, shapes
from tool.kit.kitchen import bilingual, single, title_plate
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, picture

COLUMN = (400, 70)
BALLOON = (116, 62)
COLUMN_BUTTONS = [
    ("setting_button_ranking.png", "ランキング", "Ranking", button.INDIGO),
    ("setting_button_review.png", "レビューを書く", "Write a review", button.PRIMARY),
    ("setting_button_sound.png", "サウンド設定", "Sound", button.SECONDARY),
    ("setting_button_privacy_policy.png", "プライバシーポリシー", "Privacy policy", button.SECONDARY),
    ("setting_button_apps.png", "ほかのアプリ", "More apps", button.LEAF),
    ("setting_button_replay.png", "おはなしをもう一度", "Replay the stories", button.PRIMARY),
]


def back_room():
    """The diner's back room, a cream board hung behind the column of buttons."""
    w, h = sets.SIZE
    doc = Doc(w, h)
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill="#FFF3DC"))
    doc.add(rooms.tiles(doc, 0, 540, size=52))
    doc.add(rooms.planks(540, h))
    doc.add(rooms.noren(doc, 0, 60, colour=palette.VERMILION, x0=40, x1=680, mark=False))
    board = panel.panel(460, 560)
    inner = board[board.index(">", board.index("<svg")) + 1 : board.rindex("</svg>")]
    doc.add(group(inner, transform="translate(130 268)"))
    jars = (rooms.jar(doc, 44, 210, 34, 40, lid=palette.LEAF), rooms.jar(doc, 88, 210, 30, 34))
    doc.add(rooms.shelf(doc, 24, 210, 120, jars))
    return str(doc)


def share_balloon(language):
    """A small cream balloon saying "share!", its tail down at the share buttons."""
    w, h = BALLOON
    doc = panel.balloon(w, h, tail_at=0.5, lean=0)
    caption = "シェア！" if language == "ja" else "Share!"
    size = 22
    lettering.check_fit(caption, size, w - 20, "the settings' share balloon")
    body = lettering.on_cream(caption, w / 2, (h - h * 0.22) / 2, size, palette.VERMILION_INK)
    return doc.replace("</svg>", body + "</svg>")


def puff(size):
    """One puff of the balloon's trail."""
    doc = Doc(size, size)
    c = size / 2
    d = shapes.blob(c, c, c - 2.5, c - 3)
    doc.add(
        el("path", d=d, fill=palette.CREAM_LIGHT, stroke=palette.INK, stroke_width=2.5),
        el("circle", cx=c - c * 0.35, cy=c - c * 0.3, r=c * 0.2, fill=palette.WHITE),
    )
    return str(doc)


def frames():
    out = [
        bilingual(
            "setting_title.png",
            (380, 70),
            lambda lang: title_plate(380, 70, "せってい" if lang == "ja" else "Settings", 34),
        ),
        bilingual("setting_share_balloon.png", BALLOON, share_balloon),
        single("setting_share_cloud1.png", (18, 18), puff(18)),
        single("setting_share_cloud2.png", (24, 24), puff(24)),
        single("setting_share_cloud3.png", (30, 30), puff(30)),
        single("setting_button_twitter.png", (84, 84), round_button(palette.SEA, "bird")),
        single(
            "setting_button_facebook.png", (84, 84), round_button(palette.INDIGO_LIGHT, "thumb")
        ),
        single("setting_button_share.png", (84, 84), round_button(palette.LANTERN, "spark")),
    ]
    for name, japanese, english, style in COLUMN_BUTTONS:
        out.append(button.button(name, COLUMN, japanese, english, style))
    return out


OUTPUTS = [
    atlas("image/setting_textures", frames()),
    picture("image/setting_background.png", composed("settings room", back_room()), sets.SIZE),
]
