"""The nine guests of the diner, each told apart at a glance from the front, side and back.

Their fronts are the cast sheet's; what is drawn here is how they look from the side (facing
left) and from behind, in head coordinates for hair (neck at (0, 127)) and in figure space for
bodies.
"""

from .. import palette
from ..svg import el, group
from . import parts
from .draw import Piece, capsule, cloud, mark, mirror, oval, p, part, path, smooth
from .gait import Gait
from .outfit import Outfit

HAIR_LINE = dict(line=3, contour=6.7, shift=(3.5, -4.5))


def hair(doc, d, colour, shade, *marks, **style):
    return part(doc, Piece(d, colour, shade, marks=list(marks), **dict(HAIR_LINE, **style)))


def strands(d, colour, width=1.4):
    return mark(d, colour, width)


def gloss(d):
    return el("path", d=d, fill=palette.WHITE, opacity=0.35)


# Shapes several heads share: a short cap of hair from the side and from behind.
CAP_SIDE = smooth(
    [
        (-50, 60),
        (-50, 36),
        (-30, 17),
        (4, 11),
        (36, 19),
        (55, 42),
        (59, 72),
        (54, 100),
        (40, 112),
        (26, 108),
        (20, 88),
        (12, 72),
        (-4, 64),
        (-22, 58),
        (-38, 62),
    ]
)
CAP_BACK = smooth(
    mirror([(0, 12), (32, 17), (52, 38), (58, 66), (54, 96), (40, 114), (18, 121), (0, 122)])
)


def torso_shape(w, top=67, hem=114, belly=0.0, flare=0.0):
    """A body from the front or back: shoulders, a waist, a hem."""
    return smooth(
        mirror(
            [
                (0, top),
                (7, top + 0.5),
                (w - 3, top + 3.5),
                (w, top + 10),
                (w + belly * 0.6, top + 22),
                (w + belly + flare * 0.5, hem - 10),
                (w + flare, hem - 1.5),
                (w * 0.6 + flare, hem),
                (0, hem + 0.3),
            ]
        )
    )


def torso_profile(front, back, top=67, hem=114, belly=0.0, flare=0.0):
    """A body from the side, facing left: `front` and `back` are its half depths."""
    return smooth(
        [
            (-4, top),
            (-front + 1, top + 4),
            (-front, top + 14),
            (-front - belly, top + 28),
            (-front - flare - belly * 0.5, hem - 6),
            (-front - flare + 1, hem),
            (back + flare * 0.6, hem),
            (back + flare * 0.4, hem - 6),
            (back, top + 20),
            (back - 1, top + 5),
            (4, top - 0.5),
        ]
    )


def skirt(w, top, hem, flare, colour, shade, pleats=0, **style):
    d = smooth(
        mirror(
            [
                (0, top),
                (w, top + 0.5),
                (w + flare * 0.5, (top + hem) / 2),
                (w + flare, hem - 1),
                (w * 0.5 + flare, hem + 1),
                (0, hem + 1.5),
            ]
        )
    )
    marks = [
        mark(
            f"M{p(x * (w + flare) / (pleats + 1) * 2 - (w + flare), top + 4)}L"
            f"{p((x * (w + flare) / (pleats + 1) * 2 - (w + flare)) * 1.15, hem - 1)}",
            shade,
            1.2,
        )
        for x in range(1, pleats + 1)
    ]
    return Piece(d, colour, shade, marks=marks, **style)


def skirt_side(front, back, top, hem, flare, colour, shade):
    d = smooth(
        [
            (-front, top),
            (back, top),
            (back + flare * 0.7, (top + hem) / 2),
            (back + flare, hem),
            (0, hem + 1.5),
            (-front - flare, hem),
            (-front - flare * 0.6, (top + hem) / 2),
        ]
    )
    return Piece(d, colour, shade)


