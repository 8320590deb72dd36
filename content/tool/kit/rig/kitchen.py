"""The cooks' work, in motions: fanning the rice stove's fire, opening and closing the fridge,
lifting the stove's cover, working at the sink or the cooker, and what they do at the front of
the kitchen (showing a bowl, greeting, waiting, their opening poses); and what they hold.

The props the cooks work (tool/kit/props) play their own animations at the same moments: the
times they share are named here, so that a door swings when the hand pulls it.
"""

import math

from .. import motifs, palette
from ..svg import el, group
from .curves import Curve, constant, poses, wave
from .draw import Piece, capsule, oval, part
from .motion import Motion
from .props import bowl
from .reach import reach
from .walks import blink

# The fridge: when a door swings open and shut (seconds into the cook's motions and the
# fridge's own), and where its handles are from the cook's feet (figure space, y down).
DOOR_OPEN = (0.55, 0.95)
DOOR_OPEN_LENGTH = 2.2
DOOR_CLOSE = (0.32, 0.6)
DOOR_CLOSE_LENGTH = 1.4
HANDLE_Y = {"top": 36.0, "down": 62.0}
# The stove's cover: lifted, held while the rice is looked at, put back.
COVER_UP = (0.55, 0.95)
COVER_DOWN = (1.75, 2.1)
COVER_LENGTH = 2.6

OUT = {"r": (-1, 0.3), "l": (1, 0.3)}  # elbows out to the side and down, seen from the front


def _wrist(m, pivots, side, keys, elbow_out=None, hold=None):
    """An arm whose wrist goes through `keys` (time, (x, y), ease) in figure space."""
    x = poses(*[(t, at[0], e) for t, at, e in keys])
    y = poses(*[(t, at[1], e) for t, at, e in keys])
    reach(m, pivots, side, x, y, elbow_out or OUT[side], hold)


def _rest(pivots, side):
    return pivots[f"hand_{side}"]


def _breathe(m, gait, length, phase=0.8):
    m.scale("torso", 1, constant(1 + gait.breath / 2) + wave(gait.breath / 2, length, phase))


# --- what the cooks hold --------------------------------------------------------------------


def fan(doc, grip):
    """A round paper fan held by its handle in the fist at `grip`, its face hanging below."""
    gx, gy = grip
    face = oval(gx, gy + 16, 7.5, 8.5)
    handle = capsule((gx, gy - 1.5), (gx, gy + 9), 1.3, 1.1, bulge=0)
    ribs = "".join(
        f"M{gx} {gy + 9}L{gx + 6.5 * math.sin(a):.2f} {gy + 16 - 7.5 * math.cos(a):.2f}"
        for a in (-1.2, -0.6, 0, 0.6, 1.2)
    )
    return group(
        part(doc, Piece(handle, palette.WOOD, palette.WOOD_DARK, line=1.1, contour=2.6)),
        part(
            doc,
            Piece(
                face,
                palette.CREAM_LIGHT,
                "#EBDDCB",
                line=1.3,
                contour=3.0,
                marks=[
                    el("path", d=ribs, fill="none", stroke="#E3CFA9", stroke_width=0.8),
                    el("path", d=oval(gx, gy + 20.5, 7.5, 3.2), fill=palette.SEA, opacity=0.9),
                    motifs.blossom(gx - 1, gy + 13.5, 0.34, palette.VERMILION),
                ],
            ),
        ),
    )


def shown_bowl(doc, centre):
    """A full bowl, held up before the chest to show the guests."""
    cx, cy = centre
    return bowl(doc, cx, cy, "donburi1", scale=1.25)


# --- at the rice stove, seen from the side ----------------------------------------------------

FAN_LENGTH = 1.2


