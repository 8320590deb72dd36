"""The kitchen's props: the fridge with four doors, the rice stove with its cover and fire, and
the cooker's flame. The cooks work them (tool/kit/rig/kitchen.py), so their doors, cover and
steam move at the moments the cooks' hands do.

Each is drawn about its root, the point the floor puts it at (bottom centre), y down, from the
diner sheet's shapes (lifted as floor-props) taken apart where they move.
"""

import math

from tool.kit import motifs, palette
from tool.kit.prop import Prop
from tool.kit.rig import kitchen
from tool.kit.rig.curves import Curve, constant, poses, wave
from tool.kit.rig.lifted import element, text
from tool.kit.rig.motion import Motion
from tool.kit.shade import shaded
from tool.kit.svg import el, group

SHEET = "floor-props"
LINE = "#6E4126"


def _kids(shape, indices):
    kids = list(element(SHEET, shape))
    return "".join(text(kids[i]) for i in indices)


# --- the fridge -------------------------------------------------------------------------------

FRIDGE_BOX = (-110, -190, 220, 200)
BODY = "#BDE6E6"
BODY_SHADE = "#8FC8D0"
BODY_TOP = "#DDF4F0"
SEAM = "#6FA6B0"
LEFT, RIGHT, TOP, BOTTOM, SPLIT = -59, 59, -182, -6, -100
DOOR_BOXES = {
    "left_top": (LEFT, TOP, 0, SPLIT),
    "right_top": (0, TOP, RIGHT, SPLIT),
    "left_down": (LEFT, SPLIT, 0, BOTTOM),
    "right_down": (0, SPLIT, RIGHT, BOTTOM),
}
OPEN_WIDTH = 0.72  # how wide an open door's inside shows, of the door's width


def _corners(x0, y0, x1, y1, radii):
    """A rectangle whose corners (top left, top right, bottom right, bottom left) are rounded
    by their own radii."""
    tl, tr, br, bl = radii
    k = 0.45
    return (
        f"M{x0 + tl} {y0}H{x1 - tr}C{x1 - tr * k} {y0} {x1} {y0 + tr * k} {x1} {y0 + tr}"
        f"V{y1 - br}C{x1} {y1 - br * k} {x1 - br * k} {y1} {x1 - br} {y1}H{x0 + bl}"
        f"C{x0 + bl * k} {y1} {x0} {y1 - bl * k} {x0} {y1 - bl}V{y0 + tl}"
        f"C{x0} {y0 + tl * k} {x0 + tl * k} {y0} {x0 + tl} {y0}Z"
    )


def _door_outline(door, inset=0.0):
    x0, y0, x1, y1 = DOOR_BOXES[door]
    left, top = door.startswith("left"), door.endswith("top")
    r = 20
    radii = (
        r if left and top else 3,
        r if not left and top else 3,
        r if not left and not top else 3,
        r if left and not top else 3,
    )
    return _corners(x0 + inset, y0 + inset, x1 - inset, y1 - inset, radii)


def _handle(door):
    x0, y0, x1, y1 = DOOR_BOXES[door]
    left, top = door.startswith("left"), door.endswith("top")
    x = x1 - 13 if left else x0 + 5
    y, h = (y1 - 26, 20) if top else (y0 + 8, 34)
    return el("rect", x=x, y=y, width=8, height=h, rx=4, fill=palette.CREAM_LIGHT, stroke=LINE,
              stroke_width=1.8)  # fmt: skip


