"""The opening's three scenes and the rank-up stories, staged: who stands where, what they do
and when the sounds come, beat by beat with the script's lines."""

from tool.kit import palette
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


SURPRISED = ("eyes", "mouth_open")
GRIN = ("eyes_happy", "mouth_grin")
SAD = ("eyes_sad", "mouth_sad")


def point_at(m, p, side, x, y, start=0.0, end=0.3):
    """An arm that swings out to point at (x, y) in figure space."""
    rest_x = 10 if side == "l" else -10
    go = poses((0, 0.0), (start, 0.0, "out"), (end, 1.0))
    reach(
        m,
        p,
        side,
        constant(rest_x) + go * (x - rest_x),
        constant(118) + go * (y - 118),
        elbow_out=OUT[side],
    )


def twinkles(m, names, period=0.8):
    for i, name in enumerate(names):
        phase = i / len(names)
        m.fade(name, wave(0.5, period, phase) + constant(0.5))
        grow = wave(0.25, period, phase) + constant(1.0)
        m.scale(name, grow, grow)


def rank3_sigh():
    """Emi sighing over the counter; Reika beside it."""
    s = Stage("skeleton/rank3_1")
    s.actor("emi", "cast_emi_kimono", at=(-90, 10))
    s.actor("reika", "cast_reika", at=(140, 0))
    s.prop("counter", sets.counter(), (620, 120), at=(-80, 40))
    s.prop("sigh", sets.puff(), (50, 50), at=(-20, 250))

    def sulk(m, p):
        slump(m, -1, 0)

    def sigh(m):
        m.move("sigh", poses((0, 0.0), (2.4, 40.0)), poses((0, 0.0), (2.4, 30.0)))
        m.fade("sigh", poses((0, 0.0), (0.4, 1.0), (1.6, 1.0), (2.4, 0.0), (3.2, 0.0)))

    s.scene(
        "scene1", 3.2, cast={"emi": ("idle", sulk, SAD), "reika": ("idle", None, None)}, props=sigh
    )
    return s.build()


def rank3_point():
    """Emi pops up and points at Reika: the poster girl is found."""
    s = Stage("skeleton/rank3_2")
    s.actor("emi", "cast_emi_kimono", at=(-110, 10))
    s.actor("reika", "cast_reika", at=(130, 0))
    s.prop("counter", sets.counter(), (620, 120), at=(-80, 40))
    sparks = [
        s.prop(f"spark{i}", sets.bubble_mark("sparkle", 40), (40, 40), at=at, shown=False)
        for i, at in enumerate(((-190, 300), (-40, 330), (-180, 190)))
    ]

    def pop_up(m, p):
        hop(m, 0.0, 30, 0.36)
        point_at(m, p, "l", 62, 76, 0.1, 0.4)

    def recoil(m, p):
        m.turn("root", poses((0, 0.0), (0.3, 0.0, "out"), (0.5, -6.0)))
        m.move("root", poses((0, 0.0), (0.3, 0.0, "out"), (0.5, 16.0)), 0)

    def sparkle_in(m):
        for i, name in enumerate(sparks):
            m.show(name, (0, None), (0.3 + i * 0.1, name))
            pop(m, name, 0.3 + i * 0.1)

    s.scene(
        "scene1",
        1.0,
        cast={"emi": ("idle", pop_up, GRIN), "reika": ("idle", recoil, SURPRISED)},
        props=sparkle_in,
        events=[(0.3, "sound_effect")],
    )

    def hold(m, p):
        point_at(m, p, "l", 62, 76, -1, 0)

    def lean(m, p):
        m.turn("root", -6.0)
        m.move("root", 16.0, 0)

    s.scene(
        "scene1_loop",
        2.4,
        cast={"emi": ("talk", hold, None), "reika": ("idle", lean, SURPRISED)},
        props=lambda m: twinkles(m, sparks),
    )
    return s.build()


def rank3_getaway():
    """Reika makes for her scooter; Emi's eyes light up with a plan."""
    s = Stage("skeleton/rank3_3")
    s.prop("burst", sets.speed_lines(*WALL), WALL, at=WINDOW_CENTRE, shown=False)
    s.actor("emi", "cast_emi_kimono", at=(-150, 0))
    s.prop("scooter", sets.scooter(), (240, 170), at=(120, 70))
    s.actor("reika", "cast_reika", at=(60, 0))
    s.prop("exhaust", sets.puff(), (50, 50), at=(250, 30), shown=False)
    s.prop("glint", sets.bubble_mark("sparkle", 40), (40, 40), at=(-128, 262), shown=False)

    def jump_on(m, p):
        m.move(
            "root",
            poses((0, 0.0), (0.3, 0.0, "out"), (0.8, 80.0)),
            poses((0, 0.0), (0.3, 0.0, "out"), (0.55, 50.0, "in"), (0.8, 30.0)),
        )
        reach(
            m,
            p,
            "r",
            poses((0, -10.0), (0.8, -46.0)),
            poses((0, 118.0), (0.8, 96.0)),
            elbow_out=OUT["r"],
        )

    def burst(m):
        m.show("burst", (0, "burst"), (0.5, None))
        m.fade("burst", poses((0, 1.0), (0.4, 1.0), (0.5, 0.0)))
        m.show("exhaust", (0, None), (0.8, "exhaust"))
        m.move("exhaust", poses((0, 0.0), (0.8, 0.0), (1.6, 50.0)), 0)
        m.fade("exhaust", poses((0, 0.0), (0.8, 1.0), (1.6, 0.0)))
        m.show("glint", (0, None), (1.3, "glint"))
        pop(m, "glint", 1.3, 1.6, 1.6)

    s.scene(
        "scene1",
        1.6,
        cast={"emi": ("idle", None, ("eyes", "mouth_grin")), "reika": ("idle", jump_on, None)},
        props=burst,
        events=[
            (0.05, "sound_effect_cut_in"),
            (0.8, "sound_effect_engine"),
            (1.3, "sound_effect_twinkle"),
        ],
    )

    def revving(m, p):
        m.move("root", constant(80.0) + wave(1.2, 0.1), constant(30.0) + wave(1.0, 0.15))
        reach(m, p, "r", constant(-46.0), constant(96.0), elbow_out=OUT["r"])

    def putter(m):
        m.move("scooter", wave(1.2, 0.1), wave(1.0, 0.15))
        m.show("exhaust", (0, "exhaust"))
        m.move("exhaust", poses((0, 0.0), (1.2, 50.0)), 0)
        m.fade("exhaust", poses((0, 1.0), (1.2, 0.0)))
        m.show("glint", (0, "glint"))
        twinkles(m, ["glint"], 0.6)

    s.scene(
        "scene1_loop",
        1.2,
        cast={"emi": ("idle", None, ("eyes", "mouth_grin")), "reika": ("idle", revving, GRIN)},
        props=putter,
    )
    return s.build()


