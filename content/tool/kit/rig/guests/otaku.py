"""The otaku: spiky hair under a headband, round glasses, a big backpack."""

from ... import palette
from ...svg import el, group
from .. import parts
from ..draw import Piece, mark, mirror, oval, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import HAIR_LINE, hair, gloss, torso_shape, torso_profile, canvas


class Otaku(Outfit):
    sheet = prefix = "guest-geek"
    gait = Gait(cycle=0.5, bob=1.2, knee=34, swing=12, lean=5, sway=1.4, lift=3.0, hunch=3)
    arm = parts.Arm("#7DB84A", length="long", cuff="#3F7F46")
    legs = parts.Legs("#E2543A", "#2F4B7C")
    hair = "#3E4666"
    hair_shade = "#2E334E"
    ear = True

    def front_body(self):
        return {
            "torso": {"torso": canvas(self.lifted("body"), self.lifted("straps"))},
            "pack": {"pack": canvas(self.lifted("backpack"))},
        }

    def hair_side(self):
        c = self._scratch()
        spikes = smooth(
            pts(
                "-54,66 -60,44 -48,30 -54,16 -30,12 -24,-2 0,8 14,-6 28,10 50,8 "
                "50,26 66,36 60,56 66,76 54,92 40,100 26,96 20,80 6,66 -14,62 "
                "-34,60"
            ),
        )
        band = smooth(pts("-52,40 -30,26 10,22 50,34 58,44 54,52 10,34 -30,38 -50,50"))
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
            mirror(pts("0,4 14,-6 30,10 50,8 52,28 64,40 60,64 62,86 46,104 24,112 0,114"))
        )
        band = smooth(mirror(pts("0,26 40,30 60,42 58,54 40,44 0,40")))
        knot = smooth(pts("0,34 -14,44 -20,64 -8,58 0,46 6,62 18,66 10,44"))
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
        pack = smooth(pts("6,72 20,70 26,82 26,108 20,114 8,112"))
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
                smooth(pts("-16,72 16,72 18,84 17,110 10,114 -10,114 -17,110 -18,84")),
                "#F59B38",
                "#DB7B26",
                marks=[
                    mark(oval(0, 96, 9, 8), "#DB7B26"),
                    mark("M-12 84Q0 80 12 84", "#FFFDF7", 1.6),
                    mark(oval(9, 78, 2.4, 2.4), "#F7B3B8"),
                ],
            ),
        )