def fan_fire(pivots, gait, name="loop", length=FAN_LENGTH):
    """Bent a little towards the stove's fire, fanning it twice a loop; the other hand on the
    knee. The stove is in front (to the left before the skeleton is mirrored)."""
    m = Motion(name, length)
    beat = length / 2
    m.move("body", 0, constant(-1.2) + wave(0.5, beat, 0.1))
    m.turn("torso", constant(9) + wave(1.2, beat, 0.12))
    m.turn("head", constant(6) + wave(1.5, beat, 0.2))
    m.turn("leg_l", constant(-9))
    m.turn("shin_l", constant(14))
    m.turn("leg_r", constant(-4))
    m.turn("shin_r", constant(7))
    # The fan hand: low in front, the wrist flicking down and back with each beat.
    x = constant(-13) + wave(1.5, beat, 0.05)
    y = constant(99) + wave(-3.0, beat, 0.05)
    reach(m, pivots, "l", x, y, (0.3, 1))
    m.turn("hand_l", constant(-10) + wave(28, beat, 0.12))
    reach(m, pivots, "r", constant(-6), constant(110), (0.4, 1))
    m.show("item_l", (0, "fan"))
    blink(m, 0.85)
    return m


def rice_done(pivots, gait, name="action1", length=2.4):
    """The rice is done: the cook straightens up, fans her own face, pleased, and tucks the
    fan into her sash behind her."""
    m = Motion(name, length)
    loop = fan_fire(pivots, gait)
    m.leave(loop, 0.0, 0.0, 0.45)
    m.move("body", 0, poses((0, 0), (0.45, 0), (0.6, 1.2, "out"), (0.8, 0)))
    m.turn("torso", poses((0, 0), (0.4, 0), (0.6, -4), (1.6, -3), (2.0, 0)))
    m.turn("head", poses((0, 0), (0.45, 0), (0.65, -6, "out"), (1.6, -5), (2.0, 0)))
    fanning = Curve(lambda t: 16 * math.sin(2 * math.pi * (t - 0.7) / 0.3) if 0.7 < t < 1.6 else 0)
    _wrist(
        m,
        pivots,
        "l",
        [
            (0, _rest(pivots, "l"), "inout"),
            (0.4, _rest(pivots, "l"), "out"),
            (0.7, (-21.0, 83.0), "inout"),
            (1.6, (-21.0, 83.0), "inout"),
            (1.95, (6.0, 97.0), "inout"),
            (2.05, (6.5, 97.5), "inout"),
            (length, _rest(pivots, "l"), "inout"),
        ],
        (0.4, 1),
        hold=poses((0, 0), (0.45, 0), (0.7, -160), (1.6, -160), (1.95, -200), (2.05, -200),
                   (length, -200)) + fanning,
    )  # fmt: skip
    m.show("item_l", (0, "fan"), (2.02, None))
    m.show("eyes", (0, "eyes"), (0.65, "eyes_happy"), (1.65, "eyes"))
    m.show("mouth", (0, "mouth"), (0.65, "mouth_grin"), (1.65, "mouth"))
    return m


# --- at the fridge, seen from behind ----------------------------------------------------------


def _door_arm(door):
    """(the bone side of the arm that works a door, -1 or 1 for the door's side on screen)."""
    left = door.startswith("left")
    return ("r", -1) if left else ("l", 1)


