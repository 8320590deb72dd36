"""The seven motions of the creation result, written as keys from a few small phrases.

Every motion keys every bone at its start, so that switching from any motion to any other
lands in a known pose; loops end on the keys they start with.
"""

from result.rig import EVENT, EVENT_AT, HANG, MID, RAISED, SCENE1, STRIKE

# The flash clears about 0.65 s after "scene1" ends; "success" fills that time.
SUCCESS = 0.65
# The cheer's sticks, high above her head.
CHEER_R, CHEER_L = RAISED + 10, -RAISED + 8

BONES = ("emi", "emi-body", "emi-head", "emi-arm-r", "emi-arm-l", "drum", "boota", "boota-pig")


class Motion:
    """Keys of one animation, gathered per bone and timeline, then sorted and closed."""

    def __init__(self, length):
        self.length = length
        self.bones = {}
        self.pictures = {}
        self.tints = {}
        self.events = []

    def key(self, bone, kind, t, *values, ease="linear"):
        self.bones.setdefault(bone, {}).setdefault(kind, {})[round(t, 3)] = list(values) + [ease]
        return self

    def turn(self, bone, t, a, ease="inout"):
        return self.key(bone, "turn", t, a, ease=ease)

    def move(self, bone, t, x, y, ease="inout"):
        return self.key(bone, "move", t, x, y, ease=ease)

    def scale(self, bone, t, x, y, ease="inout"):
        return self.key(bone, "scale", t, x, y, ease=ease)

    def picture(self, slot, t, name):
        self.pictures.setdefault(slot, {})[round(t, 3)] = name
        return self

    def tint(self, slot, t, colour, ease="linear"):
        self.tints.setdefault(slot, {})[round(t, 3)] = [colour, ease]
        return self

    def both_arms(self, t, right, ease="inout"):
        """Her arms mirror each other: her left turns the other way."""
        self.turn("emi-arm-r", t, right, ease)
        return self.turn("emi-arm-l", t, -right, ease)

    def rest(self, t=0.0):
        """Every bone at its set-up pose at t, unless the motion keys it there already."""
        for bone in BONES:
            timelines = self.bones.setdefault(bone, {})
            for kind, value in (("move", [0, 0]), ("turn", [0]), ("scale", [1, 1])):
                timelines.setdefault(kind, {}).setdefault(round(t, 3), value + ["inout"])
        return self

    def document(self):
        bones = {}
        for bone, timelines in self.bones.items():
            bones[bone] = {
                kind: [[t] + keys[t] for t in sorted(keys)] for kind, keys in timelines.items()
            }
        slots = {}
        for slot, keys in self.pictures.items():
            slots.setdefault(slot, {})["picture"] = [[t, keys[t]] for t in sorted(keys)]
        for slot, keys in self.tints.items():
            slots.setdefault(slot, {})["tint"] = [[t] + keys[t] for t in sorted(keys)]
        out = {"length": self.length, "bones": bones, "slots": slots}
        if self.events:
            out["events"] = self.events
        return out


def beats(start, end, first, last):
    """Strike times from `start` to `end`, the period easing from `first` to `last`."""
    times, t = [], start
    while t < end:
        times.append(round(t, 3))
        f = (t - start) / (end - start)
        t += first + (last - first) * f * f
    return times


def drum_roll(m, start, end):
    """Alternate strikes, faster and faster; the drum head flashes and the drum jolts."""
    strikes = beats(start, end, 0.3, 0.11)
    for i, t in enumerate(strikes):
        arm = "emi-arm-r" if i % 2 == 0 else "emi-arm-l"
        sign = 1 if arm == "emi-arm-r" else -1
        period = (strikes[i + 1] - t) if i + 1 < len(strikes) else 0.12
        lift = MID + (1 - (t - start) / (end - start)) * -25  # high swings first, then quick taps
        m.turn(arm, t - period * 0.9, sign * lift, "in")
        m.turn(arm, t, sign * STRIKE, "out")
        if i + 2 >= len(strikes):
            m.turn(arm, t + period * 0.9, sign * lift, "in")
        m.tint("hit", t, "ffffffff", "out")
        m.tint("hit", t + min(0.09, period * 0.7), "ffffff00")
        m.scale("drum", t, 1.04, 0.95, "out")
        m.scale("drum", t + min(0.1, period * 0.8), 1, 1)
        m.move("emi-head", t, 0, -2.5, "out")
        m.move("emi-head", t + period * 0.5, 0, 0)
    return strikes