def _magnet(doc, door):
    """What is stuck on each door: an onigiri, the carrot note, the shopping list."""
    if door == "right_top":
        return group(
            el("path", d="M-3.6 -7Q0 -13 3.6 -7L10.4 4Q14 10 7 10L-7 10Q-14 10 -10.4 4Z",
               fill=palette.CREAM_LIGHT, stroke=LINE, stroke_width=1.7),
            el("rect", x=-4.5, y=1, width=9, height=9, rx=1, fill="#2D4030"),
            transform="translate(30 -146) rotate(10)",
        )  # fmt: skip
    if door == "left_down":
        return group(
            el("rect", x=-12, y=-12, width=24, height=24, rx=2, fill="#FFE89A", stroke="#7A4A2C",
               stroke_width=1.4),
            motifs.part(doc, SHEET, "food-carrot", transform="translate(-11 -10) scale(0.34)"),
            el("circle", cx=0, cy=-12, r=3, fill=palette.SEA, stroke=LINE, stroke_width=1.4),
            transform="translate(-24 -62) rotate(-9)",
        )  # fmt: skip
    if door == "right_down":
        return group(
            el("rect", x=-13, y=-16, width=26, height=32, rx=2, fill=palette.CREAM_LIGHT,
               stroke="#7A4A2C", stroke_width=1.4),
            el("path", d="M-8 -6H8M-8 1H8M-8 8H2", fill="none", stroke=palette.WOOD,
               stroke_width=1.5),
            el("circle", cx=0, cy=-15, r=4, fill=palette.VERMILION, stroke=LINE, stroke_width=1.4),
            transform="translate(28 -64) rotate(6)",
        )  # fmt: skip
    return el("path", d="M-51 -152V-160", fill="none", stroke=palette.WHITE, stroke_width=3,
              opacity=0.7)  # fmt: skip


def _door_front(doc, door):
    d = _door_outline(door)
    return group(
        shaded(doc, d, BODY, BODY_SHADE, line=2.4, shift=(-3, -4), ink=LINE),
        _handle(door),
        _magnet(doc, door),
    )


def _door_inside(doc, door):
    """The inside of a door, its pockets full: seen when it stands open."""
    x0, y0, x1, y1 = DOOR_BOXES[door]
    d = _door_outline(door)
    top = door.endswith("top")
    pockets = []
    rows = (y0 + 30, y1 - 12) if top else (y0 + 30, y0 + 60, y1 - 10)
    for y in rows:
        pockets.append(el("rect", x=x0 + 8, y=y - 8, width=x1 - x0 - 16, height=9, rx=2,
                          fill="#E9F7F5", stroke=SEAM, stroke_width=1.4))  # fmt: skip
    bottles = []
    xs = [x0 + 14 + i * (x1 - x0 - 28) / 2 for i in range(3)]
    colours = (palette.YOLK, palette.VERMILION, palette.LEAF) if top else (
        palette.CREAM_LIGHT, palette.SEA, palette.LANTERN)  # fmt: skip
    for x, c in zip(xs, colours):
        y = rows[0] - 8
        bottles.append(el("rect", x=x - 3.5, y=y - 12, width=7, height=13, rx=2.5, fill=c,
                          stroke=LINE, stroke_width=1.2))  # fmt: skip
    return group(
        shaded(doc, d, "#D6F0EE", "#A9D6DA", line=2.4, shift=(3, -3), ink=LINE),
        *bottles,
        *pockets,
    )


def _interior(doc, door):
    """The lit shelves behind a door."""
    x0, y0, x1, y1 = DOOR_BOXES[door]
    d = _corners(x0 + 4, y0 + 4, x1 - 4, y1 - 4, (3, 3, 3, 3))
    left, top = door.startswith("left"), door.endswith("top")
    cx = (x0 + x1) / 2
    shelf = (y0 + y1) / 2 + (4 if top else 0)
    things = []
    if top:
        things += [
            el("rect", x=cx - 16, y=shelf - 16, width=20, height=14, rx=3, fill="#CFEFFF",
               stroke=SEAM, stroke_width=1.2),
            el("rect", x=cx + 6, y=shelf - 20, width=10, height=18, rx=3, fill=palette.SAKURA,
               stroke=LINE, stroke_width=1.2),
            el("ellipse", cx=cx - 2, cy=y1 - 14, rx=14, ry=6, fill="#A8C8E0", stroke=SEAM,
               stroke_width=1.2),
        ]  # fmt: skip
    else:
        things += [
            el("rect", x=cx - 15, y=shelf - 22, width=10, height=21, rx=3,
               fill=palette.CREAM_LIGHT, stroke=LINE, stroke_width=1.3),
            *(el("ellipse", cx=cx + 2 + 6 * i, cy=shelf - 5, rx=3, ry=4, fill="#FFF3DD",
                 stroke=LINE, stroke_width=1.1) for i in range(3)),
            el("circle", cx=cx - 8 if left else cx + 6, cy=y1 - 18, r=10, fill="#9CCB62",
               stroke="#4E7F3A", stroke_width=1.4),
            el("circle", cx=cx + 10 if left else cx - 12, cy=y1 - 14, r=6,
               fill=palette.VERMILION, stroke=LINE, stroke_width=1.3),
        ]  # fmt: skip
    return group(
        el("path", d=d, fill="#F6FCFB"),
        el("path", d=f"M{x0 + 6} {shelf}H{x1 - 6}", stroke=SEAM, stroke_width=2, fill="none"),
        *things,
        el("path", d=d, fill="none", stroke=LINE, stroke_width=2),
    )