def rank3_poster_girl():
    """Reika takes the job: drums, a shout, and a banner."""
    s = Stage("skeleton/rank3_4")
    s.prop("burst", sets.speed_lines(*WALL, colour=palette.SAKURA_LIGHT), WALL, at=WINDOW_CENTRE)
    s.prop("drum_l", sets.taiko(), (150, 150), at=(-180, 75))
    s.prop("drum_r", sets.taiko(), (150, 150), at=(180, 75))
    s.actor("reika", "cast_reika", at=(0, 0))
    words = {"banner": sets.banner("看板娘")}
    s.prop(
        "banner",
        words,
        (340, 100),
        at=(0, 360),
        shown=False,
        skins={"japanese": words, "english": {"banner": sets.banner("POSTER GIRL")}},
    )

    def strike(m, p):
        m.move("root", 0, poses((0, 0.0), (1.1, 0.0, "out"), (1.25, 16.0, "in"), (1.4, 0.0)))
        point_at(m, p, "l", 40, 30, 1.1, 1.3)
        point_at(m, p, "r", -20, 104, 1.1, 1.3)

    def drums(m):
        for name, at in (("drum_l", 0.3), ("drum_r", 0.7)):
            beat = poses((0, 1.0), (at, 1.0, "out"), (at + 0.06, 0.9), (at + 0.24, 1.0))
            m.scale(name, constant(2.0) - beat, beat)

    s.scene(
        "scene1",
        1.8,
        cast={"reika": ("idle", strike, ("eyes", "mouth_open"))},
        props=drums,
        events=[
            (0.3, "sound_effect_taiko1"),
            (0.7, "sound_effect_taiko2"),
            (1.2, "sound_effect_shout"),
        ],
    )

    def pose(m, p):
        point_at(m, p, "l", 40, 30, -1, 0)
        point_at(m, p, "r", -20, 104, -1, 0)

    def throb(m):
        m.scale("burst", wave(0.02, 1.2) + constant(1.0), wave(0.02, 1.2) + constant(1.0))

    s.scene("scene1_loop", 2.4, cast={"reika": ("idle", pose, GRIN)}, props=throb)

    def unroll(m):
        m.show("banner", (0, "banner"))
        m.scale("banner", 1.0, poses((0, 0.05), (0.1, 0.05, "out"), (0.6, 1.0)))
        throb(m)

    s.scene("scene2", 1.2, cast={"reika": ("idle", pose, GRIN)}, props=unroll)

    def sway(m):
        m.show("banner", (0, "banner"))
        m.turn("banner", wave(2.0, 2.4))
        throb(m)

    s.scene("scene2_loop", 2.4, cast={"reika": ("talk", pose, None)}, props=sway)
    return s.build()


def rank3_catalogue():
    """Emi with the uniform catalogue, already picking."""
    s = Stage("skeleton/rank3_5")
    s.actor("emi", "cast_emi_kimono", at=(-90, 10))
    s.actor("reika", "cast_reika", at=(140, 0))
    s.prop("counter", sets.counter(), (620, 120), at=(-80, 40))
    s.prop("book", sets.catalogue(), (90, 110), at=(-90, 140), shown=False)
    sparks = [
        s.prop(f"spark{i}", sets.bubble_mark("sparkle", 40), (40, 40), at=at, shown=False)
        for i, at in enumerate(((-160, 260), (-20, 290)))
    ]

    def hold_up(m, p):
        point_at(m, p, "l", 16, 92, 0, 0.3)
        point_at(m, p, "r", -16, 92, 0, 0.3)

    def book_up(m):
        m.show("book", (0, "book"))
        m.move("book", 0, poses((0, -90.0, "out"), (0.3, 0.0)))
        for i, name in enumerate(sparks):
            m.show(name, (0, None), (0.4, name))
            pop(m, name, 0.4 + i * 0.1)

    s.scene(
        "scene1",
        1.0,
        cast={"emi": ("idle", hold_up, GRIN), "reika": ("idle", None, None)},
        props=book_up,
        events=[(0.4, "sound_effect_twinkle")],
    )

    def hold(m, p):
        point_at(m, p, "l", 16, 92, -1, 0)
        point_at(m, p, "r", -16, 92, -1, 0)

    def book(m):
        m.show("book", (0, "book"))
        m.turn("book", wave(3.0, 1.2))
        twinkles(m, sparks)

    s.scene(
        "scene1_loop",
        2.4,
        cast={"emi": ("talk", hold, None), "reika": ("idle", None, None)},
        props=book,
    )
    return s.build()


def rank4_debut():
    """The changing room's curtain opens on Reika in the maid's dress."""
    s = Stage("skeleton/rank4_1")
    s.actor("reika", "cast_reika_maid", at=(60, 0))
    s.prop("curtain_l", sets.curtain(), (150, 330), at=(-15, 165))
    s.prop("curtain_r", sets.curtain(), (150, 330), at=(135, 165))
    s.prop("rail", sets.rail(330), (330, 14), at=(60, 334))
    s.actor("emi", "cast_emi_kimono", at=(-170, 0))
    sparks = [
        s.prop(f"spark{i}", sets.bubble_mark("sparkle", 40), (40, 40), at=at, shown=False)
        for i, at in enumerate(((-40, 300), (150, 320), (170, 160)))
    ]

    s.scene("scene0", 1.0, cast={"emi": ("idle", None, None)})

    def pose(m, p):
        point_at(m, p, "r", -34, 60, 0.6, 1.0)
        point_at(m, p, "l", 18, 104, 0.6, 1.0)
        hop(m, 0.6, 14, 0.3)

    def start(m, p):
        hop(m, 0.8, 26, 0.36)
        arms_up(m, p, 0.7, 1.0)

    def open_up(m):
        m.move("curtain_l", poses((0, 0.0), (0.1, 0.0, "out"), (0.6, -120.0)), 0)
        m.move("curtain_r", poses((0, 0.0), (0.1, 0.0, "out"), (0.6, 120.0)), 0)
        m.scale("curtain_l", poses((0, 1.0), (0.6, 0.5)), 1.0)
        m.scale("curtain_r", poses((0, 1.0), (0.6, 0.5)), 1.0)
        for i, name in enumerate(sparks):
            m.show(name, (0, None), (0.9 + i * 0.1, name))
            pop(m, name, 0.9 + i * 0.1)

    s.scene(
        "scene1",
        2.0,
        cast={"reika": ("idle", pose, GRIN), "emi": ("idle", start, GRIN)},
        props=open_up,
        events=[(0.9, "sound_effect_twinkle")],
    )

    def hold(m, p):
        point_at(m, p, "r", -34, 60, -1, 0)
        point_at(m, p, "l", 18, 104, -1, 0)

    def opened(m):
        for name, x in (("curtain_l", -120.0), ("curtain_r", 120.0)):
            m.move(name, x, 0)
            m.scale(name, 0.5, 1.0)
        for name in sparks:
            m.show(name, (0, name))
        twinkles(m, sparks)

    s.scene(
        "scene1_loop",
        3.2,
        cast={"reika": ("talk", hold, None), "emi": ("idle", None, GRIN)},
        props=opened,
    )
    return s.build()