def scene1():
    m = Motion(SCENE1)
    m.rest(0)
    m.tint("hit", 0, "ffffff00")
    m.picture("emi-head", 0, "head-neutral")
    # Entrance: the drum slides up, Emi pops up behind it and Boota peeks from his bowl.
    m.move("drum", 0, 0, -150).move("drum", 0.3, 0, 6, "out").move("drum", 0.42, 0, 0)
    m.move("emi", 0, 0, -300).move("emi", 0.15, 0, -300, "out").move("emi", 0.5, 0, 14, "in")
    m.move("emi", 0.62, 0, -4, "out").move("emi", 0.76, 0, 0)
    m.scale("emi", 0.5, 0.94, 1.08, "out").scale("emi", 0.62, 1.08, 0.93).scale("emi", 0.78, 1, 1)
    m.move("boota", 0, 0, -150).move("boota", 0.3, 0, -150, "out").move("boota", 0.62, 0, 10, "in")
    m.move("boota", 0.74, 0, -3).move("boota", 0.86, 0, 0)
    m.turn("boota-pig", 0.62, -8).turn("boota-pig", 0.9, 4).turn("boota-pig", 1.1, 0)
    # Anticipation: she crouches, sets her jaw and lifts both sticks high.
    m.both_arms(0.78, HANG).both_arms(1.08, RAISED, "in")
    m.picture("emi-head", 0.8, "head-determined")
    m.move("emi", 0.8, 0, 0).move("emi", 1.05, 0, -7, "in").move("emi", EVENT_AT, 0, 0, "out")
    m.scale("emi-body", 1.05, 1.04, 0.96).scale("emi-body", EVENT_AT, 1, 1)
    # The roll, and the spiral starts with its first strike.
    m.events.append([EVENT_AT, EVENT])
    drum_roll(m, EVENT_AT, 8.6)
    # Boota trembles with excitement, more and more.
    t, i = 1.3, 0
    while t < 8.6:
        amount = 1.5 + 3.5 * (t - 1.3) / 7.3
        m.move("boota-pig", t, 0, amount if i % 2 == 0 else 0)
        m.turn("boota-pig", t, (3 if i % 4 < 2 else -3) * amount / 3)
        t += 0.34 - 0.18 * (t - 1.3) / 7.3
        i += 1
    # The last big blow: both arms up, up on her toes, then down with everything.
    m.both_arms(8.62, STRIKE).both_arms(8.9, RAISED - 10, "in").both_arms(9.06, STRIKE, "out")
    m.move("emi", 8.62, 0, 0).move("emi", 8.9, 0, 10, "in").move("emi", 9.06, 0, -6, "out")
    m.move("emi", SCENE1, 0, -3)
    m.scale("emi", 9.0, 0.97, 1.05, "in").scale("emi", 9.08, 1.06, 0.94, "out")
    m.scale("emi", SCENE1, 1.02, 0.98)
    m.move("boota-pig", 8.62, 0, 0).move("boota-pig", 9.06, 0, 12, "out")
    m.move("boota-pig", SCENE1, 0, 8)
    m.tint("hit", 9.06, "ffffffff", "out").tint("hit", 9.2, "ffffff66")
    m.scale("drum", 9.06, 1.08, 0.9, "out").scale("drum", SCENE1, 1.02, 0.98)
    return m.document()