class Grandpa(Outfit):
    sheet = prefix = "guest-old-man"
    gait = Gait(
        cycle=0.72,
        bob=1.0,
        stride=17,
        knee=30,
        swing=12,
        lean=2,
        sway=1.6,
        lift=2.6,
        hunch=5,
        spring=0.5,
    )
    arm = parts.Arm("#3F7F46", length="long", cuff="#E8B97A")
    legs = parts.Legs("#8C5630", "#C98B4B")
    items = {"item_r": "cane"}
    ear = True
    hair = "#EFEAE4"
    hair_shade = "#CDC4BE"

    def hair_side(self):
        c = self._scratch()
        skull = smooth(
            [
                (-46, 62),
                (-44, 36),
                (-24, 20),
                (4, 16),
                (32, 24),
                (48, 46),
                (50, 70),
                (40, 80),
                (14, 76),
                (-10, 66),
                (-30, 60),
            ]
        )
        tuft = cloud([(20, 74), (32, 64), (48, 66), (57, 80), (55, 96), (44, 104), (32, 98)])
        brow = smooth([(-44, 76), (-36, 68), (-22, 67), (-16, 74), (-30, 78)])
        stache = smooth([(-56, 104), (-50, 98), (-40, 99), (-32, 104), (-38, 110), (-50, 111)])
        beard = smooth([(-48, 110), (-34, 108), (-24, 116), (-34, 134), (-44, 142), (-50, 126)])
        top = group(
            part(
                c,
                Piece(
                    skull, self.skin, self.skin_shade, highlight=oval(-12, 30, 12, 6), **HAIR_LINE
                ),
            ),
            el("path", d="M-4 16C-6 8 2 6 0 0", fill="none", stroke=palette.INK, stroke_width=2.4),
            hair(c, tuft, self.hair, self.hair_shade),
            hair(c, beard, "#FFFDF7", "#EBDDCB"),
            hair(c, stache, "#FFFDF7", "#EBDDCB"),
            hair(c, brow, "#FFFDF7", "#EBDDCB", line=2.4, contour=5),
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        skull = smooth(
            mirror([(0, 16), (30, 22), (48, 44), (50, 74), (40, 96), (20, 108), (0, 110)])
        )
        tufts = "".join(
            hair(
                c,
                cloud(
                    [
                        (s * 36, 74),
                        (s * 46, 64),
                        (s * 57, 72),
                        (s * 59, 88),
                        (s * 50, 100),
                        (s * 38, 94),
                    ]
                ),
                self.hair,
                self.hair_shade,
            )
            for s in (-1, 1)
        )
        top = group(
            part(
                c,
                Piece(
                    skull, self.skin, self.skin_shade, highlight=oval(-14, 34, 10, 6), **HAIR_LINE
                ),
            ),
            el("path", d="M2 16C0 8 8 6 6 0", fill="none", stroke=palette.INK, stroke_width=2.4),
            tufts,
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        robe = torso_profile(11, 12, top=70, hem=128, flare=2)
        haori = smooth(
            [(-6, 70), (-12, 76), (-13, 100), (-12, 126), (13, 127), (14, 100), (12, 74), (4, 69)]
        )
        return part(
            c,
            Piece(robe, "#E8B97A", "#C98B4B", marks=[mark("M-12 104L13 104", "#6F4126", 3.4)]),
            Piece(haori, "#3F7F46", "#30653B", marks=[mark("M-9 74L-7 126", "#30653B", 1.2)]),
        )

    def torso_back(self, c):
        robe = torso_shape(17, top=71, hem=128)
        return part(
            c,
            Piece(
                robe,
                "#3F7F46",
                "#30653B",
                marks=[
                    mark("M0 74L0 126", "#30653B", 1.3),
                    mark("M-17 104Q0 106 17 104", "#6F4126", 2.6),
                ],
            ),
        )

    def item_pictures(self, view):
        pivots = self._pivots(view)
        x, y = pivots["hand_r"]
        top = (x - 1.5, y + 1)
        stick = capsule(top, (x - 4, 149), 1.6, 1.4, bulge=0)
        tx, ty = top
        crook = path("M", (tx - 0.5, ty + 1), "C", (tx - 1, ty - 6), (tx + 7, ty - 6), (tx + 6, ty))
        c = self._scratch()
        c.add(
            group(
                el("path", d=crook, fill="none", stroke=palette.INK, stroke_width=5),
                el("path", d=crook, fill="none", stroke="#C98B4B", stroke_width=2.4),
                part(c, Piece(stick, "#C98B4B", "#A96E3A", line=1.3, contour=3.2)),
            )
        )
        return {"item_r": {"cane": c}}


class Stout(Outfit):
    sheet = prefix = "guest-stout"
    gait = Gait(cycle=0.66, bob=1.4, stride=18, knee=30, swing=16, lean=-1, sway=3.4, lift=2.8)
    arm = parts.Arm("#FFFDF7", length="short", width=5.6)
    legs = parts.Legs("#8C5630", "#3E4666", width=6.6)
    pivots = {
        "arm_l": (21, 78),
        "fore_l": (24.5, 91),
        "hand_l": (26, 102),
        "arm_r": (-21, 78),
        "fore_r": (-24.5, 91),
        "hand_r": (-26, 102),
    }

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            [
                (-50, 58),
                (-48, 34),
                (-28, 16),
                (6, 10),
                (38, 18),
                (56, 42),
                (58, 72),
                (52, 94),
                (38, 98),
                (22, 92),
                (16, 76),
                (4, 66),
                (-14, 60),
                (-32, 54),
            ]
        )
        return (
            self._with_defs(
                c,
                hair(
                    c,
                    cap,
                    self.hair,
                    self.hair_shade,
                    strands("M-30 28Q-6 22 16 30", "#46322F"),
                    gloss(oval(-18, 26, 10, 4)),
                ),
            ),
            None,
        )

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(mirror([(0, 10), (32, 15), (52, 36), (58, 66), (54, 92), (36, 104), (0, 106)]))
        return (
            self._with_defs(
                c, hair(c, cap, self.hair, self.hair_shade, strands("M-4 12Q8 40 2 70", "#46322F"))
            ),
            None,
        )

    def torso_side(self, c):
        shirt = torso_profile(13, 13, top=66, hem=120, belly=15)
        return part(
            c,
            Piece(smooth([(-18, 112), (14, 112), (15, 121), (-20, 121)]), "#3E4666", "#2E334E"),
            Piece(
                shirt,
                "#FFFDF7",
                "#EBDDCB",
                marks=[
                    mark("M-17 74L-20 94L-16 92Z", palette.VERMILION),
                    mark("M-22 112Q0 115 14 112", "#3E4666", 4),
                ],
            ),
        )

    def torso_back(self, c):
        shirt = torso_shape(25, top=66, hem=120, belly=4)
        return part(
            c,
            Piece(
                shirt,
                "#FFFDF7",
                "#EBDDCB",
                marks=[
                    mark("M-27 112Q0 116 27 112", "#3E4666", 5),
                    mark("M0 70L0 110", "#EBDDCB", 1.2),
                ],
            ),
        )


class OfficeLady(Outfit):
    sheet = prefix = "guest-office"
    gait = Gait(cycle=0.56, bob=1.3, stride=22, knee=38, swing=18, lean=1.5, sway=2.6)
    arm = parts.Arm("#2F4B7C", length="long", cuff="#FFFDF7", width=4.7)
    legs = parts.Legs("#E2543A", None, sock=None, width=4.6)
    items = {"item_r": "handbag"}
    ear = False

    def hair_back_front(self):
        return self.lifted("hair-back", self.head_transform)

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            [
                (-52, 66),
                (-50, 36),
                (-30, 16),
                (4, 10),
                (38, 18),
                (56, 42),
                (60, 70),
                (56, 96),
                (44, 108),
                (28, 100),
                (22, 80),
                (10, 66),
                (-8, 60),
                (-28, 58),
                (-44, 70),
            ]
        )
        tail = smooth(
            [
                (40, 22),
                (58, 14),
                (72, 30),
                (74, 70),
                (68, 110),
                (58, 132),
                (52, 108),
                (56, 70),
                (50, 40),
            ]
        )
        tie = oval(48, 22, 8, 7)
        top = group(
            hair(
                c,
                cap,
                self.hair,
                self.hair_shade,
                strands("M-34 30Q0 18 30 30", "#46322F"),
                gloss(oval(-14, 24, 12, 4)),
            ),
            part(c, Piece(tie, palette.VERMILION, **HAIR_LINE)),
        )
        return self._with_defs(c, top), self._with_defs(
            c, hair(c, tail, self.hair, self.hair_shade, strands("M62 40Q66 80 60 118", "#46322F"))
        )

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(mirror([(0, 10), (32, 15), (52, 36), (58, 66), (56, 96), (40, 112), (0, 116)]))
        tail = smooth(
            [(0, 8), (16, 20), (18, 60), (12, 104), (2, 138), (-8, 104), (-14, 60), (-14, 22)]
        )
        top = group(
            hair(c, cap, self.hair, self.hair_shade, strands("M0 14Q-6 50 -2 100", "#46322F")),
            hair(c, tail, self.hair, self.hair_shade, strands("M2 30Q6 70 2 118", "#46322F")),
            part(c, Piece(oval(0, 18, 9, 7), palette.VERMILION, **HAIR_LINE)),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        blazer = torso_profile(9, 10, top=67, hem=106)
        return part(
            c,
            skirt_side(9, 10, 102, 124, 2, "#2F4B7C", "#233960"),
            Piece(
                blazer,
                "#2F4B7C",
                "#233960",
                marks=[
                    mark("M-9 70L-4 82L-9 92", "#5573A8", 1.3),
                    mark("M-6 71L-2 74", "#FFFDF7", 2.4),
                ],
            ),
        )

    def torso_back(self, c):
        return part(
            c,
            skirt(15, 102, 124, 2, "#2F4B7C", "#233960"),
            Piece(
                torso_shape(17, top=67, hem=106),
                "#2F4B7C",
                "#233960",
                marks=[
                    mark("M0 72L0 104", "#233960", 1.2),
                    mark("M-6 68Q0 72 6 68", "#FFFDF7", 2.2),
                ],
            ),
        )

    def item_pictures(self, view):
        x, y = self._pivots(view)["hand_r"]
        c = self._scratch()
        body = smooth(
            [
                (x - 8, y + 9),
                (x + 8, y + 9),
                (x + 9, y + 17),
                (x + 7, y + 20),
                (x - 7, y + 20),
                (x - 9, y + 17),
            ]
        )
        handle = f"M{p(x - 4, y + 9)}C{p(x - 4, y + 1)} {p(x + 4, y + 1)} {p(x + 4, y + 9)}"
        c.add(
            group(
                el("path", d=handle, fill="none", stroke=palette.INK, stroke_width=3.4),
                el("path", d=handle, fill="none", stroke="#A96E3A", stroke_width=1.6),
                part(
                    c,
                    Piece(
                        body,
                        "#C98B4B",
                        "#A96E3A",
                        marks=[mark(oval(x, y + 13, 2, 1.6), palette.YOLK)],
                    ),
                ),
            )
        )
        return {"item_r": {"handbag": c}}


class Afro(Outfit):
    sheet = prefix = "guest-afro"
    gait = Gait(
        cycle=0.56, bob=2.4, stride=26, knee=48, swing=30, lean=1, sway=3.0, lift=4.4, spring=1.4
    )
    skin = "#CE9160"
    skin_shade = "#B57646"
    arm = parts.Arm("#F59B38", skin="#CE9160", length="short")
    legs = parts.Legs("#FFFDF7", "#3FA7C9")

    def hair_side(self):
        c = self._scratch()
        puff = cloud(
            [
                (-56, 66),
                (-66, 40),
                (-58, 12),
                (-34, -10),
                (0, -18),
                (34, -12),
                (60, 6),
                (74, 34),
                (76, 64),
                (62, 92),
                (38, 98),
                (22, 78),
                (6, 66),
                (-16, 60),
                (-38, 56),
            ],
            puff=0.3,
            flat=(11, 12, 13, 14),
        )
        curls = "".join(
            mark(f"M{p(x, y)}q4 -5 9 -1", "#927268", 2.0)
            for x, y in ((-40, 20), (-10, 2), (24, 8), (46, 30), (12, 36), (-26, 38), (52, 60))
        )
        return self._with_defs(c, hair(c, puff, self.hair, self.hair_shade, curls)), None

    def hair_back_view(self):
        c = self._scratch()
        puff = cloud(
            mirror(
                [(0, -17), (36, -12), (62, 8), (74, 40), (72, 74), (56, 100), (28, 110), (0, 113)]
            ),
            puff=0.3,
        )
        curls = "".join(
            mark(f"M{p(x, y)}q4 -5 9 -1", "#927268", 2.0)
            for x, y in (
                (-40, 20),
                (-10, 2),
                (24, 8),
                (46, 30),
                (12, 40),
                (-26, 44),
                (40, 70),
                (-44, 70),
                (0, 80),
            )
        )
        return self._with_defs(c, hair(c, puff, self.hair, self.hair_shade, curls)), None

    def torso_side(self, c):
        flowers = [
            mark(oval(x, y, 2.4, 2.4), "#FFF6E2") for x, y in ((-4, 82), (4, 100), (-7, 104))
        ]
        return part(
            c,
            Piece(
                torso_profile(9, 10, top=66, hem=114),
                "#F59B38",
                "#DB7B26",
                marks=flowers + [mark("M-9 70L-3 78", "#FFFDF7", 2.2)],
            ),
        )

    def torso_back(self, c):
        flowers = [
            mark(oval(x, y, 2.6, 2.6), "#FFF6E2")
            for x, y in ((-9, 84), (8, 92), (-4, 104), (11, 106))
        ]
        return part(
            c,
            Piece(
                torso_shape(17, top=66, hem=114),
                "#F59B38",
                "#DB7B26",
                marks=flowers + [mark("M-8 68Q0 73 8 68", "#FFFDF7", 2.4)],
            ),
        )


class Otaku(Outfit):
    sheet = prefix = "guest-geek"
    gait = Gait(
        cycle=0.5, bob=1.2, stride=20, knee=34, swing=12, lean=5, sway=1.4, lift=3.0, hunch=3
    )
    arm = parts.Arm("#7DB84A", length="long", cuff="#3F7F46")
    legs = parts.Legs("#E2543A", "#2F4B7C")
    hair = "#3E4666"
    hair_shade = "#2E334E"
    ear = True

    def front_body(self):
        return {
            "torso": {"torso": parts_canvas(self.lifted("body"), self.lifted("straps"))},
            "pack": {"pack": parts_canvas(self.lifted("backpack"))},
        }

    def hair_side(self):
        c = self._scratch()
        spikes = smooth(
            [
                (-54, 66),
                (-60, 44),
                (-48, 30),
                (-54, 16),
                (-30, 12),
                (-24, -2),
                (0, 8),
                (14, -6),
                (28, 10),
                (50, 8),
                (50, 26),
                (66, 36),
                (60, 56),
                (66, 76),
                (54, 92),
                (40, 100),
                (26, 96),
                (20, 80),
                (6, 66),
                (-14, 62),
                (-34, 60),
            ],
        )
        band = smooth(
            [
                (-52, 40),
                (-30, 26),
                (10, 22),
                (50, 34),
                (58, 44),
                (54, 52),
                (10, 34),
                (-30, 38),
                (-50, 50),
            ]
        )
        glasses = group(
            el("path", d=oval(-36, 92, 13, 12), fill="#DCEFF5", opacity=0.4),
            el(
                "path",
                d=oval(-36, 92, 13, 12) + "M-23 92L12 90",
                fill="none",
                stroke=palette.INK,
                stroke_width=4,
            ),
        )
        top = group(
            hair(c, spikes, self.hair, self.hair_shade, gloss(oval(-20, 22, 10, 4))),
            part(c, Piece(band, palette.VERMILION, "#BF3D2C", **HAIR_LINE)),
            glasses,
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        spikes = smooth(
            mirror(
                [
                    (0, 4),
                    (14, -6),
                    (30, 10),
                    (50, 8),
                    (52, 28),
                    (64, 40),
                    (60, 64),
                    (62, 86),
                    (46, 104),
                    (24, 112),
                    (0, 114),
                ]
            )
        )
        band = smooth(mirror([(0, 26), (40, 30), (60, 42), (58, 54), (40, 44), (0, 40)]))
        knot = smooth(
            [(0, 34), (-14, 44), (-20, 64), (-8, 58), (0, 46), (6, 62), (18, 66), (10, 44)]
        )
        top = group(
            hair(c, spikes, self.hair, self.hair_shade),
            part(
                c,
                Piece(band, palette.VERMILION, "#BF3D2C", **HAIR_LINE),
                Piece(knot, palette.VERMILION, "#BF3D2C", **HAIR_LINE),
            ),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        pack = smooth([(6, 72), (20, 70), (26, 82), (26, 108), (20, 114), (8, 112)])
        return part(
            c,
            Piece(pack, "#F59B38", "#DB7B26", marks=[mark("M12 92L24 92", "#DB7B26", 1.6)]),
            Piece(
                torso_profile(9, 9, top=67, hem=116),
                "#7DB84A",
                "#3F7F46",
                marks=[
                    mark("M-9 76L9 76M-9 88L9 88M-9 100L9 100", "#3F7F46", 1.5),
                    mark("M-1 72L-1 114", "#3F7F46", 1.5),
                    mark("M-2 70L6 72L6 104", "#8C5630", 2.6),
                ],
            ),
        )

    def torso_back(self, c):
        return part(
            c,
            Piece(
                torso_shape(18, top=67, hem=116),
                "#7DB84A",
                "#3F7F46",
                marks=[
                    mark("M-18 80L18 80M-18 94L18 94M-18 106L18 106", "#3F7F46", 1.5),
                    mark("M-6 68L-6 116M6 68L6 116", "#3F7F46", 1.5),
                ],
            ),
            Piece(
                smooth(
                    [
                        (-16, 72),
                        (16, 72),
                        (18, 84),
                        (17, 110),
                        (10, 114),
                        (-10, 114),
                        (-17, 110),
                        (-18, 84),
                    ]
                ),
                "#F59B38",
                "#DB7B26",
                marks=[
                    mark(oval(0, 96, 9, 8), "#DB7B26"),
                    mark("M-12 84Q0 80 12 84", "#FFFDF7", 1.6),
                    mark(oval(9, 78, 2.4, 2.4), "#F7B3B8"),
                ],
            ),
        )


class FlowerWoman(Outfit):
    sheet = prefix = "guest-flower"
    gait = Gait(cycle=0.58, bob=1.5, stride=20, knee=40, swing=18, lean=1, sway=2.4)
    arm = parts.Arm("#FFFDF7", length="short", width=5.4)
    legs = parts.Legs("#FFFDF7", None, sock="#FFFDF7", width=4.6)
    hair = "#DB8446"
    hair_shade = "#B9622F"
    ear = False

    def hair_back_front(self):
        return self.lifted("hair-back", self.head_transform)

    def _flower(self, c, x, y, s=1.0):
        petals = "".join(
            el(
                "path",
                d=oval(x + 7 * s * dx, y + 7 * s * dy, 6 * s, 6 * s),
                fill="#FFFDF7",
                stroke=palette.INK,
                stroke_width=2.4,
            )
            for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))
        )
        return group(
            petals,
            el(
                "path",
                d=oval(x, y, 4 * s, 4 * s),
                fill=palette.YOLK,
                stroke=palette.INK,
                stroke_width=1.8,
            ),
        )

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            [
                (-54, 70),
                (-52, 38),
                (-30, 16),
                (4, 10),
                (40, 18),
                (58, 44),
                (60, 76),
                (52, 92),
                (28, 96),
                (18, 80),
                (6, 66),
                (-14, 58),
                (-34, 58),
                (-46, 76),
            ]
        )
        flow = smooth(
            [
                (10, 40),
                (50, 30),
                (70, 60),
                (72, 110),
                (78, 150),
                (60, 176),
                (40, 168),
                (30, 140),
                (18, 110),
                (12, 80),
            ]
        )
        top = group(
            hair(
                c,
                cap,
                self.hair,
                self.hair_shade,
                strands("M-36 32Q0 18 36 30", "#B9622F"),
                gloss(oval(-16, 24, 12, 4)),
            ),
            self._flower(c, 20, 34, 1.1),
        )
        behind = hair(
            c, flow, self.hair, self.hair_shade, strands("M44 60Q60 110 52 160", "#B9622F")
        )
        return self._with_defs(c, top), self._with_defs(c, behind)

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(
            mirror([(0, 10), (34, 15), (54, 38), (60, 70), (58, 100), (46, 112), (0, 114)])
        )
        flow = smooth(
            mirror(
                [(0, 60), (40, 60), (62, 90), (66, 130), (70, 160), (50, 176), (20, 168), (0, 172)]
            )
        )
        top = group(
            hair(c, cap, self.hair, self.hair_shade, strands("M0 12Q-4 60 0 110", "#B9622F")),
            self._flower(c, 46, 40, 1.1),
        )
        behind = hair(
            c,
            flow,
            self.hair,
            self.hair_shade,
            strands("M-30 90Q-36 130 -30 166M30 90Q36 130 30 166M0 100L0 170", "#B9622F"),
        )
        return self._with_defs(c, top), self._with_defs(c, behind)

    def torso_side(self, c):
        flowers = [
            mark(oval(x, y, 2.2, 2.2), "#FFFDF7") for x, y in ((-8, 112), (2, 118), (10, 110))
        ]
        return part(
            c,
            skirt_side(8, 9, 96, 128, 7, "#F7B3B8", "#E98F9C"),
            Piece(
                torso_profile(8, 8, top=67, hem=98),
                "#F7B3B8",
                "#E98F9C",
                marks=[mark("M-8 96L9 96", "#FFFDF7", 2.4)],
            ),
            Piece(
                skirt_side(8, 9, 98, 128, 7, "#F7B3B8", "#E98F9C").d,
                "#F7B3B8",
                "#E98F9C",
                marks=flowers,
                contour=0,
            ),
        )

    def torso_back(self, c):
        flowers = [
            mark(oval(x, y, 2.4, 2.4), "#FFFDF7")
            for x, y in ((-14, 116), (0, 122), (14, 114), (-6, 106))
        ]
        return part(
            c,
            Piece(
                skirt(15, 96, 130, 9, "#F7B3B8", "#E98F9C").d, "#F7B3B8", "#E98F9C", marks=flowers
            ),
            Piece(
                torso_shape(15, top=67, hem=98),
                "#F7B3B8",
                "#E98F9C",
                marks=[mark("M-15 96L15 96", "#FFFDF7", 2.6), mark("M0 70L0 96", "#E98F9C", 1.2)],
            ),
        )


