"""The map's moving and standing decorations: station, train, port, boats, festival square and
the cars, each a frame of the map atlas drawn in map coordinates (cars and boats in their own)."""


from tool.kit import motifs, palette, shapes
from tool.kit.shade import ground_shadow
from tool.kit.svg import el, group

from . import geometry as g
from . import nature
from .buildings import TEAL, lantern
from .iso import INK, Face, awning, box, gable, line, poly, rect

TRAIN_DIR = (0.8753, -0.4836)  # the track from the station towards the upper right
RIGHT_OUT = (-g.UL[0], -g.UL[1])


def vec(p, d, k):
    return (p[0] + d[0] * k, p[1] + d[1] * k)


class Ground:
    """Points on the ground by two arbitrary axes from an origin, and `up` above it."""

    def __init__(self, origin, p, q):
        self.o, self.p, self.q = origin, p, q

    def at(self, s, t, up=0.0):
        o, p, q = self.o, self.p, self.q
        return (o[0] + p[0] * s + q[0] * t, o[1] + p[1] * s + q[1] * t - up)


def prism(ground, s, t, h, near_q, near_p, top, line=2.3, up=0.0):
    """A box on `ground` of s along p and t along q, seen from its lowest corner: the face along
    q is filled `near_q`, the one along p `near_p`. Returns (group, face along p, face along q)."""
    a = [ground.at(0, 0, up), ground.at(s, 0, up), ground.at(s, t, up), ground.at(0, t, up)]
    lift = [(x, y - h) for x, y in a]
    face_q = [a[3], a[0], lift[0], lift[3]]
    face_p = [a[0], a[1], lift[1], lift[0]]
    parts = [poly(face_q, near_q, line), poly(face_p, near_p, line), poly(lift, top, line)]
    fp = Face(a[0], ground.p)
    fq = Face(a[3], (-ground.q[0], -ground.q[1]))
    fp.origin, fq.origin = a[0], a[3]
    return group(*parts), fp, fq


# The train -----------------------------------------------------------------------------------

TRAIN_SIZE = g.DECOR_SIZES["train"]
CAR_LENGTH, GAP, BODY_H = 86, 5, 34


def train(doc):
    """A two-car local train along the track, its lowest corner at the frame's bottom."""
    w, h = TRAIN_SIZE
    base = (g.TRAIN_WIDTH * g.COS + 1, h)
    parts = [ground_shadow(w / 2, h - 40, 80, 8)] if False else []
    for k in range(2):
        origin = vec(base, TRAIN_DIR, k * (CAR_LENGTH + GAP))
        parts.append(railcar(doc, origin, front=(k == 0), back=(k == 1)))
    return group(*parts)


def railcar(doc, origin, front, back):
    ground = Ground(origin, TRAIN_DIR, g.UL)
    body, side, end = prism(
        ground,
        CAR_LENGTH,
        g.TRAIN_WIDTH,
        BODY_H,
        palette.CREAM_LIGHT,
        palette.CREAM_SHADE,
        palette.tint(palette.YOLK, 0.4),
        up=5,
    )
    parts = []
    # bogies under the body
    for s in (14, CAR_LENGTH - 14):
        c = ground.at(s, 2)
        parts.append(el("ellipse", cx=c[0], cy=c[1] - 3, rx=9, ry=4, fill=INK))
    parts.append(body)
    side_face = Face(ground.at(0, 0, 5), TRAIN_DIR)
    end_face = Face(ground.at(0, g.TRAIN_WIDTH, 5), (-g.UL[0], -g.UL[1]))
    parts.append(side_face.rect(0, 4, CAR_LENGTH, 11, palette.VERMILION, line=1.4))
    parts.append(side_face.hline(0, CAR_LENGTH, 13, palette.YOLK, 2))
    for i in range(5):
        u = 8 + i * 15.5
        parts.append(side_face.rect(u, 17, u + 11, 28, "#BFE6F2", line=1.4))
        parts.append(side_face.hline(u + 2, u + 6, 25, palette.WHITE, 1.3))
    parts.append(end_face.rect(0, 4, g.TRAIN_WIDTH, 11, palette.VERMILION, line=1.4))
    parts.append(end_face.rect(6, 17, g.TRAIN_WIDTH - 6, 29, "#BFE6F2", line=1.4))
    for u in (5, g.TRAIN_WIDTH - 5):
        x, y = end_face.at(u, 8)
        parts.append(el("circle", cx=x, cy=y, r=2.3, fill=palette.YOLK, stroke=INK, stroke_width=1))
    roof = Ground(ground.at(0, 0, 5 + BODY_H), TRAIN_DIR, g.UL)
    parts.append(
        poly(
            [
                roof.at(6, 6),
                roof.at(CAR_LENGTH - 6, 6),
                roof.at(CAR_LENGTH - 6, 24),
                roof.at(6, 24),
            ],
            "#D9D3C7",
            line=1.3,
        )
    )
    if front:
        a, b = roof.at(30, 15), roof.at(44, 15)
        parts.append(line([a, (a[0] + 6, a[1] - 10), (b[0] - 2, b[1] - 10), b], INK, 1.6))
    return group(*parts)