def success():
    """She holds her breath through the flash, then throws both sticks up as it clears: the
    reveal cuts to the cheer at the flash's end, so this ends on the cheer's first pose."""
    m = Motion(SUCCESS)
    m.rest(0)
    m.tint("hit", 0, "ffffff66").tint("hit", 0.15, "ffffff00")
    m.picture("emi-head", 0, "head-determined").picture("emi-head", 0.15, "head-surprised")
    m.picture("emi-head", 0.5, "head-happy")
    m.move("emi", 0, 0, -3).move("emi", 0.22, 0, 8, "out").move("emi", SUCCESS, 0, 0)
    m.scale("emi", 0, 1.02, 0.98).scale("emi", 0.22, 0.96, 1.05, "out")
    m.scale("emi", 0.45, 1.04, 0.97).scale("emi", SUCCESS, 0.96, 1.05)
    m.both_arms(0, STRIKE).both_arms(0.22, -40, "out")
    m.turn("emi-arm-r", SUCCESS, CHEER_R).turn("emi-arm-l", SUCCESS, CHEER_L)
    m.turn("emi", 0.3, 5).turn("emi", SUCCESS, 0)
    m.turn("emi-head", 0.22, 0).turn("emi-head", 0.4, 6).turn("emi-head", SUCCESS, -4)
    m.move("boota-pig", 0, 0, 8).move("boota-pig", 0.25, 0, 16, "out")
    m.move("boota-pig", SUCCESS, 0, 0)
    m.turn("boota-pig", 0.25, 0).turn("boota-pig", SUCCESS, -6)
    m.scale("drum", 0, 1.02, 0.98).scale("drum", 0.3, 1, 1)
    m.rest(SUCCESS)
    return m.document()


def success_loop():
    """The cheer: she jumps with both sticks high and Boota hops, a beat behind."""
    m = Motion(1.2)
    m.rest(0).rest(1.2)
    m.tint("hit", 0, "ffffff00")
    m.picture("emi-head", 0, "head-happy")
    m.move("emi", 0, 0, 0, "out").move("emi", 0.3, 0, 30, "in").move("emi", 0.56, 0, -4, "out")
    m.move("emi", 0.7, 0, 0).move("emi", 0.9, 0, 6, "in").move("emi", 1.05, 0, 0)
    m.scale("emi", 0, 0.96, 1.05, "out").scale("emi", 0.3, 1, 1).scale("emi", 0.56, 1.08, 0.92)
    m.scale("emi", 0.72, 0.98, 1.02).scale("emi", 0.95, 1, 1).scale("emi", 1.2, 0.96, 1.05)
    m.turn("emi-arm-r", 0, CHEER_R).turn("emi-arm-r", 0.3, RAISED - 12)
    m.turn("emi-arm-r", 0.6, RAISED + 14).turn("emi-arm-r", 0.9, RAISED - 8)
    m.turn("emi-arm-r", 1.2, CHEER_R)
    m.turn("emi-arm-l", 0, CHEER_L).turn("emi-arm-l", 0.3, -RAISED - 14)
    m.turn("emi-arm-l", 0.6, -RAISED + 12).turn("emi-arm-l", 0.9, -RAISED - 10)
    m.turn("emi-arm-l", 1.2, CHEER_L)
    m.turn("emi-head", 0, -4).turn("emi-head", 0.6, 5).turn("emi-head", 1.2, -4)
    m.move("boota", 0.2, 0, 0, "out").move("boota", 0.48, 0, 22, "in").move("boota", 0.74, 0, -3)
    m.move("boota", 0.86, 0, 0)
    m.scale("boota", 0.2, 1.06, 0.94, "out").scale("boota", 0.48, 0.97, 1.04)
    m.scale("boota", 0.74, 1.08, 0.92).scale("boota", 0.9, 1, 1)
    m.turn("boota-pig", 0, -6).turn("boota-pig", 0.6, 6).turn("boota-pig", 1.2, -6)
    return m.document()


def same_menu():
    """Oh, this one again: the sticks come down, a tilt of the head, an awkward smile."""
    m = Motion(1.0)
    m.rest(0)
    m.tint("hit", 0, "ffffff00")
    m.picture("emi-head", 0, "head-determined").picture("emi-head", 0.25, "head-awkward")
    m.move("emi", 0, 0, -3).move("emi", 0.3, 0, 3, "out").move("emi", 0.7, 0, -2)
    m.move("emi", 1.0, 0, -2)
    m.both_arms(0, STRIKE).both_arms(0.35, 8, "out").both_arms(0.6, -4).both_arms(1.0, 0)
    m.turn("emi-head", 0.2, 0).turn("emi-head", 0.6, 10, "out").turn("emi-head", 1.0, 8)
    m.move("boota-pig", 0, 0, 8).move("boota-pig", 0.5, 0, 0)
    m.turn("boota-pig", 0.2, 0).turn("boota-pig", 0.6, 10, "out").turn("boota-pig", 1.0, 8)
    return m.document()


