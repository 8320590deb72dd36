"""The stout office worker: white shirt and red tie over a round belly."""

from ... import palette
from .. import parts
from ..draw import Piece, mark, mirror, oval, part, pts, smooth
from ..gait import Gait
from ..outfit import Outfit
from .shapes import hair, strands, gloss, torso_shape, torso_profile


class Stout(Outfit):
    sheet = prefix = "guest-stout"
    gait = Gait(cycle=0.6, bob=1.4, knee=30, swing=16, lean=-1, sway=3.4, lift=2.8)
    arm = parts.Arm("#FFFDF7", length="short", width=5.6)
    legs = parts.Legs("#8C5630", "#3E4666", width=6.6)
    pivots = {
        "arm_l": (21, 78),
        "fore_l": (24.5, 91),
        "hand_l": (26, 102),
        "arm_r": (-21, 78),
        "fore_r": (-24.5, 91),
        "hand_r": (-26, 102),
    }

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            pts(
                "-50,58 -48,34 -28,16 6,10 38,18 56,42 58,72 52,94 38,98 22,92 "
                "16,76 4,66 -14,60 -32,54"
            )
        )
        return (
            self._with_defs(
                c,
                hair(
                    c,
                    cap,
                    self.hair,
                    self.hair_shade,
                    strands("M-30 28Q-6 22 16 30", "#46322F"),
                    gloss(oval(-18, 26, 10, 4)),
                ),
            ),
            None,
        )

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(mirror(pts("0,10 32,15 52,36 58,66 54,92 36,104 0,106")))
        return (
            self._with_defs(
                c, hair(c, cap, self.hair, self.hair_shade, strands("M-4 12Q8 40 2 70", "#46322F"))
            ),
            None,
        )

    def torso_side(self, c):
        shirt = torso_profile(13, 13, top=66, hem=120, belly=15)
        return part(
            c,
            Piece(smooth(pts("-18,112 14,112 15,121 -20,121")), "#3E4666", "#2E334E"),
            Piece(
                shirt,
                "#FFFDF7",
                "#EBDDCB",
                marks=[
                    mark("M-17 74L-20 94L-16 92Z", palette.VERMILION),
                    mark("M-22 112Q0 115 14 112", "#3E4666", 4),
                ],
            ),
        )

    def torso_back(self, c):
        shirt = torso_shape(25, top=66, hem=120, belly=4)
        return part(
            c,
            Piece(
                shirt,
                "#FFFDF7",
                "#EBDDCB",
                marks=[
                    mark("M-27 112Q0 116 27 112", "#3E4666", 5),
                    mark("M0 70L0 110", "#EBDDCB", 1.2),
                ],
            ),
        )
