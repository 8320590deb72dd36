"""The ending and the end roll, staged beat by beat with the script's lines: the kitchen after
closing where Reika serves her grandfather, Emi bursting in, the whole street arriving, and
the end roll's look back over the game."""

import math

from tool.kit.rig.curves import Curve, constant, poses, wave
from tool.kit.rig.reach import reach

from . import ending_sets, props, sets
from .acting import OUT, WALL, WINDOW_CENTRE, arms_up, hop, pop, slump
from .stage import Stage

HAPPY = ("eyes_happy", "mouth_grin")
SAD = ("eyes_sad", "mouth_sad")
PLAIN = ("eyes", "mouth")
TALK = ("talk", None, None)
IDLE = ("idle", None, None)


def _kitchen(s):
    s.prop("wall", sets.night_wall(*WALL), WALL, at=WINDOW_CENTRE)
    s.prop("lamp", sets.lamp(), (70, 120), at=(-10, 370))


def hold_out(m, p, side="r", start=0.0, end=0.5, back=None):
    """A hand held out in front, as when setting something down or pointing."""
    rest_x = -10 if side == "r" else 10
    x = -44 if side == "r" else 44
    keys = [(0, 0.0), (start, 0.0, "out"), (end, 1.0)]
    if back:
        keys += [(back, 1.0), (back + 0.4, 0.0)]
    out = poses(*keys)
    reach(m, p, side, constant(rest_x) + out * (x - rest_x), constant(118) + out * -30,
          elbow_out=OUT[side])  # fmt: skip


def steam_rises(m, name="steam"):
    m.move(name, 0, wave(6, 1.2))
    m.fade(name, wave(0.3, 1.2) + constant(0.6))


