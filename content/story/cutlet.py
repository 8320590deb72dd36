"""Ranks 5 and 6: the signature dish that Reika remembers all but the recipe of, and the
first night of practice."""

from tool.kit.rig.curves import constant, poses, wave

from . import props, sets
from .acting import (
    idle_scooter,
    mount_scooter,
    on_scooter,
    kitchen_set,
    pop,
    arms_up,
    hop,
    SURPRISED,
    GRIN,
    SAD,
    point_at,
    twinkles,
    hold_pose,
    sparkles,
    burst_in,
    shown,
)
from .stage import Stage


def rank5_welcome():
    """Reika in the maid's dress comes through the door to cheers."""
    s = Stage("skeleton/rank5_1")
    s.prop("door", sets.door(), (200, 330), at=(110, 165))
    s.actor("reika", "cast_reika_maid", at=(110, 0))
    s.actor("emi", "cast_emi_kimono", at=(-150, 0))
    s.prop("tray", props.tray(), (90, 90), at=(40, 100))
    hearts = [
        s.prop(f"heart{i}", props.heart(), (40, 40), at=at, shown=False)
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
        "veg": props.menu_card(["バーニャ", "カウダ丼"], "vegetables"),
        "pork": props.menu_card(["とんかつ丼"], "cutlet"),
    }
    english = {
        "veg": props.menu_card(["Bagna cauda", "bowl"], "vegetables"),
        "pork": props.menu_card(["Pork cutlet", "bowl"], "cutlet"),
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
    s.prop("bowl", props.bowl(), (120, 90), at=(-20, 226), shown=False)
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
    s.prop("scooter", props.scooter(), (240, 170), at=(120, 70))
    s.actor("reika", "cast_reika_maid", at=(60, 0))
    s.prop("exhaust", props.puff(), (50, 50), at=(250, 30), shown=False)
    s.prop("sweat", props.bubble_mark("sweat", 40), (40, 40), at=(-120, 300), shown=False)

    def jump_on(m, p):
        mount_scooter(m, p, 0.2, 0.5)

    def reach_out(m, p):
        point_at(m, p, "l", 60, 80, 0.4, 0.8)
        m.move("root", poses((0, 0.0), (0.4, 0.0), (1.0, 40.0)), 0)

    def things(m):
        m.show("exhaust", (0, None), (0.5, "exhaust"))
        m.move("exhaust", poses((0, 0.0), (0.5, 0.0), (1.2, 50.0)), 0)
        m.fade("exhaust", poses((0, 0.0), (0.5, 1.0), (1.2, 0.0)))
        m.show("sweat", (0, None), (0.6, "sweat"))
        pop(m, "sweat", 0.6)

    s.scene(
        "scene1",
        1.2,
        cast={"emi": ("idle", reach_out, SAD), "reika": ("idle", jump_on, GRIN)},
        props=things,
        events=[(0.5, "sound_effect_bike")],
    )

    def pleading(m, p):
        point_at(m, p, "l", 60, 80, -1, 0)
        m.move("root", 40.0, 0)

    def putter(m):
        idle_scooter(m)
        m.show("sweat", (0, "sweat"))
        m.move("sweat", 0, wave(3, 0.6))

    s.scene(
        "scene1_loop",
        1.2,
        cast={"emi": ("idle", pleading, SAD), "reika": ("idle", on_scooter, GRIN)},
        props=putter,
    )
    return s.build()


def rank6_kitchen():
    """After closing: the sign turned, Reika frying, and a burnt cutlet."""
    s = Stage("skeleton/rank6_1")
    japanese = {"sign": props.closed_sign("本日閉店")}
    s.prop(
        "sign",
        japanese,
        (150, 100),
        at=(-190, 330),
        skins={"japanese": japanese, "english": {"sign": props.closed_sign("CLOSED")}},
    )
    s.actor("emi", "cast_emi", at=(-160, 0))
    kitchen_set(s)
    s.prop("bubbles", props.bubble_mark("sparkle", 30), (30, 30), at=(80, 170), shown=False)
    s.prop("burnt", props.cutlet(burnt=True), (90, 46), at=(170, 250), shown=False)
    s.prop("smoke", props.puff(), (50, 50), at=(50, 240), shown=False)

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
    s.prop("bite", props.cutlet(burnt=True), (90, 46), at=(-110, 182))
    s.prop("plate", props.plates(1, 110, 40), (110, 40), at=(60, 170), shown=False)
    s.prop("piece", props.cutlet(60, 30), (60, 30), at=(-104, 180), shown=False)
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

    # She takes a bite of the golden one and chews on, saying nothing, while Reika waits.
    def taste(m, p):
        point_at(m, p, "r", -8, 60, 1.0, 1.3)
        m.show("eyes", (0, "eyes_happy"), (1.3, "eyes_closed"))
        m.show("mouth", (0, "mouth_grin"), (1.3, "mouth_chew"), (1.5, "mouth_chew2"))

    def plate(m):
        m.show("bite", (0, None))
        m.show("plate", (0, None), (0.3, "plate"))
        m.move("plate", poses((0, 0.0), (0.4, -30.0)), 0)
        m.show("piece", (0, None), (1.3, "piece"))

    s.scene(
        "scene2",
        1.8,
        cast={"emi": ("idle", taste, None), "reika": ("talk", offer, None)},
        props=plate,
        events=[(0.5, "sound")],
    )
    return s.build()