def rank4_photo():
    """Emi snaps pictures for the flyer; Reika hides behind her tray."""
    s = Stage("skeleton/rank4_2")
    s.actor("emi", "cast_emi_kimono", at=(-140, 0))
    s.actor("reika", "cast_reika_maid", at=(120, 0))
    s.prop("phone", sets.phone(), (44, 70), at=(-104, 220))
    s.prop("flash", sets.flash(), (120, 120), at=(-104, 240), shown=False)
    s.prop("tray", sets.tray(), (90, 90), at=(120, 125))
    s.prop("glint", sets.bubble_mark("sparkle", 40), (40, 40), at=(-118, 262), shown=False)

    def snap(m, p):
        point_at(m, p, "l", 22, 70, -1, 0)
        point_at(m, p, "r", -4, 84, -1, 0)
        m.move("root", 0, poses((0, 0.0), (0.25, -4.0), (0.35, 0.0)))

    def duck(m, p):
        point_at(m, p, "l", 8, 46, 0.6, 0.9)
        point_at(m, p, "r", -8, 46, 0.6, 0.9)
        m.move("root", 0, poses((0, 0.0), (0.6, 0.0), (0.9, -8.0), (2.0, -8.0), (2.4, 0.0)))
        m.turn("head", poses((0, 0.0), (0.6, 0.0), (0.9, -8.0), (2.0, -8.0), (2.4, 0.0)))
        m.show("eyes", (0, "eyes"), (0.9, "eyes_closed"), (2.0, "eyes"))
        m.show("mouth", (0, "mouth"), (0.9, "mouth_sad"), (2.0, "mouth"))

    def props(m):
        m.show("flash", (0, None), (0.3, "flash"), (0.45, None))
        m.move("tray", 0, poses((0, 0.0), (0.6, 0.0, "out"), (0.9, 90.0), (2.0, 90.0), (2.4, 0.0)))
        m.show("glint", (0, None), (1.6, "glint"), (2.1, None))
        pop(m, "glint", 1.6, 1.9)

    s.scene(
        "scene1",
        2.4,
        cast={"emi": ("idle", snap, GRIN), "reika": ("idle", duck, None)},
        props=props,
        events=[
            (0.3, "sound_effect_click"),
            (0.9, "sound_effect_hide"),
            (1.6, "sound_effect_twinkle"),
        ],
    )
    return s.build()


def hold_pose(m, p, left, right):
    """Both hands held at places in figure space for the whole scene."""
    if left:
        point_at(m, p, "l", *left, -1, 0)
    if right:
        point_at(m, p, "r", *right, -1, 0)


def sparkles(s, places, size=40):
    return [
        s.prop(f"spark{i}", sets.bubble_mark("sparkle", size), (size, size), at=at, shown=False)
        for i, at in enumerate(places)
    ]


def burst_in(m, names, start, gap=0.1):
    for i, name in enumerate(names):
        m.show(name, (0, None), (start + i * gap, name))
        pop(m, name, start + i * gap)


def shown(m, names):
    for name in names:
        m.show(name, (0, name))


def rank5_welcome():
    """Reika in the maid's dress comes through the door to cheers."""
    s = Stage("skeleton/rank5_1")
    s.prop("door", sets.door(), (200, 330), at=(110, 165))
    s.actor("reika", "cast_reika_maid", at=(110, 0))
    s.actor("emi", "cast_emi_kimono", at=(-150, 0))
    s.prop("tray", sets.tray(), (90, 90), at=(40, 100))
    hearts = [
        s.prop(f"heart{i}", sets.heart(), (40, 40), at=at, shown=False)
        for i, at in enumerate(((-220, 330), (-60, 360), (230, 340)))
    ]
    sparks = sparkles(s, ((20, 300), (200, 240)))

    s.scene("scene0", 1.0, cast={"emi": ("idle", None, None)}, props=lambda m: m.fade("tray", 0.0))

    def step_in(m, p):
        m.move("root", poses((0, 60.0, "out"), (0.8, 0.0)), 0)
        hold_pose(m, p, None, (-40, 96))

    def cheer(m, p):
        hop(m, 0.4, 24, 0.36)
        arms_up(m, p, 0.3, 0.6)

    def entrance(m):
        m.move("tray", poses((0, 60.0, "out"), (0.8, 0.0)), 0)
        burst_in(m, sparks, 0.8)
        burst_in(m, hearts, 0.6, 0.15)

    s.scene(
        "scene1",
        1.4,
        cast={"reika": ("walk", step_in, ("eyes", "mouth")), "emi": ("idle", cheer, GRIN)},
        props=entrance,
        events=[(0.8, "sound_effect_twinkle")],
    )

    def serve(m, p):
        hold_pose(m, p, None, (-40, 96))

    def bob(m, p):
        m.move(
            "root",
            0,
            poses(
                (0, 0.0),
                (0.3, 10.0, "in"),
                (0.6, 0.0),
                (1.2, 0.0),
                (1.5, 10.0),
                (1.8, 0.0),
                (2.4, 0.0),
            ),
        )

    def glow(m):
        shown(m, sparks + hearts)
        twinkles(m, sparks)
        for i, name in enumerate(hearts):
            m.move(name, 0, wave(6, 1.2, i / 3))

    s.scene(
        "scene1_loop",
        2.4,
        cast={"reika": ("idle", serve, ("eyes", "mouth")), "emi": ("idle", bob, GRIN)},
        props=glow,
    )
    return s.build()


