"""The entrance's props: the shop front with its swaying lanterns, the two stone lamps, the
cherry tree in its pot and the mailbox a sparrow visits. Each plays a short animation, rests a
moment and plays again, so every animation begins and ends at rest.

Each is drawn about its root (bottom centre), y down, from the diner sheet's shapes (lifted as
floor-props), in the sheet's places: the floor puts the props where the sheet draws them.
"""

import copy
import math
import re

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.prop import Prop
from tool.kit.rig.curves import Curve, constant, poses
from tool.kit.rig.lifted import element, text
from tool.kit.rig.motion import Motion
from tool.kit.shade import shaded
from tool.kit.svg import el, group

SHEET = "floor-props"
LINE = "#6E4126"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")


def _kids(shape, indices, transform=None):
    kids = list(element(SHEET, shape))
    body = "".join(text(kids[i]) for i in indices)
    return group(body, transform=transform) if transform else body


def _cut(p, shape, indices, transform=None):
    """Some of a sheet shape's children as a picture of the prop, with the shapes they use."""
    body = _kids(shape, indices, transform)
    c = p.canvas()
    for name in sorted(set(re.findall(r'href="#([^"]+)"', body))):
        motifs.part(c, SHEET, name)
    return c.add(body)


def _without(e, dropped):
    """A copy of the element without the uses of the shapes named in `dropped`."""
    e = copy.deepcopy(e)
    for parent in list(e.iter()):
        for child in list(parent):
            if any(child.get(k, "").lstrip("#") in dropped for k in HREFS):
                parent.remove(child)
    return e


# --- the shop front ---------------------------------------------------------------------------

GATE_ROOT = (360, 784)  # where the sheet's shop front stands on the floor
GATE_BOX = (-340, -250, 680, 262)
LANTERN = (76, 612)  # the left lantern's centre on the sheet; the right one is its mirror
LANTERN_SCALE = 0.92
HOOK = -34  # the cord's top, above the lantern's centre (lantern units)
SIGN = (521, 727, 118, 44)  # the sign on the right wall: centre and size, on the sheet


def _lantern(doc, mirrored):
    """A red paper lantern; its word is the diner's bowl emblem, which every guest reads."""
    body = _kids("lantern", (0, 2, 3, 4, 5, 6, 7))
    emblem = motifs.part(doc, SHEET, "emblem", transform="translate(0 1) scale(0.36)",
                         fill=palette.CREAM, stroke=palette.CREAM)  # fmt: skip
    x = GATE_ROOT[0] * 2 - LANTERN[0] if mirrored else LANTERN[0]
    flip = -1 if mirrored else 1
    return group(
        body,
        emblem,
        transform=f"translate({x - GATE_ROOT[0]} {LANTERN[1] - GATE_ROOT[1]}) "
        f"scale({flip * LANTERN_SCALE} {LANTERN_SCALE})",
    )


def _lantern_glow(mirrored):
    x = GATE_ROOT[0] * 2 - LANTERN[0] if mirrored else LANTERN[0]
    return el("circle", cx=x - GATE_ROOT[0], cy=LANTERN[1] - GATE_ROOT[1], r=30 * LANTERN_SCALE,
              fill=palette.YOLK, opacity=0.28)  # fmt: skip


def _sign(doc):
    """The diner's name on a board: a word both languages read, and blossoms for the rest."""
    cx, cy, w, h = SIGN
    cx, cy = cx - GATE_ROOT[0], cy - GATE_ROOT[1]
    board = shapes.slab(cx - w / 2, cy - h / 2, w, h, 9)
    lettering.check_fit("Pomeldy", 22, w - 16, "the shop front's sign")
    return group(
        el(
            "path",
            d=shapes.slab(cx - w / 2 + 2, cy - h / 2 + 4, w, h, 9),
            fill=palette.INK,
            opacity=0.2,
        ),  # fmt: skip
        shaded(doc, board, "#F6D39C", "#E8B97A", line=2.4, ink=LINE),
        lettering.letter("Pomeldy", cx, cy + 4, 22, palette.VERMILION, palette.CREAM_LIGHT, 4),
        motifs.blossom(cx - 30, cy + 14, 0.32, palette.SAKURA),
        motifs.blossom(cx, cy + 15, 0.36, palette.VERMILION),
        motifs.blossom(cx + 30, cy + 14, 0.32, palette.SAKURA),
    )


