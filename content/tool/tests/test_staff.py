"""The cooks and the floor's props: every name the floor asks for, what it plays one after
another meets without a jump, what it replays after a pause ends where it began, and the
sparrow is only there while it visits."""

from functools import lru_cache

import numpy as np
import pytest

from floor.entrance import pieces
from floor.kitchen import fixtures
from tool import pose
from tool.kit.rig.cooks import COOKS
from tool.kit.rig.rig import rule

COOK_NAMES = {
    "_boiled_rice": {"loop", "action1"},
    "_front": {"walk", "action1", "action2", "wait", "opening"},
    "_back": {"walk", "action1", "cooking_stove_open"}
    | {f"refrigerator_{way}_{door}" for way in ("open", "close")
       for door in ("left_top", "left_down", "right_top", "right_down")},
    "_walk_side": {"walk"},
}  # fmt: skip
DOORS = ("left_top", "left_down", "right_top", "right_down")
PROP_NAMES = {
    "floor_refrigerator": {f"{way}_door_{door}" for way in ("open", "close") for door in DOORS},
    "floor_cooking_stove": {"loop", "fire", "open"},
    "floor_gas_range": {"fire1", "fire2"},
    "floor_gate": {"loop", "loop2"},
    "floor_gate_light": {"loop1", "loop2"},
    "floor_gate_flowerpot": {"loop1", "loop2"},
    "floor_mailbox": {"bird_fly_landing", "bird_fly_takeoff", "bird_stand_loop1",
                      "bird_stand_loop2", "bird_stand_loop3"},
}  # fmt: skip
# The cooks' animations that the floor plays looping: all but the fridge's, the cover's and
# the rice's last touch, which play once.
ONCE = ("refrigerator_", "cooking_stove_open")
STILL = 0.05  # units a bone's pivot may move between a loop's end and its start
JUMP = 0.6  # units it may move between the end of one animation and the start of the next


@lru_cache(maxsize=None)
def cooks():
    return {
        stem + suffix: rule(stem + suffix, figure).rig
        for stem, outfit in COOKS.items()
        for suffix, figure in outfit().figures()
    }


@lru_cache(maxsize=None)
def props():
    made = (fixtures.fridge(), fixtures.stove(), fixtures.gas_range(), pieces.gate(),
            pieces.lamp(), pieces.flowerpot(), pieces.mailbox())  # fmt: skip
    return {p.name: p.rule(f"skeleton/{p.name}").rig for p in made}


def _pivots(rig, animation, t):
    world = pose.bone_world(rig, animation, t)
    return np.array([world[bone["name"]][:2, 2] for bone in rig["bones"]])


def _gap(rig, first, t, then, u):
    return np.abs(_pivots(rig, first, t) - _pivots(rig, then, u)).max()


def test_every_cook_and_prop_has_the_animations_the_floor_names():
    for stem in COOKS:
        for suffix, names in COOK_NAMES.items():
            assert set(cooks()[stem + suffix]["animations"]) == names, stem + suffix
    for stem, names in PROP_NAMES.items():
        assert set(props()[stem]["animations"]) == names, stem


def test_the_cooks_loops_end_where_they_start():
    for stem, rig in cooks().items():
        for name, a in rig["animations"].items():
            if name.startswith(ONCE) or (stem.endswith("_boiled_rice") and name == "action1"):
                continue
            assert _gap(rig, a, a["length"], a, 0) < STILL, f"{stem} {name} jumps at its loop"


def test_what_the_cooks_play_in_turn_meets_without_a_jump():
    for stem, rig in cooks().items():
        chains = []
        if stem.endswith("_boiled_rice"):
            chains = [("loop", "action1")]
        if stem.endswith("_back"):
            chains = [(f"refrigerator_open_{d}", f"refrigerator_close_{d}") for d in DOORS]
        for first, then in chains:
            a, b = rig["animations"][first], rig["animations"][then]
            gap = _gap(rig, a, a["length"], b, 0)
            assert gap < JUMP, f"{stem}: {first} ends {gap:.1f} units from where {then} starts"


@pytest.mark.parametrize(
    "stem, names",
    [
        ("floor_gate", ("loop", "loop2")),
        ("floor_gate_light", ("loop1", "loop2")),
        ("floor_gate_flowerpot", ("loop1", "loop2")),
        ("floor_mailbox", ("bird_stand_loop1", "bird_stand_loop2", "bird_stand_loop3")),
        ("floor_cooking_stove", ("open",)),
        ("floor_refrigerator", tuple(f"close_door_{d}" for d in DOORS)),
    ],
)
def test_what_a_prop_replays_after_a_pause_begins_and_ends_at_rest(stem, names):
    rig = props()[stem]
    rest = _pivots(rig, None, 0)
    for name in names:
        a = rig["animations"][name]
        for t in (0, a["length"]):
            if name.startswith("close_door") and t == 0:
                continue  # a closing starts where the opening left the door
            gap = np.abs(_pivots(rig, a, t) - rest).max()
            assert gap < STILL, f"{stem} {name} is {gap:.2f} off rest at {t}"


def test_a_fridge_door_closes_from_where_it_opened():
    rig = props()["floor_refrigerator"]
    for door in DOORS:
        opened = rig["animations"][f"open_door_{door}"]
        closing = rig["animations"][f"close_door_{door}"]
        assert _gap(rig, opened, opened["length"], closing, 0) < STILL, door
        assert opened["slots"][f"door_{door}"]["picture"][-1][1] == "inside"
        assert closing["slots"][f"door_{door}"]["picture"][-1][1] == "front"


def _shown(rig, animation, slot, t):
    keys = animation.get("slots", {}).get(slot, {}).get("picture", []) if animation else []
    at = [k for k in keys if k[0] <= t]
    if at:
        return at[-1][1]
    return next(s.get("picture") for s in rig["slots"] if s["name"] == slot)


def test_the_sparrow_is_there_only_while_it_visits():
    rig = props()["floor_mailbox"]
    birds = [s["name"] for s in rig["slots"] if s["name"].startswith("bird_")]
    assert birds and not any(_shown(rig, None, slot, 0) for slot in birds)
    for name, a in rig["animations"].items():
        start = [_shown(rig, a, slot, 0) for slot in birds]
        end = [_shown(rig, a, slot, a["length"]) for slot in birds]
        assert all(start), f"{name} starts without the bird"
        assert any(end) != (name == "bird_fly_takeoff"), f"{name} ends with the bird wrong"