# The station ---------------------------------------------------------------------------------


def station(doc):
    """A country station on the near side of the track: a platform the train's length, a shelter,
    a little station house with a clock and a train sign, a bench and flowers."""
    q0 = (g.TRAIN_STATION[0] + g.TRAIN_TRACK[0], g.TRAIN_STATION[1] + g.TRAIN_TRACK[1])
    ground = Ground(q0, TRAIN_DIR, g.UL)
    length = 2 * CAR_LENGTH + GAP
    parts = []
    # platform: a raised slab beside the track
    slab, front_face, _ = prism(
        Ground(ground.at(17, 19), TRAIN_DIR, g.UL),
        length - 11,
        26,
        6,
        "#E9E1D3",
        "#C9BEAE",
        "#F4EEE3",
        line=1.6,
    )
    parts.append(slab)
    top = Ground(ground.at(17, 19, 6), TRAIN_DIR, g.UL)
    parts.append(line([top.at(0, 3), top.at(length - 11, 3)], palette.YOLK, 2.2))
    # the station house at the back of the platform
    base = ground.at(96, 46)
    house, left, right = gable(
        base, 64, 26, 30, 16, palette.CREAM, palette.VERMILION_SHADE, along="a", eave=5, line=2
    )
    parts.append(house)
    parts.append(right.rect(8, 0, 20, 22, palette.WOOD_DARK, line=1.4))
    parts.append(right.rect(28, 10, 42, 22, "#BFE6F2", line=1.4))
    parts.append(right.rect(48, 10, 60, 22, "#BFE6F2", line=1.4))
    # clock on the gable
    cx, cy = left.at(13, 36)
    parts += [
        el("circle", cx=cx, cy=cy, r=5.5, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=1.4),
        line([(cx, cy), (cx, cy - 3.5)], INK, 1.2),
        line([(cx, cy), (cx + 2.5, cy)], INK, 1.2),
    ]
    # the shelter: a roof on posts over the front part of the platform
    post_ground = Ground(top.at(18, 8), TRAIN_DIR, g.UL)
    for s in (0, 56):
        p = post_ground.at(s, 0)
        parts.append(line([p, (p[0], p[1] - 30)], palette.WOOD_DARK, 2.6))
    roof = Ground(post_ground.at(-4, -4, 30), TRAIN_DIR, g.UL)
    parts.append(
        poly(
            [roof.at(0, 0), roof.at(66, 0), roof.at(66, 22, -4), roof.at(0, 22, -4)], TEAL, line=1.8
        )
    )
    parts.append(
        poly(
            [roof.at(0, 0), roof.at(66, 0), roof.at(66, 0, -4), roof.at(0, 0, -4)],
            palette.shade(TEAL, 0.25),
            line=1.6,
        )
    )
    # bench and sign board with a train icon on a post
    bench = Face(top.at(30, 14), TRAIN_DIR)
    parts.append(bench.rect(0, 5, 18, 8, palette.WOOD, line=1.3))
    parts.append(bench.rect(0, 8, 18, 13, palette.WOOD_LIGHT, line=1.3))
    sp = top.at(length - 4, 14)
    parts.append(line([sp, (sp[0], sp[1] - 26)], INK, 2))
    sign = Face((sp[0] - 14, sp[1] - 26 + 7), TRAIN_DIR)
    parts.append(sign.rect(0, 0, 30, 14, palette.CREAM_LIGHT, line=1.6))
    parts.append(sign.rect(4, 3, 26, 11, palette.INDIGO_LIGHT, line=1))
    parts.append(nature.bush(doc, *top.at(80, 20), 0.5, palette.LEAF, palette.SAKURA, seed=12))
    return group(*parts)


