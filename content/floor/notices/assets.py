"""The floor's announcements: the takings and milestone card, the notice panel, the rank-up
celebration with its figures and sparkles, and the rarity rise with its flying star."""

from tool.kit import kitchen, palette
from tool.recipes import atlas, composed, digits, frame

from floor import decor
from floor.notices import mock, panels, rankup, rarity

INK = palette.rgb(palette.INK)
# The takings' strip starts at "," so that its index runs on into the figures; "-", "." and "/"
# never show in a number written with separators, so their cells stay empty.
PROFIT_CHARS = ",   0123456789"


def drawn(name, japanese, size, english=None):
    twin = composed(name + " (en)", english) if english else None
    return frame(name, composed(name, japanese), twin, size)


RIBBON = 400
NOTIFICATIONS = [
    drawn("floor_notification_background.png", panels.card_background(), panels.CARD),
    drawn(
        "floor_notification_label_yesterday_profit.png",
        panels.title_ribbon("きのうの売り上げ", 26, RIBBON),
        (RIBBON + 48, 58),
        panels.title_ribbon("Yesterday's takings", 24, RIBBON),
    ),
    drawn("floor_notification_background_coins.png", panels.coins(), panels.COINS),
    drawn("floor_notification_background_pig.png", panels.pig(), panels.PIG_SIZE),
    drawn(
        "floor_notification_background_pig_balloon.png",
        panels.balloon(["やったね!"], (4, 6, 150, 52), (168, 48), (170, 70)),
        (170, 70),
        panels.balloon(["Well done!"], (4, 6, 150, 52), (168, 48), (170, 70)),
    ),
    drawn(
        "floor_notification_label_visitors_top.png",
        panels.title_ribbon("お客さんが来てくれたよ", 24, 388),
        (436, 58),
        panels.title_ribbon("Guests welcomed", 24, 388),
    ),
    drawn(
        "floor_notification_label_visitors_bottom.png",
        panels.words("人 達成!", 30, (190, 44)),
        (190, 44),
        panels.words("and counting!", 24, (190, 44)),
    ),
    drawn(
        "floor_notification_background_grandpa.png",
        panels.elder("grandpa-portrait"),
        panels.ELDER_SIZE,
    ),
    drawn(
        "floor_notification_background_grandpa_balloon.png",
        panels.balloon(["いつもありがとう", "のう!"], (14, 4, 162, 64), (2, 58), (180, 74), 17),
        (180, 74),
        panels.balloon(["Thank you,", "my dear!"], (14, 4, 162, 64), (2, 58), (180, 74), 17),
    ),
    drawn("floor_notification_background_max.png", panels.elder("max-portrait"), panels.ELDER_SIZE),
    drawn(
        "floor_notification_background_max_balloon.png",
        panels.balloon(["やるじゃねえか!"], (14, 4, 162, 54), (2, 50), (180, 64), 17),
        (180, 64),
        panels.balloon(["Not bad at all!"], (14, 4, 162, 54), (2, 50), (180, 64), 17),
    ),
]

NOTICE = [
    drawn("floor_notification_rankup_background.png", panels.notice_background(), panels.NOTICE),
    drawn(
        "floor_notification_rankup_label_title.png",
        panels.notice_title("おしらせ"),
        (260, 48),
        panels.notice_title("News"),
    ),
    drawn("floor_notification_rankup_pig.png", panels.notice_pig(), panels.NOTICE_PIG),
    *kitchen.pair("floor_notification_rankup_button_close", (210, 66), "とじる", "Close"),
]

RANKUP = [
    frame("rankup_sunray.png", composed("sunray", rankup.sunray()), size=rankup.SUNRAY),
    frame("rankup_label_rankup.png", composed("label", rankup.label()), size=rankup.LABEL),
    frame("rankup_character_emi.png", composed("emi", rankup.emi()), size=rankup.EMI),
    frame("rank_up_arrow.png", composed("arrow", rankup.arrow()), size=rankup.ARROW),
    *decor.shared_buttons(
        "rankup_close_button_off.png", "rankup_close_button_on.png", (210, 70), "OK"
    ),
]

RARITY = [
    frame(
        "floor_menu_rankup_background.png",
        composed("panel", rarity.background()),
        size=rarity.PANEL,
    ),
    frame(
        "floor_menu_rankup_label_rankup.png", composed("label", rarity.label()), size=rarity.LABEL
    ),
    frame(
        "floor_menu_rankup_label_menu_name_background.png",
        composed("name plate", rarity.name_plate()),
        size=rarity.NAME_PLATE,
    ),
    frame(
        "floor_menu_rankup_star_on.png", composed("star on", rarity.star(True)), size=rarity.STAR
    ),
    frame(
        "floor_menu_rankup_star_off.png", composed("star off", rarity.star(False)), size=rarity.STAR
    ),
    frame(
        "floor_menu_rankup_experience_star.png",
        composed("star", rarity.experience_star()),
        size=rarity.EXPERIENCE_STAR,
    ),
]

OUTPUTS = [
    atlas("image/floor_notifications_textures", NOTIFICATIONS),
    digits(
        "image/main_profit_yesterday_notification_number.png",
        38,
        palette.rgb(palette.YOLK),
        3,
        INK,
        PROFIT_CHARS,
        cell=(33, 44),
    ),
    atlas("image/floor_notification_rankup_textures", NOTICE),
    atlas("image/rankup", RANKUP),
    digits(
        "image/main_rank_up_number.png", 124, palette.rgb(palette.YOLK), 6, INK, cell=(114, 136)
    ),
    atlas("image/floor_menu_rarity_up", RARITY),
    digits(
        "image/floor_menu_rankup_experience_number.png",
        36,
        (255, 255, 255),
        4,
        INK,
        "+,-./0123456789",
        cell=(42, 47),
    ),
]

SCENES = mock.scenes()
