"""The floor's pictures: every frame and strip the floor's code asks for, the status display's
pieces meeting edge to edge, the guests' balloons pinned where the floor pins them, and the
builder's fixed-cell strips and mock screens they rely on."""

from pathlib import Path

import pytest
from PIL import Image

from tool import manifest, runner, scene, svg
from tool.rules.atlas import Atlas
from tool.rules.glyphs import Digits
from tool.sources import TextSource

from .conftest import square

CONTENT = Path(__file__).resolve().parents[2]

# Each atlas the floor loads, whether it has an English twin, and the frames it takes from it.
ATLASES = {
    "image/floor_texture": (True, {
        "floor_table.png", "floor_chair.png", "floor_tray.png", "floor_menu_count_background.png",
        *(f"floor_showcase_{n}.png" for n in range(1, 7)),
        "floor_status_label_shop_rank.png", "floor_status_background_exp_back.png",
        "floor_status_background_exp_bar.png", "floor_status_background_exp_front.png",
        "floor_status_label_exp_max.png", "floor_status_background_stock.png",
        "floor_status_label_stock.png", "floor_status_background_money.png",
        "floor_status_button_cooking.png", "floor_status_button_setting.png",
        "floor_status_supply_menu_balloon.png", "floor_status_supply_menu_balloon_e.png",
    }),
    "image/floor_notifications_textures": (True, {
        "floor_notification_background.png", "floor_notification_label_yesterday_profit.png",
        "floor_notification_background_coins.png", "floor_notification_background_pig.png",
        "floor_notification_background_pig_balloon.png",
        "floor_notification_label_visitors_top.png", "floor_notification_label_visitors_bottom.png",
        "floor_notification_background_grandpa.png",
        "floor_notification_background_grandpa_balloon.png",
        "floor_notification_background_max.png", "floor_notification_background_max_balloon.png",
    }),
    "image/floor_notification_rankup_textures": (True, {
        "floor_notification_rankup_background.png", "floor_notification_rankup_label_title.png",
        "floor_notification_rankup_pig.png", "floor_notification_rankup_button_close_off.png",
        "floor_notification_rankup_button_close_on.png",
    }),
    "image/rankup": (False, {
        "rankup_sunray.png", "rankup_label_rankup.png", "rankup_character_emi.png",
        "rankup_close_button_off.png", "rankup_close_button_on.png", "rank_up_arrow.png",
    }),
    "image/floor_menu_rarity_up": (False, {
        "floor_menu_rankup_background.png", "floor_menu_rankup_label_rankup.png",
        "floor_menu_rankup_label_menu_name_background.png", "floor_menu_rankup_star_on.png",
        "floor_menu_rankup_star_off.png", "floor_menu_rankup_experience_star.png",
    }),
    "image/floor_bonustime_start_textures": (True, {
        "floor_bonustime_start_button_off.png", "floor_bonustime_start_button_on.png",
        "floor_bonustime_start_button_star.png", "floor_bonustime_start_video_ads_background.png",
        "floor_bonustime_start_video_ads_coin.png", "floor_bonustime_start_video_ads_start.png",
        "floor_bonustime_start_video_ads_label.png", "floor_bonustime_confirm_background.png",
        "floor_bonustime_confirm_message1.png", "floor_bonustime_confirm_message2.png",
        "floor_bonustime_confirm_pig.png", "floor_bonustime_confirm_button_cancel.png",
        "floor_bonustime_confirm_button_play.png",
        "floor_bonustime_confirm_button_donot_again.png",
        "floor_bonustime_confirm_button_donot_now.png",
    }),
    "image/floor_bonustime_count_textures": (True, {
        "floor_bonustime_count_background.png", "floor_bonustime_count_label_next.png",
        "floor_bonustime_count_pig.png",
    }),
    "image/floor_bonustime_textures": (False, {
        "floor_bonustime_clock.png", "floor_bonustime_label_bonustime.png",
        "floor_bonustime_value_circle.png", "floor_bonustime_clock_effect.png",
    }),
    "image/floor_bonustime_effect_textures": (False, {
        "floor_bonustime_effect_sunray.png", "floor_bonustime_effect_label.png",
    }),
}  # fmt: skip

# Each character-map label: its strip, its cell, its first character and what it shows.
STRIPS = {
    "image/floor_status_number_shop_rank.png": ((20, 23), "0", "0123456789"),
    "image/floor_status_number_exp.png": ((11, 13), "/", "/0123456789"),
    "image/main_profit_yesterday_notification_number.png": ((33, 44), ",", ",0123456789"),
    "image/main_rank_up_number.png": ((114, 136), "0", "0123456789"),
    "image/floor_menu_rankup_experience_number.png": ((42, 47), "+", "+0123456789"),
    "image/floor_bonustime_count_number.png": ((40, 44), "0", "0123456789:"),
}
PICTURES = {
    "image/floor_background.png", "image/main_notification_money.png",
    "image/main_payment_background.png", "image/visitors_balloon.png",
    "image/visitors_balloon_e.png", "image/floor_bonustime_effect_particle.plist",
    "particles/floor_bonustime_start_video_ads_particle.plist",
}  # fmt: skip


@pytest.fixture(scope="module")
def rules():
    found = []
    for folder in ("floor", "floor/notices", "floor/bonustime"):
        found += manifest.load(CONTENT / folder / "assets.py", CONTENT)
    return found


