"""A meal at the table, seated and seen from the front: sitting down, lifting a bowl, eating
from it with chopsticks and chewing, putting it down, and the contented end.

The table stands in front of the figure and hides its lap; the hands rest on the table's edge.
Each part starts in the pose the one before it ends in, so that the floor can chain them.
"""

import math

from .curves import Curve, poses
from .motion import Motion
from .reach import reach

REST = ((-11.0, 92.0), (11.0, 92.0))  # wrists on the table's edge (right, left)
TABLE = ((-6.0, 97.0), (6.0, 97.0))  # reaching down for a bowl on the table
OUT = {"r": (-0.6, 1), "l": (0.6, 1)}  # elbows bend outwards and down
TIPS = (9.0, 5.0)  # where the chopsticks' tips lie from the right wrist


class Face:
    """Where a seated figure's chin and mouth are (figure space); the bowl and the chopsticks
    go by them."""

    def __init__(self, chin, mouth):
        self.chin, self.mouth = chin, mouth
        self.hold = (6.0, chin + 14)  # the left wrist with the bowl before the chin
        self.ready = (-11.0, chin + 18)  # the right wrist with its chopsticks, waiting
        self.dip = (-1.0 - TIPS[0], chin + 8 - TIPS[1])  # the tips in the bowl
        self.bite = (mouth[0] - 1 - TIPS[0], mouth[1] - TIPS[1])  # the tips at the mouth


def _arm(m, pivots, side, keys, hold=None):
    """An arm whose wrist goes through `keys` (time, (x, y), ease)."""
    x = poses(*[(t, at[0], e) for t, at, e in keys])
    y = poses(*[(t, at[1], e) for t, at, e in keys])
    reach(m, pivots, side, x, y, OUT[side], hold)


def sit_down(pivots, gait, name="start", length=2.0):
    """Taking a seat: a drop and a settle, a happy look at the food, rubbing hands."""
    m = Motion(name, length)
    m.move("body", 0, poses((0, 4), (0.22, -1.6, "out"), (0.4, 0.6), (0.58, 0)))
    m.scale("torso", 1, poses((0, 1), (0.22, 0.955, "out"), (0.45, 1.01), (0.62, 1)))
    m.turn("head", poses((0, 0), (0.25, -2), (0.7, 5, "out"), (1.3, 5), (1.7, 0)))
    m.turn("hair", poses((0, 0), (0.32, -3), (0.8, 6, "out"), (1.4, 5), (1.85, 0)))
    rub = Curve(lambda t: 1.6 * math.sin(2 * math.pi * (t - 0.75) / 0.22) if 0.75 < t < 1.41 else 0)
    for side, rest in zip(("r", "l"), REST):
        s = -1 if side == "r" else 1
        x = poses(
            (0, rest[0] * 1.5), (0.3, rest[0]), (0.65, s * 3.2), (1.45, s * 3.2), (1.8, rest[0])
        )
        y = poses((0, 100), (0.3, rest[1]), (0.65, 84), (1.45, 84), (1.8, rest[1])) + rub * s
        reach(m, pivots, side, x, y, OUT[side])
    m.show(
        "eyes",
        (0, "eyes"),
        (0.6, "eyes_happy"),
        (1.35, "eyes"),
        (1.78, "eyes_closed"),
        (1.9, "eyes"),
    )
    m.show("mouth", (0, "mouth"), (0.6, "mouth_grin"), (1.35, "mouth"))
    return m


def lift_bowl(pivots, gait, face, name="up_bowl", length=0.7):
    """Reaching down to the table, taking up the bowl and the chopsticks, bringing them up."""
    m = Motion(name, length)
    m.move("head", 0, poses((0, 0), (0.12, 0.6), (0.32, -1.4), (0.55, 0.4, "back"), (0.7, 0)))
    m.scale("torso", 1, poses((0, 1), (0.12, 1.01), (0.32, 0.965), (0.55, 1.005), (0.7, 1)))
    _arm(
        m,
        pivots,
        "l",
        [
            (0, REST[1], "inout"),
            (0.12, (REST[1][0] + 1, REST[1][1] - 2), "inout"),
            (0.32, TABLE[1], "out"),
            (0.58, face.hold, "back"),
            (0.7, face.hold, "inout"),
        ],
        hold=0,
    )
    _arm(
        m,
        pivots,
        "r",
        [
            (0, REST[0], "inout"),
            (0.12, (REST[0][0] - 1, REST[0][1] - 2), "inout"),
            (0.32, TABLE[0], "out"),
            (0.6, face.ready, "back"),
            (0.7, face.ready, "inout"),
        ],
        hold=0,
    )
    m.show("bowl", (0, None), (0.32, "bowl"))
    m.show("chopsticks", (0, None), (0.32, "chopsticks"))
    return m


