"""The woman in a bear hood: a bear onesie with round ears and a tail."""

from ...svg import group
from .. import parts
from ..draw import Piece, mark, mirror, oval, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import HAIR_LINE, hair, strands, torso_shape, torso_profile


class BearHood(Outfit):
    sheet = prefix = "guest-bear-hood"
    gait = Gait(cycle=0.54, bob=2.2, knee=40, swing=22, lean=0, sway=3.6, lift=4.0, spring=1.3)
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
            pts(
                "-48,50 -36,22 -6,6 30,10 56,32 66,66 62,100 50,124 30,132 10,128 "
                "-8,126 -14,110 4,100 8,76 -8,60 -30,56"
            )
        )
        fringe = smooth(pts("-48,64 -40,52 -20,50 -6,58 -20,66 -40,72"))
        top = group(
            self._ear(c, 10, 4),
            hair(c, hood, self.hair, self.hair_shade, strands("M-40 54Q-14 44 8 56", "#E8B97A", 4)),
            hair(c, fringe, "#F7B3B8", "#E98F9C"),
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        hood = smooth(mirror(pts("0,6 34,12 56,34 64,70 60,104 46,126 0,132")))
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
