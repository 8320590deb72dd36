"""The acting the story scenes share: marks that pop, hops, cheers, slumps, pointing, and
the faces the cast pulls. Figure space for the hands: y down, shoulders at (±14, 78)."""

from tool.kit.rig.curves import constant, poses, wave
from tool.kit.rig.reach import reach

from . import props, sets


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


def chew(m, bites, gap=0.3):
    """The mouth working on a mouthful, one bite every gap seconds."""
    frames = ("mouth_chew", "mouth_chew2")
    times = [0] + [round(i * gap, 2) for i in range(1, bites)]
    m.show("mouth", *((t, frames[i % 2]) for i, t in enumerate(times)))


def hold_pose(m, p, left, right):
    """Both hands held at places in figure space for the whole scene."""
    if left:
        point_at(m, p, "l", *left, -1, 0)
    if right:
        point_at(m, p, "r", *right, -1, 0)


def sparkles(s, places, size=40):
    return [
        s.prop(f"spark{i}", props.bubble_mark("sparkle", size), (size, size), at=at, shown=False)
        for i, at in enumerate(places)
    ]


def burst_in(m, names, start, gap=0.1):
    for i, name in enumerate(names):
        m.show(name, (0, None), (start + i * gap, name))
        pop(m, name, start + i * gap)


def shown(m, names):
    for name in names:
        m.show(name, (0, name))


def kitchen_set(s, reika_at=(80, 0)):
    """The stove with its pan, Reika at it, for the nights of practice."""
    s.prop("stove", sets.stove(), (220, 150), at=(reika_at[0], 75))
    s.actor("reika", "cast_reika", at=reika_at)
    s.prop("pan", props.pan(), (170, 60), at=(reika_at[0] + 20, 150))


def mount_scooter(m, p, start, end):
    """A hop from the floor onto the scooter's seat, a hand going to the handlebar."""
    mid = start + (end - start) / 2
    m.move(
        "root",
        poses((0, 0.0), (start, 0.0, "out"), (end, 80.0)),
        poses((0, 0.0), (start, 0.0, "out"), (mid, 50.0, "in"), (end, 30.0)),
    )
    reach(m, p, "r", poses((0, -10.0), (end, -46.0)), poses((0, 118.0), (end, 96.0)), OUT["r"])


def on_scooter(m, p):
    """Sitting on the scooter as its engine shakes it."""
    m.move("root", constant(80.0) + wave(1.2, 0.1), constant(30.0) + wave(1.0, 0.15))
    reach(m, p, "r", constant(-46.0), constant(96.0), elbow_out=OUT["r"])


def idle_scooter(m):
    """The scooter shaking at idle, puffing its exhaust."""
    m.move("scooter", wave(1.2, 0.1), wave(1.0, 0.15))
    m.show("exhaust", (0, "exhaust"))
    m.move("exhaust", poses((0, 0.0), (1.2, 50.0)), 0)
    m.fade("exhaust", poses((0, 1.0), (1.2, 0.0)))


def at_the_counter(s, emi, reika, emi_at=(-110, 10), reika_at=(150, 0), counter_at=(-60, 40)):
    """Emi behind the diner's counter, Reika beside it: where most evenings are talked over."""
    s.actor("emi", emi, at=emi_at)
    s.actor("reika", reika, at=reika_at)
    s.prop("counter", sets.counter(), (620, 120), at=counter_at)
