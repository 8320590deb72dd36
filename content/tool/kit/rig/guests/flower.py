"""The woman with a flower: long wavy hair, a white flower, a pink dress."""

from ... import palette
from ...svg import el, group
from .. import parts
from ..draw import Piece, mark, mirror, oval, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import hair, strands, gloss, torso_shape, torso_profile, skirt, skirt_side


class FlowerWoman(Outfit):
    sheet = prefix = "guest-flower"
    gait = Gait(cycle=0.58, bob=1.5, knee=40, swing=18, lean=1, sway=2.4)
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
            pts(
                "-54,70 -52,38 -30,16 4,10 40,18 58,44 60,76 52,92 28,96 18,80 "
                "6,66 -14,58 -34,58 -46,76"
            )
        )
        flow = smooth(pts("10,40 50,30 70,60 72,110 78,150 60,176 40,168 30,140 18,110 12,80"))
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
        cap = smooth(mirror(pts("0,10 34,15 54,38 60,70 58,100 46,112 0,114")))
        flow = smooth(mirror(pts("0,60 40,60 62,90 66,130 70,160 50,176 20,168 0,172")))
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