def ending_kitchen():
    """After closing: the old cook at the counter, Reika in her maid's dress with the bowl."""
    s = Stage("skeleton/ending1")
    _kitchen(s)
    s.actor("cook", "cast_reika_grandfather", at=(-120, 20))
    s.actor("reika", "cast_reika_maid", at=(140, 0))
    s.prop("counter", sets.counter(), (620, 120), at=(-60, 40))
    s.prop("bowl", ending_sets.cutlet_bowl(), (110, 90), at=(120, 150))
    s.prop("steam", ending_sets.steam(), (70, 80), at=(120, 230), shown=False)
    s.prop("tear", ending_sets.tear(), (26, 36), at=(-100, 300), shown=False)
    s.prop("thought", ending_sets.thought(), (170, 150), at=(20, 360), shown=False)
    s.prop("sparkle", props.bubble_mark("sparkle", 50), (50, 50), at=(200, 360), shown=False)
    s.prop("sweat", props.bubble_mark("sweat", 50), (50, 50), at=(190, 350), shown=False)
    s.prop("vein", ending_sets.anger(), (56, 56), at=(-60, 360), shown=False)
    s.prop("bang", props.bubble_mark("bang", 60), (60, 60), at=(-160, 360), shown=False)
    stern = ("eyes", "mouth_sad")

    def carry_in(m, p):
        m.move("root", poses((0, 220.0, "out"), (1.4, 0.0)), 0)
        hold_out(m, p, "r", -1, 0)
        hold_out(m, p, "l", -1, 0)

    def bowl_in(m):
        m.move("bowl", poses((0, 220.0, "out"), (1.4, 0.0)), poses((0, 0.0), (1.4, 0.0)))

    s.scene("scene0", 1.6, cast={"cook": ("idle", None, stern), "reika": ("walk", carry_in, PLAIN)},
            props=bowl_in)  # fmt: skip

    def set_down(m, p):
        hold_out(m, p, "r", -1, 0, back=0.6)
        m.turn("head", poses((0, 0), (0.6, -8), (1.2, 0)))

    def bowl_down(m):
        m.move("bowl", poses((0, 0.0), (0.8, -200.0, "inout")), poses((0, 0.0), (0.4, 24.0),
                                                                      (0.8, 0.0)))  # fmt: skip
        m.show("steam", (0, None), (0.8, "steam"))
        m.move("steam", poses((0, -200.0), (1.2, -200.0)), 0)

    s.scene("scene1", 1.2, cast={"cook": ("idle", None, stern), "reika": ("talk", set_down, None)},
            props=bowl_down)  # fmt: skip

    def at_cook(m):
        m.move("bowl", -200.0, 0)
        m.show("steam", (0, "steam"))
        m.move("steam", constant(-200.0) + wave(4, 1.2), wave(6, 1.2))
        m.fade("steam", wave(0.3, 1.2) + constant(0.6))

    s.scene("scene1_loop", 2.4, cast={"cook": ("idle", None, stern), "reika": IDLE}, props=at_cook)

    def eat(m, p):
        m.turn("head", poses((0, 0), (0.3, -10), (1.3, -10), (1.6, 0)))
        m.move("head", 0, poses((0, 0.0), (0.3, -6.0), (1.3, -6.0), (1.6, 0.0)))
        hold_out(m, p, "r", 0.1, 0.3, back=1.1)
        m.show("mouth", (0, "mouth"), *[(0.4 + i * 0.2, ("mouth_open", "mouth")[i % 2])
                                        for i in range(5)])  # fmt: skip

    s.scene("scene2", 1.6, cast={"cook": ("idle", eat, ("eyes_closed", "mouth")),
                                 "reika": ("idle", None, ("eyes", "mouth_open"))},
            props=at_cook)  # fmt: skip

    def proud(m, p):
        hop(m, 0.1, 20, 0.36)
        arms_up(m, p, 0.05, 0.35, hold=0.8)

    def sparkle_on(m):
        at_cook(m)
        m.show("sparkle", (0, None), (0.2, "sparkle"))
        pop(m, "sparkle", 0.2, 0.5)

    s.scene("scene3", 1.2, cast={"cook": ("idle", None, ("eyes_closed", "mouth")),
                                 "reika": ("idle", proud, HAPPY)}, props=sparkle_on)  # fmt: skip

    def twinkle(m):
        at_cook(m)
        m.show("sparkle", (0, "sparkle"))
        m.fade("sparkle", wave(0.4, 1.2) + constant(0.6))

    def chew(m, p):
        m.show("mouth", *[(i * 0.3, ("mouth_open", "mouth")[i % 2]) for i in range(8)])

    s.scene("scene3_loop", 2.4, cast={"cook": ("idle", chew, ("eyes_closed", "mouth")),
                                      "reika": TALK},
            props=twinkle)  # fmt: skip

    def look_up(m, p):
        m.turn("head", poses((0, 0), (0.6, 8, "out"), (1.4, 8)))
        m.move("body", 0, poses((0, 0.0), (0.6, 3.0)))

    def tears(m):
        at_cook(m)
        m.show("tear", (0, None), (0.6, "tear"))
        m.move("tear", poses((0, 0.0), (0.6, 0.0)), poses((0, 0.0), (0.6, 0.0), (1.4, -70.0)))
        m.fade("tear", poses((0, 1.0), (1.1, 1.0), (1.4, 0.0)))

    s.scene("scene4", 1.4, cast={"cook": ("idle", look_up, ("eyes_closed", "mouth_sad")),
                                 "reika": ("idle", None, ("eyes", "mouth_open"))},
            props=tears)  # fmt: skip

    def moved(m, p):
        m.turn("head", constant(8))
        m.move("body", 0, constant(3.0))

    def tears_loop(m):
        at_cook(m)
        m.show("tear", (0, "tear"))
        m.move("tear", 0, poses((0, 0.0), (1.2, -70.0), (1.2001, 0.0), (2.4, -70.0)))
        m.fade("tear", poses((0, 1.0), (1.0, 1.0), (1.2, 0.0), (1.2001, 1.0), (2.2, 1.0),
                             (2.4, 0.0)))  # fmt: skip

    s.scene("scene4_loop", 2.4, cast={"cook": ("idle", moved, ("eyes_closed", "mouth_sad")),
                                      "reika": ("idle", None, SAD)}, props=tears_loop)  # fmt: skip

    def deflate(m, p):
        slump(m, 0.1, 0.6)

    def sweat_on(m):
        at_cook(m)
        m.show("sweat", (0, None), (0.4, "sweat"))
        m.move("sweat", 0, poses((0, 0.0), (0.4, 0.0), (1.0, -14.0)))

    s.scene("scene5", 1.0, cast={"cook": ("idle", None, stern),
                                 "reika": ("idle", deflate, ("eyes_sad", "mouth"))},
            props=sweat_on)  # fmt: skip

    def think(m, p):
        reach(m, p, "r", poses((0, -10.0), (0.5, -6.0)), poses((0, 118.0), (0.5, 100.0)),
              elbow_out=OUT["r"])  # fmt: skip
        m.turn("head", poses((0, 0), (0.5, 10)))

    def balloon(m):
        at_cook(m)
        m.show("thought", (0, None), (0.3, "thought"))
        pop(m, "thought", 0.3, 0.8, 1.15)

    s.scene("scene6", 1.2, cast={"cook": ("idle", None, stern), "reika": ("idle", think, PLAIN)},
            props=balloon)  # fmt: skip

    def musing(m, p):
        reach(m, p, "r", constant(-6.0), constant(100.0), elbow_out=OUT["r"])
        m.turn("head", constant(10) + wave(2, 2.4))

    def balloon_bob(m):
        at_cook(m)
        m.show("thought", (0, "thought"))
        m.move("thought", 0, wave(5, 2.4))

    s.scene("scene6_loop", 2.4,
            cast={"cook": ("idle", None, stern), "reika": ("talk", musing, None)},
            props=balloon_bob)  # fmt: skip

    def laugh(m, p):
        hop(m, 0.1, 16, 0.3)
        m.turn("head", poses((0, 0), (0.3, -8), (0.6, 4), (0.9, -4), (1.2, 0)))

    def bang(m):
        at_cook(m)
        m.show("bang", (0, None), (0.7, "bang"))
        pop(m, "bang", 0.7, 1.0)

    def jolt(m, p):
        m.move("root", 0, poses((0, 0.0), (0.7, 0.0, "out"), (0.85, 14.0, "in"), (1.0, 0.0)))

    s.scene("scene7", 1.2, cast={"cook": ("idle", jolt, ("eyes", "mouth_open")),
                                 "reika": ("idle", laugh, HAPPY)}, props=bang)  # fmt: skip

    def fume(m, p):
        m.turn("head", wave(3, 0.3))
        arms_up(m, p, -1, 0)

    def vein(m):
        at_cook(m)
        m.show("vein", (0, "vein"))
        grow = wave(0.15, 0.6) + constant(1.0)
        m.scale("vein", grow, grow)

    s.scene("scene7_loop", 2.4, cast={"cook": ("idle", fume, ("eyes", "mouth_grin")),
                                      "reika": TALK},
            props=vein)  # fmt: skip

    def bashful(m, p):
        m.turn("head", poses((0, 0), (0.5, -14, "out"), (1.0, -12)))
        reach(m, p, "r", poses((0, -10.0), (0.5, -26.0)), poses((0, 118.0), (0.5, 150.0)),
              elbow_out=OUT["r"])  # fmt: skip

    s.scene("scene8", 1.0, cast={"cook": ("idle", None, ("eyes_closed", "mouth")),
                                 "reika": ("idle", bashful, HAPPY)}, props=sweat_on)  # fmt: skip

    def bashful_loop(m, p):
        m.turn("head", constant(-12) + wave(2, 1.2))
        reach(m, p, "r", constant(-26.0), constant(150.0) + wave(3, 0.6), elbow_out=OUT["r"])

    def sweat_loop(m):
        at_cook(m)
        m.show("sweat", (0, "sweat"))
        m.move("sweat", 0, wave(4, 1.2))

    s.scene("scene8_loop", 2.4, cast={"cook": ("idle", None, ("eyes_closed", "mouth")),
                                      "reika": ("idle", bashful_loop, HAPPY)},
            props=sweat_loop)  # fmt: skip
    return s.build()


