"""The creation result's players: Emi at a taiko drum on the right, Boota in his bowl on the
left, and their seven motions around the reveal.

Skeleton space has its origin at the bottom centre of the screen, y up. Emi is the cast sheet's
floor figure at 1.5 (its units are from her top centre, y down, 150 high); Boota is the
narrator's portrait at 0.72. The drum roll runs while the foodstuffs spiral: "scene1" drums
until the white flash (9.2 s, the spiral starting at its event at 1.2 s), "success" holds its
breath through the flash, and each outcome then plays its reaction and loops.
"""

import math

from tool.kit import palette, shapes
from tool.kit.svg import el, group

FIG = 1.5  # Emi's figure units to screen units
# Where her hips stand and the foot of Boota's bowl, in skeleton space: the drum and the bowl
# keep inside the strip a phone shows, x -270 to 270.
HIPS = (190, 95)
PIG = 0.72  # Boota's portrait units to screen units
BOWL_FOOT = (-190, 8)

EVENT = "fade_in_ingredients"
EVENT_AT = 1.2
SCENE1 = 9.2

# Turns of the arms (degrees, counter-clockwise): her right arm is on the viewer's left.
HANG, RAISED, STRIKE, MID = 0, -118, 30, -70


def fig(fx, fy):
    """A point of Emi's figure in skeleton space."""
    return HIPS[0] + fx * FIG, HIPS[1] + (112 - fy) * FIG


def rel(a, b):
    return [round(a[0] - b[0], 2), round(a[1] - b[1], 2)]


def pig(px, py):
    return BOWL_FOOT[0] + px * PIG, BOWL_FOOT[1] + (175 - py) * PIG


# Boxes of the pictures, in their own units (x0, y0, x1, y1), measured on the sheet.
BOX = {
    "hair": (-38, 6, 38, 78),
    "body": (-25, 63, 25, 129),
    "head": (-64, -16, 68, 82),
    "arm_r": (-36, 70, -6, 136),
    "arm_l": (6, 70, 36, 136),
    "pig": (-70, 12, 60, 130),
    "bowl": (-76, 106, 76, 176),
    "bowl_back": (-74, 72, 74, 138),
    "trotters": (-43, 105, 43, 132),
    "tail": (50, 71, 78, 99),
}
# The stick each hand holds, down along the hanging arm, in figure units: a strike turns it in.
STICKS = {"arm_r": ((-27, 102), (-24, 132)), "arm_l": ((27, 102), (24, 132))}

NECK, SHOULDER_R, SHOULDER_L, BODY_PIVOT = (0, 70), (-14, 78), (14, 78), (0, 112)
PIG_PIVOT = (0, 120)

DRUM = (150, 120)  # the taiko picture
DRUM_AT = (HIPS[0], 48)
HIT = (96, 46)


def size_of(box, scale):
    x0, y0, x1, y1 = box
    return [round((x1 - x0) * scale), round((y1 - y0) * scale)]


def centre_of(box):
    x0, y0, x1, y1 = box
    return (x0 + x1) / 2, (y0 + y1) / 2


def place(box, pivot, to_space):
    """The attachment's centre from its bone, for a box and a bone pivot in sheet units."""
    return rel(to_space(*centre_of(box)), to_space(*pivot))


def region_svg(defs, box, scale, body):
    """A picture of sheet units `box` drawn at `scale`, from lifted definitions and a body."""
    x0, y0, x1, y1 = box
    w, h = round((x1 - x0) * scale), round((y1 - y0) * scale)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{w}" height="{h}" viewBox="{x0} {y0} {x1 - x0} {y1 - y0}" '
        f'stroke-linejoin="round" stroke-linecap="round"><defs>{defs}</defs>{body}</svg>\n'
    )


def stick(name):
    (x0, y0), (x1, y1) = STICKS[name]
    d = f"M{x0} {y0}L{x1} {y1}"
    tip = f"M{x1 - (x1 - x0) * 0.18:.1f} {y1 - (y1 - y0) * 0.18:.1f}L{x1} {y1}"
    return group(
        el("path", d=d, stroke=palette.INK, stroke_width=5.2, fill="none"),
        el("path", d=d, stroke=palette.WOOD_LIGHT, stroke_width=3, fill="none"),
        el("path", d=tip, stroke=palette.VERMILION, stroke_width=3, fill="none"),
    )