def fridge_open(pivots, gait, door, length=DOOR_OPEN_LENGTH):
    """Reaching for a door's handle (up on tiptoe for a top door), pulling it open and leaning
    in to look; it ends looking in, and holds that while the cook thinks."""
    side, s = _door_arm(door)
    top = door.endswith("top")
    handle = (s * (22.0 if top else 12.0), HANDLE_Y["top" if top else "down"])
    opened = (s * 32.0, handle[1] + 10)
    rest = _rest(pivots, side)
    m = Motion(f"refrigerator_open_{door}", length)
    a, b = DOOR_OPEN
    lift = 4.5 if top else 0.0
    m.move(
        "body",
        0,
        poses((0, 0), (0.2, -1.5), (a, lift, "out"), (b, lift * 0.6), (b + 0.3, 0), (1.5, -1.0),
              (length, -0.8)),
    )  # fmt: skip
    m.turn("body", poses((0, 0), (a, 0), (b, -s * 3.5, "out"), (b + 0.35, 0)))
    m.turn("torso", poses((0, 0), (0.25, s * 2), (a, -s * 2), (b, -s * 4), (b + 0.4, s * 3),
                          (length, s * 3)))  # fmt: skip
    m.scale("torso", 1, poses((0, 1), (b + 0.3, 1), (1.6, 0.97), (length, 0.972)))
    m.move(
        "head", 0, poses((0, 0), (0.2, 0.8), (a, 1.2), (b + 0.3, 0), (1.6, -1.6), (length, -1.5))
    )
    m.turn("head", poses((0, 0), (0.3, s * 4), (b, -s * 3), (b + 0.4, s * 6), (length, s * 6)))
    m.turn("hair", poses((0, 0), (0.4, s * 3), (b + 0.1, -s * 5), (b + 0.5, s * 6),
                         (length, s * 5)))  # fmt: skip
    if top:
        m.scale(f"arm_{side}", 1, poses((0, 1), (0.3, 1), (a, 1.14, "out"), (b, 1.1), (b + 0.3, 1)))
    _wrist(
        m,
        pivots,
        side,
        [
            (0, rest, "inout"),
            (0.15, (rest[0] + s * 1.5, rest[1] + 1), "inout"),
            (a, handle, "out"),
            (b, opened, "inout"),
            (b + 0.12, opened, "inout"),
            (b + 0.5, rest, "inout"),
            (length, rest, "inout"),
        ],
        (s, 0.2),
    )
    # The other hand goes to her hip while she looks.
    other = "l" if side == "r" else "r"
    near = _rest(pivots, other)
    hip = (-s * 15.5, 104.0)
    _wrist(
        m,
        pivots,
        other,
        [(0, near, "inout"), (b + 0.3, near, "inout"), (1.5, hip, "out"), (length, hip, "inout")],
        (-s, -0.6),
    )
    return m


def fridge_close(pivots, gait, door, length=DOOR_CLOSE_LENGTH):
    """From the pose the opening ends in: pushing the door shut, a nod, back to rest."""
    side, s = _door_arm(door)
    top = door.endswith("top")
    handle = (s * (22.0 if top else 12.0), HANDLE_Y["top" if top else "down"])
    edge = (s * 32.0, handle[1] + 12)
    rest = _rest(pivots, side)
    m = Motion(f"refrigerator_close_{door}", length)
    m.leave(fridge_open(pivots, gait, door), DOOR_OPEN_LENGTH, 0.0, 0.35)
    a, b = DOOR_CLOSE
    lift = 3.0 if top else 0.0
    m.move("body", 0, poses((0, 0), (a, lift * 0.5), (b, lift), (b + 0.1, -1.2, "out"),
                            (b + 0.35, 0)))  # fmt: skip
    m.turn("body", poses((0, 0), (a, -s * 2), (b, s * 2.5, "out"), (b + 0.35, 0)))
    m.turn("head", poses((0, 0), (b, 0), (b + 0.15, -4), (b + 0.45, 2), (1.1, 0)))
    m.turn("hair", poses((0, 0), (b + 0.05, 0), (b + 0.2, -5), (b + 0.5, 3), (1.2, 0)))
    if top:
        m.scale(f"arm_{side}", 1, poses((0, 1), (0.15, 1), (a, 1.1), (b, 1.12), (b + 0.3, 1)))
    _wrist(
        m,
        pivots,
        side,
        [
            (0, rest, "inout"),
            (a, edge, "out"),
            (b, handle, "in"),
            (b + 0.1, handle, "inout"),
            (1.05, rest, "inout"),
            (length, rest, "inout"),
        ],
        (s, 0.2),
    )
    return m


DOORS = ("left_top", "left_down", "right_top", "right_down")


def fridge_motions(pivots, gait):
    return [fridge_open(pivots, gait, d) for d in DOORS] + [
        fridge_close(pivots, gait, d) for d in DOORS
    ]


# --- at the stove and the sinks, seen from behind ---------------------------------------------