def ending_emi():
    """Emi, who was listening at the door, bursts in and wants her share."""
    s = Stage("skeleton/ending2")
    _kitchen(s)
    s.prop("door", {"shut": ending_sets.door(), "open": ending_sets.door(open_=True)}, (150, 300),
           at=(-200, 150))  # fmt: skip
    s.actor("cook", "cast_reika_grandfather", at=(20, 20))
    s.actor("reika", "cast_reika_maid", at=(170, 0))
    s.actor("emi", "cast_emi", at=(-120, 0))
    s.prop("counter", sets.counter(360, 110), (360, 110), at=(60, 36))
    s.prop("bowl", ending_sets.cutlet_bowl(), (110, 90), at=(10, 140))
    s.prop("bang", props.bubble_mark("bang", 60), (60, 60), at=(-120, 340), shown=False)
    s.prop("sweat", props.bubble_mark("sweat", 50), (50, 50), at=(-60, 330), shown=False)
    s.prop("rumble", props.bubble_mark("rumble"), (60, 60), at=(-70, 160), shown=False)
    s.prop("sparkle", props.bubble_mark("sparkle", 50), (50, 50), at=(-170, 340), shown=False)

    def burst_in(m, p):
        m.move("root", poses((0, -160.0, "out"), (0.6, 0.0)), 0)
        hop(m, 0.7, 30, 0.4)
        arms_up(m, p, 0.6, 0.9)

    def door_flies(m):
        m.show("door", (0, "shut"), (0.15, "open"))
        m.show("bang", (0, None), (0.7, "bang"))
        pop(m, "bang", 0.7, 1.0)

    cast_still = {"cook": ("idle", None, ("eyes", "mouth_open")),
                  "reika": ("idle", None, ("eyes", "mouth_open"))}  # fmt: skip
    s.scene("scene1", 1.4, cast={**cast_still, "emi": ("walk", burst_in, HAPPY)}, props=door_flies)

    def cheer(m, p):
        arms_up(m, p, -1, 0)
        m.move("root", 0, poses((0, 0.0), (0.4, 12, "in"), (0.8, 0.0), (1.2, 12, "in"),
                                (1.6, 0.0)))  # fmt: skip

    def open_door(m):
        m.show("door", (0, "open"))

    s.scene("scene1_loop", 1.6, cast={**cast_still, "emi": ("idle", cheer, HAPPY)}, props=open_door)

    def sheepish(m, p):
        reach(m, p, "l", poses((0, 10.0), (0.5, 22.0)), poses((0, 118.0), (0.5, 150.0)),
              elbow_out=OUT["l"])  # fmt: skip
        m.turn("head", poses((0, 0), (0.5, 8)))

    def sweat(m):
        open_door(m)
        m.show("sweat", (0, None), (0.4, "sweat"))
        m.move("sweat", 0, poses((0, 0.0), (0.4, 0.0), (1.0, -12.0)))

    flat = {"cook": IDLE, "reika": ("idle", None, ("eyes", "mouth_sad"))}
    s.scene("scene2", 1.0, cast={**flat, "emi": ("idle", sheepish, ("eyes_closed", "mouth_grin"))},
            props=sweat)  # fmt: skip

    def sheepish_loop(m, p):
        reach(m, p, "l", constant(22.0), constant(150.0) + wave(3, 0.6), elbow_out=OUT["l"])
        m.turn("head", constant(8) + wave(2, 1.2))

    def sweat_loop(m):
        open_door(m)
        m.show("sweat", (0, "sweat"))
        m.move("sweat", 0, wave(4, 1.2))

    s.scene("scene2_loop", 2.4, cast={"cook": IDLE, "reika": TALK,
                                      "emi": ("idle", sheepish_loop, ("eyes_closed",
                                                                      "mouth_grin"))},
            props=sweat_loop)  # fmt: skip

    def hungry(m, p):
        slump(m, 0.1, 0.6)
        m.turn("head", poses((0, 0), (0.6, -6), (1.2, -10)))

    def rumble(m):
        open_door(m)
        m.show("rumble", (0, None), (0.5, "rumble"))
        m.fade("rumble", poses((0, 0.0), (0.5, 0.0), (0.9, 1.0)))
        m.move("rumble", wave(3, 0.4), 0)

    s.scene("scene3", 1.2, cast={"cook": IDLE, "reika": IDLE, "emi": ("idle", hungry, SAD)},
            props=rumble)  # fmt: skip

    def hungry_loop(m, p):
        # Leaning towards the bowl, eyes on it: hungry, hopeful, then delighted.
        m.turn("body", constant(-6))
        m.turn("head", constant(-8) + wave(3, 1.2))
        m.move("root", 0, wave(3, 1.2))

    def rumble_loop(m):
        open_door(m)
        m.show("rumble", (0, "rumble"))
        m.fade("rumble", wave(0.4, 1.2) + constant(0.6))
        m.move("rumble", wave(3, 0.4), 0)

    s.scene("scene3_loop", 2.4, cast={"cook": IDLE, "reika": TALK,
                                      "emi": ("idle", hungry_loop, ("eyes_happy", "mouth_open"))},
            props=rumble_loop)  # fmt: skip

    def resolve(m, p):
        hop(m, 0.1, 22, 0.36)
        for side, x in (("l", 24), ("r", -24)):
            rest = 10 if side == "l" else -10
            reach(m, p, side, poses((0, float(rest)), (0.4, float(x))),
                  poses((0, 118.0), (0.4, 92.0)),
                  elbow_out=OUT[side])  # fmt: skip

    def sparkle_on(m):
        open_door(m)
        m.show("sparkle", (0, None), (0.3, "sparkle"))
        pop(m, "sparkle", 0.3, 0.6)

    s.scene("scene4", 1.0, cast={"cook": IDLE, "reika": ("idle", None, ("eyes", "mouth_open")),
                                 "emi": ("idle", resolve, ("eyes", "mouth_grin"))},
            props=sparkle_on)  # fmt: skip

    def fists(m, p):
        for side, x in (("l", 24), ("r", -24)):
            reach(
                m, p, side, constant(float(x)), constant(92.0) + wave(4, 0.5), elbow_out=OUT[side]
            )

    def sparkle_loop(m):
        open_door(m)
        m.show("sparkle", (0, "sparkle"))
        m.fade("sparkle", wave(0.4, 1.0) + constant(0.6))

    s.scene("scene4_loop", 2.0, cast={"cook": IDLE, "reika": TALK,
                                      "emi": ("idle", fists, ("eyes", "mouth_grin"))},
            props=sparkle_loop)  # fmt: skip
    return s.build()