class ShortHair(Outfit):
    sheet = prefix = "guest-short-hair"
    gait = Gait(
        cycle=0.52, bob=2.0, stride=25, knee=46, swing=26, lean=1, sway=2.8, lift=4.0, spring=1.25
    )
    arm = parts.Arm("#FFFDF7", length="short")
    legs = parts.Legs("#E2543A", None, sock="#FFFDF7", width=4.6)
    hair = "#8C5630"
    hair_shade = "#6F4126"
    ear = False
    purchases_from_the_side = True

    def hair_side(self):
        c = self._scratch()
        bob = smooth(
            [
                (-54, 70),
                (-54, 38),
                (-32, 16),
                (4, 10),
                (40, 18),
                (60, 44),
                (64, 80),
                (60, 110),
                (44, 124),
                (22, 122),
                (12, 100),
                (6, 74),
                (-12, 62),
                (-32, 58),
                (-46, 78),
            ]
        )
        clips = "".join(
            mark(f"M{p(x, y)}l14 -7", palette.YOLK, 3.2) for x, y in ((-8, 46), (-6, 54))
        )
        return (
            self._with_defs(
                c,
                group(
                    hair(
                        c,
                        bob,
                        self.hair,
                        self.hair_shade,
                        strands("M-36 30Q0 16 40 28", "#6F4126"),
                        gloss(oval(-14, 24, 12, 4)),
                    ),
                    clips,
                ),
            ),
            None,
        )

    def hair_back_view(self):
        c = self._scratch()
        bob = smooth(
            mirror(
                [(0, 10), (34, 15), (56, 38), (62, 72), (60, 106), (48, 122), (24, 126), (0, 124)]
            )
        )
        clips = "".join(
            mark(f"M{p(x, y)}l12 -6", palette.YOLK, 3.2) for x, y in ((-50, 54), (-48, 62))
        )
        return (
            self._with_defs(
                c,
                group(
                    hair(
                        c,
                        bob,
                        self.hair,
                        self.hair_shade,
                        strands("M0 12L0 120M-30 40Q-36 80 -30 118M30 40Q36 80 30 118", "#6F4126"),
                    ),
                    clips,
                ),
            ),
            None,
        )

    def _stripes(self, x0, x1, ys):
        return [mark(f"M{p(x0, y)}L{p(x1, y)}", palette.VERMILION, 3.4) for y in ys]

    def torso_side(self, c):
        return part(
            c,
            skirt_side(9, 9, 100, 122, 4, "#3FA7C9", "#2F88AD"),
            Piece(
                torso_profile(9, 9, top=67, hem=102),
                "#FFFDF7",
                "#EBDDCB",
                marks=self._stripes(-12, 12, (78, 85, 92, 99)),
            ),
        )

    def torso_back(self, c):
        return part(
            c,
            skirt(16, 100, 124, 5, "#3FA7C9", "#2F88AD"),
            Piece(
                torso_shape(17, top=67, hem=102),
                "#FFFDF7",
                "#EBDDCB",
                marks=self._stripes(-20, 20, (78, 85, 92, 99)),
            ),
        )