def _front(doc):
    front = _without(element(SHEET, "shop-front"), {"lantern", "lantern-mirrored"})
    kept = [c for c in front if c.get("id") != "sign"]
    return group(
        group(*(text(c) for c in kept), transform=f"translate({-GATE_ROOT[0]} {-GATE_ROOT[1]})"),
        _sign(doc),
    )


def gate():
    p = Prop("floor_gate", GATE_BOX)
    c = p.canvas()
    c.add(_front(c))
    p.slot("front", "root", {"front": c})
    for side, mirrored in (("l", False), ("r", True)):
        x = GATE_ROOT[0] * 2 - LANTERN[0] if mirrored else LANTERN[0]
        hook = (x - GATE_ROOT[0], LANTERN[1] - GATE_ROOT[1] + HOOK * LANTERN_SCALE)
        bone = p.bone(f"lantern_{side}", "root", hook)
        p.slot(f"glow_{side}", bone, {"glow": _lantern_glow(mirrored)})
        c = p.canvas()
        c.add(_lantern(c, mirrored))
        p.slot(f"lantern_{side}", bone, {"lantern": c})
    p.motions += [_sway("loop", 2.6, 3.5), _sway("loop2", 3.4, 9.0, gust=True)]
    return p


def _sway(name, length, swing, gust=False):
    """The lanterns swing on their cords and settle; the right one a beat behind."""
    m = Motion(name, length)
    for side, lag, s in (("l", 0.0, 1), ("r", 0.18, -1)):
        keys = [(0, 0), (0.1, 0), (0.55, swing), (1.15, -swing * 0.65), (1.7, swing * 0.35),
                (2.15, -swing * 0.12), (length - 0.2, 0), (length, 0)]  # fmt: skip
        if not gust:
            keys = [(0, 0), (0.7, swing), (1.6, -swing * 0.7), (length - 0.2, 0), (length, 0)]
        keys = [(min(t + lag, length) if 0 < t < length else t, v * s) for t, v in keys]
        m.turn(f"lantern_{side}", poses(*keys))
        m.fade(f"glow_{side}", poses((0, 1), (0.6 + lag, 0.75 if gust else 0.85), (1.4, 1.0),
                                     (length, 1)))  # fmt: skip
    return m


# --- the stone lamps --------------------------------------------------------------------------

LAMP_BOX = (-34, -56, 68, 64)


def lamp():
    """A little wooden lamp by the door; the floor mirrors the right-hand one about its root."""
    p = Prop("floor_gate_light", LAMP_BOX)
    place = "translate(-20 -37)"
    p.slot("glow", "root", {"glow": _cut(p, "lamp", (0,), place)})
    p.slot("lamp", "root", {"lamp": _cut(p, "lamp", (1, 2, 3), place)})
    light = p.bone("light", "root", (0, -16))
    p.slot("light", light, {"light": _cut(p, "lamp", (4,), place)})
    p.slot("frame", "root", {"frame": _cut(p, "lamp", range(5, 10), place)})
    fly = p.bone("firefly", "root", (14, -40))
    p.slot("firefly", fly, {"firefly": group(
        el("circle", cx=14, cy=-40, r=4.5, fill=palette.YOLK, opacity=0.35),
        el("circle", cx=14, cy=-40, r=1.8, fill="#FFFBE0"))}, shown=None)  # fmt: skip
    p.motions += [_flicker(), _firefly()]
    return p


def _flicker(length=1.6):
    """The light inside breathes and flickers a little."""
    m = Motion("loop1", length)
    m.fade("light", poses((0, 1), (0.25, 0.82), (0.45, 1.0), (0.9, 0.88), (1.2, 1.0), (length, 1)))
    m.scale(
        "light",
        poses((0, 1), (0.25, 0.94), (0.45, 1.02), (0.9, 0.97), (1.25, 1), (length, 1)),
        poses((0, 1), (0.25, 0.95), (0.45, 1.03), (0.9, 0.97), (1.25, 1), (length, 1)),
    )
    m.fade("glow", poses((0, 1), (0.3, 0.8), (0.5, 1.0), (0.95, 0.85), (1.3, 1.0), (length, 1)))
    return m


