"""The two grandfathers and Max from the side (facing left) and from behind; see `castviews`."""

from .. import palette
from ..svg import group
from .castviews import ELDER_SKIN, WHITE, WHITE_SHADE
from .draw import Piece, cloud, mark, mirror, oval, part, pts, smooth
from .guests.shapes import HAIR_LINE, hair, strands, torso_profile, torso_shape

STRAW, STRAW_SHADE = "#F5D283", "#DDAC5A"
DENIM, DENIM_SHADE = "#3F6FA8", "#2F4B7C"


class FarmGrandpaViews:
    """The farmer: a straw hat with a red band over white hair, a moustache, overalls."""

    skin, skin_shade = ELDER_SKIN
    hair, hair_shade = WHITE, WHITE_SHADE

    def _hat(self, c, brim, crown, band):
        return part(
            c,
            Piece(brim, STRAW, STRAW_SHADE, **HAIR_LINE),
            Piece(crown, STRAW, STRAW_SHADE, marks=[mark(band, palette.VERMILION, 7)], **HAIR_LINE),
        )

    def hair_side(self):
        c = self._scratch()
        tuft = cloud(pts("22,70 36,62 52,66 58,82 54,100 40,104 28,92"))
        stache = smooth(pts("-58,100 -50,94 -38,96 -32,102 -40,108 -52,108"))
        brim = smooth(pts("-82,52 -40,40 20,38 76,46 78,58 20,60 -40,62 -80,62"))
        crown = smooth(pts("-44,46 -38,14 -8,0 26,2 46,20 48,48 0,52"))
        top = group(
            hair(c, tuft, self.hair, self.hair_shade),
            hair(c, stache, self.hair, self.hair_shade),
            self._hat(c, brim, crown, "M-44 40Q0 46 48 40"),
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        tufts = "".join(
            hair(c, cloud([(s * 30, 70), (s * 48, 64), (s * 58, 80), (s * 52, 100), (s * 36, 94)]),
                 self.hair, self.hair_shade)
            for s in (-1, 1)
        )  # fmt: skip
        skull = smooth(mirror(pts("0,40 40,46 50,74 40,98 20,108 0,110")))
        brim = smooth(mirror(pts("0,40 50,42 84,52 82,62 40,64 0,64")))
        crown = smooth(mirror(pts("0,0 28,4 46,22 48,50 0,54")))
        top = group(
            part(c, Piece(skull, self.skin, self.skin_shade, **HAIR_LINE)),
            tufts,
            self._hat(c, brim, crown, "M-48 42Q0 48 48 42"),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        bib = smooth(pts("-12,84 -2,84 -1,106 -13,106"))
        return part(
            c,
            Piece(torso_profile(11, 11, top=67, hem=112), "#7DB84A", "#5C9B44"),
            Piece(smooth(pts("-12,102 12,102 13,118 -13,118")), DENIM, DENIM_SHADE),
            Piece(bib, DENIM, DENIM_SHADE, marks=[mark(oval(-6, 88, 1.6, 1.6), palette.YOLK)]),
            Piece(smooth(pts("-6,68 -2,68 -4,86 -8,86")), DENIM, DENIM_SHADE, line=1.2),
        )

    def torso_back(self, c):
        straps = mark("M-12 68L8 104M12 68L-8 104", DENIM, 3.6)
        return part(
            c,
            Piece(torso_shape(18, top=67, hem=112), "#7DB84A", "#5C9B44", marks=[straps]),
            Piece(smooth(mirror([(0, 102), (17, 102), (18, 118), (0, 119)])), DENIM, DENIM_SHADE),
        )


class OldCookViews:
    """Reika's grandfather: grey bristles under a white headband tied at the back."""

    skin, skin_shade = ELDER_SKIN
    hair, hair_shade = "#CFC8C2", "#A79E97"

    def _band(self, c, d, stripe):
        return part(
            c, Piece(d, WHITE, WHITE_SHADE, marks=[mark(stripe, palette.VERMILION, 3)], **HAIR_LINE)
        )

    def hair_side(self):
        c = self._scratch()
        bristle = cloud(pts("-46,44 -34,20 -6,8 26,10 50,28 60,56 58,88 44,100 30,86 20,64 -20,56"))
        band = smooth(pts("-50,40 -30,30 20,30 58,42 60,58 20,50 -30,50 -50,56"))
        knot = smooth(pts("56,44 74,36 82,52 70,56 80,70 62,62"))
        brow = smooth(pts("-52,68 -44,60 -30,60 -24,66 -40,72"))
        top = group(
            hair(c, bristle, self.hair, self.hair_shade),
            part(c, Piece(knot, WHITE, WHITE_SHADE, **HAIR_LINE)),
            self._band(c, band, "M-48 46Q0 38 58 50"),
            hair(c, brow, WHITE, WHITE_SHADE, line=2.4, contour=5),
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        bristle = cloud(mirror(pts("0,8 30,12 52,32 60,64 56,96 36,110 0,112")))
        band = smooth(mirror(pts("0,34 40,36 58,46 58,60 0,56")))
        knot = smooth(pts("-4,48 4,48 14,62 8,74 0,62 -8,74 -14,62"))
        top = group(
            hair(
                c,
                bristle,
                self.hair,
                self.hair_shade,
                strands("M-20 80L-18 100M20 80L18 100", "#A79E97"),
            ),
            self._band(c, band, "M-58 50Q0 56 58 50"),
            part(c, Piece(knot, WHITE, WHITE_SHADE, **HAIR_LINE)),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        return part(
            c,
            Piece(
                torso_profile(12, 11, top=67, hem=116),
                WHITE,
                WHITE_SHADE,
                marks=[
                    mark("M-8 68L-12 96", DENIM_SHADE, 3.2),
                    mark("M-12 104L12 104", DENIM_SHADE, 3.4),
                ],
            ),
        )

    def torso_back(self, c):
        belt = mark("M-18 104Q0 106 18 104", DENIM_SHADE, 3.4)
        knot = smooth(pts("0,102 -8,98 -8,110 0,106 8,110 8,98"))
        return part(
            c,
            Piece(torso_shape(18, top=67, hem=116), WHITE, WHITE_SHADE, marks=[belt]),
            Piece(knot, DENIM, DENIM_SHADE, line=1.2),
        )


class MaxViews:
    """Max: a towering navy quiff, a white jacket with flames, its red collar up."""

    hair, hair_shade = "#3E4666", "#2E334E"
    ear = True

    def hair_side(self):
        """The quiff rolls up from the crown and overhangs the brow in a curl; behind it the
        hair is cut close to the skull, so the crown dips and the ear shows below the sides."""
        c = self._scratch()
        hair_line = smooth(
            pts(
                "-46,40 -60,30 -76,26 -87,12 -82,-4 -62,-14 -34,-15 -10,-7 4,8 18,20 34,28 "
                "44,46 47,74 44,98 34,94 22,82 10,74 -2,72 -6,80 -12,76 -14,62 -28,52"
            )
        )
        curl = "M-70 14Q-80 6 -74 -2Q-66 -8 -60 0Q-58 8 -66 8"
        shine = "M-60 -2Q-36 -10 -12 -2M-50 12Q-28 6 -4 16M16 34Q30 36 38 50"
        return (
            self._with_defs(
                c,
                hair(
                    c,
                    hair_line,
                    self.hair,
                    self.hair_shade,
                    strands(shine, "#5E6890", 2.4),
                    strands(curl, "#2E334E", 2.0),
                ),
            ),
            None,
        )

    def hair_back_view(self):
        c = self._scratch()
        # From behind: the top of the quiff over the crown, the sides cut close above the
        # ears and combed back to meet at the nape.
        back = smooth(mirror(pts("0,-12 24,-11 42,-1 51,22 50,58 47,84 40,104 22,112 0,114")))
        lines = "M-30 6Q-36 56 -6 108M30 6Q36 56 6 108M-12 -4Q-14 40 0 84M12 -4Q14 40 0 84"
        return (
            self._with_defs(
                c, hair(c, back, self.hair, self.hair_shade, strands(lines, "#2E334E"))
            ),
            None,
        )

    def _flame(self, x, y):
        return mark(
            f"M{x} {y}Q{x + 2} {y - 8} {x + 1} {y - 14}Q{x + 5} {y - 8} {x + 4} {y}Z",
            palette.VERMILION,
        )

    def torso_side(self, c):
        collar = smooth(pts("-2,62 8,60 10,74 2,76"))
        return part(
            c,
            Piece(
                torso_profile(11, 11, top=67, hem=114),
                WHITE,
                WHITE_SHADE,
                marks=[self._flame(x, 114) for x in (-10, -4, 4)]
                + [mark("M-11 70L-9 110", "#2F4B7C", 3)],
            ),
            Piece(collar, palette.VERMILION, "#BF3D2C"),
        )

    def torso_back(self, c):
        flames = [self._flame(x, 114) for x in (-16, -10, -4, 2, 8, 13)]
        big = mark("M-8 104Q-6 90 0 80Q4 92 8 86Q10 98 8 104Z", palette.VERMILION)
        collar = smooth(mirror(pts("0,64 12,60 14,72 0,74")))
        return part(
            c,
            Piece(torso_shape(17, top=67, hem=114), WHITE, WHITE_SHADE, marks=flames + [big]),
            Piece(collar, palette.VERMILION, "#BF3D2C"),
        )