def ending_everyone():
    """Max and Emi's grandfather land at the door, nose first, and the regulars queue behind."""
    s = Stage("skeleton/ending3")
    s.prop("sky", sets.sky_with_houses(), (720, 300), at=(0, 280))
    s.prop("street", sets.street(), (720, 140), at=(0, -40))
    s.prop("shop", sets.shop_front(), (380, 300), at=(0, 150))
    s.prop("noren", ending_sets.noren(), (220, 90), at=(0, 250))
    s.actor("guest1", "cast_grandpa", at=(-240, 60), scale=1.4)
    s.actor("max", "cast_max", at=(-130, 0))
    s.actor("grandpa", "cast_grandpa", at=(-20, 0))
    s.actor("emi", "cast_emi", at=(120, 0))
    s.actor("reika", "cast_reika_maid", at=(220, 0))
    s.prop("bang1", props.bubble_mark("bang", 60), (60, 60), at=(120, 340), shown=False)
    s.prop("bang2", props.bubble_mark("bang", 60), (60, 60), at=(220, 350), shown=False)
    # Hung in the sky over the queue, below the frame's noren and clear of the faces.
    s.prop("queue", ending_sets.card(["牛かつ丼", "Beef cutlet bowl"], 280, 84), (280, 84),
           at=(105, 340), shown=False)  # fmt: skip

    def drop(start):
        def fall(m, p):
            m.move("root", 0, poses((0, 420.0), (start, 420.0, "in"), (start + 0.35, 0.0, "out"),
                                    (start + 0.5, 8.0, "in"), (start + 0.6, 0.0)))  # fmt: skip
            arms_up(m, p, start - 0.1, start, hold=start + 0.4)

        return fall

    def queue_in(m, p):
        m.move("root", poses((0, -160.0), (1.0, -160.0, "out"), (1.8, 0.0)), 0)

    def startled(m):
        m.show("bang1", (0, None), (0.35, "bang1"))
        m.show("bang2", (0, None), (0.35, "bang2"))
        pop(m, "bang1", 0.35, 0.6)
        pop(m, "bang2", 0.4, 0.65)

    look = ("eyes", "mouth_open")
    s.scene(
        "scene1",
        1.8,
        cast={
            "guest1": ("walk", queue_in, None),
            "max": ("idle", drop(0.1), HAPPY),
            "grandpa": ("idle", drop(0.6), HAPPY),
            "emi": ("idle", None, look),
            "reika": ("idle", None, look),
        },
        props=startled,
        events=[(0.45, "sound_effect_touchdown"), (0.95, "sound_effect_touchdown_2")],
    )

    def wave_hand(m, p):
        reach(m, p, "r", constant(-34.0) + wave(8, 0.6), constant(40.0), elbow_out=OUT["r"])

    s.scene(
        "scene1_loop",
        2.4,
        cast={
            "guest1": IDLE,
            "max": ("idle", wave_hand, HAPPY),
            "grandpa": ("talk", None, None),
            "emi": IDLE,
            "reika": TALK,
        },
    )

    def jump(m, p):
        hop(m, 0.1, 30, 0.4)
        arms_up(m, p, 0.05, 0.35, hold=0.8)

    def sign_up(m):
        m.show("queue", (0, None), (0.3, "queue"))
        pop(m, "queue", 0.3, 0.7, 1.1)
        m.show("bang1", (0, None), (0.1, "bang1"))
        pop(m, "bang1", 0.1, 0.4)

    s.scene(
        "scene2",
        1.2,
        cast={
            "guest1": ("idle", wave_hand, HAPPY),
            "max": ("idle", wave_hand, HAPPY),
            "grandpa": ("idle", wave_hand, HAPPY),
            "emi": ("idle", jump, ("eyes", "mouth_grin")),
            "reika": ("idle", None, look),
        },
        props=sign_up,
    )

    def sign_bob(m):
        m.show("queue", (0, "queue"))
        m.move("queue", 0, wave(5, 1.2))

    s.scene(
        "scene2_loop",
        2.4,
        cast={
            "guest1": ("idle", wave_hand, HAPPY),
            "max": ("idle", wave_hand, HAPPY),
            "grandpa": IDLE,
            "emi": ("idle", None, HAPPY),
            "reika": TALK,
        },
        props=sign_bob,
    )
    return s.build()