def rank5_menu_board():
    """Two candidates for the signature dish; Reika jabs at the cutlet."""
    s = Stage("skeleton/rank5_2")
    s.actor("emi", "cast_emi_kimono", at=(-180, 0))
    s.actor("reika", "cast_reika_maid", at=(190, 0))
    japanese = {
        "veg": sets.menu_card(["バーニャ", "カウダ丼"], "vegetables"),
        "pork": sets.menu_card(["とんかつ丼"], "cutlet"),
    }
    english = {
        "veg": sets.menu_card(["Bagna cauda", "bowl"], "vegetables"),
        "pork": sets.menu_card(["Pork cutlet", "bowl"], "cutlet"),
    }
    s.prop(
        "card_veg",
        {"veg": japanese["veg"]},
        (170, 190),
        at=(-40, 230),
        shown=False,
        skins={"japanese": {"veg": japanese["veg"]}, "english": {"veg": english["veg"]}},
    )
    s.prop(
        "card_pork",
        {"pork": japanese["pork"]},
        (170, 190),
        at=(120, 230),
        shown=False,
        skins={"japanese": {"pork": japanese["pork"]}, "english": {"pork": english["pork"]}},
    )

    def present(m, p):
        point_at(m, p, "l", 56, 70, 0.1, 0.4)

    def cards(m):
        m.show("card_veg", (0, None), (0.4, "veg"))
        pop(m, "card_veg", 0.4, 0.7, 1.15)
        m.show("card_pork", (0, None), (1.0, "pork"))
        pop(m, "card_pork", 1.0, 1.3, 1.15)

    s.scene(
        "scene1",
        1.6,
        cast={"emi": ("talk", present, None), "reika": ("idle", None, None)},
        props=cards,
        events=[(0.4, "sound_effect_bagna_cauda"), (1.0, "sound_effect_pork_cutlet")],
    )

    def jab(m, p):
        m.move("root", poses((0, 0.0), (0.3, -15.0, "out"), (0.5, -20.0)), 0)
        point_at(m, p, "r", -60, 70, 0.2, 0.4)

    def hold(m, p):
        point_at(m, p, "l", 56, 70, -1, 0)

    def pick(m):
        m.show("card_veg", (0, "veg"))
        m.show("card_pork", (0, "pork"))
        m.fade("card_veg", poses((0, 1.0), (0.5, 1.0), (0.8, 0.35)))
        grow = poses((0, 1.0), (0.4, 1.0, "out"), (0.6, 1.25), (0.8, 1.15))
        m.scale("card_pork", grow, grow)

    s.scene(
        "scene2",
        0.8,
        cast={"emi": ("idle", hold, SURPRISED), "reika": ("idle", jab, GRIN)},
        props=pick,
    )

    def point_hold(m, p):
        m.move("root", -20.0, 0)
        point_at(m, p, "r", -60, 70, -1, 0)

    def picked(m):
        m.show("card_veg", (0, "veg"))
        m.show("card_pork", (0, "pork"))
        m.fade("card_veg", 0.35)
        m.scale("card_pork", wave(0.03, 1.2) + constant(1.15), wave(0.03, 1.2) + constant(1.15))

    s.scene(
        "scene2_loop",
        2.4,
        cast={"emi": ("idle", hold, SURPRISED), "reika": ("talk", point_hold, None)},
        props=picked,
    )
    return s.build()


def rank5_memory():
    """Grandpa's counter, as Reika remembers it."""
    s = Stage("skeleton/rank5_3")
    s.prop("cloud", sets.memory_cloud(), (300, 250), at=(-60, 270))
    s.actor("cook", "cast_reika_grandfather", at=(-60, 180), scale=1.1)
    s.prop("counter", sets.counter(260, 50), (260, 50), at=(-60, 190))
    s.prop("bowl", sets.bowl(), (120, 90), at=(-20, 226), shown=False)
    s.actor("reika", "cast_reika_maid", at=(150, 0))

    def offer(m, p):
        point_at(m, p, "l", 40, 100, 0.3, 0.7)

    def think(m, p):
        point_at(m, p, "r", -6, 70, 0.0, 0.4)
        m.turn("head", poses((0, 0), (0.4, 6)))

    def memory(m):
        m.fade("cloud", poses((0, 0.0), (0.5, 1.0)))
        m.fade("counter", poses((0, 0.0), (0.5, 1.0)))
        m.show("bowl", (0, None), (0.7, "bowl"))
        m.fade("bowl", poses((0, 0.0), (0.7, 0.0), (1.0, 1.0)))

    s.scene(
        "scene1",
        1.2,
        cast={"cook": ("idle", offer, None), "reika": ("idle", think, ("eyes_closed", "mouth"))},
        props=memory,
    )
    return s.build()


def rank5_scooter():
    """Reika makes for the butcher on her scooter, still in the dress; Emi in tears."""
    s = Stage("skeleton/rank5_4")
    s.actor("emi", "cast_emi_kimono", at=(-170, 0))
    s.prop("scooter", sets.scooter(), (240, 170), at=(120, 70))
    s.actor("reika", "cast_reika_maid", at=(60, 0))
    s.prop("exhaust", sets.puff(), (50, 50), at=(250, 30), shown=False)
    s.prop("sweat", sets.bubble_mark("sweat", 40), (40, 40), at=(-120, 300), shown=False)

    def jump_on(m, p):
        m.move(
            "root",
            poses((0, 0.0), (0.2, 0.0, "out"), (0.5, 80.0)),
            poses((0, 0.0), (0.2, 0.0, "out"), (0.35, 50.0, "in"), (0.5, 30.0)),
        )
        reach(
            m,
            p,
            "r",
            poses((0, -10.0), (0.5, -46.0)),
            poses((0, 118.0), (0.5, 96.0)),
            elbow_out=OUT["r"],
        )

    def reach_out(m, p):
        point_at(m, p, "l", 60, 80, 0.4, 0.8)
        m.move("root", poses((0, 0.0), (0.4, 0.0), (1.0, 40.0)), 0)

    def props(m):
        m.show("exhaust", (0, None), (0.5, "exhaust"))
        m.move("exhaust", poses((0, 0.0), (0.5, 0.0), (1.2, 50.0)), 0)
        m.fade("exhaust", poses((0, 0.0), (0.5, 1.0), (1.2, 0.0)))
        m.show("sweat", (0, None), (0.6, "sweat"))
        pop(m, "sweat", 0.6)

    s.scene(
        "scene1",
        1.2,
        cast={"emi": ("idle", reach_out, SAD), "reika": ("idle", jump_on, GRIN)},
        props=props,
        events=[(0.5, "sound_effect_bike")],
    )

    def revving(m, p):
        m.move("root", constant(80.0) + wave(1.2, 0.1), constant(30.0) + wave(1.0, 0.15))
        reach(m, p, "r", constant(-46.0), constant(96.0), elbow_out=OUT["r"])

    def pleading(m, p):
        point_at(m, p, "l", 60, 80, -1, 0)
        m.move("root", 40.0, 0)

    def putter(m):
        m.move("scooter", wave(1.2, 0.1), wave(1.0, 0.15))
        m.show("exhaust", (0, "exhaust"))
        m.move("exhaust", poses((0, 0.0), (1.2, 50.0)), 0)
        m.fade("exhaust", poses((0, 1.0), (1.2, 0.0)))
        m.show("sweat", (0, "sweat"))
        m.move("sweat", 0, wave(3, 0.6))

    s.scene(
        "scene1_loop",
        1.2,
        cast={"emi": ("idle", pleading, SAD), "reika": ("idle", revving, GRIN)},
        props=putter,
    )
    return s.build()


