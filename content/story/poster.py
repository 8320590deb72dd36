"""Ranks 2 to 4: the takings, the poster girl who wanted none of it, and the maid's dress."""

from tool.kit import palette
from tool.kit.rig.curves import constant, poses, wave
from tool.kit.rig.reach import reach

from . import props, sets
from .acting import (
    at_the_counter,
    idle_scooter,
    mount_scooter,
    on_scooter,
    OUT,
    WINDOW_CENTRE,
    WALL,
    pop,
    arms_up,
    hop,
    slump,
    SURPRISED,
    GRIN,
    SAD,
    point_at,
    twinkles,
)
from .stage import Stage


def rank2_night():
    """After closing: Emi behind the counter with the takings, Reika coming in."""
    s = Stage("skeleton/rank2_1")
    s.prop("wall", sets.night_wall(*WALL), WALL, at=WINDOW_CENTRE)
    s.prop("lamp", sets.lamp(), (70, 120), at=(-200, 370))
    s.actor("emi", "cast_emi_kimono", at=(-70, 10))
    s.actor("reika", "cast_reika", at=(150, 0))
    s.prop("badge", props.rank_badge(), (110, 140), at=(-170, 250), shown=False)
    s.prop("counter", sets.counter(), (620, 120), at=(-60, 40))
    s.prop("coins", props.coins(), (90, 70), at=(-20, 120))
    s.prop("sparkle", props.bubble_mark("sparkle", 40), (40, 40), at=(-10, 160))
    s.prop("melted", props.melted_bar(), (90, 60), at=(-110, 112), shown=False)
    s.prop("gloom", props.bubble_mark("gloom", 80), (80, 80), at=(-110, 340), shown=False)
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


def rank3_sigh():
    """Emi sighing over the counter; Reika beside it."""
    s = Stage("skeleton/rank3_1")
    at_the_counter(s, "cast_emi_kimono", "cast_reika", (-90, 10), (140, 0), (-80, 40))
    s.prop("sigh", props.puff(), (50, 50), at=(-20, 250))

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
    at_the_counter(s, "cast_emi_kimono", "cast_reika", (-110, 10), (130, 0), (-80, 40))
    sparks = [
        s.prop(f"spark{i}", props.bubble_mark("sparkle", 40), (40, 40), at=at, shown=False)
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
    s.prop("scooter", props.scooter(), (240, 170), at=(120, 70))
    s.actor("reika", "cast_reika", at=(60, 0))
    s.prop("exhaust", props.puff(), (50, 50), at=(250, 30), shown=False)
    s.prop("glint", props.bubble_mark("sparkle", 40), (40, 40), at=(-128, 262), shown=False)

    def jump_on(m, p):
        mount_scooter(m, p, 0.3, 0.8)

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

    def putter(m):
        idle_scooter(m)
        m.show("glint", (0, "glint"))
        twinkles(m, ["glint"], 0.6)

    s.scene(
        "scene1_loop",
        1.2,
        cast={"emi": ("idle", None, ("eyes", "mouth_grin")), "reika": ("idle", on_scooter, GRIN)},
        props=putter,
    )
    return s.build()


def rank3_poster_girl():
    """Reika takes the job: drums, a shout, and a banner."""
    s = Stage("skeleton/rank3_4")
    s.prop("burst", sets.speed_lines(*WALL, colour=palette.SAKURA_LIGHT), WALL, at=WINDOW_CENTRE)
    s.prop("drum_l", props.taiko(), (150, 150), at=(-180, 75))
    s.prop("drum_r", props.taiko(), (150, 150), at=(180, 75))
    s.actor("reika", "cast_reika", at=(0, 0))
    words = {"banner": props.banner("看板娘")}
    s.prop(
        "banner",
        words,
        (340, 100),
        at=(0, 360),
        shown=False,
        skins={"japanese": words, "english": {"banner": props.banner("POSTER GIRL")}},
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
    at_the_counter(s, "cast_emi_kimono", "cast_reika", (-90, 10), (140, 0), (-80, 40))
    s.prop("book", props.catalogue(), (90, 110), at=(-90, 140), shown=False)
    sparks = [
        s.prop(f"spark{i}", props.bubble_mark("sparkle", 40), (40, 40), at=at, shown=False)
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
        s.prop(f"spark{i}", props.bubble_mark("sparkle", 40), (40, 40), at=at, shown=False)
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
    s.prop("phone", props.phone(), (44, 70), at=(-104, 220))
    s.prop("flash", props.flash(), (120, 120), at=(-104, 240), shown=False)
    s.prop("tray", props.tray(), (90, 90), at=(120, 125))
    s.prop("glint", props.bubble_mark("sparkle", 40), (40, 40), at=(-118, 262), shown=False)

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

    def things(m):
        m.show("flash", (0, None), (0.3, "flash"), (0.45, None))
        m.move("tray", 0, poses((0, 0.0), (0.6, 0.0, "out"), (0.9, 90.0), (2.0, 90.0), (2.4, 0.0)))
        m.show("glint", (0, None), (1.6, "glint"), (2.1, None))
        pop(m, "glint", 1.6, 1.9)

    s.scene(
        "scene1",
        2.4,
        cast={"emi": ("idle", snap, GRIN), "reika": ("idle", duck, None)},
        props=things,
        events=[
            (0.3, "sound_effect_click"),
            (0.9, "sound_effect_hide"),
            (1.6, "sound_effect_twinkle"),
        ],
    )
    return s.build()