def _fridge_body(doc):
    outline = _corners(LEFT, TOP, RIGHT, BOTTOM, (20, 20, 20, 20))
    return group(
        _kids("fridge", (0, 1, 2)),
        shaded(doc, outline, BODY, BODY_SHADE, line=2.4, shift=(-9, -5), ink=LINE),
        el(
            "path",
            d=f"M{LEFT + 2} {TOP + 16}H{RIGHT - 2}",
            stroke=SEAM,
            stroke_width=1.4,
            fill="none",
        ),  # fmt: skip
        el("path", d="M-30 -20H30M-30 -15H30", fill="none", stroke=SEAM, stroke_width=1.6),
    )


def _hinge(door):
    x0, y0, x1, y1 = DOOR_BOXES[door]
    return (x0 if door.startswith("left") else x1, (y0 + y1) / 2)


def fridge():
    p = Prop("floor_refrigerator", FRIDGE_BOX)
    body = p.bone("body", "root", (0, 0))
    c = p.canvas()
    c.add(_fridge_body(c))
    p.slot("body", body, {"body": c})
    for door in kitchen.DOORS:
        c = p.canvas()
        c.add(_interior(c, door))
        p.slot(f"inside_{door}", body, {"shelves": c})
    for door in kitchen.DOORS:
        bone = p.bone(f"door_{door}", body, _hinge(door))
        front, inside = p.canvas(), p.canvas()
        front.add(_door_front(front, door))
        inside.add(_door_inside(inside, door))
        p.slot(f"door_{door}", bone, {"front": front, "inside": inside})
    for door in kitchen.DOORS:
        p.motions += [_open_door(door), _close_door(door)]
    return p


def _open_door(door):
    """The door folds to its hinge and swings out past it, its inside showing, with a little
    overshoot; it stays open."""
    a, b = kitchen.DOOR_OPEN
    turn = a + (b - a) * 0.4
    m = Motion(f"open_door_{door}", b + 0.35)
    m.scale(f"door_{door}", poses((0, 1), (a, 1), (turn, 0.0, "in"), (b, -OPEN_WIDTH - 0.08, "out"),
                                  (b + 0.35, -OPEN_WIDTH)), 1)  # fmt: skip
    m.show(f"door_{door}", (0, "front"), (turn, "inside"))
    m.scale("body", 1, poses((0, 1), (turn, 1), (turn + 0.08, 0.992), (turn + 0.25, 1)))
    return m


def _close_door(door):
    """Swung shut: the door comes back over the shelves and lands with a bump that shakes the
    whole fridge."""
    a, b = kitchen.DOOR_CLOSE
    turn = a + (b - a) * 0.55
    m = Motion(f"close_door_{door}", b + 0.4)
    m.scale(f"door_{door}", poses((0, -OPEN_WIDTH), (a, -OPEN_WIDTH), (turn, 0.0, "in"),
                                  (b, 1.03, "out"), (b + 0.15, 1)), 1)  # fmt: skip
    m.show(f"door_{door}", (0, "inside"), (turn, "front"))
    m.scale("body", poses((0, 1), (b, 1), (b + 0.06, 1.012), (b + 0.2, 0.996), (b + 0.4, 1)),
            poses((0, 1), (b, 1), (b + 0.06, 0.982), (b + 0.2, 1.006), (b + 0.4, 1)))  # fmt: skip
    return m


# --- the rice stove ---------------------------------------------------------------------------

STOVE_BOX = (-80, -200, 160, 212)
LID_PIVOT = (-40, -118)  # the cover's left edge on the pot: it tips up about it
FLAMES = ((-9, -8, 0.75), (10, -8, -0.7), (0, -7, 1.1))  # (x, y, scale) of the sheet's flames
FIRE_LENGTH = 1.2
IDLE_LENGTH = 3.6