def _firefly(length=3.2):
    """Now and then a firefly drifts round the lamp, and the light gutters as it passes."""
    m = Motion("loop2", length)

    def path(t):
        f = t / length
        a = 2 * math.pi * f
        return (-24 * math.sin(a), 10 * math.sin(2 * a) + 8 * math.sin(math.pi * f))

    m.move("firefly", Curve(lambda t: path(t)[0]), Curve(lambda t: path(t)[1]))
    m.show("firefly", (0, "firefly"), (length, None))
    m.fade("firefly", Curve(lambda t: max(0.0, math.sin(math.pi * t / length)) ** 0.5
                            * (0.75 + 0.25 * math.sin(t * 17))))  # fmt: skip
    m.fade("light", poses((0, 1), (1.1, 1), (1.3, 0.55), (1.45, 0.95), (1.6, 0.6), (1.9, 1),
                          (length, 1)))  # fmt: skip
    m.fade("glow", poses((0, 1), (1.1, 1), (1.3, 0.6), (1.45, 1.0), (1.6, 0.7), (1.9, 1),
                         (length, 1)))  # fmt: skip
    return m


# --- the cherry tree ---------------------------------------------------------------------------

TREE_BOX = (-72, -160, 144, 172)
# The canopy's puffs (their children on the sheet) and where each meets its branch.
PUFFS = {"top": (range(5, 17), (-2, -110)), "left": (range(17, 25), (-30, -90)),
         "right": (range(25, 35), (30, -94)), "middle": (range(35, 42), (0, -92))}  # fmt: skip
PETALS = ((-18, -112, 0.0, 34), (22, -104, 0.5, -26), (-36, -88, 1.0, 20))


def flowerpot():
    p = Prop("floor_gate_flowerpot", TREE_BOX)
    p.slot("shadow", "root", {"shadow": _cut(p, "flowerpot", (0,))})
    trunk = p.bone("trunk", "root", (0, -40))
    p.slot("trunk", trunk, {"trunk": _cut(p, "flowerpot", range(1, 5))})
    for name, (indices, at) in PUFFS.items():
        bone = p.bone(f"puff_{name}", trunk, at)
        p.slot(f"puff_{name}", bone, {"puff": _cut(p, "flowerpot", indices)})
    p.slot("pot", "root", {"pot": _cut(p, "flowerpot", range(42, 51))})
    for i, (x, y, _, _) in enumerate(PETALS):
        bone = p.bone(f"petal{i}", "root", (x, y))
        petal = motifs.blossom(x, y, 0.42, palette.SAKURA, turn=20 * i)
        p.slot(f"petal{i}", bone, {"petal": petal}, shown=None)
    p.motions += [_breeze("loop1", 3.0, 1.0), _petals()]
    return p


def _canopy(m, length, strength, start=0.0):
    lags = {"top": 0.12, "left": 0.2, "right": 0.26, "middle": 0.16}
    span = length - start
    keys = [(0, 0), (start, 0), (start + span * 0.3, 1.0), (start + span * 0.62, -0.6),
            (start + span * 0.85, 0.2), (length, 0)]  # fmt: skip
    m.turn("trunk", poses(*[(t, v * 1.2 * strength) for t, v in keys]))
    for name, lag in lags.items():
        lagged = [(min(t + lag, length) if start < t < length else t, v) for t, v in keys]
        m.turn(f"puff_{name}", poses(*[(t, v * 2.4 * strength) for t, v in lagged]))
        m.scale(f"puff_{name}", poses(*[(t, 1 + v * 0.02 * strength) for t, v in lagged]),
                poses(*[(t, 1 - v * 0.015 * strength) for t, v in lagged]))  # fmt: skip


def _breeze(name, length, strength):
    """A breath of wind through the canopy: the trunk gives, the puffs follow and settle."""
    m = Motion(name, length)
    _canopy(m, length, strength)
    return m


