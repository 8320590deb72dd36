"""The story's sets: the frame with its window, the room behind the stage, and the
furniture and streets the scenes stand among. Drawn the sheets' way: a dark line, a shade and
a base."""

import math

from tool.kit import palette, rooms
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from .draw import inked

SIZE = (720, 960)
# The frame's window, in picture space (y down): the layer puts the point 654 up on its centre.


WINDOW = (110, 92, 610, 520)


RADIUS = 26


def frame_picture():
    """A paper screen with a wooden frame round the window; the bubble sits on its lower half."""
    w, h = SIZE
    x0, y0, x1, y1 = WINDOW
    doc = Doc(w, h)
    hole = (
        f"M{x0 + RADIUS} {y0}H{x1 - RADIUS}Q{x1} {y0} {x1} {y0 + RADIUS}V{y1 - RADIUS}"
        f"Q{x1} {y1} {x1 - RADIUS} {y1}H{x0 + RADIUS}Q{x0} {y1} {x0} {y1 - RADIUS}"
        f"V{y0 + RADIUS}Q{x0} {y0} {x0 + RADIUS} {y0}Z"
    )
    outside = f"M0 0H{w}V{h}H0Z"
    doc.add(el("path", d=outside + hole, fill=palette.PAPER, fill_rule="evenodd"))
    # the paper's lattice, faint
    lattice = []
    for x in range(0, w + 1, 60):
        lattice.append(f"M{x} 0V{h}")
    for y in range(0, h + 1, 80):
        lattice.append(f"M0 {y}H{w}")
    doc.add(
        group(
            el("path", d="".join(lattice), stroke=palette.CREAM_SHADE, stroke_width=3, fill="none"),
            clip_path=_clip_outside(doc, outside + hole),
        )
    )
    pad = 16
    rim = (
        f"M{x0 - pad + RADIUS} {y0 - pad}H{x1 + pad - RADIUS}Q{x1 + pad} {y0 - pad} {x1 + pad} "
        f"{y0 - pad + RADIUS}V{y1 + pad - RADIUS}Q{x1 + pad} {y1 + pad} {x1 + pad - RADIUS} "
        f"{y1 + pad}H{x0 - pad + RADIUS}Q{x0 - pad} {y1 + pad} {x0 - pad} {y1 + pad - RADIUS}V"
        f"{y0 - pad + RADIUS}Q{x0 - pad} {y0 - pad} {x0 - pad + RADIUS} {y0 - pad}Z"
    )
    doc.add(el("path", d=rim + hole, fill=palette.WOOD, fill_rule="evenodd"))
    doc.add(inked("path", d=rim, fill="none", line=2.4))
    doc.add(el("path", d=hole, fill="none", stroke=palette.WOOD_DARK, stroke_width=5))
    doc.add(inked("path", d=hole, fill="none", line=2))
    # grain on the rim
    for i, y in enumerate(range(y0 + 40, y1 - 20, 70)):
        doc.add(
            el(
                "path",
                d=f"M{x0 - 8} {y}q-2 18 0 34",
                stroke=palette.WOOD_DARK,
                stroke_width=1.4,
                fill="none",
                opacity=0.6,
            )
        )
        doc.add(
            el(
                "path",
                d=f"M{x1 + 8} {y + 30}q2 18 0 34",
                stroke=palette.WOOD_DARK,
                stroke_width=1.4,
                fill="none",
                opacity=0.6,
            )
        )
    # a short noren across the window's top, in the diner's indigo
    panels, top, depth = 5, y0 - 4, 44
    width = (x1 - x0 - 40) / panels
    for i in range(panels):
        left = x0 + 20 + i * width + 2
        d = f"M{left} {top}h{width - 4}v{depth}q{-(width - 4) / 2} 8 {-(width - 4)} 0Z"
        doc.add(shaded(doc, d, palette.INDIGO, line=1.8))
    doc.add(
        inked(
            "rect",
            x=x0 - 6,
            y=top - 10,
            width=x1 - x0 + 12,
            height=12,
            rx=5,
            fill=palette.WOOD_DARK,
            line=1.8,
        )
    )
    doc.add(inked("circle", cx=w / 2, cy=top + 22, r=13, fill=palette.CREAM))
    doc.add(el("path", d=f"M{w / 2 - 7} {top + 24}q7 -9 14 0q-7 6 -14 0Z", fill=palette.VERMILION))
    return str(doc)


def _clip_outside(doc, d):
    name = doc.uid("frame")
    doc.define(el("clipPath", el("path", d=d, clip_rule="evenodd"), id=name))
    return f"url(#{name})"