def _flame(doc, x, y, s, colour=None):
    return motifs.part(doc, SHEET, "flame", transform=f"translate({x} {y}) scale({s} {abs(s)})")


def _steam(doc, x, y, s=1.0):
    return group(motifs.part(doc, SHEET, "steam", transform=f"translate({x} {y}) scale({s})"))


def stove():
    p = Prop("floor_cooking_stove", STOVE_BOX)
    body = p.bone("body", "root", (0, 0))
    p.slot("base", body, {"base": _kids("rice-stove", range(0, 11))})
    glow = p.bone("glow", body, (0, -16))
    p.slot("glow", glow, {"embers": _kids("rice-stove", (11,))})
    for i, (x, y, s) in enumerate(FLAMES):
        bone = p.bone(f"flame{i}", body, (x, y))
        c = p.canvas()
        c.add(_flame(c, x, y, s))
        p.slot(f"flame{i}", bone, {"flame": c}, shown=None)
    p.slot("logs", body, {"logs": _kids("rice-stove", (15, 16))})
    p.slot("pot", body, {"pot": _kids("rice-stove", range(17, 27))})
    lid = p.bone("lid", body, LID_PIVOT)
    p.slot("lid", lid, {"lid": _kids("rice-stove", range(27, 37))})
    for i, (x, y, s) in enumerate(((-48, -104, 1.0), (48, -108, 0.9), (0, -126, 1.2))):
        bone = p.bone(f"steam{i}", body, (x, y))
        c = p.canvas()
        c.add(_steam(c, x, y, s))
        p.slot(f"steam{i}", bone, {"steam": c}, shown=None if i == 2 else True)
    p.motions += [_stove_idle(), _stove_fire(), _stove_open()]
    return p


def _wisp(m, i, length, start, rise=14.0, life=1.6, peak=0.8):
    """A wisp of steam that rises from the pot, sways and melts away, once a loop."""

    def at(t):
        return ((t - start) % length) / life

    m.move(
        f"steam{i}",
        Curve(lambda t: 2.5 * math.sin(at(t) * 5)),
        Curve(lambda t: rise * min(at(t), 1.0)),
    )
    m.scale(
        f"steam{i}",
        Curve(lambda t: 0.7 + 0.45 * min(at(t), 1.0)),
        Curve(lambda t: 0.7 + 0.45 * min(at(t), 1.0)),
    )
    m.fade(f"steam{i}", Curve(lambda t: peak * math.sin(math.pi * min(at(t), 1.0)) ** 0.8))


def _embers(m, length, bright=0.55, depth=0.25, period=None):
    period = period or length / 2
    m.fade("glow", constant(bright) + wave(depth, period, 0.2))
    m.scale("glow", constant(1) + wave(0.04, period, 0.3), constant(1) + wave(0.05, period, 0.25))


def _stove_idle(length=IDLE_LENGTH):
    """The fire banked: embers glowing softly, a wisp of steam now and then."""
    m = Motion("loop", length)
    _embers(m, length, bright=0.45, depth=0.15)
    _wisp(m, 0, length, 0.2, life=2.0, peak=0.6)
    _wisp(m, 1, length, 1.9, life=2.0, peak=0.5)
    m.show("steam2", (0, None))
    return m


def _flicker(m, length, strength=1.0):
    for i, (x, y, s) in enumerate(FLAMES):
        phase = 0.13 * i
        m.show(f"flame{i}", (0, "flame"))
        m.scale(
            f"flame{i}",
            constant(1) + wave(0.08 * strength, length / 3, phase),
            constant(1.05)
            + wave(0.16 * strength, length / 4, phase + 0.05)
            + wave(0.07 * strength, length / 6, phase),
        )
        m.turn(
            f"flame{i}", wave(5 * strength, length / 2, phase * 2) + wave(2.5, length / 5, phase)
        )


