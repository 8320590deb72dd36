"""The opening's three scenes and the rank-up stories, staged: who stands where, what they do
and when the sounds come, beat by beat with the script's lines."""

from tool.kit.rig.curves import constant, poses, wave
from tool.kit.rig.reach import reach

from . import sets
from .stage import Stage

OUT = {"r": (-1, 0.3), "l": (1, 0.3)}  # elbows out to the side and down

# The window of the frame shows the stage from about y -10 to 430; its centre is 209 up.
WINDOW_CENTRE = (0, 209)
WALL = (520, 440)


def pop(m, bone, start, end=None, peak=1.25):
    """A mark that springs into being and settles."""
    end = end or start + 0.3
    mid = start + (end - start) * 0.6
    grow = poses((0, 0.02), (start, 0.02, "out"), (mid, peak), (end, 1.0))
    m.scale(bone, grow, grow)


def arms_up(m, p, start, end, hold=None):
    """Both hands thrown up in a cheer by `end`, held to `hold`, back down after."""
    keys = [(0, 0.0), (start, 0.0, "out"), (end, 1.0)]
    if hold:
        keys += [(hold, 1.0), (hold + 0.4, 0.0)]
    up = poses(*keys)
    for side, x in (("l", 30), ("r", -30)):
        rest_x, rest_y = (10 if side == "l" else -10), 118
        reach(
            m,
            p,
            side,
            constant(rest_x) + up * (x - rest_x),
            constant(rest_y) + up * (40 - rest_y),
            elbow_out=OUT[side],
        )


def hop(m, start, height=26, length=0.36):
    m.move(
        "root",
        0,
        poses(
            (0, 0.0), (start, 0.0, "out"), (start + length / 2, height, "in"), (start + length, 0.0)
        ),
    )


def slump(m, start, end):
    down = poses((0, 0.0), (start, 0.0), (end, 1.0))
    m.turn("head", down * -14)
    m.move("head", 0, down * -5)
    m.move("body", 0, down * -6)
    m.turn("arm_l", down * 6)
    m.turn("arm_r", down * -6)


def rub_tummy(m, p, length):
    reach(
        m,
        p,
        "r",
        constant(-2) + wave(4, length / 2),
        constant(104) + wave(2, length / 4),
        elbow_out=OUT["r"],
    )


def opening_home():
    """Emi at home: the fridge open, her tummy rumbling, the chocolate shop's leftover stock."""
    s = Stage("skeleton/op001")
    s.prop("fridge", sets.fridge(), (120, 210), at=(-170, 105))
    s.actor("emi", "cast_emi", at=(10, 0))
    s.prop("boxes", sets.chocolate_stack(), (140, 110), at=(170, 55))
    s.prop("rumble", sets.bubble_mark("rumble"), (60, 60), at=(70, 150))

    def acting(m, p):
        rub_tummy(m, p, 3.2)
        m.turn("head", poses((0, 0), (1.0, -6), (2.2, -6), (3.2, 0)))

    def props(m):
        m.fade("rumble", poses((0, 0.0), (0.6, 1.0), (1.4, 1.0), (2.0, 0.0), (3.2, 0.0)))
        m.move("rumble", wave(3, 0.4), 0)

    s.scene(
        "animation", 3.2, cast={"emi": ("idle", acting, ("eyes_sad", "mouth_sad"))}, props=props
    )
    return s.build()