def kitchen_set(s, reika_at=(80, 0)):
    """The stove with its pan, Reika at it, for the nights of practice."""
    s.prop("stove", sets.stove(), (220, 150), at=(reika_at[0], 75))
    s.actor("reika", "cast_reika", at=reika_at)
    s.prop("pan", sets.pan(), (170, 60), at=(reika_at[0] + 20, 150))


def rank6_kitchen():
    """After closing: the sign turned, Reika frying, and a burnt cutlet."""
    s = Stage("skeleton/rank6_1")
    japanese = {"sign": sets.closed_sign("本日閉店")}
    s.prop(
        "sign",
        japanese,
        (150, 100),
        at=(-190, 330),
        skins={"japanese": japanese, "english": {"sign": sets.closed_sign("CLOSED")}},
    )
    s.actor("emi", "cast_emi", at=(-160, 0))
    kitchen_set(s)
    s.prop("bubbles", sets.bubble_mark("sparkle", 30), (30, 30), at=(80, 170), shown=False)
    s.prop("burnt", sets.cutlet(burnt=True), (90, 46), at=(170, 250), shown=False)
    s.prop("smoke", sets.puff(), (50, 50), at=(50, 240), shown=False)

    def at_stove(m, p):
        point_at(m, p, "l", 30, 110, -1, 0)

    def sizzle(m):
        m.show("bubbles", (0, None), (0.5, "bubbles"))
        m.fade("bubbles", wave(0.5, 0.3) + constant(0.5))
        m.move("sign", 0, poses((0, 20.0, "out"), (0.4, 0.0)))
        m.turn("sign", poses((0, 8.0), (0.4, -4.0), (0.8, 2.0), (1.2, 0.0)))

    s.scene(
        "scene0",
        1.6,
        cast={
            "reika": ("idle", at_stove, None),
            "emi": (
                "walk",
                lambda m, p: m.move("root", poses((0, -120.0, "out"), (1.2, 0.0)), 0),
                SURPRISED,
            ),
        },
        props=sizzle,
        events=[(0.5, "fry_start")],
    )

    def bubbling(m):
        shown(m, ["bubbles"])
        m.fade("bubbles", wave(0.5, 0.3) + constant(0.5))

    s.scene(
        "scene0_loop",
        2.4,
        cast={"reika": ("idle", at_stove, None), "emi": ("idle", None, SURPRISED)},
        props=bubbling,
    )

    def lift(m, p):
        point_at(m, p, "r", -30, 80, 0.1, 0.5)

    def burnt(m):
        bubbling(m)
        m.show("burnt", (0, None), (0.3, "burnt"))
        m.move("burnt", 0, poses((0, -50.0), (0.3, -50.0, "out"), (0.6, 0.0)))
        m.show("smoke", (0, None), (0.6, "smoke"))
        m.move("smoke", 0, poses((0, 0.0), (0.6, 0.0), (1.2, 30.0)))

    s.scene(
        "scene1", 1.2, cast={"reika": ("idle", lift, SAD), "emi": ("idle", None, None)}, props=burnt
    )

    def holding(m, p):
        point_at(m, p, "r", -30, 80, -1, 0)

    def smoking(m):
        bubbling(m)
        shown(m, ["burnt", "smoke"])
        m.move("smoke", 0, poses((0, 0.0), (2.4, 40.0)))
        m.fade("smoke", poses((0, 1.0), (2.4, 0.0)))

    s.scene(
        "scene1_loop",
        2.4,
        cast={"reika": ("idle", holding, SAD), "emi": ("idle", None, None)},
        props=smoking,
    )
    return s.build()


def rank6_tasting():
    """Emi bites the cutlet and nearly loses a tooth; the next one looks golden."""
    s = Stage("skeleton/rank6_2")
    s.actor("emi", "cast_emi", at=(-120, 0))
    s.actor("reika", "cast_reika", at=(140, 0))
    s.prop("bite", sets.cutlet(burnt=True), (90, 46), at=(-110, 230))
    s.prop("plate", sets.plates(1, 110, 40), (110, 40), at=(60, 170), shown=False)
    stars = sparkles(s, ((-190, 300), (-60, 320), (-170, 210)), 34)

    def bite(m, p):
        point_at(m, p, "r", -8, 60, 0.0, 0.4)
        m.turn("root", poses((0, 0.0), (0.6, 0.0, "out"), (0.8, 8.0), (1.2, 4.0)))

    def crack(m):
        m.move("bite", poses((0, -20.0), (0.4, 0.0)), poses((0, -40.0), (0.4, 0.0)))
        burst_in(m, stars, 0.6, 0.05)

    s.scene(
        "scene1",
        1.2,
        cast={"emi": ("idle", bite, ("eyes_closed", "mouth_open")), "reika": ("idle", None, None)},
        props=crack,
        events=[(0.6, "sound")],
    )

    def jaw(m, p):
        point_at(m, p, "r", -8, 60, -1, 0)
        point_at(m, p, "l", 14, 64, 0, 0.3)
        m.turn("root", 4.0)

    def ache(m):
        shown(m, stars)
        twinkles(m, stars, 0.5)

    s.scene(
        "scene1_loop",
        2.4,
        cast={"emi": ("idle", jaw, SAD), "reika": ("idle", None, None)},
        props=ache,
    )

    def offer(m, p):
        point_at(m, p, "r", -50, 96, 0.0, 0.4)
        m.move("root", poses((0, 0.0), (0.4, -30.0)), 0)

    def plate(m):
        m.show("bite", (0, None))
        m.show("plate", (0, None), (0.3, "plate"))
        m.move("plate", poses((0, 0.0), (0.4, -30.0)), 0)

    s.scene(
        "scene2",
        1.2,
        cast={"emi": ("idle", None, GRIN), "reika": ("talk", offer, None)},
        props=plate,
        events=[(0.5, "sound")],
    )
    return s.build()