def eat(pivots, gait, face, name="eat", length=1.3):
    """One bite: chopsticks dip into the bowl, come up to the mouth, then a good chew."""
    m = Motion(name, length)
    dip, bite, ready, hold = face.dip, face.bite, face.ready, face.hold
    _arm(
        m,
        pivots,
        "r",
        [
            (0, ready, "inout"),
            (0.2, dip, "in"),
            (0.28, (dip[0], dip[1] - 1.5), "inout"),
            (0.46, bite, "out"),
            (0.56, bite, "inout"),
            (0.8, ready, "inout"),
            (length, ready, "inout"),
        ],
        hold=0,
    )
    _arm(
        m,
        pivots,
        "l",
        [
            (0, hold, "inout"),
            (0.3, hold, "inout"),
            (0.46, (hold[0] - 1, hold[1] - 2.5), "inout"),
            (0.7, hold, "inout"),
            (length, hold, "inout"),
        ],
        hold=0,
    )
    chew = Curve(lambda t: 0.5 * math.sin(2 * math.pi * (t - 0.58) / 0.24) if 0.58 < t < 1.3 else 0)
    m.move("head", 0, poses((0, 0), (0.3, 0), (0.46, 0.8), (0.58, 0)) + chew)
    m.turn("head", poses((0, 0), (0.3, 0), (0.46, -2.5), (0.7, 1.5), (1.1, 1.5), (length, 0)))
    m.turn("hair", poses((0, 0), (0.38, 0), (0.56, -3.5), (0.82, 2.5), (1.18, 2), (length, 0)))
    m.show("bowl", (0, "bowl"))
    m.show("chopsticks", (0, "chopsticks"))
    m.show(
        "mouth",
        (0, "mouth"),
        (0.36, "mouth_open"),
        (0.52, "mouth_chew"),
        (0.64, "mouth_chew2"),
        (0.76, "mouth_chew"),
        (0.88, "mouth_chew2"),
        (1.0, "mouth_chew"),
        (1.12, "mouth_chew2"),
        (1.22, "mouth"),
    )
    m.show("eyes", (0, "eyes"), (0.6, "eyes_happy"), (1.16, "eyes"))
    return m


def put_down(pivots, gait, face, name="down_bowl", length=0.6):
    """Setting the bowl back on the table and letting go."""
    m = Motion(name, length)
    m.scale("torso", 1, poses((0, 1), (0.3, 0.97), (0.6, 1)))
    m.move("head", 0, poses((0, 0), (0.3, -1.0), (0.6, 0)))
    _arm(
        m,
        pivots,
        "l",
        [
            (0, face.hold, "inout"),
            (0.34, TABLE[1], "in"),
            (0.42, TABLE[1], "inout"),
            (length, REST[1], "out"),
        ],
        hold=0,
    )
    _arm(
        m,
        pivots,
        "r",
        [
            (0, face.ready, "inout"),
            (0.34, TABLE[0], "in"),
            (0.42, TABLE[0], "inout"),
            (length, REST[0], "out"),
        ],
        hold=0,
    )
    m.show("bowl", (0, "bowl"), (0.42, None))
    m.show("chopsticks", (0, "chopsticks"), (0.42, None))
    return m


def finish(pivots, gait, name="end", length=2.2):
    """The meal is over: hands together and a small bow, a pat on the tummy, a happy sigh."""
    m = Motion(name, length)
    m.move("body", 0, poses((0, 0), (0.3, 1.0), (0.55, 1.0), (0.8, -0.6), (1.1, 0.3), (2.0, 0)))
    m.move("head", 0, poses((0, 0), (0.4, 0.5), (0.55, 0.5), (0.85, -2.0), (1.15, 0.3), (2.0, 0)))
    m.scale("torso", 1, poses((0, 1), (0.3, 1.02), (0.85, 0.965), (1.2, 1.01), (2.0, 1)))
    m.turn("hair", poses((0, 0), (0.6, 0), (0.95, -4), (1.3, 2), (1.7, 0)))
    pat = Curve(
        lambda t: 1.8 * max(0.0, math.sin(2 * math.pi * (t - 1.25) / 0.3)) if 1.25 < t < 1.85 else 0
    )
    for side, rest in zip(("r", "l"), REST):
        s = -1 if side == "r" else 1
        x = poses(
            (0, rest[0]),
            (0.35, s * 2.4),
            (1.0, s * 2.4),
            (1.25, s * 8.5),
            (1.85, s * 8.5),
            (2.2, rest[0]),
        )
        y = poses((0, rest[1]), (0.35, 79), (1.0, 79), (1.25, 92), (1.85, 92), (2.2, rest[1])) - pat
        reach(m, pivots, side, x, y, OUT[side])
    m.show("eyes", (0, "eyes"), (0.3, "eyes_happy"), (1.95, "eyes"))
    m.show(
        "mouth",
        (0, "mouth"),
        (0.3, "mouth_grin"),
        (0.9, "mouth"),
        (1.3, "mouth_grin"),
        (1.95, "mouth"),
    )
    return m
