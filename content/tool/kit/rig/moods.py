"""Feelings shown with the whole body: joy at the register, disappointment, and talking.

A purchase ends in the first pose of the walk that follows it, so that the figure walks off
without a jump.
"""

import math

from .curves import Curve, constant, poses, wave
from .motion import Motion
from .walks import blink


def _hop(m, gait, at=0.18, spring=None):
    """A crouch, a jump and a landing that squashes and settles."""
    spring = gait.spring if spring is None else spring
    up = 4.5 * spring
    m.move(
        "body",
        0,
        poses((0, 0), (at, -2.4), (at + 0.2, up, "in"), (at + 0.36, -1.8, "out"), (at + 0.55, 0)),
    )
    m.scale(
        "body",
        poses((0, 1), (at, 1.03), (at + 0.12, 0.96), (at + 0.36, 1.04), (at + 0.55, 1)),
        poses(
            (0, 1), (at, 0.95, "out"), (at + 0.12, 1.05), (at + 0.36, 0.95, "out"), (at + 0.55, 1)
        ),
    )
    m.turn("hair", poses((0, 0), (at + 0.1, -5), (at + 0.3, 6), (at + 0.5, -3), (at + 0.7, 0)))


def purchase_good(pivots, gait, then, carry="tray", name=None, length=1.6):
    """Joy at the register, seen from the front: a hop with both arms up, then the tray (or the
    bag) is taken and held as the walk `then` holds it."""
    m = Motion(name or ("purchase_good" if carry == "tray" else "purchase_good_bag"), length)
    _hop(m, gait)
    # Both arms fly up, the forearms trailing; on the way down they fold at the elbows, fists
    # by the shoulders, so that no frame holds them stiff out to the side.
    for side, s in (("r", -1), ("l", 1)) if carry == "tray" else (("r", -1),):
        m.turn(
            f"arm_{side}",
            poses((0, 0), (0.18, s * 10), (0.36, s * 145, "out"), (0.62, s * 140),
                  (0.74, s * 90), (0.84, s * 35), (0.92, 0)),
        )  # fmt: skip
        m.turn(
            f"fore_{side}",
            poses((0, 0), (0.18, -s * 10), (0.27, s * 40), (0.36, s * 12), (0.62, s * 8),
                  (0.72, s * 100), (0.84, s * 70), (0.94, 0)),
        )  # fmt: skip
    if carry == "bag":
        # The bag held up high, then brought down with the elbow folded; it always hangs.
        arm = poses((0, 0), (0.25, 0), (0.45, 120, "out"), (0.8, 125), (0.92, 70), (1.05, 0))
        fore = poses((0, 0), (0.45, 30), (0.8, 25), (0.92, 70), (1.05, 0))
        m.turn("arm_l", arm)
        m.turn("fore_l", fore)
        m.turn("hand_l", -(arm + fore) + poses((0, 0), (0.5, 0), (0.62, 12), (0.78, -6), (0.95, 0)))
        m.show("item_l", (0, None), (0.3, "bag"))
    else:
        m.show("tray", (0, None), (0.95, "tray"))
    m.turn("head", poses((0, 0), (0.4, 0), (0.6, 4), (0.95, -3), (1.25, 0)))
    m.show(
        "eyes",
        (0, "eyes"),
        (0.16, "eyes_happy"),
        (1.1, "eyes"),
        (1.4, "eyes_closed"),
        (1.52, "eyes"),
    )
    m.show("mouth", (0, "mouth"), (0.16, "mouth_grin"), (1.1, "mouth"))
    m.settle_into(then, 0.9, 1.25)
    return m


