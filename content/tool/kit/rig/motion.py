"""A motion: curves for bones and pictures for slots over a length, written as an animation."""

from ...errors import KitError
from .curves import Curve, bake, constant, poses

NEUTRAL = {"turn": 0.0, "move": (0.0, 0.0), "scale": (1.0, 1.0)}


class Motion:
    """One animation being written; motions from the library fill it, the rig checks it."""

    def __init__(self, name, length):
        self.name, self.length = name, round(length, 4)  # as the keys round their times
        self.curves = {}  # (bone, kind) -> curve or (curve, curve)
        self.pictures = {}  # slot -> [(time, picture or None)]
        self.fades = {}  # slot -> opacity curve, 0 to 1
        self.events = []

    def _add(self, bone, kind, value):
        old = self.curves.get((bone, kind))
        if old is None:
            self.curves[(bone, kind)] = value
        elif kind == "turn":
            self.curves[(bone, kind)] = old + value
        elif kind == "move":
            self.curves[(bone, kind)] = (old[0] + value[0], old[1] + value[1])
        else:
            self.curves[(bone, kind)] = (
                Curve(lambda t, a=old[0], b=value[0]: a(t) * b(t)),
                Curve(lambda t, a=old[1], b=value[1]: a(t) * b(t)),
            )

    def turn(self, bone, curve):
        """Adds a turn in degrees, counter-clockwise; turns on one bone add up."""
        self._add(bone, "turn", _curve(curve))
        return self

    def move(self, bone, x=0.0, y=0.0):
        """Adds a move in units, y up."""
        self._add(bone, "move", (_curve(x), _curve(y)))
        return self

    def scale(self, bone, x=1.0, y=1.0):
        """Multiplies the scale."""
        self._add(bone, "scale", (_curve(x), _curve(y)))
        return self

    def show(self, slot, *keys):
        """Picture keys (time, name or None) for a slot."""
        self.pictures.setdefault(slot, []).extend(keys)
        self.pictures[slot].sort(key=lambda k: k[0])
        return self

    def fade(self, slot, opacity):
        """An opacity curve (0 to 1) for a slot's picture: a glow that breathes, a petal that
        melts away."""
        self.fades[slot] = _curve(opacity)
        return self

    def value(self, bone, kind, t):
        """What this motion adds to (or, for scale, multiplies into) a bone at time t."""
        curve = self.curves.get((bone, kind))
        if curve is None:
            return NEUTRAL[kind]
        return curve(t) if kind == "turn" else (curve[0](t), curve[1](t))

    def settle_into(self, then, start, end):
        """Eases from rest at `start` into the first pose of the motion `then` by `end`."""
        blend = poses((start, 0.0), (end, 1.0))
        for bone, kind in sorted(then.curves):
            target = then.value(bone, kind, 0.0)
            if kind == "turn":
                self.turn(bone, blend * target)
            elif kind == "move":
                self.move(bone, blend * target[0], blend * target[1])
            else:
                self.scale(bone, blend * (target[0] - 1) + 1, blend * (target[1] - 1) + 1)
        return self

    def leave(self, before, at, start, end):
        """Starts in the pose the motion `before` has at time `at` and eases from it to rest
        between `start` and `end`, so that this motion can follow that one without a jump."""
        blend = poses((start, 1.0), (end, 0.0))
        for bone, kind in sorted(before.curves):
            was = before.value(bone, kind, at)
            if kind == "turn":
                self.turn(bone, blend * was)
            elif kind == "move":
                self.move(bone, blend * was[0], blend * was[1])
            else:
                self.scale(bone, blend * (was[0] - 1) + 1, blend * (was[1] - 1) + 1)
        return self

    def document(self, bones, attachments):
        """The animation's entry in the skeleton file; names what it keys that the rig lacks."""
        timelines = {}
        for (bone, kind), curve in sorted(self.curves.items()):
            if bone not in bones:
                raise KitError(f"the motion {self.name} keys the bone {bone}, which the rig lacks")
            curves = [curve] if kind == "turn" else list(curve)
            timelines.setdefault(bone, {})[kind] = bake(curves, self.length, kind)
        slots = {}
        for slot, keys in sorted(self.pictures.items()):
            if slot not in attachments:
                raise KitError(f"the motion {self.name} shows the slot {slot}, which the rig lacks")
            for _, name in keys:
                if name is not None and name not in attachments[slot]:
                    raise KitError(
                        f"the motion {self.name} shows {name} in the slot {slot}, "
                        "which has no such picture"
                    )
            slots[slot] = {"picture": [[round(t, 4), name] for t, name in keys]}
        for slot, opacity in sorted(self.fades.items()):
            if slot not in attachments:
                raise KitError(f"the motion {self.name} fades the slot {slot}, which the rig lacks")
            keys = bake([Curve(lambda t: min(1.0, max(0.0, opacity(t))))], self.length, "alpha")
            slots.setdefault(slot, {})["tint"] = [
                [k[0], "ffffff%02x" % round(k[1] * 255)] for k in keys
            ]
        out = {"length": self.length, "bones": timelines}
        if slots:
            out["slots"] = slots
        if self.events:
            out["events"] = self.events
        return out


def _curve(value):
    return value if isinstance(value, Curve) else constant(value)