# The port and the boats ------------------------------------------------------------------------


def boat(doc, w=84, h=62):
    """A little fishing boat heading up and to the right, drawn in its own frame."""
    bow = (w - 6, 22)
    stern_l, stern_r = (8, 40), (22, 52)
    hull_d = (
        f"M{stern_l[0]} {stern_l[1]}L50 18Q{bow[0] - 6} {bow[1] - 6} {bow[0]} {bow[1]}"
        f"Q{bow[0] - 4} {bow[1] + 16} 60 {h - 12}L{stern_r[0]} {h - 4}Q12 {h - 8} "
        f"{stern_l[0]} {stern_l[1]}Z"
    )
    deck = (
        f"M{stern_l[0] + 3} {stern_l[1] - 1}L50 21Q{bow[0] - 8} {bow[1] - 3} {bow[0] - 3} {bow[1]}"
        f"L60 40L{stern_r[0]} 49Z"
    )
    parts = [
        el("ellipse", cx=w / 2 - 4, cy=h - 10, rx=34, ry=8, fill=palette.SKY, opacity=0.55),
        el("path", d=hull_d, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=2.3),
        el(
            "path",
            d=f"M{stern_l[0] + 2} {stern_l[1] + 8}L60 {h - 22}Q{bow[0] - 3} {bow[1] + 10} "
            f"{bow[0] - 1} {bow[1] + 4}",
            fill="none",
            stroke=palette.VERMILION,
            stroke_width=4,
        ),
        el("path", d=deck, fill=palette.WOOD_LIGHT, stroke=INK, stroke_width=1.4),
    ]
    cabin = Ground((26, 42), g.UR, g.UL)
    body, side, end = prism(
        cabin, 16, 12, 14, palette.CREAM_LIGHT, palette.CREAM_SHADE, palette.SKY, line=1.6
    )
    parts.append(body)
    parts.append(side.rect(3, 5, 13, 11, "#BFE6F2", line=1.1))
    mast = (52, 22)
    parts.append(line([mast, (mast[0], 2)], palette.WOOD_DARK, 2))
    parts.append(
        el(
            "path",
            d=f"M{mast[0]} 3L{mast[0] + 12} 7L{mast[0]} 11Z",
            fill=palette.VERMILION,
            stroke=INK,
            stroke_width=1.1,
        )
    )
    parts.append(line([(mast[0], 6), (bow[0] - 2, bow[1] - 1)], INK, 0.8))
    parts.append(line([(mast[0], 6), (stern_l[0] + 4, stern_l[1] - 2)], INK, 0.8))
    for x in (30, 40):
        parts.append(
            el(
                "circle",
                cx=x + 14,
                cy=36 - (x - 30) * 0.5,
                r=2.6,
                fill=palette.YOLK,
                stroke=INK,
                stroke_width=0.9,
            )
        )
    return group(*parts)