def purchase_good_side(pivots, gait, then, carry="tray", length=1.7):
    """Joy at the register, seen from the side: a little bow to the cashier, then the tray (or
    the bag) is taken."""
    m = Motion("purchase_good" if carry == "tray" else "purchase_good_bag", length)
    m.turn("torso", poses((0, 0), (0.2, -2), (0.5, 14, "out"), (0.8, 14), (1.05, 0)))
    m.turn("head", poses((0, 0), (0.25, -2), (0.55, 8, "out"), (0.85, 8), (1.1, 0)))
    m.turn("hair", poses((0, 0), (0.35, -3), (0.65, 10), (0.95, 9), (1.25, 0)))
    m.move("body", 0, poses((0, 0), (1.05, 0), (1.2, 2.5, "out"), (1.38, -1, "in"), (1.52, 0)))
    for side in ("l", "r"):
        m.turn(f"arm_{side}", poses((0, 0), (0.5, -8), (0.8, -8), (1.05, 0)))
    if carry == "tray":
        m.show("tray", (0, None), (1.0, "tray"))
    else:
        m.show("item_l", (0, None), (1.0, "bag"))
    m.show("eyes", (0, "eyes"), (0.5, "eyes_happy"), (1.4, "eyes"))
    m.show("mouth", (0, "mouth"), (0.5, "mouth_grin"), (1.4, "mouth"))
    m.settle_into(then, 0.95, 1.3)
    return m


def purchase_bad(pivots, gait, then, length=2.2):
    """Nothing to be had: a look round, the shoulders drop with a sigh, a shake of the head."""
    m = Motion("purchase_bad", length)
    m.turn(
        "head",
        poses(
            (0, 0),
            (0.25, 5),
            (0.55, -5),
            (0.8, 0),
            (1.3, 0),
            (1.45, 3.5),
            (1.6, -3.5),
            (1.75, 3),
            (1.9, 0),
        ),
    )
    m.turn(
        "hair",
        poses(
            (0, 0),
            (0.35, 7),
            (0.65, -7),
            (0.9, 0),
            (1.4, 0),
            (1.55, 5),
            (1.7, -5),
            (1.85, 4),
            (2.0, 0),
        ),
    )
    m.move("head", 0, poses((0, 0), (0.8, 0), (1.15, -2.2), (1.9, -2.2), (2.15, 0)))
    m.scale(
        "torso",
        1,
        poses((0, 1), (0.8, 1), (1.0, 1.03), (1.3, 0.955, "out"), (1.9, 0.96), (2.15, 1)),
    )
    m.move("body", 0, poses((0, 0), (1.0, 0.5), (1.3, -1.2), (1.9, -1.2), (2.15, 0)))
    for side, s in (("r", 1), ("l", -1)):
        m.turn(f"arm_{side}", poses((0, 0), (1.0, 0), (1.3, s * 6), (1.9, s * 6), (2.1, 0)))
        m.turn(f"fore_{side}", poses((0, 0), (1.05, 0), (1.35, s * 10), (1.9, s * 10), (2.1, 0)))
    m.show("eyes", (0, "eyes"), (0.8, "eyes_sad"), (2.0, "eyes"))
    m.show("mouth", (0, "mouth"), (0.8, "mouth_sad"), (2.0, "mouth"))
    m.settle_into(then, 1.9, 2.15)
    return m


def talk(pivots, gait, name="talk", length=2.4):
    """Speaking, facing the viewer: the mouth moves in phrases, the head nods, a hand explains."""
    m = Motion(name, length)
    m.scale("torso", 1, constant(1 + gait.breath / 2) + wave(gait.breath / 2, length / 2, 0.3))
    m.turn("head", poses((0, 0), (0.3, 2.5), (0.7, -1), (1.1, 2), (1.5, 0), (2.0, -2), (2.4, 0)))
    m.move("head", 0, Curve(lambda t: 0.5 * math.sin(2 * math.pi * t / 0.6)))
    m.turn("hair", poses((0, 0), (0.4, 3.5), (0.8, -1.5), (1.2, 3), (1.6, 0), (2.1, -3), (2.4, 0)))
    m.turn("arm_r", poses((0, 0), (0.3, 0), (0.6, 35, "out"), (1.4, 32), (1.8, 0)))
    m.turn(
        "fore_r",
        poses((0, 0), (0.3, 0), (0.6, 70, "out"), (0.9, 60), (1.1, 75), (1.4, 65), (1.8, 0)),
    )
    m.turn("arm_l", wave(-1.0, length / 2, 0.4))
    words = [(0, "mouth")]
    for i, t in enumerate((0.1, 0.22, 0.34, 0.5, 0.62, 0.8, 1.3, 1.42, 1.56, 1.7, 1.86)):
        words.append((t, "mouth_talk" if i % 2 == 0 else "mouth_talk2"))
        words.append((t + 0.08, "mouth"))
    m.show("mouth", *words)
    blink(m, 1.95)
    return m