class GlassesWoman(Outfit):
    sheet = prefix = "guest-glasses"
    gait = Gait(cycle=0.6, bob=1.3, stride=20, knee=36, swing=14, lean=2, sway=2.0)
    arm = parts.Arm("#FBE9C6", length="long", cuff="#FFFDF7", width=4.8)
    legs = parts.Legs("#8C5630", None, sock="#FFFDF7", width=4.6)
    hair = "#3E4666"
    hair_shade = "#2E334E"
    items = {"item_r": "book"}
    ear = False

    def _braid(self, c, x, y0, y1):
        beads = "".join(
            part(c, Piece(oval(x, y, 9, 8), self.hair, self.hair_shade, **HAIR_LINE))
            for y in range(y0, y1, 13)
        )
        tie = part(c, Piece(oval(x, y1 + 1, 6, 5), palette.YOLK, **HAIR_LINE))
        return beads + tie

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            [
                (-54, 74),
                (-52, 38),
                (-30, 16),
                (4, 10),
                (40, 18),
                (58, 44),
                (60, 76),
                (54, 96),
                (30, 100),
                (18, 82),
                (6, 66),
                (-14, 62),
                (-34, 62),
                (-46, 80),
            ]
        )
        glasses = el(
            "path",
            d=oval(-38, 92, 12, 10) + "M-26 92L10 88",
            fill="none",
            stroke=palette.VERMILION,
            stroke_width=4,
        )
        top = group(hair(c, cap, self.hair, self.hair_shade, gloss(oval(-16, 24, 12, 4))), glasses)
        return self._with_defs(c, top), self._with_defs(c, self._braid(c, 30, 100, 176))

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(mirror([(0, 10), (34, 15), (54, 38), (60, 70), (56, 98), (40, 110), (0, 112)]))
        top = group(
            hair(c, cap, self.hair, self.hair_shade, strands("M0 12L0 108", "#2E334E")),
            self._braid(c, -40, 100, 176),
            self._braid(c, 40, 100, 176),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        return part(
            c,
            skirt_side(9, 9, 102, 126, 4, "#3F7F46", "#30653B"),
            Piece(
                torso_profile(9, 9, top=67, hem=106),
                "#FBE9C6",
                "#E8CD9C",
                marks=[mark("M-7 68L-3 72", "#FFFDF7", 3)],
            ),
        )

    def torso_back(self, c):
        return part(
            c,
            skirt(16, 102, 128, 5, "#3F7F46", "#30653B", pleats=4),
            Piece(
                torso_shape(17, top=67, hem=106),
                "#FBE9C6",
                "#E8CD9C",
                marks=[mark("M-8 68Q0 73 8 68", "#FFFDF7", 2.6)],
            ),
        )

    def item_pictures(self, view):
        x, y = self._pivots(view)["hand_r"]
        c = self._scratch()
        book = smooth([(x - 5, y - 4), (x + 6, y - 5), (x + 7, y + 11), (x - 4, y + 12)])
        c.add(
            part(
                c,
                Piece(
                    book,
                    palette.VERMILION,
                    "#BF3D2C",
                    marks=[mark(f"M{p(x - 2, y - 3)}L{p(x - 1, y + 11)}", "#FFF6E2", 1.6)],
                ),
            )
        )
        return {"item_r": {"book": c}}


class BearHood(Outfit):
    sheet = prefix = "guest-bear-hood"
    gait = Gait(
        cycle=0.54, bob=2.2, stride=20, knee=40, swing=22, lean=0, sway=3.6, lift=4.0, spring=1.3
    )
    arm = parts.Arm("#C98B4B", length="long", cuff="#C98B4B", width=5.4)
    legs = parts.Legs("#8C5630", None, sock="#F7B3B8", width=4.8)
    hair = "#C98B4B"
    hair_shade = "#A96E3A"
    ear = False

    def _ear(self, c, x, y):
        return part(
            c,
            Piece(
                oval(x, y, 17, 16),
                self.hair,
                self.hair_shade,
                marks=[mark(oval(x, y + 2, 9, 8), "#F7B3B8")],
                **HAIR_LINE,
            ),
        )

    def hair_side(self):
        c = self._scratch()
        hood = smooth(
            [
                (-48, 50),
                (-36, 22),
                (-6, 6),
                (30, 10),
                (56, 32),
                (66, 66),
                (62, 100),
                (50, 124),
                (30, 132),
                (10, 128),
                (-8, 126),
                (-14, 110),
                (4, 100),
                (8, 76),
                (-8, 60),
                (-30, 56),
            ]
        )
        fringe = smooth([(-48, 64), (-40, 52), (-20, 50), (-6, 58), (-20, 66), (-40, 72)])
        top = group(
            self._ear(c, 10, 4),
            hair(c, hood, self.hair, self.hair_shade, strands("M-40 54Q-14 44 8 56", "#E8B97A", 4)),
            hair(c, fringe, "#F7B3B8", "#E98F9C"),
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        hood = smooth(
            mirror([(0, 6), (34, 12), (56, 34), (64, 70), (60, 104), (46, 126), (0, 132)])
        )
        top = group(
            self._ear(c, -42, 12),
            self._ear(c, 42, 12),
            hair(c, hood, self.hair, self.hair_shade, strands("M0 8L0 128", "#A96E3A")),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        tail = oval(13, 108, 5, 5)
        return part(
            c,
            Piece(tail, "#E8B97A", "#C98B4B"),
            Piece(
                torso_profile(10, 11, top=67, hem=124, belly=2),
                "#C98B4B",
                "#A96E3A",
                marks=[mark(oval(-8, 98, 5, 12), "#FFF6E2")],
            ),
        )

    def torso_back(self, c):
        return part(
            c,
            Piece(
                torso_shape(19, top=67, hem=124),
                "#C98B4B",
                "#A96E3A",
                marks=[mark("M0 70L0 122", "#A96E3A", 1.3)],
            ),
            Piece(oval(0, 110, 6, 5.5), "#E8B97A", "#C98B4B"),
        )


def parts_canvas(*bodies):
    from .rig import Canvas

    return Canvas(*bodies)


GUESTS = {
    "visitor_men_grandpa": Grandpa,
    "visitor_men_fat": Stout,
    "visitor_women_ol": OfficeLady,
    "visitor_men_afro": Afro,
    "visitor_men_otaku": Otaku,
    "visitor_women_flower": FlowerWoman,
    "visitor_women_shortcut": ShortHair,
    "visitor_women_glass": GlassesWoman,
    "visitor_women_bear": BearHood,
}