def port(doc):
    """The harbour by the sea wall: a stone quay with a shed and crates, a wooden jetty out into
    the water and a small red and white lighthouse at its end."""
    parts = []
    quay = Ground((546, 730), g.UR, g.UL)
    slab, _, _ = prism(quay, 80, 24, 8, "#DCD2C2", "#BDB2A1", "#ECE5D8", line=1.8)
    parts.append(slab)
    top = Ground(quay.at(0, 0, 8), g.UR, g.UL)
    shed, left, right = gable(
        top.at(6, 8), 40, 18, 22, 10, "#F2E6CF", palette.INDIGO_LIGHT, along="a", eave=4, line=1.8
    )
    parts.append(shed)
    parts.append(right.rect(10, 0, 28, 16, palette.WOOD, line=1.3))
    for k in range(4):
        parts.append(right.vline(12 + k * 4.5, 1, 15, palette.WOOD_DARK, 0.9))
    for s, c in ((60, palette.WOOD_LIGHT), (72, palette.WOOD), (66, palette.WOOD_LIGHT)):
        b, _, _ = prism(
            Ground(top.at(s, 6 if s != 66 else 6), g.UR, g.UL),
            10,
            10,
            9,
            c,
            palette.shade(c, 0.2),
            palette.tint(c, 0.3),
            line=1.3,
            up=0 if s != 66 else 9,
        )
        parts.append(b)
    # the jetty runs out from the quay's front, down and to the right
    jetty = Ground(quay.at(70, -2, 0), RIGHT_OUT, g.UR)
    for s in range(6, 86, 16):
        p = jetty.at(s, 2)
        parts.append(line([p, (p[0], p[1] + 10)], palette.WOOD_DARK, 3))
        p = jetty.at(s, 20)
        parts.append(line([p, (p[0], p[1] + 10)], palette.WOOD_DARK, 3))
    deck = [jetty.at(0, 0, 5), jetty.at(92, 0, 5), jetty.at(92, 22, 5), jetty.at(0, 22, 5)]
    parts.append(poly(deck, palette.WOOD_LIGHT, line=1.8))
    for s in range(8, 92, 8):
        parts.append(line([jetty.at(s, 0, 5), jetty.at(s, 22, 5)], palette.WOOD_SHADE, 1))
    for s in (20, 60):
        x, y = jetty.at(s, 1, 5)
        parts.append(el("rect", x=x - 2.5, y=y - 6, width=5, height=6, fill=INK))
    # the lighthouse at the jetty's end
    lx, ly = jetty.at(86, 11, 5)
    tower = f"M{lx - 9} {ly}L{lx - 6} {ly - 50}H{lx + 6}L{lx + 9} {ly}Z"
    parts += [
        el("path", d=tower, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=1.8),
        el(
            "path",
            d=f"M{lx - 8.2} {ly - 14}L{lx - 7.6} {ly - 26}H{lx + 7.6}L{lx + 8.2} {ly - 14}Z",
            fill=palette.VERMILION,
        ),
        el(
            "path",
            d=f"M{lx - 7} {ly - 38}L{lx - 6.6} {ly - 48}H{lx + 6.6}L{lx + 7} {ly - 38}Z",
            fill=palette.VERMILION,
        ),
        el("path", d=tower, fill="none", stroke=INK, stroke_width=1.8),
        rect(lx - 6, ly - 60, 12, 10, palette.YOLK, 1.6),
        el(
            "path",
            d=f"M{lx - 8} {ly - 60}Q{lx} {ly - 72} {lx + 8} {ly - 60}Z",
            fill=palette.VERMILION_SHADE,
            stroke=INK,
            stroke_width=1.6,
        ),
        el("rect", x=lx - 9, y=ly - 51, width=18, height=2.5, fill=INK),
    ]
    return group(*parts)


# The festival square ---------------------------------------------------------------------------