def lift_cover(pivots, gait, name="cooking_stove_open", length=COVER_LENGTH):
    """Up on tiptoe to lift the stove's cover with both hands, a peek at the rice in the
    steam, the cover put back, a satisfied nod."""
    m = Motion(name, length)
    a, b = COVER_UP
    c, d = COVER_DOWN
    m.move("body", 0, poses((0, 0), (0.25, -1.6), (a, 3.5, "out"), (b, 3.0), (c, 2.6),
                            (d, 1.0), (d + 0.15, -1.0), (length, 0)))  # fmt: skip
    m.scale("body", 1, poses((0, 1), (0.25, 0.97), (a, 1.02, "out"), (b, 1.0), (d + 0.15, 0.98),
                             (length, 1)))  # fmt: skip
    m.move("head", 0, poses((0, 0), (a, 1.0), (b, 0.5), (1.25, -1.2), (1.6, -1.0), (c, 0.4),
                            (length, 0)))  # fmt: skip
    m.turn("head", poses((0, 0), (b, 0), (1.2, 4), (1.45, -3), (1.7, 0), (d + 0.1, 0),
                         (d + 0.25, -3), (length, 0)))  # fmt: skip
    m.turn("hair", poses((0, 0), (0.3, -2), (b, 3), (1.3, 5), (1.55, -4), (1.8, 0),
                         (d + 0.3, -3), (length, 0)))  # fmt: skip
    for side, s in (("r", -1), ("l", 1)):
        rest = _rest(pivots, side)
        up = (s * 25.0, 53.0)  # elbows out, the hands by the head's sides
        held = (s * 27.0, 55.0)
        m.scale(f"arm_{side}", 1, poses((0, 1), (0.3, 1), (a, 1.1), (c, 1.1), (d, 1)))
        _wrist(
            m,
            pivots,
            side,
            [
                (0, rest, "inout"),
                (0.2, (rest[0] + s, rest[1] + 1.5), "inout"),
                (a - 0.15, (s * 9.0, 82.0), "inout"),
                (a, up, "out"),
                (b, held, "inout"),
                (c, held, "inout"),
                (d, up, "inout"),
                (d + 0.18, (s * 9.0, 84.0), "inout"),
                (d + 0.4, rest, "inout"),
                (length, rest, "inout"),
            ],
            (s, 0.6),
        )
    return m


WORK_LENGTH = 1.6


def work_back(pivots, gait, name="action1", length=WORK_LENGTH):
    """Busy at a counter, seen from behind: the elbows work in turn, as at a washing-up or a
    stir of the pot; the head bobs, looking down at the work."""
    m = Motion(name, length)
    beat = length / 2
    _breathe(m, gait, length)
    m.move("body", wave(0.5, length, 0.0), wave(0.35, beat, 0.1))
    m.turn("body", wave(1.0, length, 0.05))
    m.turn("torso", wave(-1.2, length, 0.15))
    m.move("head", 0, constant(-1.2) + wave(0.5, beat, 0.2))
    m.turn("head", wave(2.5, length, 0.3))
    m.turn("hair", wave(3.5, length, 0.42))
    for side, s, phase in (("r", -1, 0.0), ("l", 1, length / 2)):
        rest = _rest(pivots, side)
        x = constant(rest[0] - s * 4.5) + wave(s * 2.2, length, phase)
        y = constant(rest[1] - 9.0) + wave(-2.5, length, phase + length / 4)
        reach(m, pivots, side, x, y, (s, -0.2))
        m.scale(f"fore_{side}", 1, constant(0.82))
    return m


# --- at the front, facing the guests -----------------------------------------------------------