def test_every_atlas_holds_the_frames_the_floor_asks_for_with_twins_where_they_carry_words(
    rules,
):
    atlases = {rule.base: rule for rule in rules if isinstance(rule, Atlas)}
    assert set(atlases) == set(ATLASES)
    for base, (bilingual, names) in ATLASES.items():
        rule = atlases[base]
        assert {f.name for f in rule.frames} == names, base
        assert rule.bilingual() == bilingual, base


def test_every_strip_has_the_cells_and_the_characters_its_label_is_given(rules):
    strips = {rule.out: rule for rule in rules if isinstance(rule, Digits)}
    assert set(strips) == set(STRIPS)
    for out, (cell, first, shown) in STRIPS.items():
        rule = strips[out]
        assert rule.cell() == cell, out
        for char in shown:
            assert rule.chars[ord(char) - ord(first)] == char, f"{out}: {char!r} is misplaced"
    outputs = {o for rule in rules for o in rule.outputs()}
    assert PICTURES <= outputs


def _rendered(name, text, size):
    return svg.render(TextSource(name, text), size)


def test_the_status_pieces_meet_edge_to_edge_as_one_plate():
    from floor import status

    w, h = status.W, status.H
    pieces = [
        (status.FRAMES["rank"][0], status.rank_label("RANK")),
        (status.FRAMES["exp_front"][0], status.exp_front()),
        (status.EXP_BACK, status.exp_back()),
        (status.FRAMES["stock"][0], status.stock_background()),
        (status.FRAMES["money"][0], status.money_background()),
    ]
    coverage = Image.new("L", (w, h))
    plate_cover = [[0] * w for _ in range(h)]
    for (x, y, pw, ph), text in pieces:
        picture = _rendered("piece", text, (pw, ph))
        left, top = x, h - y - ph  # the floor places it by its lower left corner, y up
        layer = Image.new("RGBA", (w, h))
        layer.paste(picture, (left, top))
        coverage = Image.composite(Image.new("L", (w, h), 255), coverage, layer.getchannel("A"))
        if (x, y, pw, ph) != status.EXP_BACK:
            alpha = layer.getchannel("A").load()
            for j in range(h):
                for i in range(w):
                    plate_cover[j][i] += alpha[i, j] > 0
    overlaps = [(i, j) for j in range(h) for i in range(w) if plate_cover[j][i] > 1]
    assert not overlaps, f"two pieces paint {len(overlaps)} pixels, first {overlaps[:3]}"
    inside = coverage.crop((20, 6, w - 20, 56))  # within the plate's round corners
    assert inside.getextrema()[0] == 255, "the plate has a seam or a hole"


def test_each_balloon_hangs_from_its_tail_at_the_cell_bottom_centre():
    from floor import balloons

    for english in (False, True):
        cells = balloons.cells(english)
        assert len(cells) == 18
        for i, text in enumerate(cells):
            alpha = _rendered(f"balloon {i}", text, balloons.CELL).getchannel("A")
            w, h = balloons.CELL
            assert alpha.getpixel((w // 2, h - 4)) > 0, f"cell {i}: no tail at the pin"
            assert max(alpha.getpixel((x, h - 4)) for x in range(0, w // 2 - 20)) == 0
    assert balloons.cells(False) != balloons.cells(True)


STRIP = """
    from tool.recipes import digits
    OUTPUTS = [digits("image/n.png", {size}, (255, 255, 255), 2, chars="{chars}", cell=(20, 24))]
"""


def test_a_fixed_cell_strip_centres_its_figures_and_refuses_one_that_overflows(content):
    content.write("n/assets.py", STRIP.format(size=16, chars="0123456789"))
    report = runner.build(content.root, content.out, 1, log=lambda line: None)
    assert not report.errors
    strip = Image.open(content.out / "image/n.png")
    assert strip.size == (200, 24)
    box = strip.getchannel("A").crop((0, 0, 20, 24)).getbbox()
    assert abs((box[1] + box[3]) / 2 - 12) <= 1 and abs((box[0] + box[2]) / 2 - 10) <= 1
    content.write("n/assets.py", STRIP.format(size=30, chars="0/"))
    report = runner.build(content.root, content.out, 1, log=lambda line: None)
    assert report.errors and "overflows its cell" in report.errors[0]


MOCK = """
    from tool.recipes import atlas, frame
    OUTPUTS = [atlas("image/ui", [frame("box.png", "box.svg")])]
"""


def test_a_mock_screen_puts_a_frame_where_its_anchor_says_and_flips_it(content):
    content.write("ui/assets.py", MOCK)
    content.write("ui/box.svg", square(20, 10))
    assert not runner.build(content.root, content.out, 1, log=lambda line: None).errors
    box = scene.frame("image/ui.plist", "box.png")
    placed = scene.scene("test", (60, 40), [
        scene.place(box, (10, 10), anchor=(0, 0)),  # x 10 to 30, rows 20 to 30 counted down
        scene.place(box, (50, 30), anchor=(0, 0), scale=(-1, 1)),  # mirrored: x 30 to 50
    ])  # fmt: skip
    canvas = scene.render(placed, content.out)
    red = (226, 84, 58, 255)
    filled = [(13, 27), (27, 23), (47, 7), (33, 3)]
    margins = [(13, 31), (29, 23), (11, 25), (49, 7), (31, 3), (40, 9)]
    assert all(canvas.getpixel(p) == red for p in filled)
    assert all(canvas.getpixel(p) != red for p in margins)