def yagura(doc, x, y):
    """The drum tower at the square's middle: a red and white skirted stage with a taiko drum."""
    stage = Ground((x, y), g.UR, g.UL)
    parts = []
    for s, t in ((4, 4), (34, 4), (4, 34), (34, 34)):
        p = stage.at(s, t)
        if (s, t) != (34, 34):
            parts.append(line([p, (p[0], p[1] - 44)], palette.WOOD_DARK, 3))
    body, side, end = prism(
        Ground(stage.at(0, 0), g.UR, g.UL),
        38,
        38,
        22,
        palette.WHITE,
        palette.CREAM,
        palette.WOOD_LIGHT,
        line=1.8,
        up=20,
    )
    parts.append(body)
    for face in (side, end):
        for k in range(0, 38, 8):
            parts.append(face.rect(k, 20, k + 4, 42, palette.VERMILION, line=0))
        parts.append(face.rect(0, 20, 38, 42, "none", line=1.8))
    top = Ground(stage.at(0, 0, 42), g.UR, g.UL)
    drum_c = top.at(19, 19)
    parts += [
        el(
            "ellipse",
            cx=drum_c[0],
            cy=drum_c[1] - 8,
            rx=12,
            ry=10,
            fill=palette.WOOD,
            stroke=INK,
            stroke_width=1.8,
        ),
        el(
            "ellipse",
            cx=drum_c[0] - 3,
            cy=drum_c[1] - 9,
            rx=7,
            ry=7.5,
            fill=palette.CREAM,
            stroke=INK,
            stroke_width=1.4,
        ),
        motifs.blossom(drum_c[0] - 3, drum_c[1] - 9, 0.3, palette.VERMILION),
    ]
    for s, t in ((0, 0), (38, 0), (0, 38)):
        p = top.at(s, t)
        parts.append(line([p, (p[0], p[1] - 16)], palette.WOOD_DARK, 2.4))
    roof = Ground(top.at(-4, -4, 16), g.UR, g.UL)
    parts.append(
        poly(
            [roof.at(0, 0), roof.at(46, 0), roof.at(46, 46), roof.at(0, 46)],
            palette.WOOD_DARK,
            line=1.8,
        )
    )
    parts.append(
        poly(
            [roof.at(4, 4, 8), roof.at(42, 4, 8), roof.at(42, 42, 8), roof.at(4, 42, 8)],
            palette.WOOD,
            line=1.6,
        )
    )
    return group(*parts), roof.at(23, 23, 8)


def stall(doc, base, colour, goods):
    """A festival food stall whose counter faces the street to the lower left."""
    body, left, right, roof = box(base, 28, 20, 20, palette.WOOD_LIGHT, top=palette.WOOD)
    parts = [body, left.rect(2, 10, 18, 13, palette.CREAM_LIGHT, line=1.2)]
    for i, c in enumerate(goods):
        x, y = left.at(4 + i * 5, 13)
        parts.append(el("circle", cx=x, cy=y - 2, r=2.2, fill=c, stroke=INK, stroke_width=0.8))
    parts.append(
        awning(left, (-g.UR[0], -g.UR[1]), -1, 21, 26, 9, 4, [colour, palette.WHITE], 4, line=1.6)
    )
    return group(*parts)


def nobori(x, y, colour):
    """A tall festival banner on a pole, standing at (x, y)."""
    return group(
        ground_shadow(x + 2, y, 4, 1.5),
        line([(x, y), (x, y - 54)], palette.WOOD_DARK, 1.8),
        line([(x, y - 52), (x + 12, y - 52)], palette.WOOD_DARK, 1.6),
        el(
            "path",
            d=f"M{x + 1} {y - 51}H{x + 12}V{y - 20}L{x + 6.5} {y - 24}L{x + 1} {y - 20}Z",
            fill=colour,
            stroke=INK,
            stroke_width=1.3,
        ),
        el("circle", cx=x + 6.5, cy=y - 42, r=2.6, fill=palette.CREAM_LIGHT),
        line([(x + 4, y - 34), (x + 9, y - 34)], palette.CREAM_LIGHT, 1.6),
        line([(x + 4, y - 29), (x + 9, y - 29)], palette.CREAM_LIGHT, 1.6),
    )