def present_bowl(pivots, gait, name="action1", length=2.6):
    """A bowl taken up from the counter below and held out to the guests with a happy bounce,
    then set down again."""
    m = Motion(name, length)
    low, high = 14.0, -21.0  # the bowl's place from the tray bone, y down: below the counter, up
    m.move("tray", 0, poses((0, -low), (0.45, -low), (0.85, -high, "back"), (1.8, -high),
                            (2.2, -low), (length, -low)))  # fmt: skip
    bounce = Curve(
        lambda t: 1.3 * max(0.0, math.sin(2 * math.pi * (t - 0.95) / 0.36))
        if 0.95 < t < 1.67
        else 0.0
    )
    m.move("body", 0, poses((0, 0), (0.3, -1.2), (0.5, -1.5), (0.85, 0.6), (1.0, 0),
                            (2.2, -1.0), (length, 0)) + bounce)  # fmt: skip
    m.turn("head", poses((0, 0), (0.35, 0), (0.5, -2), (0.9, 4, "out"), (1.7, 3), (2.1, 0)))
    m.turn("hair", poses((0, 0), (0.45, 0), (0.6, -3), (1.0, 6, "out"), (1.8, 4), (2.2, 0)))
    m.move("head", 0, poses((0, 0), (0.3, -0.8), (0.55, -1.0), (0.9, 0.5), (1.1, 0)))
    for side, s in (("r", -1), ("l", 1)):
        rest = _rest(pivots, side)
        below = (s * 9.5, 98 + low + 1)
        held = (s * 10.5, 98 + high + 1)
        _wrist(
            m,
            pivots,
            side,
            [
                (0, rest, "inout"),
                (0.4, below, "inout"),
                (0.45, below, "inout"),
                (0.85, held, "back"),
                (1.8, held, "inout"),
                (2.2, below, "inout"),
                (2.25, below, "inout"),
                (length, rest, "inout"),
            ],
            (s, 0.5),
        )
    m.show("tray", (0, None), (0.42, "bowl"), (2.24, None))
    m.show("eyes", (0, "eyes"), (0.85, "eyes_happy"), (1.8, "eyes"), (2.4, "eyes_closed"),
           (2.52, "eyes"))  # fmt: skip
    m.show("mouth", (0, "mouth"), (0.85, "mouth_grin"), (1.8, "mouth"))
    return m


def greet(pivots, gait, name="action2", length=2.4):
    """A wave to the guests with a big smile, then a little bow of welcome."""
    m = Motion(name, length)
    _breathe(m, gait, length / 2)
    wave_hand = Curve(
        lambda t: 22 * math.sin(2 * math.pi * (t - 0.45) / 0.32) if 0.45 < t < 1.29 else 0.0
    )
    m.turn("arm_l", poses((0, 0), (0.15, -4), (0.45, 140, "out"), (1.3, 135), (1.6, 0)))
    m.turn("fore_l", poses((0, 0), (0.45, 35, "out"), (1.3, 30), (1.6, 0)) + wave_hand)
    m.turn("hand_l", poses((0, 0), (0.45, -10), (1.3, -10), (1.6, 0)) + wave_hand * 0.4)
    m.turn("head", poses((0, 0), (0.2, 0), (0.5, -5, "out"), (1.3, -4), (1.6, 0)))
    m.turn("hair", poses((0, 0), (0.3, 0), (0.6, -7), (1.4, -5), (1.75, 0)))
    # The bow: the head dips and the body gives, hands together before the apron.
    m.move("head", 0, poses((0, 0), (1.5, 0), (1.8, -3.2, "out"), (2.05, -3.0), (2.35, 0)))
    m.scale("torso", 1, poses((0, 1), (1.5, 1), (1.8, 0.955, "out"), (2.05, 0.96), (2.35, 1)))
    m.move("body", 0, poses((0, 0), (0.3, -1.0), (0.5, 0.8), (0.7, 0), (1.5, 0), (1.8, -1.0),
                            (2.35, 0)))  # fmt: skip
    together = (-4.0, 104.0)
    _wrist(
        m,
        pivots,
        "r",
        [(0, _rest(pivots, "r"), "inout"), (1.45, _rest(pivots, "r"), "inout"),
         (1.75, together, "out"), (2.05, together, "inout"), (2.35, _rest(pivots, "r"), "inout"),
         (length, _rest(pivots, "r"), "inout")],
        (-1, 0.6),
    )  # fmt: skip
    m.show("eyes", (0, "eyes"), (0.4, "eyes_happy"), (2.2, "eyes"))
    m.show("mouth", (0, "mouth"), (0.4, "mouth_grin"), (1.5, "mouth_open"), (1.75, "mouth"),
           (2.3, "mouth"))  # fmt: skip
    return m