def room_picture():
    """The diner's back wall behind the stage: tiles, a shelf of jars, a paper lantern."""
    w, h = SIZE
    doc = Doc(w, h)
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill="#FFF3DC"))
    doc.add(rooms.tiles(doc, 60, 400, size=52))
    doc.add(rooms.planks(400, 620))
    doc.add(el("rect", x=0, y=620, width=w, height=h - 620, fill=palette.WOOD_DARK))
    jars = (
        rooms.jar(doc, 172, 188, 36, 42),
        rooms.jar(doc, 222, 188, 40, 46, lid=palette.LEAF),
        rooms.jar(doc, 276, 188, 32, 40, lid=palette.YOLK),
    )
    doc.add(rooms.shelf(doc, 150, 190, 190, things=jars))
    doc.add(rooms.glow(560, 170, 90, 90))
    doc.add(inked("path", d="M560 80V118", line=2))
    lantern = "M532 128Q560 112 588 128Q600 170 588 212Q560 228 532 212Q520 170 532 128Z"
    doc.add(shaded(doc, lantern, palette.VERMILION, line=2))
    for y in (142, 170, 198):
        doc.add(
            el(
                "path",
                d=f"M527 {y}Q560 {y + 8} 593 {y}",
                stroke=palette.VERMILION_INK,
                stroke_width=1.4,
                fill="none",
            )
        )
    doc.add(el("rect", x=546, y=118, width=28, height=10, fill=palette.INK))
    doc.add(el("rect", x=546, y=214, width=28, height=10, fill=palette.INK))
    return str(doc)


def counter(width=620, height=120):
    doc = Doc(width, height)
    top = f"M4 6H{width - 4}V30H4Z"
    face = f"M14 30H{width - 14}V{height - 4}H14Z"
    doc.add(shaded(doc, face, palette.WOOD, line=2))
    for x in range(60, width - 40, 90):
        doc.add(
            el(
                "path",
                d=f"M{x} 40v{height - 56}",
                stroke=palette.WOOD_DARK,
                stroke_width=1.5,
                opacity=0.7,
            )
        )
    doc.add(shaded(doc, top, palette.WOOD_LIGHT, line=2))
    return str(doc)


def fridge(width=120, height=210, open_door=False):
    doc = Doc(width + (60 if open_door else 0), height)
    body = f"M4 4H{width - 4}V{height - 4}H4Z"
    doc.add(shaded(doc, body, "#EAF2F4", line=2))
    doc.add(inked("path", d=f"M6 {height * 0.36}H{width - 6}", line=2))
    doc.add(el("rect", x=width - 22, y=24, width=7, height=36, rx=3, fill=palette.INK))
    doc.add(
        el("rect", x=width - 22, y=height * 0.36 + 18, width=7, height=46, rx=3, fill=palette.INK)
    )
    for i, (x, y) in enumerate(((18, 30), (46, 40))):
        doc.add(
            inked(
                "rect",
                x=x,
                y=y,
                width=18,
                height=14,
                rx=3,
                fill=(palette.YOLK, palette.SAKURA)[i],
                line=1.2,
            )
        )
    return str(doc)


def shop_front(width=380, height=300):
    """An empty shop on the high street: shutters half up, dark glass, a bare lintel."""
    doc = Doc(width, height)
    wall = f"M4 4H{width - 4}V{height - 4}H4Z"
    doc.add(shaded(doc, wall, "#E9DCC6", line=2))
    doc.add(shaded(doc, f"M0 4H{width}V46H0Z", palette.WOOD_DARK, line=2))
    glass = f"M34 70H{width - 34}V{height - 4}H34Z"
    doc.add(shaded(doc, glass, "#5E7584", line=2))
    doc.add(inked("path", d=f"M{width / 2} 70V{height - 4}", line=2))
    for i in range(5):
        y = 70 + i * 14
        doc.add(inked("rect", x=34, y=y, width=width - 68, height=14, fill="#B9BEC4", line=1.2))
    doc.add(
        el(
            "path",
            d=f"M60 170l40 -40M80 200l50 -50M{width - 120} 190l40 -40",
            stroke=palette.WHITE,
            stroke_width=3,
            opacity=0.35,
        )
    )
    return str(doc)


def street(width=720, height=140):
    """The pavement and kerb of the high street."""
    doc = Doc(width, height)
    doc.add(el("rect", x=0, y=0, width=width, height=height, fill="#D8CDBB"))
    for x in range(0, width, 60):
        doc.add(el("path", d=f"M{x} 0l-20 {height}", stroke="#BFB29C", stroke_width=2))
    doc.add(el("rect", x=0, y=0, width=width, height=8, fill="#A89A86"))
    return str(doc)


def sky_with_houses(width=720, height=300):
    doc = Doc(width, height)
    doc.add(el("rect", x=0, y=0, width=width, height=height, fill=palette.SKY))
    for x, w, h, roof in (
        (0, 150, 170, palette.VERMILION),
        (160, 120, 200, palette.INDIGO_LIGHT),
        (560, 160, 180, palette.LEAF_SHADE),
    ):
        doc.add(shaded(doc, f"M{x} {height}V{height - h}H{x + w}V{height}Z", "#F3E6CF", line=1.6))
        doc.add(
            shaded(
                doc,
                f"M{x - 8} {height - h + 4}L{x + w / 2} {height - h - 36}"
                f"L{x + w + 8} {height - h + 4}Z",
                roof,
                line=1.6,
            )
        )
    for cx, cy in ((330, 70), (460, 110)):
        doc.add(el("ellipse", cx=cx, cy=cy, rx=52, ry=18, fill=palette.WHITE, opacity=0.9))
    return str(doc)


