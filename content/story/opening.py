"""The opening: Emi at home with the chocolate she could not sell, the idea, and the empty
shop on the high street."""

from tool.kit.rig.curves import poses, wave

from . import props, sets
from .acting import pop, arms_up, hop, slump, rub_tummy
from .stage import Stage


def opening_home():
    """Emi at home: the fridge open, her tummy rumbling, the chocolate shop's leftover stock."""
    s = Stage("skeleton/op001")
    s.prop("fridge", sets.fridge(), (120, 210), at=(-170, 105))
    s.actor("emi", "cast_emi", at=(10, 0))
    s.prop("boxes", props.chocolate_stack(), (140, 110), at=(170, 55))
    s.prop("rumble", props.bubble_mark("rumble"), (60, 60), at=(70, 150))

    def acting(m, p):
        rub_tummy(m, p, 3.2)
        m.turn("head", poses((0, 0), (1.0, -6), (2.2, -6), (3.2, 0)))

    def things(m):
        m.fade("rumble", poses((0, 0.0), (0.6, 1.0), (1.4, 1.0), (2.0, 0.0), (3.2, 0.0)))
        m.move("rumble", wave(3, 0.4), 0)

    s.scene(
        "animation", 3.2, cast={"emi": ("idle", acting, ("eyes_sad", "mouth_sad"))}, props=things
    )
    return s.build()


def opening_idea():
    """The idea: a jump and a light bulb; then the empty purse."""
    s = Stage("skeleton/op002")
    s.prop("boxes", props.chocolate_stack(), (140, 110), at=(170, 55))
    s.actor("emi", "cast_emi", at=(-20, 0))
    s.prop("bulb", props.bubble_mark("bulb", 90), (90, 90), at=(70, 320))
    s.prop("gloom", props.bubble_mark("gloom", 80), (80, 80), at=(-60, 330), shown=False)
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
    rent = {"rent": props.sign(["テナント", "募集中"]), "bowls": props.sign(["どんぶり屋", "はじめます！"])}
    english = {
        "rent": props.sign(["FOR", "RENT"]),
        "bowls": props.sign(["RICE BOWLS", "COMING SOON!"]),
    }
    s.prop("sign", rent, (230, 110), at=(110, 180), skins={"japanese": rent, "english": english})
    s.actor("emi", "cast_emi", at=(-150, 0))
    s.prop("bang", props.bubble_mark("bang", 60), (60, 60), at=(-150, 330), shown=False)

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