def _stove_fire(length=FIRE_LENGTH * 3):
    """Cooking: the fire burns up in the firebox, steam puffs from the pot, and the cover
    rattles on the boil now and then."""
    m = Motion("fire", length)
    _flicker(m, FIRE_LENGTH)
    _embers(m, length, bright=0.9, depth=0.1, period=FIRE_LENGTH / 2)
    _wisp(m, 0, length, 0.0, rise=18, life=1.5, peak=0.9)
    _wisp(m, 1, length, 1.2, rise=18, life=1.5, peak=0.85)
    _wisp(m, 2, length, 2.3, rise=22, life=1.4, peak=0.8)
    rattle = Curve(
        lambda t: (1.2 * abs(math.sin(2 * math.pi * (t - 2.2) / 0.16))) if 2.2 < t < 2.84 else 0
    )
    m.move("lid", 0, rattle)
    m.turn("lid", Curve(lambda t: -rattle(t) * 1.2))
    return m


def _stove_open(length=kitchen.COVER_LENGTH):
    """The cook lifts the cover: it tips up and back, a cloud of steam rolls out of the pot,
    and it is set down again with a little bounce."""
    a, b = kitchen.COVER_UP
    c, d = kitchen.COVER_DOWN
    m = Motion("open", length)
    _embers(m, length, bright=0.45, depth=0.15)
    m.move("lid", poses((0, 0), (a, 0), (b, -6, "out"), (c, -6), (d, 0, "in"), (d + 0.12, 0)),
           poses((0, 0), (a, 0), (a + 0.1, 2), (b, 18, "out"), (c, 17), (d, 0, "in"),
                 (d + 0.1, 1.5, "out"), (d + 0.22, 0)))  # fmt: skip
    m.turn("lid", poses((0, 0), (a, 0), (b, 24, "out"), (c, 22), (d, 0, "in"), (d + 0.1, -2),
                        (d + 0.22, 0)))  # fmt: skip
    puff = [(0, b - 0.05, 1.15), (1, b + 0.1, 1.05), (2, b + 0.2, 1.3)]
    for i, start, s in puff:
        life = 1.3

        def f(t, start=start, life=life):
            return max(0.0, min(1.0, (t - start) / life))

        def rise(t, f=f):
            return 10 + 26 * f(t) if 0 < f(t) < 1 else 0.0

        m.show(f"steam{i}", (0, None), (start, "steam"), (min(start + life, length), None))
        m.move(f"steam{i}", Curve(lambda t, f=f, i=i: (i - 1) * 8 * f(t) if f(t) < 1 else 0),
               Curve(rise))  # fmt: skip
        m.scale(f"steam{i}", Curve(lambda t, f=f, s=s: s * (1 + 0.6 * f(t)) if f(t) < 1 else 1),
                Curve(lambda t, f=f, s=s: s * (1 + 0.6 * f(t)) if f(t) < 1 else 1))  # fmt: skip
        m.fade(f"steam{i}", Curve(lambda t, f=f: math.sin(math.pi * f(t)) ** 0.6))
    return m


# --- the cooker's flame -----------------------------------------------------------------------

GAS_BOX = (-48, -60, 96, 70)
BURNERS = ((-27, -4, 0.8), (27, -4, -0.8), (-15, -1, 0.6), (15, -1, 0.6), (0, 0, 0.74))


def gas_range():
    p = Prop("floor_gas_range", GAS_BOX)
    for i, (x, y, s) in enumerate(BURNERS):
        bone = p.bone(f"flame{i}", "root", (x, y))
        c = p.canvas()
        c.add(_flame(c, x, y, s))
        p.slot(f"flame{i}", bone, {"flame": c})
    p.motions += [_gas("fire1", 1.2, 1.0, 1.0), _gas("fire2", 0.9, 1.45, 1.6)]
    return p


def _gas(name, length, size, strength):
    """The flames under the pot: a steady dance, or (hard) taller and quicker."""
    m = Motion(name, length)
    for i in range(len(BURNERS)):
        phase = length * (0.19 * i % 1)
        m.scale(
            f"flame{i}",
            constant(size * 0.96) + wave(0.07 * strength, length / 2, phase),
            constant(size)
            + wave(0.14 * strength, length / 3, phase)
            + wave(0.06 * strength, length / 4, phase + 0.1),
        )
        m.turn(f"flame{i}", wave(4 * strength, length / 2, phase * 1.3))
    return m
