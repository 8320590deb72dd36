"""How the story's cast looks from the side (facing left) and from behind.

Each class here is mixed into a cast outfit: hair in head coordinates (neck at (0, 127)),
bodies in figure space, in the colours of the character's portrait.
"""

from .. import palette
from ..svg import group
from .draw import Piece, cloud, mark, mirror, oval, part, pts, smooth
from .guests.shapes import HAIR_LINE, gloss, hair, skirt, skirt_side, strands
from .guests.shapes import torso_profile, torso_shape

WHITE, WHITE_SHADE = "#FFFDF7", "#EBDDCB"
ELDER_SKIN = ("#F4C59C", "#E3A77A")


def _bob_side(c, colour, shade):
    bob = smooth(
        pts(
            "-54,70 -54,36 -32,14 4,8 40,16 60,42 64,80 62,112 46,126 24,124 "
            "14,100 6,74 -12,62 -32,58 -46,80"
        )
    )
    return hair(
        c, bob, colour, shade, strands("M-36 30Q0 16 40 28", shade), gloss(oval(-14, 22, 12, 4))
    )


def _bob_back(c, colour, shade):
    bob = smooth(mirror(pts("0,8 34,13 56,36 63,72 62,108 50,124 24,128 0,126")))
    lines = "M0 12L0 122M-30 40Q-36 80 -30 120M30 40Q36 80 30 120"
    return hair(c, bob, colour, shade, strands(lines, shade))


class EmiViews:
    hair = "#A9623A"
    hair_shade = "#8C5630"
    ear = False

    def hair_side(self):
        c = self._scratch()
        clip = mark(oval(-2, 50, 6, 6), palette.YOLK)
        return self._with_defs(c, group(_bob_side(c, self.hair, self.hair_shade), clip)), None

    def hair_back_view(self):
        c = self._scratch()
        return self._with_defs(c, _bob_back(c, self.hair, self.hair_shade)), None

    def torso_side(self, c):
        stripes = [mark(f"M-12 {y}L-4 {y}", "#5573A8", 2.4) for y in (76, 82, 88, 94, 100)]
        cardigan = smooth(pts("-6,68 4,67 10,74 11,96 12,108 -4,109 -6,92"))
        return part(
            c,
            skirt_side(9, 9, 102, 122, 4, "#3F6FA8", "#2F4B7C"),
            Piece(torso_profile(9, 9, top=67, hem=104), "#FFFDF7", "#EBDDCB", marks=stripes),
            Piece(cardigan, "#FFD24A", "#F0AC34"),
        )

    def torso_back(self, c):
        seam = mark("M0 72L0 106", "#F0AC34", 1.2)
        return part(
            c,
            skirt(15, 102, 122, 4, "#3F6FA8", "#2F4B7C"),
            Piece(torso_shape(18, top=67, hem=109), "#FFD24A", "#F0AC34", marks=[seam]),
        )


class EmiKimonoViews(EmiViews):
    """Her work kimono, the apron and the dotted bandana tied at the back."""

    def _bandana(self, c, d, knot):
        dots = "".join(mark(oval(x, y, 2.2, 2.2), "#5573A8") for x, y in knot["dots"])
        band = mark(knot["stripe"], palette.VERMILION, 3.4)
        return part(c, Piece(d, WHITE, WHITE_SHADE, marks=[band, dots], **HAIR_LINE))

    def hair_side(self):
        c = self._scratch()
        cap = smooth(pts("-50,52 -44,26 -20,8 12,4 42,14 58,36 60,56 20,56"))
        tails = smooth(pts("54,46 74,40 84,56 70,58 78,72 62,66 56,56"))
        dots = [(x, y) for x, y in ((-30, 30), (-6, 18), (20, 16), (38, 30), (8, 36), (-18, 44))]
        top = group(
            _bob_side(c, self.hair, self.hair_shade),
            part(c, Piece(tails, WHITE, WHITE_SHADE, **HAIR_LINE)),
            self._bandana(c, cap, {"dots": dots, "stripe": "M-48 50Q10 46 60 52"}),
        )
        return self._with_defs(c, top), None

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(mirror(pts("0,4 32,10 52,28 60,58 40,64 0,66")))
        dots = [(x, y) for x in (-36, -14, 8, 30) for y in (24, 46)]
        knot = smooth(pts("-4,58 4,58 14,74 6,82 0,70 -6,82 -14,74"))
        top = group(
            _bob_back(c, self.hair, self.hair_shade),
            self._bandana(c, cap, {"dots": dots, "stripe": "M-58 56Q0 62 58 56"}),
            part(c, Piece(knot, WHITE, WHITE_SHADE, **HAIR_LINE)),
        )
        return self._with_defs(c, top), None

    def torso_side(self, c):
        apron = smooth(pts("-12,92 -2,92 -1,118 -13,118"))
        bow = smooth(pts("8,94 18,88 20,100 12,98 18,108 8,102"))
        return part(
            c,
            Piece(
                torso_profile(9, 9, top=67, hem=120, flare=2),
                palette.VERMILION,
                "#BF3D2C",
                marks=[mark("M-8 70L0 82", WHITE, 2.4), mark("M-10 95L10 95", palette.YOLK, 3)],
            ),
            Piece(apron, "#2F4B7C", "#233960"),
            Piece(bow, palette.YOLK, "#F0AC34"),
        )

    def torso_back(self, c):
        ties = mark("M-14 72L14 94M14 72L-14 94", palette.YOLK, 3)
        bow = smooth(pts("0,92 -12,86 -13,100 0,96 13,100 12,86"))
        return part(
            c,
            Piece(
                torso_shape(17, top=67, hem=120, flare=1),
                palette.VERMILION,
                "#BF3D2C",
                marks=[ties, mark("M-17 96L17 96", palette.YOLK, 4)],
            ),
            Piece(bow, palette.YOLK, "#F0AC34"),
        )