def _petals(length=4.2):
    """A stronger gust, and three petals come loose and drift down, turning."""
    m = Motion("loop2", length)
    _canopy(m, length, 1.8)
    for i, (x, y, start, drift) in enumerate(PETALS):
        life = 2.8

        def f(t, start=start, life=life):
            # Back at its twig once it has fallen and gone, so that the next gust starts clean.
            return max(0.0, (t - start) / life) if t < start + life else 0.0

        m.show(f"petal{i}", (0, None), (start, "petal"), (start + life, None))
        m.move(f"petal{i}", Curve(lambda t, f=f, d=drift: d * f(t) + 6 * math.sin(f(t) * 9)),
               Curve(lambda t, f=f, y=y: (y + 12) * f(t) ** 1.2))  # fmt: skip
        m.turn(f"petal{i}", Curve(lambda t, f=f: 300 * f(t)))
        m.fade(f"petal{i}", Curve(lambda t, f=f: min(1.0, 6 * f(t), 4 * (1 - f(t)))))
    return m


# --- the mailbox and its sparrow ---------------------------------------------------------------

MAILBOX_BOX = (-150, -300, 300, 312)
PERCH = (4, -148)  # the sparrow's feet on the mailbox's dome
BIRD = "#A86B43"
BIRD_SHADE = "#8A5232"
BIRD_BELLY = "#F4E2C6"


def mailbox():
    p = Prop("floor_mailbox", MAILBOX_BOX)
    p.slot("mailbox", "root", {"mailbox": _cut(p, "mailbox", range(0, 24))})
    bird = p.bone("bird", "root", PERCH)
    body = p.bone("bird_body", bird, PERCH)
    x, y = PERCH
    tail = p.bone("bird_tail", body, (x + 6, y - 7))
    head = p.bone("bird_head", body, (x - 4, y - 11))
    wing = p.bone("bird_wing", body, (x + 1, y - 9))
    p.slot("bird_tail", tail, _bird_tail(p), shown=None)
    p.slot("bird_body", body, _bird_body(p), shown=None)
    p.slot("bird_head", head, _bird_head(p), shown=None)
    p.slot("bird_wing", wing, _bird_wing(p), shown=None)
    p.motions += [_landing(), _stand_look(), _stand_peck(), _stand_sing(), _takeoff()]
    return p


def _bird_body(p):
    x, y = PERCH
    c = p.canvas()
    body = shapes.blob(x, y - 7, 8.5, 6.5, lean=0.1)
    belly = shapes.blob(x - 2.5, y - 5, 5, 4)
    feet = f"M{x - 2} {y - 1}V{y + 0.8}M{x + 2} {y - 1}V{y + 0.8}"
    c.add(group(
        el("path", d=feet, stroke="#C9823A", stroke_width=1.6, fill="none"),
        el("path", d=body, fill=palette.INK, stroke=palette.INK, stroke_width=3),
        shaded(c, body, BIRD, BIRD_SHADE, line=0, shift=(-1.5, -2)),
        el("path", d=belly, fill=BIRD_BELLY),
        el("path", d=body, fill="none", stroke=palette.INK, stroke_width=1.4),
    ))  # fmt: skip
    return {"body": c}


def _bird_head(p):
    x, y = PERCH
    hx, hy = x - 5, y - 15
    out = {}
    for name, eye in (("head", "open"), ("head_blink", "shut"), ("head_sing", "sing")):
        c = p.canvas()
        skull = shapes.blob(hx, hy, 5.6, 5.2)
        beak = f"M{hx - 5} {hy - 1}L{hx - 9.5} {hy + 0.6}L{hx - 5} {hy + 1.8}Z"
        if eye == "sing":
            beak = (f"M{hx - 5} {hy - 1.4}L{hx - 9.5} {hy - 2.6}L{hx - 5.6} {hy + 0.2}Z"
                    f"M{hx - 5.4} {hy + 0.6}L{hx - 9} {hy + 2.4}L{hx - 5} {hy + 2}Z")  # fmt: skip
        lid = f"M{hx - 3.4} {hy - 0.6}Q{hx - 2} {hy + 0.6} {hx - 0.6} {hy - 0.6}"
        eyes = el("path", d=lid, stroke=palette.INK, stroke_width=1, fill="none")
        if eye == "open":
            eyes = el("circle", cx=hx - 2, cy=hy - 0.8, r=1.3, fill=palette.INK)
        c.add(group(
            el("path", d=skull, fill=palette.INK, stroke=palette.INK, stroke_width=3),
            shaded(c, skull, BIRD, BIRD_SHADE, line=0, shift=(-1.2, -1.5)),
            el("path", d=shapes.blob(hx - 1.6, hy + 2.2, 3, 1.8), fill=BIRD_BELLY),
            el("path", d=beak, fill=palette.YOLK, stroke=palette.INK, stroke_width=1),
            eyes,
            el("circle", cx=hx + 0.8, cy=hy + 1.6, r=1.2, fill="#F59B9B", opacity=0.8),
            el("path", d=skull, fill="none", stroke=palette.INK, stroke_width=1.4),
        ))  # fmt: skip
        out[name] = c
    return out