def lamp(width=70, height=120):
    doc = Doc(width, height)
    doc.add(rooms.glow(width / 2, 50, 34, 34, opacity=0.5, rings=4))
    c, r = width / 2, width - 14
    body = f"M14 26Q{c} 12 {r} 26Q{width - 6} 56 {r} 84Q{c} 96 14 84Q6 56 14 26Z"
    doc.add(shaded(doc, body, palette.VERMILION, line=2))
    doc.add(inked("path", d=f"M{width / 2} 0V16", line=2))
    return str(doc)


def night_wall(width, height):
    """The diner's back wall after closing, as a piece of the stage: the room, dimmed."""
    x0, y0 = 100, 86
    room = room_picture()
    inner = room[room.index(">", room.index("<svg")) + 1 : room.rindex("</svg>")]
    doc = Doc(width, height)
    doc.add(group(inner, transform=f"translate({-x0} {-y0})"))
    doc.add(el("rect", x=0, y=0, width=width, height=height, fill=palette.INDIGO, opacity=0.38))
    return str(doc)


def speed_lines(width=560, height=440, colour=palette.YOLK):
    """The burst behind a cut-in: rays from the centre on a bright ground."""
    doc = Doc(width, height)
    cx, cy = width / 2, height / 2
    doc.add(el("rect", x=0, y=0, width=width, height=height, fill=colour))
    rays = []
    for i in range(36):
        a0 = math.tau * i / 36
        a1 = a0 + math.tau / 90
        r = width
        rays.append(
            f"M{cx} {cy}L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f}"
            f"L{cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f}Z"
        )
    doc.add(el("path", d="".join(rays), fill=palette.WHITE, opacity=0.7))
    doc.add(el("ellipse", cx=cx, cy=cy, rx=90, ry=70, fill=palette.WHITE, opacity=0.8))
    return str(doc)


def curtain(width=300, height=330, side=1):
    """Half of a changing room's curtain, drawn with its folds."""
    doc = Doc(width, height)
    d = f"M4 4H{width - 4}V{height - 4}H4Z"
    doc.add(shaded(doc, d, palette.INDIGO_LIGHT, line=2))
    for x in range(34, width - 10, 44):
        doc.add(
            el(
                "path",
                d=f"M{x} 10Q{x + 10} {height / 2} {x} {height - 10}",
                stroke=palette.INDIGO,
                stroke_width=3,
                fill="none",
            )
        )
    for x in range(18, width, 44):
        doc.add(inked("circle", cx=x, cy=10, r=5, fill=palette.YOLK, line=1.2))
    return str(doc)


def rail(width, height=14):
    """The changing room's curtain rod."""
    doc = Doc(width, height)
    doc.add(
        inked("rect", x=2, y=3, width=width - 4, height=height - 6, rx=4, fill=palette.WOOD_DARK)
    )
    return str(doc)


def stove(width=220, height=150):
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 20H{width - 4}V{height - 4}H4Z", "#E4E8EE", line=2))
    doc.add(shaded(doc, f"M0 6H{width}V24H0Z", "#9AA6AE", line=2))
    for x in (50, width - 50):
        doc.add(inked("circle", cx=x, cy=70, r=12, fill="#9AA6AE"))
    doc.add(inked("rect", x=30, y=100, width=width - 60, height=34, rx=4, fill="#CDD3D9"))
    return str(doc)


def memory_cloud(width=300, height=250):
    """The soft-edged, sepia frame of something remembered."""
    doc = Doc(width, height)
    bumps = []
    for i in range(16):
        a = math.tau * i / 16
        bumps.append(
            el(
                "circle",
                cx=width / 2 + (width / 2 - 26) * math.cos(a),
                cy=height / 2 + (height / 2 - 26) * math.sin(a),
                r=26,
                fill="#F3E2C0",
                stroke=palette.WOOD,
                stroke_width=2,
            )
        )
    doc.add(*bumps)
    doc.add(
        el(
            "ellipse",
            cx=width / 2,
            cy=height / 2,
            rx=width / 2 - 26,
            ry=height / 2 - 26,
            fill="#F3E2C0",
        )
    )
    doc.add(
        el(
            "rect",
            x=40,
            y=height - 80,
            width=width - 80,
            height=24,
            fill=palette.WOOD,
            stroke=palette.WOOD_DARK,
            stroke_width=2,
        )
    )
    return str(doc)


def door(width=200, height=330):
    """The diner's sliding door with a short noren over it."""
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 4H{width - 4}V{height - 4}H4Z", palette.WOOD, line=2))
    for x in (20, width / 2 + 6):
        doc.add(inked("rect", x=x, y=70, width=width / 2 - 26, height=height - 96, fill="#CFE6EE"))
    for i in range(3):
        left = 10 + i * (width - 20) / 3
        d = f"M{left + 2} 10h{(width - 20) / 3 - 4}v60h{-((width - 20) / 3 - 4)}Z"
        doc.add(shaded(doc, d, palette.INDIGO, line=1.6))
    return str(doc)