def drum():
    """A taiko on a low stand: a lacquered barrel with tacks and its head seen from above."""
    w, h = DRUM
    cx = w / 2
    top, bottom = 22, h - 22
    barrel = (
        f"M14 {top}C8 {top + 30} 8 {bottom - 30} 18 {bottom}H{w - 18}"
        f"C{w - 8} {bottom - 30} {w - 8} {top + 30} {w - 14} {top}Z"
    )
    parts = [
        el("path", d=f"M26 {bottom - 6}L16 {h - 2}M{w - 26} {bottom - 6}L{w - 16} {h - 2}",
           stroke=palette.INK, stroke_width=7),
        el("path", d=f"M26 {bottom - 6}L16 {h - 2}M{w - 26} {bottom - 6}L{w - 16} {h - 2}",
           stroke=palette.WOOD_DARK, stroke_width=4),
        el("path", d=barrel, fill="#9C3A26"),
        el("path", d=barrel, fill=palette.VERMILION, transform="translate(-3 -2)",
           clip_path="url(#drum-clip)"),
        el("path", d=f"M20 {(top + bottom) / 2 + 4}Q{cx} {(top + bottom) / 2 + 16} {w - 20} "
           f"{(top + bottom) / 2 + 4}", fill="none", stroke=palette.YOLK, stroke_width=4),
        el("path", d=barrel, fill="none", stroke=palette.INK, stroke_width=3),
        el("ellipse", cx=cx, cy=top + 2, rx=cx - 12, ry=16, fill=palette.WOOD_DARK,
           stroke=palette.INK, stroke_width=3),
        el("ellipse", cx=cx, cy=top, rx=cx - 18, ry=12, fill="#FBEBCB", stroke=palette.INK,
           stroke_width=2),
        el("path", d=f"M{cx - 30} {top - 6}Q{cx - 10} {top - 10} {cx + 6} {top - 9}",
           fill="none", stroke=palette.WHITE, stroke_width=2.4, opacity=0.8),
        el("circle", cx=cx + 2, cy=top + 1, r=6, fill="none", stroke=palette.VERMILION,
           stroke_width=1.6, opacity=0.7),
    ]  # fmt: skip
    for i in range(9):
        a = math.pi * (0.1 + 0.8 * i / 8)
        x, y = cx - (cx - 13) * math.cos(a), top + 2 + 15 * math.sin(a)
        parts.append(el("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=2.2, fill=palette.YOLK,
                        stroke=palette.INK, stroke_width=1))  # fmt: skip
    clip = f'<defs><clipPath id="drum-clip"><path d="{barrel}"/></clipPath></defs>'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}" stroke-linejoin="round" stroke-linecap="round">{clip}'
        f"{''.join(parts)}</svg>\n"
    )


def hit():
    """Impact lines that flash on the drum head at each strike."""
    w, h = HIT
    cx, cy = w / 2, h - 8
    lines = []
    for a in (-160, -130, -100, -80, -50, -20):
        r = math.radians(a)
        x0, y0 = cx + 22 * math.cos(r), cy + 14 * math.sin(r)
        x1, y1 = cx + 44 * math.cos(r), cy + 34 * math.sin(r)
        lines.append(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}")
    d = "".join(lines)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}" stroke-linecap="round">'
        f'<path d="{d}" stroke="{palette.INK}" stroke-width="6.5" fill="none"/>'
        f'<path d="{d}" stroke="{palette.YOLK}" stroke-width="3.5" fill="none"/></svg>\n'
    )


def sparkles():
    """Two sparkles above her head for joy, in portrait units about the head."""
    star = "M0 -9Q1.2 -1.2 9 0Q1.2 1.2 0 9Q-1.2 1.2 -9 0Q-1.2 -1.2 0 -9Z"
    return "".join(
        el("path", d=star, fill=palette.YOLK, stroke=palette.INK, stroke_width=2.2,
           transform=f"translate({x} {y}) scale({s})")
        for x, y, s in ((-92, 40, 1.5), (96, 30, 1.2), (84, 78, 0.8))
    )  # fmt: skip


def blob_shadow(rx):
    return shapes.blob(0, 0, rx, rx * 0.22)
