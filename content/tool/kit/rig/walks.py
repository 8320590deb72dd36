"""Walking and waiting: cycles that bob, swing and follow through, seen from three sides.

A cycle starts with the near (left) foot set down in front. What a walker carries changes its
arms: a tray is held out with both hands and rides a little behind the body's bob; a bag
hangs from the left hand and swings on after the arm.
"""

import math

from .curves import Curve, bounce, constant, poses, wave
from .motion import Motion
from .reach import reach

TRAY_HANDS_FRONT = ((-9.5, 97.5), (9.5, 97.5))  # wrists under the tray's ends, seen from the front
TRAY_HAND_SIDE = (-14.0, 94.5)
CYCLES = 2  # a walk loops every two strides, so that a walker blinks now and then
BAG_OUT = 5.0  # how far the bag arm hangs out from the body, degrees


def _swing_leg(motion, side, gait, phase):
    """A side view leg: the thigh swings, the knee folds as the foot passes forward."""
    length = gait.cycle

    def thigh(t):
        return -gait.stride * math.cos(2 * math.pi * (t - phase) / length)

    def shin(t):
        f = ((t - phase) / length) % 1.0
        fold = math.sin(math.pi * (f - 0.5) / 0.5) if f > 0.5 else 0.0  # foot passing forward
        give = math.sin(math.pi * f / 0.25) if f < 0.25 else 0.0  # taking the weight
        return gait.knee * max(0.0, fold) ** 1.2 + 7 * give

    motion.turn(f"leg_{side}", Curve(thigh))
    motion.turn(f"shin_{side}", Curve(shin))


def _head_and_hair(motion, gait, nod=1.2, lag=0.07, period=None):
    period = period or gait.cycle / 2
    motion.turn("head", wave(nod, period, lag))
    motion.turn("hair", wave(nod * 2.4, period, lag * 2.2))


def walk_side(pivots, gait, carry=None, name="walk"):
    """Walking to the left, seen from the side; `carry` is None, "tray" or "bag"."""
    length = gait.cycle
    m = Motion(name, length * CYCLES)
    blink(m, length * 1.3)
    m.move("body", 0, bounce(gait.bob, length, 0.0))
    m.turn("torso", constant(gait.lean + gait.hunch) + wave(0.8, length / 2, 0.0))
    _swing_leg(m, "l", gait, 0.0)
    _swing_leg(m, "r", gait, length / 2)
    _head_and_hair(m, gait)
    if carry == "tray":
        for side in ("l", "r"):
            x, y = TRAY_HAND_SIDE
            reach(m, pivots, side, constant(x + (1.5 if side == "r" else 0)), constant(y), (0.3, 1))
        m.move("tray", 0, bounce(0.7, length, 0.06) * -1)
        m.turn("tray", wave(1.2, length / 2, 0.1))
        m.show("tray", (0, "tray"))
        return m
    far_swing = gait.swing * 0.8
    m.turn("arm_r", wave(-far_swing, length, 0.03))
    m.turn("fore_r", wave(-9, length, 0.3 * length) + -8)
    if carry == "bag":
        m.turn("arm_l", wave(gait.swing * 0.35, length, 0.04))
        m.turn("fore_l", constant(-6))
        m.turn("hand_l", wave(-gait.swing * 0.55, length, 0.12) + 6)
        m.show("item_l", (0, "bag"))
    else:
        m.turn("arm_l", wave(gait.swing, length, 0.03))
        m.turn("fore_l", wave(9, length, 0.3 * length) + -8)
    return m


def _front_legs(m, gait, outward=1):
    length = gait.cycle

    def lift(phase):
        def at(t):
            f = ((t - phase) / length) % 1.0
            return gait.lift * math.sin(math.pi * f / 0.5) ** 1.4 if f < 0.5 else 0.0

        return Curve(at)

    bob = bounce(gait.bob, length, 0.0)
    for side, phase, x in (("l", 0.0, 0.5), ("r", length / 2, -0.5)):
        up = lift(phase)
        m.move(f"leg_{side}", Curve(lambda t, u=up, x=x: x * outward * u(t) / gait.lift), up - bob)
        m.scale(f"leg_{side}", 1, Curve(lambda t, u=up: 1 - 0.05 * u(t) / gait.lift))
    return bob


