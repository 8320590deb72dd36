"""The office lady: navy suit, a ponytail with a red tie, a handbag."""

from ... import palette
from ...svg import el, group
from .. import parts
from ..draw import Piece, mark, mirror, oval, p, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import HAIR_LINE, hair, strands, gloss, torso_shape, torso_profile, skirt, skirt_side


class OfficeLady(Outfit):
    sheet = prefix = "guest-office"
    gait = Gait(cycle=0.56, bob=1.3, knee=38, swing=18, lean=1.5, sway=2.6)
    arm = parts.Arm("#2F4B7C", length="long", cuff="#FFFDF7", width=4.7)
    legs = parts.Legs("#E2543A", None, sock=None, width=4.6)
    items = {"item_r": "handbag"}
    ear = False

    def hair_back_front(self):
        return self.lifted("hair-back", self.head_transform)

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            pts(
                "-52,66 -50,36 -30,16 4,10 38,18 56,42 60,70 56,96 44,108 28,100 "
                "22,80 10,66 -8,60 -28,58 -44,70"
            )
        )
        tail = smooth(pts("40,22 58,14 72,30 74,70 68,110 58,132 52,108 56,70 50,40"))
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
        cap = smooth(mirror(pts("0,10 32,15 52,36 58,66 56,96 40,112 0,116")))
        tail = smooth(pts("0,8 16,20 18,60 12,104 2,138 -8,104 -14,60 -14,22"))
        top = hair(c, cap, self.hair, self.hair_shade, strands("M0 14Q-6 50 -2 100", "#46322F"))
        behind = group(
            hair(c, tail, self.hair, self.hair_shade, strands("M2 30Q6 70 2 118", "#46322F")),
            part(c, Piece(oval(0, 18, 9, 7), palette.VERMILION, **HAIR_LINE)),
        )
        return self._with_defs(c, top), self._with_defs(c, behind)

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