def _bird_wing(p):
    x, y = PERCH
    c = p.canvas()
    wing = (
        f"M{x - 3} {y - 10}C{x + 4} {y - 12} {x + 10} {y - 8} {x + 11} {y - 3}"
        f"C{x + 5} {y - 3} {x - 1} {y - 5} {x - 3} {y - 10}Z"
    )
    c.add(shaded(c, wing, BIRD_SHADE, "#6E3E25", line=1.3, shift=(-1, -1.2)))
    return {"wing": c}


def _bird_tail(p):
    x, y = PERCH
    c = p.canvas()
    tail = f"M{x + 5} {y - 8}L{x + 14} {y - 13}L{x + 15} {y - 9}L{x + 6} {y - 4}Z"
    c.add(shaded(c, tail, BIRD_SHADE, "#6E3E25", line=1.3, shift=(-1, -1)))
    return {"tail": c}


BIRD_SLOTS = ("bird_tail", "bird_body", "bird_head", "bird_wing")


def _shown(m, head="head", end=None):
    for slot in BIRD_SLOTS:
        name = head if slot == "bird_head" else slot.split("_")[1]
        m.show(slot, (0, name), *([(end, None)] if end is not None else []))


def _flap(t0, t1, rate=0.16, amount=55):
    """Wings beating between t0 and t1."""
    return Curve(lambda t: amount * (0.5 + 0.5 * math.sin(2 * math.pi * (t - t0) / rate))
                 if t0 < t < t1 else 0.0)  # fmt: skip


def _landing(length=1.7):
    """The sparrow flies in from beyond the street, flares its wings and lands with a bob."""
    m = Motion("bird_fly_landing", length)
    _shown(m)
    land = 1.05
    m.move("bird", poses((0, 120), (land, 0, "out"), (length, 0)),
           poses((0, 110), (0.5, 60), (land, 0, "out"), (length, 0)))  # fmt: skip
    for slot in BIRD_SLOTS:
        m.fade(slot, poses((0, 0), (0.25, 1), (length, 1)))
    m.scale(
        "bird", poses((0, 0.7), (land, 1), (length, 1)), poses((0, 0.7), (land, 1), (length, 1))
    )
    m.turn("bird_body", poses((0, -12), (0.8, -6), (land - 0.1, 14, "out"), (land + 0.1, -5),
                              (land + 0.3, 2), (land + 0.5, 0), (length, 0)))  # fmt: skip
    flare = poses((0, 0), (land - 0.15, 0), (land - 0.05, 70), (land + 0.15, 0))
    m.turn("bird_wing", _flap(0, land - 0.05) + flare)
    squash = poses(
        (0, 1), (land, 1), (land + 0.08, 0.86, "out"), (land + 0.25, 1.04), (land + 0.4, 1)
    )
    m.scale("bird_body", 1, squash)
    m.turn(
        "bird_tail", poses((0, 0), (land, 0), (land + 0.1, 18), (land + 0.3, -6), (land + 0.5, 0))
    )
    return m


