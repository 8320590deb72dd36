"""The kitchen screens' content: every frame their layouts ask for is in the atlas they load, in
both languages, and the creation result's skeleton holds the motions and the event it plays."""

from pathlib import Path

import pytest

from tool import manifest
from tool.rules.atlas import Atlas
from tool.rules.skeleton import Skeleton

CONTENT = Path(__file__).resolve().parents[2]
FOLDERS = ("kitchen", "create", "result")


def _pairs(*stems):
    return [f"{stem}_{state}.png" for stem in stems for state in ("on", "off")]


KINDS = ("simple", "seafood", "pork", "beef_and_chicken", "soup")
SORTS = ("no", "profit_desc", "profit_asc", "next_rank_desc", "next_rank_asc")
FOODSTORE = ("basic", "seafood_and_meat", "vegetables1", "vegetables2")

WANTED = {
    "image/cooking_scene_textures": _pairs(*(f"cooking_tab_{k}" for k in KINDS))
    + _pairs("cooking_button_back", "cooking_button_ok", "cooking_button_sort")
    + _pairs(*(f"cooking_button_sort_{s}" for s in SORTS))
    + [
        "cooking_tab_selected_count_background.png",
        "cooking_tab_label_new.png",
        "cooking_title.png",
        "cooking_stock_background.png",
        "cooking_stock_label.png",
        "cooking_tutorial_pieces_frame.png",
        "cooking_background_sort.png",
    ],
    "image/cooking_cell_textures": [
        f"cooking_cell_{name}.png"
        for name in (
            "background", "label_profit", "label_next_rank", "label_next_rank_pieces",
            "star_on", "star_off", "ingredient_background", "background_pieces",
            "button_plus", "button_minus", "label_pieces", "label_new",
        )
    ],  # fmt: skip
    "image/create_main_scene_textures":
    [
        f"create_{name}.png"
        for name in (
            "title", "background_ingredient", "background_cookware", "label_ingredient",
            "label_cookware", "label_touch", "button_reset", "button_develop",
            "button_see_menu", "button_see_hint", "label_new", "hint_title", "hint_button_back",
        )
    ]  # fmt: skip
    + _pairs("create_hint_tab_all", "create_hint_tab_undeveloped"),
    "image/create_ingredient_scene_textures": [
        "create_ingredient_title.png",
        "create_ingredient_selected_background.png",
        "create_ingredient_label_selected.png",
        "foodstore_tab_selected_background.png",
    ]
    + _pairs(*(f"foodstore_tab_{k}" for k in FOODSTORE))
    + _pairs("foodstore_button_back", "foodstore_button_ok"),
    "image/create_ingredient_cell_textures": [
        "create_ingredient_cell_background.png",
        "foodstore_cell_label_owned.png",
    ]
    + _pairs("create_ingredient_button_use"),
    "image/cookware_scene_texture": ["cookware_title.png"]
    + _pairs("cookware_button_back", "cookware_button_ok"),
    "image/create_cookware_cell_texture": ["create_cookware_cell_background.png"]
    + _pairs("create_cookware_button_use"),
    "image/create_hint_cell_textures": [
        "create_hint_cell_background.png",
        "create_hint_cell_label_developed.png",
    ],
    "image/result_textures": [
        f"result_{name}.png"
        for name in (
            "sunray", "effect_star", "label_success", "label_success_shadow", "label_fail",
            "label_fail_shadow", "button_back", "button_chat", "button_twitter",
            "button_facebook", "button_line", "button_mail", "button_share_balloon", "wait",
        )
    ],  # fmt: skip
    "image/result_share_textures": [
        "result_share_background.png",
        "result_share_label_title.png",
        "result_share_button_close.png",
    ],
    "image/result_share_twitter_textures": ["result_share_twitter_background.png"]
    + [f"result_share_twitter_menu_name{n:02d}.png" for n in range(1, 61)],
}
PICTURES = [
    "image/cooking_background.png",
    "image/menu_title.png",
    "image/create_background.png",
    "image/tutorial_allow.png",
    "image/result_background.png",
    "image/result_background2.png",
    "image/result_fail_menu.png",
    "skeleton/result_scene.json",
    "skeleton/result_scene.atlas",
] + [
    f"particles/result_effect_{name}.plist" for name in ("success1", "success2", "success3", "fail")
]
MOTIONS = ("scene1", "success", "success_loop", "same_menu", "same_menu_loop", "fail", "fail_loop")
LOOPS = ("success_loop", "same_menu_loop", "fail_loop")


