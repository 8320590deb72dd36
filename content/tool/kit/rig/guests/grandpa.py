"""The old man: bald with white tufts and a beard, a green haori, a cane."""

from ... import palette
from ...svg import el, group
from .. import parts
from ..draw import Piece, capsule, cloud, mark, mirror, oval, part, path, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import HAIR_LINE, hair, torso_shape, torso_profile


class Grandpa(Outfit):
    sheet = prefix = "guest-old-man"
    gait = Gait(
        cycle=0.52,
        bob=1.0,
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
        skull = smooth(pts("-46,62 -44,36 -24,20 4,16 32,24 48,46 50,70 40,80 14,76 -10,66 -30,60"))
        tuft = cloud(pts("20,74 32,64 48,66 57,80 55,96 44,104 32,98"))
        brow = smooth(pts("-44,76 -36,68 -22,67 -16,74 -30,78"))
        stache = smooth(pts("-56,104 -50,98 -40,99 -32,104 -38,110 -50,111"))
        beard = smooth(pts("-48,110 -34,108 -24,116 -34,134 -44,142 -50,126"))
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
        skull = smooth(mirror(pts("0,16 30,22 48,44 50,74 40,96 20,108 0,110")))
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
        haori = smooth(pts("-6,70 -12,76 -13,100 -12,126 13,127 14,100 12,74 4,69"))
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