def same_menu_loop():
    """She scratches her head under the scarf and breathes; Boota sways."""
    m = Motion(2.4)
    m.rest(0).rest(2.4)
    m.tint("hit", 0, "ffffff00")
    m.picture("emi-head", 0, "head-awkward")
    for t in (0, 2.4):
        m.move("emi", t, 0, -2).turn("emi-head", t, 8).turn("boota-pig", t, 8)
        m.turn("emi-arm-r", t, 0)
    m.scale("emi-body", 1.2, 1.0, 1.025)
    m.turn("emi-head", 1.2, 5)
    m.turn("boota-pig", 1.2, 3)
    scratch = [0, 0.3, 0.45, 0.6, 0.75, 0.9, 1.05, 1.4, 2.4]
    angles = [-20, -150, -162, -150, -162, -150, -162, -20, -20]
    for t, a in zip(scratch, angles):
        m.turn("emi-arm-l", t, -a)
    return m.document()


def fail():
    """The flop: a start, the sticks flung up, then everything droops; Boota sinks."""
    m = Motion(1.2)
    m.rest(0)
    m.tint("hit", 0, "ffffff00")
    m.picture("emi-head", 0, "head-surprised").picture("emi-head", 0.35, "head-teary")
    m.move("emi", 0, 0, -3).move("emi", 0.14, 0, 12, "out").move("emi", 0.55, 0, -16, "in")
    m.move("emi", 0.8, 0, -11).move("emi", 1.2, 0, -13)
    m.scale("emi", 0.14, 0.95, 1.06, "out").scale("emi", 0.55, 1.07, 0.92).scale("emi", 0.9, 1, 1)
    m.both_arms(0, STRIKE).both_arms(0.14, -120, "out").both_arms(0.6, 14, "in")
    m.both_arms(0.85, -6).both_arms(1.2, 4)
    m.turn("emi-head", 0.3, 0).turn("emi-head", 0.7, -8).turn("emi-head", 1.2, -6)
    m.move("boota-pig", 0, 0, 8).move("boota-pig", 0.2, 0, 18, "out")
    m.move("boota-pig", 0.6, 0, -26, "in").move("boota-pig", 0.8, 0, -20).move(
        "boota-pig", 1.2, 0, -22
    )
    m.turn("boota", 0.6, 0).turn("boota", 0.75, 8).turn("boota", 0.9, -5).turn("boota", 1.05, 2)
    m.turn("boota", 1.2, 0)
    return m.document()


def fail_loop():
    """Glum breathing: a slow droop and sigh, a little shiver of the shoulders."""
    m = Motion(2.4)
    m.rest(0).rest(2.4)
    m.tint("hit", 0, "ffffff00")
    m.picture("emi-head", 0, "head-glum")
    for t in (0, 2.4):
        m.move("emi", t, 0, -13).turn("emi-head", t, -6).both_arms(t, 4)
        m.move("boota-pig", t, 0, -22)
    m.move("emi", 1.2, 0, -15)
    m.scale("emi-body", 1.2, 1.02, 0.98)
    m.turn("emi-head", 1.2, -9)
    m.both_arms(1.2, 7)
    m.move("boota-pig", 1.2, 0, -25)
    m.turn("boota-pig", 0, 0).turn("boota-pig", 1.2, 4).turn("boota-pig", 2.4, 0)
    return m.document()


ANIMATIONS = {
    "scene1": scene1(),
    "success": success(),
    "success_loop": success_loop(),
    "same_menu": same_menu(),
    "same_menu_loop": same_menu_loop(),
    "fail": fail(),
    "fail_loop": fail_loop(),
}
