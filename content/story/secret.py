"""Ranks 7 to 9: forty-eight cutlets, Max and the secret, and the beef cutlet bowl at last."""

from tool.kit.rig.curves import constant, poses, wave
from tool.kit.rig.reach import reach

from . import props, sets
from .acting import (
    at_the_counter,
    chew,
    kitchen_set,
    OUT,
    pop,
    arms_up,
    hop,
    SURPRISED,
    GRIN,
    SAD,
    point_at,
    twinkles,
    sparkles,
    burst_in,
    shown,
)
from .stage import Stage


def rank7_fryer():
    """Cutlet after cutlet onto the pile, then the pan goes up in flames."""
    s = Stage("skeleton/rank7_1")
    s.actor("emi", "cast_emi", at=(-190, 0))
    kitchen_set(s, (60, 0))
    piles = {f"pile{n}": props.plates(n) for n in range(1, 5)}
    s.prop("pile", piles, (110, 100), at=(-80, 60))
    s.prop("flying", props.cutlet(), (90, 46), at=(80, 170), shown=False)
    s.prop("fire", props.fire(), (200, 200), at=(80, 250), shown=False)
    s.prop("soot", props.soot(), (60, 60), at=(54, 250), shown=False)
    s.prop("smoke", props.puff(), (50, 50), at=(120, 300), shown=False)

    def at_stove(m, p):
        point_at(m, p, "l", 30, 110, -1, 0)

    def stack(n):
        def pile(m):
            m.show("pile", (0, f"pile{n}"))

        return pile

    s.scene(
        "scene0",
        1.0,
        cast={"reika": ("idle", at_stove, None), "emi": ("idle", None, None)},
        props=stack(1),
    )

    def toss(n, frown):
        def fling(m):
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

        return fling, acting, frown

    for n, (name, frown) in enumerate(
        (("scene1", SAD), ("scene2", SAD), ("scene3", SURPRISED)), start=1
    ):
        fling, acting, face = toss(n, frown)
        s.scene(
            name,
            1.0,
            cast={"reika": ("idle", acting, face), "emi": ("idle", None, None)},
            props=fling,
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
    s.prop("soot", props.soot(), (60, 60), at=(150, 250))
    s.prop("bite", props.cutlet(burnt=True), (90, 46), at=(-30, 172))
    s.prop("breath", props.puff(40), (40, 40), at=(-30, 250), shown=False)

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

    def things(m):
        m.move("bite", poses((0, -30.0), (0.3, 0.0)), poses((0, -60.0), (0.3, 0.0)))
        m.show("breath", (0, None), (1.0, "breath"))
        m.move("breath", 0, poses((0, 0.0), (1.0, 0.0), (1.4, -20.0)))

    s.scene(
        "scene1",
        1.4,
        cast={"emi": ("idle", eat, None), "reika": ("idle", None, ("eyes_sad", "mouth"))},
        props=things,
        events=[(0.4, "eat"), (1.0, "blow")],
    )

    def savour(m, p):
        point_at(m, p, "r", -8, 64, -1, 0)
        chew(m, 5)
        m.show("eyes", (0, "eyes_happy"))

    s.scene("scene1_loop", 1.2, cast={"emi": ("idle", savour, None), "reika": ("talk", None, None)})
    return s.build()


def rank7_phone():
    """Reika looks up the one who ate beside her, and calls."""
    s = Stage("skeleton/rank7_3")
    s.actor("emi", "cast_emi", at=(-150, 0))
    s.actor("reika", "cast_reika", at=(110, 0))
    s.prop("phone", props.phone(), (44, 70), at=(80, 210))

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
    s.prop("fire", props.fire(), (200, 200), at=(150, 120), shown=False)
    s.actor("max", "cast_max", at=(-120, 0))
    s.actor("reika", "cast_reika", at=(150, 0))
    s.prop("book", props.notebook(), (60, 76), at=(-80, 140), shown=False)
    s.prop("slice", props.cutlet(), (90, 46), at=(60, 200), shown=False)
    s.prop("glint", props.bubble_mark("sparkle", 40), (40, 40), at=(-100, 262), shown=False)
    s.prop("bang", props.bubble_mark("bang", 60), (60, 60), at=(200, 330), shown=False)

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
        chew(m, 5)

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
    at_the_counter(s, "cast_emi", "cast_reika", (-110, 10), (150, 0), (-60, 40))
    s.prop(
        "bowl",
        {"closed": props.bowl(lid=True), "open": props.bowl()},
        (120, 90),
        at=(20, 140),
        shown=False,
    )
    s.prop("steam", props.steam(), (70, 90), at=(20, 220), shown=False)
    s.prop("sticks", props.chopsticks(), (90, 20), at=(-80, 190), shown=False)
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
    at_the_counter(s, "cast_emi", "cast_reika", (-110, 10), (150, 0), (-60, 40))
    s.prop(
        "bowl", {"full": props.bowl(), "empty": props.bowl(filling=False)}, (120, 90), at=(-60, 140)
    )
    s.prop("bang", props.bubble_mark("bang", 60), (60, 60), at=(200, 340), shown=False)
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
        chew(m, 4)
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
        chew(m, 4, 0.25)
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
