"""The character rig: what the floor chains plays without a jump, every name the floor asks
for, and a motion that keys what the rig lacks."""

import json
from functools import lru_cache

import numpy as np
from PIL import Image

from tool import pose, runner
from tool.kit.rig.cast import CAST
from tool.kit.rig.guests import GUESTS
from tool.kit.rig.rig import BONES, rule

from .conftest import square

LOOPS = {"walk", "walk_tray", "walk_bag", "wait", "eat", "idle", "talk"}
# What the floor plays one after another on one skeleton: the end of the first must be the
# start of the second.
CHAINS = {
    "_eat": [("start", "up_bowl"), ("up_bowl", "eat"), ("eat", "down_bowl"),
             ("down_bowl", "up_bowl"), ("down_bowl", "end")],
    "_walk_front": [("purchase_good", "walk_tray"), ("purchase_good_bag", "walk_bag"),
                    ("purchase_bad", "walk")],
    "_walk_side": [("purchase_good", "walk_tray"), ("purchase_good_bag", "walk_bag")],
}  # fmt: skip
NAMES = {
    "_eat": {"start", "up_bowl", "eat", "down_bowl", "end"},
    "_walk_back": {"walk", "wait"},
    "_walk_front": {"walk", "walk_tray", "walk_bag", "purchase_good", "purchase_good_bag",
                    "purchase_bad"},
    "_walk_side": {"walk", "walk_tray", "walk_bag"},
}  # fmt: skip
CAST_VIEWS = {"": {"idle", "talk", "walk"}, "_side": {"idle", "walk"}, "_back": {"idle", "walk"}}
JUMP = 0.6  # units a bone's pivot may move between the end of one motion and the next


@lru_cache(maxsize=None)
def documents():
    """Every figure's skeleton document (without pictures), by file stem."""
    out = {}
    for table in (GUESTS, CAST):
        for stem, outfit in table.items():
            for suffix, figure in outfit().figures():
                out[stem + suffix] = rule(stem + suffix, figure).rig
    return out


def _pivots(rig, animation, t):
    world = pose.bone_world(rig, animation, t)
    return np.array([world[name][:2, 2] for name, _ in BONES])


def test_every_guest_has_the_skeletons_animations_and_bowls_the_floor_names():
    docs = documents()
    for stem in GUESTS:
        for suffix, names in NAMES.items():
            rig = docs[stem + suffix]
            extra = {"purchase_good", "purchase_good_bag"} if stem.endswith("shortcut") else set()
            wanted = names | (extra if suffix == "_walk_side" else set())
            assert set(rig["animations"]) == wanted, stem + suffix
        skins = docs[stem + "_eat"]["skins"]
        assert {"donburi1", "donburi2"} <= set(skins)
        assert all(skins[s]["bowl"]["bowl"] for s in ("donburi1", "donburi2"))


def test_every_cast_member_is_seen_from_the_front_the_side_and_the_back():
    docs = documents()
    for stem in CAST:
        for suffix, names in CAST_VIEWS.items():
            rig = docs[stem + suffix]
            assert set(rig["animations"]) == names, stem + suffix
            slots = rig["skins"]["default"]
            # A face shows from the front and the side; from behind there is none to blink.
            assert ("eyes_closed" in slots.get("eyes", {})) == (suffix != "_back"), stem + suffix
            assert {"head", "shadow"} <= set(slots), stem + suffix


def test_loops_end_where_they_start():
    for stem, rig in documents().items():
        for name, animation in rig["animations"].items():
            if name not in LOOPS:
                continue
            start = _pivots(rig, animation, 0)
            end = _pivots(rig, animation, animation["length"])
            assert np.abs(start - end).max() < 0.05, f"{stem} {name} jumps at its loop"


def test_what_the_floor_chains_runs_on_without_a_jump():
    for stem, rig in documents().items():
        for suffix, chains in CHAINS.items():
            if not stem.endswith(suffix):
                continue
            for first, then in chains:
                if first not in rig["animations"]:
                    continue
                a, b = rig["animations"][first], rig["animations"][then]
                gap = np.abs(_pivots(rig, a, a["length"]) - _pivots(rig, b, 0)).max()
                assert gap < JUMP, f"{stem}: {first} ends {gap:.1f} units from where {then} starts"


def test_a_motion_on_a_bone_the_rig_lacks_stops_the_build_naming_it(content):
    content.write(
        "figure/assets.py",
        """
        from tool.kit.rig.guests import Afro
        from tool.kit.rig.rig import rule

        (suffix, figure), *_ = [f for f in Afro().figures() if f[0] == "_walk_back"]
        figure.motions[0].turn("tail", 10)
        OUTPUTS = [rule("skeleton/afro" + suffix, figure)]
        """,
    )
    (error,) = runner.build(content.root, content.out, 1, log=lambda line: None).errors
    assert "content/figure/assets.py" in error
    assert "the motion walk keys the bone tail, which the rig lacks" in error


SHIFTED = """
    from tool.recipes import region, skeleton
    RIG = {
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [5, 30], "turn": 30}],
        "slots": [{"name": "arm", "bone": "arm", "picture": "arm"},
                  {"name": "arm2", "bone": "arm", "picture": "arm"}],
        "skins": {"default": {
            "arm": {"arm": {"region": "arm", "at": [4, -6], "turn": 20, "size": [40, 30]}},
            "arm2": {"arm": {"region": "arm", "at": [-9, 2], "scale": [-1, 1],
                             "size": [40, 30]}}}},
    }
    OUTPUTS = [skeleton("skeleton/a", RIG, [region("arm", "arm.svg", (40, 30), trim=%s)])]
"""


def test_a_trimmed_region_shows_where_the_whole_picture_did(content):
    corner = square(40, 30).replace('d="M2 2H38V28H2Z"', 'd="M3 4H15V12H3Z"')
    frames = []
    for trim in (False, True):
        content.write("rig/assets.py", SHIFTED % trim)
        content.write("rig/arm.svg", corner)
        assert not runner.build(content.root, content.out, 1, log=lambda line: None).errors
        rig = json.loads((content.out / "skeleton/a.json").read_text())
        regions = pose._read_atlas((content.out / "skeleton/a.atlas").read_text())
        page = Image.open(content.out / "skeleton/a.png").convert("RGBA")
        frames.append(np.asarray(pose.render(rig, page, regions, None, 0, (-40, -10, 60, 80))))
    assert rig["skins"]["default"]["arm"]["arm"]["size"] == [12, 8]
    centres = []
    for frame in frames:
        ink = (frame[..., :3].astype(int).sum(axis=2) < 600).astype(float)  # the red square
        ys, xs = np.nonzero(ink)
        centres.append((xs.mean(), ys.mean(), ink.sum()))
    (x0, y0, n0), (x1, y1, n1) = centres
    assert abs(x0 - x1) < 0.3 and abs(y0 - y1) < 0.3, "trimming moved the picture"
    assert abs(n0 - n1) < 0.1 * n0
