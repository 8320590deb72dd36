"""The woman with glasses: twin braids, red glasses, a book."""

from ... import palette
from ...svg import el, group
from .. import parts
from ..draw import Piece, mark, mirror, oval, p, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import HAIR_LINE, hair, strands, gloss, torso_shape, torso_profile, skirt, skirt_side


class GlassesWoman(Outfit):
    sheet = prefix = "guest-glasses"
    gait = Gait(cycle=0.6, bob=1.3, knee=36, swing=14, lean=2, sway=2.0)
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
            pts(
                "-54,74 -52,38 -30,16 4,10 40,18 58,44 60,76 54,96 30,100 18,82 "
                "6,66 -14,62 -34,62 -46,80"
            )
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
        cap = smooth(mirror(pts("0,10 34,15 54,38 60,70 56,98 40,110 0,112")))
        top = hair(c, cap, self.hair, self.hair_shade, strands("M0 12L0 108", "#2E334E"))
        braids = group(self._braid(c, -40, 100, 176), self._braid(c, 40, 100, 176))
        return self._with_defs(c, top), self._with_defs(c, braids)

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