ROLL = 81.9  # the end roll's tune, in seconds
CARD_RISE = 12.0  # seconds a card takes from below the screen to above it
PARADE = [
    # actor, figure, when it sets off
    ("emi", "cast_emi", 3.0),
    ("reika", "cast_reika", 14.0),
    ("maid", "cast_reika_maid", 26.0),
    ("farmer", "cast_grandpa", 38.0),
    ("max", "cast_max", 48.0),
    ("cook", "cast_reika_grandfather", 58.0),
    ("pig", "cast_narrator", 66.0),
]
LINE_UP = {"emi": -60, "maid": 60, "farmer": -250, "max": -160, "cook": 160, "pig": 260}
WALK_SECONDS = 11.0
WALK_FROM, VIEW, FIGURE_HALF = 480.0, 360.0, 70.0  # a walk's start, the widest view, a figure


def _walk(start):
    """Where a walker of the parade stands along the street: from the right to the left."""
    return poses((0, WALK_FROM), (start, WALK_FROM), (start + WALK_SECONDS, -WALK_FROM))


def _in_view(actor):
    """When a walker of the parade comes into the widest view and when it has left it."""
    start = next(t for n, _, t in PARADE if n == actor)
    walk = _walk(start)
    times = [start + i / 100 for i in range(int(WALK_SECONDS * 100) + 1)]
    seen = [t for t in times if abs(walk(t)) < VIEW + FIGURE_HALF]
    return seen[0], seen[-1]


