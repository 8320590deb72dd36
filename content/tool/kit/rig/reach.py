"""Two-bone reaching: the arm and forearm turns that put a wrist on a target.

Motions name where a hand goes (on the tray's edge, at the mouth) rather than angles; this
turns those places into the turns the skeleton keys, relative to the rest pose.
"""

import math

from .curves import Curve, constant


def _angle(a, b):
    """The direction from a to b in skeleton space (y up), in degrees counter-clockwise."""
    return math.degrees(math.atan2(-(b[1] - a[1]), b[0] - a[0]))


def _wrap(angle):
    return (angle + 180) % 360 - 180


def solve(shoulder, elbow, wrist, target, elbow_out):
    """(arm turn, forearm turn) from the rest pose that bring the wrist to `target`; of the two
    bends, the one whose elbow lies more towards `elbow_out` (figure space) is taken."""
    l1 = math.dist(shoulder, elbow)
    l2 = math.dist(elbow, wrist)
    d = min(max(math.dist(shoulder, target), abs(l1 - l2) + 1e-3), l1 + l2 - 1e-3)
    base = math.atan2(target[1] - shoulder[1], target[0] - shoulder[0])
    spread = math.acos(max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))))
    best = None
    for sign in (1, -1):
        a = base + sign * spread
        e = (shoulder[0] + l1 * math.cos(a), shoulder[1] + l1 * math.sin(a))
        score = (e[0] - shoulder[0]) * elbow_out[0] + (e[1] - shoulder[1]) * elbow_out[1]
        if best is None or score > best[0]:
            best = (score, e)
    e = best[1]
    upper = _angle(shoulder, e) - _angle(shoulder, elbow)
    fore = (_angle(e, target) - _angle(shoulder, e)) - (
        _angle(elbow, wrist) - _angle(shoulder, elbow)
    )
    return _wrap(upper), _wrap(fore)


def reach(motion, pivots, side, x, y, elbow_out, hold=None):
    """Keys the arm of `side` so that its wrist follows the curves (x, y) in figure space; with
    `hold` the hand also turns back so that what it carries keeps that angle (degrees)."""
    shoulder, elbow, wrist = (pivots[f"{b}_{side}"] for b in ("arm", "fore", "hand"))

    def at(t):
        return solve(shoulder, elbow, wrist, (x(t), y(t)), elbow_out)

    motion.turn(f"arm_{side}", Curve(lambda t: at(t)[0]))
    motion.turn(f"fore_{side}", Curve(lambda t: at(t)[1]))
    if hold is not None:
        keep = hold if isinstance(hold, Curve) else constant(hold)
        motion.turn(f"hand_{side}", Curve(lambda t: keep(t) - sum(at(t))))