def goldfish_tub(x, y):
    return group(
        el(
            "ellipse",
            cx=x,
            cy=y,
            rx=16,
            ry=7,
            fill=palette.INDIGO_LIGHT,
            stroke=INK,
            stroke_width=1.6,
        ),
        el("ellipse", cx=x, cy=y - 1.5, rx=13, ry=5, fill=palette.SKY),
        *(
            el("path", d=shapes.blob(x + dx, y - 2 + dy, 2.4, 1.4), fill=palette.LANTERN)
            for dx, dy in ((-6, 0), (2, -1), (6, 1.5), (-1, 2))
        ),
    )


def festival(doc):
    """The summer festival on the square: the drum tower, strings of lanterns to four poles and
    food stalls along the two near sides."""
    c = (355, 318)
    parts = []
    poles = [(300, 262), (414, 262), (246, 318), (466, 318)]
    tower, crown = yagura(doc, c[0], c[1] + 10)
    far = [p for p in poles if p[1] < c[1]]
    near = [p for p in poles if p[1] >= c[1]]
    strings = []
    for p in poles:
        top = (p[0], p[1] - 48)
        mid = ((top[0] + crown[0]) / 2, (top[1] + crown[1]) / 2 + 12)
        strings.append((top, mid))
        strings[-1] = (top, mid)

    def pole(p):
        return group(
            ground_shadow(p[0] + 2, p[1], 5, 2),
            line([p, (p[0], p[1] - 50)], palette.WOOD_DARK, 2.6),
        )

    def garland(p):
        top = (p[0], p[1] - 48)
        mid = ((top[0] + crown[0]) / 2, (top[1] + crown[1]) / 2 + 14)
        d = f"M{top[0]:.1f} {top[1]:.1f}Q{mid[0]:.1f} {mid[1]:.1f} {crown[0]:.1f} {crown[1]:.1f}"
        bits = [el("path", d=d, fill="none", stroke=INK, stroke_width=1)]
        for k in range(1, 6):
            t = k / 6
            x = (1 - t) ** 2 * top[0] + 2 * (1 - t) * t * mid[0] + t * t * crown[0]
            y = (1 - t) ** 2 * top[1] + 2 * (1 - t) * t * mid[1] + t * t * crown[1]
            bits.append(lantern(x, y, 0.55 if k % 2 else 0.5))
        return group(*bits)

    stalls = [
        stall(doc, (268, 336), palette.VERMILION, [palette.WOOD, palette.WOOD, palette.WOOD]),
        stall(doc, (306, 358), palette.INDIGO_LIGHT, [palette.SKY, palette.SAKURA, palette.YOLK]),
    ]
    right_stalls = [
        stall(
            doc, (412, 354), palette.LEAF, [palette.VERMILION, palette.LANTERN, palette.VERMILION]
        ),
    ]
    parts += [pole(p) for p in far]
    parts += [garland(p) for p in far]
    parts.append(tower)
    parts += stalls + right_stalls
    parts += [
        nobori(252, 344, palette.VERMILION),
        nobori(464, 342, palette.INDIGO_LIGHT),
        nobori(396, 376, palette.LEAF),
    ]
    parts.append(goldfish_tub(352, 352))
    parts += [pole(p) for p in near]
    parts += [garland(p) for p in near]
    return group(*parts)


# The cars ------------------------------------------------------------------------------------

CAR_FRAME = (64, 80)
CAR_COLOURS = [
    palette.VERMILION,
    palette.YOLK,
    "#5BB8DC",
    palette.LEAF,
    "#F49AA8",
    palette.INDIGO_LIGHT,
]
CAR_LENGTH_, CAR_WIDTH = 33, 19