def _stand_look(length=1.6):
    """Perched: a look round, one way, the other, and a blink."""
    m = Motion("bird_stand_loop1", length)
    _shown(m)
    m.show("bird_head", (0, "head"), (1.05, "head_blink"), (1.17, "head"))
    m.turn("bird_head", poses((0, 0), (0.15, 0), (0.3, 12, "out"), (0.65, 12), (0.8, -10, "out"),
                              (1.2, -10), (1.4, 0, "out"), (length, 0)))  # fmt: skip
    m.scale("bird_head", poses((0, 1), (0.7, 1), (0.75, -1), (1.3, -1), (1.35, 1), (length, 1)), 1)
    m.turn("bird_tail", poses((0, 0), (0.3, 0), (0.4, 10), (0.55, 0), (1.4, 0), (1.5, 8),
                              (length, 0)))  # fmt: skip
    return m


def _stand_peck(length=1.3):
    """Two pecks at the dome, and a shake of the feathers."""
    m = Motion("bird_stand_loop2", length)
    _shown(m)
    m.turn("bird_body", poses((0, 0), (0.15, 18, "in"), (0.25, 6), (0.35, 20, "in"),
                              (0.5, 0, "out"), (length, 0)))  # fmt: skip
    m.turn("bird_head", poses((0, 0), (0.15, 12, "in"), (0.25, 2), (0.35, 14, "in"),
                              (0.55, 0, "out"), (length, 0)))  # fmt: skip
    shake = Curve(
        lambda t: 0.08 * math.sin(2 * math.pi * (t - 0.75) / 0.1) if 0.75 < t < 1.05 else 0
    )
    m.scale("bird_body", constant(1) + shake, constant(1) - shake)
    m.turn("bird_wing", poses((0, 0), (0.7, 0), (0.8, 25), (1.0, 0), (length, 0)))
    return m


def _stand_sing(length=1.8):
    """A hop round and a little song, beak open, tail flicking, and a hop back."""
    m = Motion("bird_stand_loop3", length)
    _shown(m)
    back = length - 0.45
    hops = poses((0, 0), (0.1, -0.5), (0.25, 5, "out"), (0.4, 0, "in"), (back, 0),
                 (back + 0.15, 5, "out"), (back + 0.3, 0, "in"), (length, 0))  # fmt: skip
    m.move("bird", 0, hops)
    m.scale("bird", poses((0, 1), (0.24, 1), (0.26, -1), (back + 0.14, -1), (back + 0.16, 1),
                          (length, 1)), 1)  # fmt: skip
    m.scale("bird_body", 1, poses((0, 1), (0.1, 0.9), (0.2, 1.06), (0.4, 0.9), (0.5, 1),
                                  (back, 1), (back + 0.1, 1.06), (back + 0.3, 0.9),
                                  (back + 0.4, 1), (length, 1)))  # fmt: skip
    m.show("bird_head", (0, "head"), (0.6, "head_sing"), (0.75, "head"), (0.9, "head_sing"),
           (1.1, "head"))  # fmt: skip
    m.turn("bird_head", poses((0, 0), (0.55, 0), (0.65, -14), (1.1, -12), (1.25, 0), (length, 0)))
    m.turn("bird_tail", poses((0, 0), (0.6, 0), (0.7, 16), (0.8, 0), (0.95, 16), (1.05, 0),
                              (length, 0)))  # fmt: skip
    return m


def _takeoff(length=1.3):
    """A crouch, a spring and away over the street, growing small; then gone."""
    m = Motion("bird_fly_takeoff", length)
    _shown(m, end=length)
    go = 0.25
    m.move("bird", poses((0, 0), (go, 0), (length, -150, "in")),
           poses((0, 0), (go - 0.1, -1.5), (go + 0.2, 30, "out"), (length, 140)))  # fmt: skip
    m.scale("bird", poses((0, 1), (go, 1), (length, 0.6)), poses((0, 1), (go, 1), (length, 0.6)))
    m.scale("bird_body", 1, poses((0, 1), (go - 0.05, 0.84), (go + 0.05, 1.08), (go + 0.2, 1)))
    m.turn("bird_body", poses((0, 0), (go, -4), (go + 0.15, -16), (length, -10)))
    m.turn("bird_wing", _flap(go - 0.05, length))
    for slot in BIRD_SLOTS:
        m.fade(slot, poses((0, 1), (length - 0.35, 1), (length, 0)))
    return m
