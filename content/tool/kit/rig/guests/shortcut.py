"""The short-cut woman: a brown bob with clips, a striped top; she bows."""

from ... import palette
from ...svg import group
from .. import parts
from ..draw import Piece, mark, mirror, oval, p, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import hair, strands, gloss, torso_shape, torso_profile, skirt, skirt_side


class ShortHair(Outfit):
    sheet = prefix = "guest-short-hair"
    gait = Gait(cycle=0.52, bob=2.0, knee=46, swing=26, lean=1, sway=2.8, lift=4.0, spring=1.25)
    arm = parts.Arm("#FFFDF7", length="short")
    legs = parts.Legs("#E2543A", None, sock="#FFFDF7", width=4.6)
    hair = "#8C5630"
    hair_shade = "#6F4126"
    ear = False
    purchases_from_the_side = True

    def hair_side(self):
        c = self._scratch()
        bob = smooth(
            pts(
                "-54,70 -54,38 -32,16 4,10 40,18 60,44 64,80 60,110 44,124 22,122 "
                "12,100 6,74 -12,62 -32,58 -46,78"
            )
        )
        shine = gloss(oval(-14, 24, 12, 4))
        return self._bob(
            c, bob, strands("M-36 30Q0 16 40 28", "#6F4126"), (14, -7), (-8, 46), shine
        )

    def hair_back_view(self):
        c = self._scratch()
        bob = smooth(mirror(pts("0,10 34,15 56,38 62,72 60,106 48,122 24,126 0,124")))
        lines = strands("M0 12L0 120M-30 40Q-36 80 -30 118M30 40Q36 80 30 118", "#6F4126")
        return self._bob(c, bob, lines, (12, -6), (-50, 54))

    def _bob(self, c, bob, lines, clip, at, *over):
        """The bob with its two yellow clips, one above the other, pointing along `clip`."""
        dx, dy = clip
        clips = "".join(
            mark(f"M{p(x, y)}l{dx} {dy}", palette.YOLK, 3.2)
            for x, y in (at, (at[0] + 2, at[1] + 8))
        )
        top = group(hair(c, bob, self.hair, self.hair_shade, lines, *over), clips)
        return self._with_defs(c, top), None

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
