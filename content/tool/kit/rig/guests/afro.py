"""The afro man: a big round afro, a flowered shirt, a bouncy walk."""

from .. import parts
from ..draw import Piece, cloud, mark, mirror, oval, p, part, pts
from ..gait import Gait
from ..outfit import Outfit
from .shapes import hair, torso_shape, torso_profile


class Afro(Outfit):
    sheet = prefix = "guest-afro"
    gait = Gait(cycle=0.56, bob=2.4, knee=48, swing=30, lean=1, sway=3.0, lift=4.4, spring=1.4)
    skin = "#CE9160"
    skin_shade = "#B57646"
    arm = parts.Arm("#F59B38", skin="#CE9160", length="short")
    legs = parts.Legs("#FFFDF7", "#3FA7C9")

    def hair_side(self):
        c = self._scratch()
        puff = cloud(
            pts(
                "-56,66 -66,40 -58,12 -34,-10 0,-18 34,-12 60,6 74,34 76,64 62,92 "
                "38,98 22,78 6,66 -16,60 -38,56"
            ),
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
            mirror(pts("0,-17 36,-12 62,8 74,40 72,74 56,100 28,110 0,113")),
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