def opening_idea():
    """The idea: a jump and a light bulb; then the empty purse."""
    s = Stage("skeleton/op002")
    s.prop("boxes", sets.chocolate_stack(), (140, 110), at=(170, 55))
    s.actor("emi", "cast_emi", at=(-20, 0))
    s.prop("bulb", sets.bubble_mark("bulb", 90), (90, 90), at=(70, 320))
    s.prop("gloom", sets.bubble_mark("gloom", 80), (80, 80), at=(-60, 330), shown=False)
    happy = ("eyes_happy", "mouth_grin")

    def jump(m, p):
        hop(m, 0.2, 34, 0.4)
        arms_up(m, p, 0.15, 0.45)

    def props_start(m):
        pop(m, "bulb", 0.35, 0.75, 1.4)

    s.scene("start", 1.2, cast={"emi": ("idle", jump, happy)}, props=props_start)

    def bounce(m, p):
        arms_up(m, p, -1, 0)
        m.move("root", 0, poses((0, 0.0), (0.4, 10, "in"), (0.8, 0.0), (1.2, 10, "in"), (1.6, 0.0)))

    def props_loop(m):
        m.fade("bulb", poses((0, 1.0), (0.8, 0.75), (1.6, 1.0)))

    s.scene("loop", 1.6, cast={"emi": ("idle", bounce, happy)}, props=props_loop)

    def deflate(m, p):
        arms_up(m, p, -1, 0, hold=0.1)
        slump(m, 0.5, 1.1)

    def props_fall(m):
        m.move("bulb", 0, poses((0, 0.0), (0.3, 0.0, "in"), (1.0, -120)))
        m.fade("bulb", poses((0, 1.0), (0.5, 1.0), (1.0, 0.0)))
        m.show("gloom", (0, None), (0.8, "gloom"))
        m.fade("gloom", poses((0, 0.0), (0.8, 0.0), (1.4, 1.0)))

    s.scene(
        "scene2", 1.4, cast={"emi": ("idle", deflate, ("eyes_sad", "mouth_sad"))}, props=props_fall
    )
    return s.build()


def opening_street():
    """The high street: an empty shop with a sign for rent, which becomes Emi's."""
    s = Stage("skeleton/op003")
    s.prop("sky", sets.sky_with_houses(), (720, 300), at=(0, 280))
    s.prop("street", sets.street(), (720, 140), at=(0, -40))
    s.prop("shop", sets.shop_front(), (380, 300), at=(110, 150))
    rent = {"rent": sets.sign(["テナント", "募集中"]), "bowls": sets.sign(["どんぶり屋", "はじめます！"])}
    english = {
        "rent": sets.sign(["FOR", "RENT"]),
        "bowls": sets.sign(["RICE BOWLS", "COMING SOON!"]),
    }
    s.prop("sign", rent, (230, 110), at=(110, 180), skins={"japanese": rent, "english": english})
    s.actor("emi", "cast_emi", at=(-150, 0))
    s.prop("bang", sets.bubble_mark("bang", 60), (60, 60), at=(-150, 330), shown=False)

    def walk_in(m, p):
        m.move("root", poses((0, -200.0, "out"), (1.0, 0.0)), 0)

    def props_see(m):
        m.show("bang", (0, None), (1.0, "bang"))
        pop(m, "bang", 1.0, 1.3)
        m.show("sign", (0, "rent"))

    s.scene("scene1", 1.4, cast={"emi": ("walk", walk_in, ("eyes", "mouth_open"))}, props=props_see)

    def cheer(m, p):
        hop(m, 0.3, 30, 0.4)
        hop(m, 0.8, 20, 0.34)
        arms_up(m, p, 0.2, 0.5)

    def props_turn(m):
        flip = poses((0, 1.0), (0.5, 1.0, "in"), (0.7, 0.04, "out"), (0.9, 1.0))
        m.scale("sign", flip, 1.0)
        m.show("sign", (0, "rent"), (0.7, "bowls"))

    s.scene(
        "scene2", 1.6, cast={"emi": ("idle", cheer, ("eyes_happy", "mouth_grin"))}, props=props_turn
    )
    return s.build()