def _long_side(c, colour, shade):
    cap = smooth(
        pts("-56,74 -54,36 -32,12 4,6 42,14 62,42 64,80 50,92 22,80 6,64 -16,58 -36,58 -48,84")
    )
    flow = smooth(pts("4,40 52,26 74,60 78,116 80,172 62,182 42,170 28,136 16,100 8,70"))
    ahoge = "M2 8C0 -8 16 -14 24 -4"
    top = group(
        hair(
            c, cap, colour, shade, strands("M-38 30Q0 14 40 26", shade), gloss(oval(-14, 22, 12, 4))
        ),
        mark(ahoge, palette.INK, 6),
        mark(ahoge, colour, 2.8),
    )
    behind = hair(c, flow, colour, shade, strands("M46 60Q64 116 58 168", shade))
    return top, behind


def _long_back(c, colour, shade):
    cap = smooth(mirror(pts("0,6 34,12 56,36 62,70 60,100 0,104")))
    flow = smooth(mirror(pts("0,50 44,50 60,86 58,128 54,164 34,172 16,166 0,170")))
    ahoge = "M2 8C0 -8 16 -14 24 -4"
    top = group(
        hair(c, cap, colour, shade, strands("M0 10Q-4 50 0 100", shade)),
        mark(ahoge, palette.INK, 6),
        mark(ahoge, colour, 2.8),
    )
    lines = "M-28 96Q-34 136 -28 164M28 96Q34 136 28 164M0 104L0 168"
    return top, hair(c, flow, colour, shade, strands(lines, shade))


class ReikaViews:
    hair = "#FFD862"
    hair_shade = "#EFAF3E"
    ear = False

    def hair_side(self):
        c = self._scratch()
        top, behind = _long_side(c, self.hair, self.hair_shade)
        return self._with_defs(c, top), self._with_defs(c, behind)

    def hair_back_view(self):
        c = self._scratch()
        top, behind = _long_back(c, self.hair, self.hair_shade)
        return self._with_defs(c, top), self._with_defs(c, behind)

    def torso_side(self, c):
        collar = smooth(pts("-6,66 4,66 6,74 -8,74"))
        return part(
            c,
            Piece(
                torso_profile(10, 10, top=68, hem=114),
                "#2F4B7C",
                "#233960",
                marks=[mark("M-9 70L-10 112", "#FFFDF7", 1.3), mark("M3 76L4 112", "#FFFDF7", 1.6)],
            ),
            Piece(collar, palette.VERMILION, "#BF3D2C"),
        )

    def torso_back(self, c):
        bolt = mark("M2 84L-3 92L2 92L-1 100L5 90L0 90Z", palette.YOLK)
        collar = smooth(mirror(pts("0,66 8,66 10,72 0,74")))
        return part(
            c,
            Piece(
                torso_shape(16, top=68, hem=114),
                "#2F4B7C",
                "#233960",
                marks=[bolt, mark("M-16 76L-17 112M16 76L17 112", "#FFFDF7", 1.6)],
            ),
            Piece(collar, palette.VERMILION, "#BF3D2C"),
        )


class ReikaMaidViews(ReikaViews):
    """The maid's dress: a frilled headband, the apron tied in a big bow at the back."""

    def _headband(self, c, d):
        return part(c, Piece(d, WHITE, WHITE_SHADE, **HAIR_LINE))

    def hair_side(self):
        c = self._scratch()
        top, behind = _long_side(c, self.hair, self.hair_shade)
        band = cloud(pts("-8,6 10,2 26,8 22,20 6,18 -10,22"), puff=0.5)
        return self._with_defs(c, group(top, self._headband(c, band))), self._with_defs(c, behind)

    def hair_back_view(self):
        c = self._scratch()
        top, behind = _long_back(c, self.hair, self.hair_shade)
        band = cloud(mirror(pts("0,0 24,2 44,12 40,22 22,14 0,12")), puff=0.5)
        return self._with_defs(c, group(top, self._headband(c, band))), self._with_defs(c, behind)

    def torso_side(self, c):
        apron = smooth(pts("-10,80 -2,80 -1,124 -16,126 -14,100"))
        bow = smooth(pts("8,98 20,90 22,104 12,102 20,114 8,106"))
        return part(
            c,
            skirt_side(9, 9, 100, 126, 6, "#3E4666", "#2E334E"),
            Piece(torso_profile(9, 9, top=67, hem=104), "#3E4666", "#2E334E"),
            Piece(apron, WHITE, WHITE_SHADE),
            Piece(bow, WHITE, WHITE_SHADE),
        )

    def torso_back(self, c):
        ties = mark("M-14 100L14 100", WHITE, 3.4)
        bow = smooth(pts("0,98 -16,88 -18,106 0,102 18,106 16,88"))
        tails = smooth(pts("-3,100 3,100 8,122 2,120 0,110 -2,120 -8,122"))
        return part(
            c,
            skirt(15, 100, 126, 6, "#3E4666", "#2E334E", pleats=3),
            Piece(torso_shape(15, top=67, hem=104), "#3E4666", "#2E334E", marks=[ties]),
            Piece(tails, WHITE, WHITE_SHADE),
            Piece(bow, WHITE, WHITE_SHADE),
        )