def wait_front(pivots, gait, name="wait", length=3.0):
    """Waiting behind the counter: breathing, a look one way and the other, a blink."""
    m = Motion(name, length)
    _breathe(m, gait, length / 2)
    m.move("head", 0, wave(0.35, length / 2, 0.9))
    m.turn("head", poses((0, 0), (0.5, 0), (0.85, 4), (1.35, 4), (1.75, -3.5), (2.3, -3.5),
                         (2.75, 0), (length, 0)))  # fmt: skip
    m.turn("hair", poses((0, 0), (0.6, 0), (0.95, 6), (1.45, 5), (1.85, -5.5), (2.4, -4.5),
                         (2.85, 0), (length, 0)))  # fmt: skip
    m.move("body", wave(0.5, length, 0.3), 0)
    m.turn("body", wave(0.8, length, 0.3))
    for side, out in (("l", 1), ("r", -1)):
        m.turn(f"arm_{side}", wave(out * 1.2, length / 2, 0.9))
        m.turn(f"fore_{side}", wave(out * 1.8, length / 2, 1.05))
    m.show("eyes", (0, "eyes"), (1.55, "eyes_closed"), (1.67, "eyes"))
    return m


def opening(pivots, gait, pose, name="opening"):
    """The cook's pose before the diner opens: Emi cheers, Reika sulks with her arms folded.

    Both begin and end in the same pose, which the floor holds between plays."""
    return _sulk(pivots, gait, name) if pose == "sulk" else _cheer(pivots, gait, name)


def _sulk(pivots, gait, name, length=3.2):
    m = Motion(name, length)
    _breathe(m, gait, length / 2)
    folded = {"r": (7.0, 95.0), "l": (-7.0, 92.5)}
    for side, s in (("r", -1), ("l", 1)):
        jog = Curve(lambda t: 0.8 * math.sin(2 * math.pi * (t - 0.7) / 0.4) if 0.7 < t < 1.5
                    else 0.0)  # fmt: skip
        x, y = folded[side]
        reach(m, pivots, side, constant(x), constant(y) + jog, (s, 0.1))
    m.turn("head", poses((0, -3), (0.5, -3), (0.75, 7, "out"), (2.1, 6), (2.45, -4, "out"),
                         (length, -3)))  # fmt: skip
    m.turn("hair", poses((0, -4), (0.6, -4), (0.85, 10, "out"), (2.2, 8), (2.6, -6), (length, -4)))
    m.move("body", 0, poses((0, 0), (0.5, 0), (0.62, -1.2), (0.78, 0.8), (0.95, 0), (length, 0)))
    m.show("eyes", (0, "eyes"), (0.7, "eyes_closed"), (2.2, "eyes"))
    m.show("mouth", (0, "mouth"), (0.7, "mouth_sad"), (2.2, "mouth"))
    return m


def _cheer(pivots, gait, name, length=2.8):
    m = Motion(name, length)
    _breathe(m, gait, length / 2)
    clasped = {"r": (-3.5, 88.0), "l": (3.5, 88.0)}
    hop = poses((0, 0), (0.6, 0), (0.75, -1.2), (0.95, 2.0, "out"), (1.15, 0), (length, 0))
    for side, s in (("r", -1), ("l", 1)):
        x, y = clasped[side]
        reach(m, pivots, side, constant(x), constant(y), (s, 0.6))
    m.move("body", 0, hop)
    m.turn("head", poses((0, 4), (0.6, 4), (1.0, -5, "out"), (2.0, -4), (2.5, 4), (length, 4)))
    m.turn("hair", poses((0, 6), (0.7, 6), (1.1, -8, "out"), (2.1, -6), (2.6, 6), (length, 6)))
    m.show("eyes", (0, "eyes"), (0.9, "eyes_happy"), (2.0, "eyes"))
    m.show("mouth", (0, "mouth"), (0.9, "mouth_grin"), (2.0, "mouth"))
    return m