def rank2_night():
    """After closing: Emi behind the counter with the takings, Reika coming in."""
    s = Stage("skeleton/rank2_1")
    s.prop("wall", sets.night_wall(*WALL), WALL, at=WINDOW_CENTRE)
    s.prop("lamp", sets.lamp(), (70, 120), at=(-200, 370))
    s.actor("emi", "cast_emi_kimono", at=(-70, 10))
    s.actor("reika", "cast_reika", at=(150, 0))
    s.prop("badge", sets.rank_badge(), (110, 140), at=(-170, 250), shown=False)
    s.prop("counter", sets.counter(), (620, 120), at=(-60, 40))
    s.prop("coins", sets.coins(), (90, 70), at=(-20, 120))
    s.prop("sparkle", sets.bubble_mark("sparkle", 40), (40, 40), at=(-10, 160))
    s.prop("melted", sets.melted_bar(), (90, 60), at=(-110, 112), shown=False)
    s.prop("gloom", sets.bubble_mark("gloom", 80), (80, 80), at=(-110, 340), shown=False)
    grin = ("eyes_happy", "mouth_grin")

    def giggle(m, p):
        m.move("body", 0, wave(1.6, 0.3))
        m.turn("head", wave(3, 0.6))

    def walk_in(m, p):
        m.move("root", poses((0, 260.0, "out"), (1.2, 0.0)), 0)

    def twinkle(m):
        m.fade("sparkle", wave(0.5, 0.8) + constant(0.5))
        m.scale("sparkle", wave(0.2, 0.8) + constant(1.0), wave(0.2, 0.8) + constant(1.0))

    s.scene(
        "scene1",
        1.6,
        cast={"emi": ("idle", giggle, grin), "reika": ("walk", walk_in, None)},
        props=twinkle,
    )
    s.scene(
        "scene1_loop",
        2.4,
        cast={"emi": ("idle", giggle, grin), "reika": ("idle", None, ("eyes", "mouth"))},
        props=twinkle,
    )

    def raise_badge(m, p):
        reach(
            m,
            p,
            "r",
            poses((0, -10.0), (0.5, -44.0)),
            poses((0, 118.0), (0.5, 84.0)),
            elbow_out=OUT["r"],
        )

    def badge_up(m):
        m.show("badge", (0, "badge"))
        m.move("badge", 0, poses((0, -160.0, "out"), (0.5, 0.0)))
        m.turn("badge", poses((0, 0), (0.5, 0, "out"), (0.7, 10), (1.0, -6), (1.2, 0)))
        twinkle(m)

    s.scene(
        "scene2",
        1.2,
        cast={"emi": ("idle", raise_badge, grin), "reika": ("idle", None, None)},
        props=badge_up,
    )

    def hold_badge(m, p):
        reach(m, p, "r", constant(-44), constant(84), elbow_out=OUT["r"])

    def badge_wave(m):
        m.show("badge", (0, "badge"))
        m.turn("badge", wave(6, 1.2))
        twinkle(m)

    s.scene(
        "scene2_loop",
        2.4,
        cast={"emi": ("talk", hold_badge, None), "reika": ("idle", None, None)},
        props=badge_wave,
    )

    def droop(m, p):
        reach(
            m,
            p,
            "r",
            poses((0, -44.0), (0.4, -10.0)),
            poses((0, 84.0), (0.4, 118.0)),
            elbow_out=OUT["r"],
        )
        slump(m, 0.4, 0.8)

    def melt(m):
        m.show("badge", (0, "badge"), (0.4, None))
        m.move("badge", 0, poses((0, 0.0), (0.4, -160.0)))
        m.show("melted", (0, None), (0.5, "melted"))
        m.scale("melted", 1.0, poses((0, 0.2), (0.5, 0.2, "out"), (0.9, 1.0)))
        m.show("gloom", (0, None), (0.7, "gloom"))
        m.fade("gloom", poses((0, 0.0), (0.7, 0.0), (1.3, 1.0)))
        m.fade("sparkle", 0.0)

    s.scene(
        "scene3",
        1.4,
        cast={"emi": ("idle", droop, ("eyes_sad", "mouth_sad")), "reika": ("idle", None, None)},
        props=melt,
        events=[(0.5, "sound")],
    )

    def sulk(m, p):
        slump(m, -1, 0)

    def gloom(m):
        m.show("gloom", (0, "gloom"))
        m.show("melted", (0, "melted"))
        m.fade("gloom", wave(0.15, 1.6) + constant(0.85))
        m.fade("sparkle", 0.0)

    s.scene(
        "scene3_loop",
        3.2,
        cast={"emi": ("idle", sulk, ("eyes_sad", "mouth_sad")), "reika": ("talk", None, None)},
        props=gloom,
    )
    return s.build()