@pytest.fixture(scope="module")
def rules():
    found = []
    for folder in FOLDERS:
        found += manifest.load(CONTENT / folder / "assets.py", CONTENT)
    return found


@pytest.fixture(scope="module")
def result_rig(rules):
    return next(r for r in rules if isinstance(r, Skeleton)).rig


def test_every_atlas_holds_its_screens_frames_in_both_languages(rules):
    atlases = {r.base: r for r in rules if isinstance(r, Atlas)}
    assert set(atlases) == set(WANTED)
    for base, wanted in WANTED.items():
        names = {f.name for f in atlases[base].frames}
        assert sorted(set(wanted) - names) == [], base
        assert f"{base}_e.png" in atlases[base].outputs(), f"{base} has no English twin"


def test_each_name_plate_carries_its_dish_in_each_language(rules):
    plates = {
        f.name: f
        for r in rules
        if isinstance(r, Atlas) and r.base == "image/result_share_twitter_textures"
        for f in r.frames
    }
    egg, soup = (
        plates["result_share_twitter_menu_name01.png"],
        plates["result_share_twitter_menu_name60.png"],
    )
    assert "たまごかけごはん" in egg.source.read().decode()
    assert "Beaten egg on the rice" in egg.english.read().decode()
    assert "Clam clear soup" in soup.english.read().decode()


def test_the_cooking_rows_unit_word_stays_clear_of_the_count_and_the_plus_button(rules):
    """The word is centred at 448, between the count right-aligned at 410 and the plus button,
    whose left edge is at 469."""
    atlas = next(
        r for r in rules if isinstance(r, Atlas) and r.base == "image/cooking_cell_textures"
    )
    width = next(f.size[0] for f in atlas.frames if f.name == "cooking_cell_label_pieces.png")
    assert 448 - width / 2 >= 410
    assert 448 + width / 2 <= 469


def test_the_other_files_the_screens_load_are_built(rules):
    outputs = {o for r in rules for o in r.outputs()}
    assert sorted(set(PICTURES) - outputs) == []


def test_the_result_skeleton_has_its_motions_and_the_spirals_event(result_rig):
    animations = result_rig["animations"]
    assert set(MOTIONS) <= set(animations)
    assert result_rig["events"] == ["fade_in_ingredients"]
    fired = animations["scene1"]["events"]
    assert [name for _, name in fired] == ["fade_in_ingredients"]
    assert 0 < fired[0][0] < animations["scene1"]["length"]


@pytest.mark.parametrize("name", MOTIONS)
def test_each_motion_starts_from_a_whole_pose(result_rig, name):
    """A switch to any motion must land every bone and the face, whatever played before."""
    animation = result_rig["animations"][name]
    bones = {b["name"] for b in result_rig["bones"]} - {"root"}
    for bone in bones:
        timelines = animation["bones"][bone]
        for kind in ("move", "turn", "scale"):
            assert timelines[kind][0][0] == 0, f"{name}: {bone} {kind}"
    assert animation["slots"]["emi-head"]["picture"][0][0] == 0


@pytest.mark.parametrize("name", LOOPS)
def test_loops_end_where_they_start(result_rig, name):
    animation = result_rig["animations"][name]
    for bone, timelines in animation["bones"].items():
        for kind, keys in timelines.items():
            first, last = keys[0], keys[-1]
            assert last[0] == animation["length"], f"{name}: {bone} {kind} stops early"
            assert first[1:-1] == last[1:-1], f"{name}: {bone} {kind}"


def test_the_held_breath_ends_on_the_cheers_first_pose(result_rig):
    """The reveal cuts from "success" to "success_loop" as the flash clears: no jump."""
    animations = result_rig["animations"]
    held, cheer = animations["success"], animations["success_loop"]
    for bone, timelines in cheer["bones"].items():
        for kind, keys in timelines.items():
            last = held["bones"][bone][kind][-1]
            assert last[1:-1] == keys[0][1:-1], f"{bone} {kind}"
    assert held["slots"]["emi-head"]["picture"][-1][1] == "head-happy"