def walk_front(pivots, gait, carry=None, name="walk", facing=1):
    """Walking towards the viewer (or, with facing -1, away); seen from in front or behind."""
    length = gait.cycle
    m = Motion(name, length * CYCLES)
    if facing > 0:
        blink(m, length * 1.3)
    bob = _front_legs(m, gait)
    m.move("body", 0, bob)
    m.turn("body", wave(gait.sway, length, length * 0.25))
    m.turn("torso", wave(-gait.sway * 0.5, length, length * 0.3))
    m.turn("head", wave(-gait.sway * 0.6, length, length * 0.38))
    m.turn("hair", wave(-gait.sway * 1.2, length, length * 0.45))
    m.scale("torso", 1, constant(1) + wave(0.012, length / 2, 0.05))
    if carry == "tray":
        for side, (x, y) in zip(("r", "l"), TRAY_HANDS_FRONT):
            out = -1 if side == "r" else 1
            reach(m, pivots, side, constant(x), constant(y), (out, 0.4))
        m.move("tray", 0, bounce(0.6, length, 0.07) * -1)
        m.show("tray", (0, "tray"))
        return m
    swing = gait.swing * 0.4
    # An arm swinging forward seen from the front comes in and up a little.
    m.turn("arm_r", wave(swing, length, 0.03 + length / 2) * facing + 2)
    m.turn("fore_r", wave(swing * 0.6, length, 0.1 + length / 2) * facing + 4)
    if carry == "bag":
        m.turn("arm_l", constant(BAG_OUT) + wave(1.5, length / 2, 0.05))
        m.turn("hand_l", wave(-3.5, length, 0.14) - BAG_OUT)
        m.show("item_l", (0, "bag"))
    else:
        m.turn("arm_l", wave(-swing, length, 0.03 + length / 2) * facing - 2)
        m.turn("fore_l", wave(-swing * 0.6, length, 0.1 + length / 2) * facing - 4)
    return m


def wait_back(pivots, gait, name="wait"):
    """Standing in line, seen from behind: breathing, shifting weight, looking about."""
    length = 2.4
    m = Motion(name, length)
    m.scale("torso", 1, constant(1 + gait.breath / 2) + wave(gait.breath / 2, length, 0.9))
    m.move("body", wave(0.6, length, 0.0), 0)
    m.turn("body", wave(0.8, length, 0.0))
    m.turn("torso", wave(-0.6, length, 0.15))
    m.turn("head", poses((0, 0), (0.5, 0), (1.0, 4.5), (1.7, 4.5), (2.2, 0)))
    m.turn("hair", poses((0, 0), (0.6, 0), (1.15, 6), (1.8, 5), (2.35, 0)))
    for side, out in (("l", 1), ("r", -1)):
        m.turn(f"arm_{side}", wave(out * 1.2, length, 0.3))
        m.turn(f"fore_{side}", wave(out * 1.5, length, 0.5))
    return m


def idle_front(pivots, gait, name="idle", length=3.2):
    """Standing at rest, facing the viewer: breathing, a glance, a blink."""
    m = Motion(name, length)
    m.scale("torso", 1, constant(1 + gait.breath / 2) + wave(gait.breath / 2, length / 2, 0.8))
    m.move("head", 0, wave(0.35, length / 2, 0.9))
    m.turn("head", poses((0, 0), (0.8, 0), (1.3, 3), (2.2, 3), (2.8, 0)))
    m.turn("hair", poses((0, 0), (0.9, 0), (1.45, 4.5), (2.3, 4), (2.95, 0)))
    for side, out in (("l", 1), ("r", -1)):
        m.turn(f"arm_{side}", wave(out * 1.0, length / 2, 0.9))
        m.turn(f"fore_{side}", wave(out * 1.5, length / 2, 1.0))
    blink(m, 2.4)
    return m


def blink(m, at, eyes="eyes"):
    m.show("eyes", (0, eyes), (at, "eyes_closed"), (at + 0.12, eyes))