TITLE_HOLD = 820.0  # the title's rise at the start: its card whole in the upper sky
# Where each memory hangs in the sky (its centre, up from the foot of the screen).
MEMORIES = {"chocolate": 540, "badge2": 600, "fridge": 600, "badge5": 640, "bowl": 620,
            "badge10": 640}  # fmt: skip


def _cards():
    return [
        ("title", ending_sets.card(["ポメルディ", "Pomeldy"], 460, 140), (460, 140), 0.0),
        ("chocolate", props.chocolate_stack(), (140, 110), 6.0),
        ("shopfront", sets.shop_front(), (380, 300), 10.0),
        ("badge2", props.rank_badge(number="2"), (110, 140), 22.0),
        ("fridge", sets.fridge(), (120, 210), 30.0),
        ("badge5", props.rank_badge(number="5"), (110, 140), 38.0),
        ("bowl", ending_sets.cutlet_bowl(), (110, 90), 46.0),
        ("badge10", props.rank_badge(number="10"), (110, 140), 54.0),
        ("team", ending_sets.card(["つくったひと", "ポメルディチーム", "the Pomeldy team"], 460, 170),
         (460, 170), 61.0),  # fmt: skip
        ("thanks", ending_sets.card(["あそんでくれて ありがとう！", "Thank you for playing!"], 520, 130),
         (520, 130), 70.0),  # fmt: skip
    ]