def rank7_fryer():
    """Cutlet after cutlet onto the pile, then the pan goes up in flames."""
    s = Stage("skeleton/rank7_1")
    s.actor("emi", "cast_emi", at=(-190, 0))
    kitchen_set(s, (60, 0))
    piles = {f"pile{n}": sets.plates(n) for n in range(1, 5)}
    s.prop("pile", piles, (110, 100), at=(-80, 60))
    s.prop("flying", sets.cutlet(), (90, 46), at=(80, 170), shown=False)
    s.prop("fire", sets.fire(), (200, 200), at=(80, 250), shown=False)
    s.prop("soot", sets.soot(), (60, 60), at=(54, 250), shown=False)
    s.prop("smoke", sets.puff(), (50, 50), at=(120, 300), shown=False)

    def at_stove(m, p):
        point_at(m, p, "l", 30, 110, -1, 0)

    def stack(n):
        def props(m):
            m.show("pile", (0, f"pile{n}"))

        return props

    s.scene(
        "scene0",
        1.0,
        cast={"reika": ("idle", at_stove, None), "emi": ("idle", None, None)},
        props=stack(1),
    )

    def toss(n, frown):
        def props(m):
            m.show("pile", (0, f"pile{n}"), (0.8, f"pile{n + 1}"))
            m.show("flying", (0, None), (0.5, "flying"), (0.8, None))
            m.move(
                "flying",
                poses((0, 0.0), (0.5, 0.0), (0.8, -160.0)),
                poses((0, 0.0), (0.5, 0.0, "out"), (0.65, 80.0, "in"), (0.8, -80.0)),
            )
            m.turn("flying", poses((0, 0.0), (0.5, 0.0), (0.8, 300.0)))

        def acting(m, p):
            at_stove(m, p)
            point_at(m, p, "r", -40, 80, 0.4, 0.6)

        return props, acting, frown

    for n, (name, frown) in enumerate(
        (("scene1", SAD), ("scene2", SAD), ("scene3", SURPRISED)), start=1
    ):
        props, acting, face = toss(n, frown)
        s.scene(
            name,
            1.0,
            cast={"reika": ("idle", acting, face), "emi": ("idle", None, None)},
            props=props,
            events=[(0.5, "cutlet_visible")],
        )
        s.scene(
            f"{name}_loop",
            2.4,
            cast={"reika": ("talk", at_stove, None), "emi": ("idle", None, None)},
            props=stack(n + 1),
        )

    def blast(m, p):
        at_stove(m, p)
        m.move("root", poses((0, 0.0), (0.6, 0.0, "out"), (0.8, -30.0)), 0)
        m.turn("root", poses((0, 0.0), (0.6, 0.0, "out"), (0.8, 6.0)))

    def flames(m):
        m.show("pile", (0, "pile4"))
        m.show("fire", (0, None), (0.6, "fire"), (1.2, None))
        pop(m, "fire", 0.6, 0.8, 1.4)
        m.show("soot", (0, None), (0.8, "soot"))
        m.show("smoke", (0, None), (1.0, "smoke"))
        m.move("smoke", 0, poses((0, 0.0), (1.0, 0.0), (1.6, 30.0)))

    s.scene(
        "scene4",
        1.6,
        cast={
            "reika": ("idle", blast, ("eyes_closed", "mouth_open")),
            "emi": ("idle", None, SURPRISED),
        },
        props=flames,
        events=[(0.6, "explosion")],
    )
    return s.build()


def rank7_taster():
    """Emi eats a sooty cutlet, blowing on it, quite happy."""
    s = Stage("skeleton/rank7_2")
    s.actor("emi", "cast_emi", at=(-60, 0))
    s.actor("reika", "cast_reika", at=(170, 0))
    s.prop("soot", sets.soot(), (60, 60), at=(150, 250))
    s.prop("bite", sets.cutlet(burnt=True), (90, 46), at=(-30, 172))
    s.prop("breath", sets.puff(40), (40, 40), at=(-30, 250), shown=False)

    def eat(m, p):
        point_at(m, p, "r", -8, 64, 0.0, 0.3)
        m.show(
            "mouth",
            (0, "mouth_open"),
            (0.4, "mouth_chew"),
            (0.6, "mouth_chew2"),
            (0.8, "mouth_chew"),
            (1.0, "mouth_open"),
            (1.2, "mouth"),
        )

    def props(m):
        m.move("bite", poses((0, -30.0), (0.3, 0.0)), poses((0, -60.0), (0.3, 0.0)))
        m.show("breath", (0, None), (1.0, "breath"))
        m.move("breath", 0, poses((0, 0.0), (1.0, 0.0), (1.4, -20.0)))

    s.scene(
        "scene1",
        1.4,
        cast={"emi": ("idle", eat, None), "reika": ("idle", None, ("eyes_sad", "mouth"))},
        props=props,
        events=[(0.4, "eat"), (1.0, "blow")],
    )

    def chew(m, p):
        point_at(m, p, "r", -8, 64, -1, 0)
        m.show(
            "mouth",
            (0, "mouth_chew"),
            (0.3, "mouth_chew2"),
            (0.6, "mouth_chew"),
            (0.9, "mouth_chew2"),
            (1.2, "mouth_chew"),
        )
        m.show("eyes", (0, "eyes_happy"))

    s.scene("scene1_loop", 1.2, cast={"emi": ("idle", chew, None), "reika": ("talk", None, None)})
    return s.build()


def rank7_phone():
    """Reika looks up the one who ate beside her, and calls."""
    s = Stage("skeleton/rank7_3")
    s.actor("emi", "cast_emi", at=(-150, 0))
    s.actor("reika", "cast_reika", at=(110, 0))
    s.prop("phone", sets.phone(), (44, 70), at=(80, 210))

    def dial(m, p):
        point_at(m, p, "r", -4, 60, 0.2, 0.6)

    def raise_phone(m):
        m.move(
            "phone",
            poses((0, 0.0), (0.2, 0.0), (0.6, -20.0)),
            poses((0, -60.0), (0.2, -60.0), (0.6, 40.0)),
        )

    s.scene(
        "scene1",
        1.0,
        cast={"reika": ("idle", dial, None), "emi": ("idle", None, GRIN)},
        props=raise_phone,
    )

    def listen(m, p):
        point_at(m, p, "r", -4, 60, -1, 0)

    s.scene(
        "scene1_loop",
        2.4,
        cast={"reika": ("talk", listen, None), "emi": ("idle", None, GRIN)},
        props=lambda m: m.move("phone", -20.0, 40.0),
    )
    return s.build()