def car(doc, colour, up):
    """A small round-shouldered car whose footprint's middle is the frame's middle. Not mirrored,
    the "d" car heads down to the left (front and left side seen), the "u" car up to the left
    (back and left side seen)."""
    w, h = CAR_FRAME
    shade_ = palette.shade(colour, 0.22)
    light = palette.tint(colour, 0.35)
    if up:
        p, q = (g.UR, CAR_WIDTH), (g.UL, CAR_LENGTH_)
    else:
        p, q = (g.UR, CAR_LENGTH_), (g.UL, CAR_WIDTH)
    (pv, ps), (qv, qs) = p, q
    c0 = (w / 2 - pv[0] * ps / 2 - qv[0] * qs / 2, h / 2 - pv[1] * ps / 2 - qv[1] * qs / 2)
    ground = Ground(c0, pv, qv)
    parts = [
        poly(
            [
                ground.at(-2, -2),
                ground.at(ps + 4, -2),
                ground.at(ps + 4, qs + 2),
                ground.at(-2, qs + 2),
            ],
            INK,
            line=0,
            opacity=0.2,
        )
    ]
    body, side_p, side_q = prism(ground, ps, qs, 10, colour, shade_, light, line=1.8, up=3)
    # wheels along the long side, drawn first so that the body sits on them
    long_face = Face(ground.at(0, 0), pv) if not up else Face(ground.at(0, qs), (-qv[0], -qv[1]))
    length = CAR_LENGTH_
    for u in (length * 0.22, length * 0.78):
        x, y = long_face.at(u, 3)
        parts.append(el("ellipse", cx=x, cy=y, rx=4.2, ry=4.6, fill=INK))
        parts.append(el("ellipse", cx=x - 0.8, cy=y - 0.6, rx=1.8, ry=2, fill="#8E8A8A"))
    parts.append(body)
    # cabin on the body's top
    if up:
        cab = Ground(ground.at(1.5, qs * 0.12, 13), pv, qv)
        cab_body, cab_p, cab_q = prism(
            cab, ps - 3, qs * 0.58, 10, light, colour, palette.tint(colour, 0.55), line=1.6
        )
        parts.append(cab_body)
        parts.append(cab_p.rect(2.5, 2, ps - 5.5, 8, "#BFE6F2", line=1.1))  # back window
        parts.append(cab_q.rect(2, 2, qs * 0.58 - 2, 8, "#BFE6F2", line=1.1))
        parts.append(cab_q.vline(qs * 0.29, 2, 8, light, 1.5))
        rear = Face(ground.at(0, 0, 3), pv)
        for u in (2.5, ps - 2.5):
            x, y = rear.at(u, 6)
            parts.append(rect(x - 1.8, y - 1.6, 3.6, 3.2, palette.VERMILION_SHADE, 0.7))
        parts.append(rear.rect(ps * 0.3, 2, ps * 0.7, 4.5, palette.CREAM_LIGHT, line=0.8))
    else:
        cab = Ground(ground.at(ps * 0.3, 1.5, 13), pv, qv)
        cab_body, cab_p, cab_q = prism(
            cab, ps * 0.6, qs - 3, 10, light, colour, palette.tint(colour, 0.55), line=1.6
        )
        parts.append(cab_body)
        parts.append(cab_q.rect(2, 2, qs - 5, 8, "#BFE6F2", line=1.1))  # windscreen
        parts.append(cab_p.rect(2, 2, ps * 0.6 - 2, 8, "#BFE6F2", line=1.1))
        parts.append(cab_p.vline(ps * 0.3, 2, 8, light, 1.5))
        front = Face(ground.at(0, qs, 3), (-qv[0], -qv[1]))
        for u in (3, qs - 3):
            x, y = front.at(u, 6)
            parts.append(
                el("circle", cx=x, cy=y, r=2, fill=palette.YOLK, stroke=INK, stroke_width=0.8)
            )
        parts.append(front.rect(qs * 0.3, 2, qs * 0.7, 4.5, palette.CREAM_LIGHT, line=0.8))
    # a gleam along the roof's edge
    return group(*parts)