def endroll():
    """The end roll: memories of the game rise past like credits while the cast walks by, and
    at the end of the tune they all stand together under the thanks."""
    s = Stage("skeleton/endroll")
    sides = [(0, 150), (-200, 120), (200, 120)]
    cards = _cards()
    for i, (name, drawing, size, _) in enumerate(cards):
        x = 0 if size[0] > 200 else sides[i % 3][0] or 180
        s.prop(name, drawing, size, at=(x, -200))
    for name, stem, _ in PARADE:
        s.actor(f"{name}_walk", stem, at=(0, 40), view="_side")
    for name, x in LINE_UP.items():
        stem = next(st for n, st, _ in PARADE if n == name)
        s.actor(name, stem, at=(x, 40))

    def rise(m):
        for name, _, size, start in cards:
            end = start + CARD_RISE
            top = 960 + 200 + size[1]
            if name == "title":
                # The title is there from the first note, whole, then rolls up like a credit.
                keys = [(0, TITLE_HOLD), (4.0, TITLE_HOLD, "in"), (4.0 + CARD_RISE, float(top))]
                m.fade(name, poses((0, 0.0), (1.0, 1.0)))
            elif name == "shopfront":
                # The empty shop that became the diner comes along the street while Emi
                # leaves, and stands still while Reika walks by in front of it on the road;
                # once she has gone it goes on, before the maid comes. Nothing moves beside her.
                street = 200.0 + 160 + size[1] / 2 - 6
                _, gone = _in_view("emi")
                came, left = _in_view("reika")
                next_came, _ = _in_view("maid")
                arrive = max(start, gone - 3.0)
                stay = poses((0, 700.0), (arrive, 700.0), (came - 0.5, 0.0), (left + 0.2, 0.0),
                             (next_came - 0.2, -700.0))  # fmt: skip
                m.move(name, stay, street)
                continue
            elif name in MEMORIES:
                # A memory shows in the sky, drifts a little and fades again: looked back at,
                # not flown past.
                y = MEMORIES[name] + 200.0
                m.fade(name, poses((0, 0.0), (start, 0.0), (start + 1.2, 1.0), (end - 1.5, 1.0),
                                   (end, 0.0)))  # fmt: skip
                keys = [(0, y), (start, y), (end, y + 40.0)]
            elif name == "thanks":
                # The thanks stop in the sky and stay there.
                keys = [(0, 0.0), (start, 0.0), (start + 6.0, 760.0, "out"), (ROLL, 760.0)]
            else:
                keys = [(0, 0.0), (start, 0.0), (end, float(top))]
            m.move(name, 0, poses(*keys))

    def walker(start):
        # Over the tune's length only the root moves, with a bounce a step: the whole walk
        # cycle baked for 82 s would weigh megabytes.
        end = start + WALK_SECONDS
        step = Curve(lambda t: 8 * abs(math.sin(math.pi * t / 0.4)) if start <= t <= end else 0)

        def walk(m, p):
            m.move("root", _walk(start), step)

        return walk

    cast = {f"{n}_walk": (None, walker(t), PLAIN) for n, _, t in PARADE}
    for name in LINE_UP:
        cast[name] = (None, lambda m, p: m.move("root", 0, -600.0), None)
    s.scene("scene1", ROLL, cast=cast, props=rise)

    def thanks(m):
        m.move("thanks", 0, 760.0 + wave(6, 2.4))
        for name, _, _, _ in cards:
            if name != "thanks":
                m.move(name, 0, 2000.0)

    still = {
        f"{n}_walk": (None, lambda m, p: m.move("root", -900.0, 0), None) for n, _, _ in PARADE
    }
    standing = {name: ("idle", None, HAPPY) for name in LINE_UP}
    standing["pig"] = IDLE
    s.scene("scene1_loop", 2.4, cast={**still, **standing}, props=thanks)

    def bow(m, p):
        m.turn("body", poses((0, 0), (0.4, -12, "out"), (1.0, -12), (1.4, 0)))
        m.turn("head", poses((0, 0), (0.4, -10, "out"), (1.0, -10), (1.4, 0)))

    def thanks_away(m):
        m.move("thanks", 0, poses((0, 760.0), (0.6, 760.0, "in"), (1.6, 1300.0)))
        for name, _, _, _ in cards:
            if name != "thanks":
                m.move(name, 0, 2000.0)

    bowing = {name: ("idle", bow, HAPPY) for name in LINE_UP}
    bowing["pig"] = ("idle", lambda m, p: hop(m, 0.3, 24, 0.4), None)
    s.scene("scene2", 1.6, cast={**still, **bowing}, props=thanks_away)
    return s.build()