def rank8_visit():
    """Max bursts in; Reika flares; he tells all, and then the secret."""
    s = Stage("skeleton/rank8_1")
    s.prop("door", sets.door(), (200, 330), at=(-140, 165))
    s.prop("fire", sets.fire(), (200, 200), at=(150, 120), shown=False)
    s.actor("max", "cast_max", at=(-120, 0))
    s.actor("reika", "cast_reika", at=(150, 0))
    s.prop("book", sets.notebook(), (60, 76), at=(-80, 140), shown=False)
    s.prop("slice", sets.cutlet(), (90, 46), at=(60, 200), shown=False)
    s.prop("glint", sets.bubble_mark("sparkle", 40), (40, 40), at=(-100, 262), shown=False)
    s.prop("bang", sets.bubble_mark("bang", 60), (60, 60), at=(200, 330), shown=False)

    s.scene(
        "scene0",
        1.0,
        cast={"reika": ("idle", None, None)},
        props=lambda m: m.fade("door", 1.0),
    )

    def salute(m, p):
        m.move("root", poses((0, -200.0, "out"), (0.6, 0.0)), 0)
        hop(m, 0.6, 20, 0.3)
        point_at(m, p, "r", -30, 40, 0.6, 0.9)

    s.scene("scene1", 1.2, cast={"max": ("walk", salute, GRIN), "reika": ("idle", None, SURPRISED)})

    def saluting(m, p):
        point_at(m, p, "r", -30, 40, -1, 0)

    s.scene(
        "scene1_loop",
        2.4,
        cast={"max": ("talk", saluting, None), "reika": ("idle", None, SURPRISED)},
    )

    def flare(m):
        m.show("fire", (0, None), (0.2, "fire"))
        pop(m, "fire", 0.2, 0.5, 1.2)
        m.show("bang", (0, None), (0.7, "bang"))
        pop(m, "bang", 0.7)

    def yell(m, p):
        m.show("mouth", (0, "mouth"), (0.7, "mouth_open"))
        m.move("root", poses((0, 0.0), (0.7, 0.0, "out"), (0.9, -16.0)), 0)

    s.scene(
        "scene2",
        1.2,
        cast={"max": ("idle", saluting, SURPRISED), "reika": ("idle", yell, None)},
        props=flare,
        events=[(0.2, "sound_effect_fire"), (0.7, "sound_effect_open_mouth")],
    )

    def fuming(m):
        shown(m, ["fire"])
        m.scale("fire", wave(0.05, 0.4) + constant(1.0), wave(0.08, 0.3) + constant(1.0))

    s.scene(
        "scene2_loop",
        2.4,
        cast={
            "max": ("idle", None, SURPRISED),
            "reika": ("talk", lambda m, p: m.move("root", -16.0, 0), None),
        },
        props=fuming,
    )

    def notebook(m, p):
        point_at(m, p, "l", 30, 84, 0.0, 0.4)

    def book_out(m):
        m.show("book", (0, "book"))
        m.move("book", 0, poses((0, -80.0, "out"), (0.4, 0.0)))

    s.scene(
        "scene3",
        1.0,
        cast={"max": ("idle", notebook, GRIN), "reika": ("idle", None, None)},
        props=book_out,
    )

    def reading(m, p):
        point_at(m, p, "l", 30, 84, -1, 0)

    s.scene(
        "scene3_loop",
        2.4,
        cast={"max": ("talk", reading, None), "reika": ("idle", None, None)},
        props=lambda m: shown(m, ["book"]),
    )

    def pinch(m, p):
        m.move("root", poses((0, 0.0), (0.3, 120.0, "out"), (0.7, 120.0), (1.0, 20.0)), 0)
        point_at(m, p, "l", 60, 90, 0.2, 0.4)

    def steal(m):
        m.show("slice", (0, "slice"))
        m.move("slice", poses((0, 0.0), (0.7, 0.0), (1.0, -100.0)), 0)

    s.scene(
        "scene4",
        1.2,
        cast={"max": ("idle", pinch, GRIN), "reika": ("idle", None, ("eyes_closed", "mouth"))},
        props=steal,
    )

    def munch(m, p):
        m.move("root", 20.0, 0)
        m.show(
            "mouth",
            (0, "mouth_chew"),
            (0.3, "mouth_chew2"),
            (0.6, "mouth_chew"),
            (0.9, "mouth_chew2"),
            (1.2, "mouth_chew"),
        )

    s.scene(
        "scene4_loop", 1.2, cast={"max": ("idle", munch, None), "reika": ("idle", None, SURPRISED)}
    )

    def bow(m, p):
        m.turn("torso", poses((0, 0.0), (0.2, 0.0, "out"), (0.6, -18.0)))
        m.turn("head", poses((0, 0.0), (0.2, 0.0, "out"), (0.6, -12.0)))

    s.scene(
        "scene5",
        1.2,
        cast={"max": ("idle", bow, ("eyes_closed", "mouth"))},
        props=lambda m: m.fade("slice", 0.0),
    )

    def bowed(m, p):
        m.turn("torso", -18.0)
        m.turn("head", -12.0)

    s.scene(
        "scene5_loop",
        2.4,
        cast={"max": ("talk", bowed, ("eyes_closed", "mouth")), "reika": ("idle", None, SAD)},
    )

    def serious(m, p):
        m.turn("torso", poses((0, -18.0), (0.3, 0.0)))
        m.turn("head", poses((0, -12.0), (0.3, 0.0)))
        m.show("eyes", (0, "eyes_closed"), (0.4, "eyes"))
        point_at(m, p, "r", -14, 66, 0.3, 0.6)

    def glint(m):
        m.show("glint", (0, None), (0.4, "glint"))
        pop(m, "glint", 0.4, 0.7, 1.5)

    s.scene(
        "scene6",
        1.2,
        cast={"max": ("idle", serious, None), "reika": ("idle", None, None)},
        props=glint,
        events=[(0.4, "sound_effect_change_face")],
    )

    def explain(m, p):
        point_at(m, p, "r", -14, 66, -1, 0)

    s.scene(
        "scene6_loop",
        2.4,
        cast={"max": ("talk", explain, None), "reika": ("idle", None, SURPRISED)},
        props=lambda m: (shown(m, ["glint"]), twinkles(m, ["glint"])),
    )
    return s.build()


def rank9_serving():
    """The bowl comes to the counter; Emi lifts the lid and takes a bite."""
    s = Stage("skeleton/rank9_1")
    s.actor("emi", "cast_emi", at=(-110, 10))
    s.actor("reika", "cast_reika", at=(150, 0))
    s.prop("counter", sets.counter(), (620, 120), at=(-60, 40))
    s.prop(
        "bowl",
        {"closed": sets.bowl(lid=True), "open": sets.bowl()},
        (120, 90),
        at=(20, 140),
        shown=False,
    )
    s.prop("steam", sets.steam(), (70, 90), at=(20, 220), shown=False)
    s.prop("sticks", sets.chopsticks(), (90, 20), at=(-80, 190), shown=False)
    sparks = sparkles(s, ((-200, 300), (-40, 330), (-200, 200), (60, 300)))

    s.scene("scene0", 1.0, cast={"emi": ("idle", None, None), "reika": ("idle", None, None)})

    def serve(m, p):
        m.move("root", poses((0, 60.0, "out"), (0.6, 0.0)), 0)
        point_at(m, p, "r", -50, 100, 0.0, 0.3)

    def land(m):
        m.show("bowl", (0, "closed"))
        m.move(
            "bowl", poses((0, 100.0), (0.6, 0.0)), poses((0, 40.0), (0.5, 10.0, "in"), (0.6, 0.0))
        )

    s.scene(
        "scene1",
        1.2,
        cast={"reika": ("idle", serve, GRIN), "emi": ("idle", None, SURPRISED)},
        props=land,
        events=[(0.6, "sound_effect_touchdown")],
    )

    def lift(m, p):
        point_at(m, p, "l", 50, 90, 0.1, 0.5)

    def open_lid(m):
        m.show("bowl", (0, "closed"), (0.6, "open"))
        m.show("steam", (0, None), (0.6, "steam"))
        m.fade("steam", poses((0, 0.0), (0.6, 0.0), (1.2, 1.0)))

    s.scene(
        "scene2",
        1.2,
        cast={"emi": ("idle", lift, ("eyes", "mouth")), "reika": ("idle", None, GRIN)},
        props=open_lid,
        events=[(0.6, "sound_effect_hit")],
    )

    def bite(m, p):
        point_at(m, p, "r", -8, 62, 0.0, 0.4)
        m.show("mouth", (0, "mouth_open"), (0.5, "mouth_chew"), (0.8, "mouth_chew2"))
        m.show("eyes", (0, "eyes_closed"))

    def sticks(m):
        m.show("bowl", (0, "open"))
        shown(m, ["steam", "sticks"])
        m.move("sticks", poses((0, 0.0), (0.4, 50.0)), poses((0, 0.0), (0.4, 60.0)))

    s.scene(
        "scene3",
        1.0,
        cast={"emi": ("idle", bite, None), "reika": ("idle", None, GRIN)},
        props=sticks,
    )

    def wow(m, p):
        hop(m, 0.1, 22, 0.3)
        arms_up(m, p, 0.0, 0.3)

    def dazzle(m):
        m.show("bowl", (0, "open"))
        shown(m, ["steam"])
        burst_in(m, sparks, 0.2, 0.08)

    s.scene(
        "scene4",
        1.2,
        cast={"emi": ("idle", wow, SURPRISED), "reika": ("idle", None, GRIN)},
        props=dazzle,
    )
    return s.build()


def rank9_triumph():
    """Reika's triumph, Emi's chopsticks, an empty bowl and a laugh."""
    s = Stage("skeleton/rank9_2")
    s.actor("emi", "cast_emi", at=(-110, 10))
    s.actor("reika", "cast_reika", at=(150, 0))
    s.prop("counter", sets.counter(), (620, 120), at=(-60, 40))
    s.prop(
        "bowl", {"full": sets.bowl(), "empty": sets.bowl(filling=False)}, (120, 90), at=(-60, 140)
    )
    s.prop("bang", sets.bubble_mark("bang", 60), (60, 60), at=(200, 340), shown=False)
    sparks = sparkles(s, ((-200, 300), (-40, 330), (-200, 200)))

    def fist(m, p):
        point_at(m, p, "l", 26, 36, 0.2, 0.5)
        hop(m, 0.2, 20, 0.3)

    def hit(m):
        m.show("bang", (0, None), (0.5, "bang"))
        pop(m, "bang", 0.5)

    s.scene(
        "scene1",
        1.2,
        cast={"reika": ("idle", fist, GRIN), "emi": ("idle", None, GRIN)},
        props=hit,
        events=[(0.5, "sound_effect_hit")],
    )

    def eat(m, p):
        point_at(m, p, "r", -8, 62, 0.0, 0.3)
        m.show(
            "mouth",
            (0, "mouth_chew"),
            (0.3, "mouth_chew2"),
            (0.6, "mouth_chew"),
            (0.9, "mouth_chew2"),
        )
        m.show("eyes", (0, "eyes_happy"))

    def glow(m):
        burst_in(m, sparks, 0.4, 0.1)

    s.scene(
        "scene2",
        1.2,
        cast={
            "emi": ("idle", eat, None),
            "reika": ("idle", lambda m, p: point_at(m, p, "l", 26, 36, -1, 0), GRIN),
        },
        props=glow,
        events=[(0.4, "sound_effect_twinkle")],
    )

    def shovel(m, p):
        reach(
            m,
            p,
            "r",
            constant(-8.0) + wave(6, 0.25),
            constant(70.0) + wave(10, 0.25),
            elbow_out=OUT["r"],
        )
        m.show(
            "mouth",
            (0, "mouth_chew"),
            (0.25, "mouth_chew2"),
            (0.5, "mouth_chew"),
            (0.75, "mouth_chew2"),
        )
        m.show("eyes", (0, "eyes_closed"))

    s.scene(
        "scene3",
        1.0,
        cast={"emi": ("idle", shovel, None), "reika": ("idle", None, SURPRISED)},
        props=lambda m: (shown(m, sparks), twinkles(m, sparks, 0.5)),
    )

    def hold_out(m, p):
        point_at(m, p, "l", 50, 70, 0.0, 0.4)
        point_at(m, p, "r", -20, 80, 0.0, 0.4)

    def empty(m):
        m.show("bowl", (0, "empty"))
        m.move("bowl", poses((0, 0.0), (0.4, 60.0)), poses((0, 0.0), (0.4, 90.0)))

    s.scene(
        "scene4",
        1.2,
        cast={"emi": ("idle", hold_out, GRIN), "reika": ("idle", None, SURPRISED)},
        props=empty,
    )

    def laugh(m, p):
        point_at(m, p, "l", 24, 112, 0.0, 0.3)
        point_at(m, p, "r", -24, 112, 0.0, 0.3)
        m.move("body", 0, wave(2.0, 0.3))
        m.turn("head", poses((0, 0.0), (0.3, 8.0)))

    def hold_empty(m):
        m.show("bowl", (0, "empty"))
        m.move("bowl", 60.0, 90.0)

    s.scene(
        "scene5",
        1.2,
        cast={"reika": ("idle", laugh, GRIN), "emi": ("idle", lambda m, p: hold_out(m, p), GRIN)},
        props=hold_empty,
    )
    return s.build()
