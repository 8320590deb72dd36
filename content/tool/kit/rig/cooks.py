"""The floor's two cooks on the rig: Emi in her work kimono, and Reika in her track jacket or,
later, in the maid's dress.

Each cook has four skeletons: the rice skeleton (seen from the side, facing right, at the
stove's fire), the front and the back ones, and the side walk. Emi's side and back come from
the cast sheet; Reika's are drawn here in the sheet's manner, her head from her portrait.
"""

from .. import palette
from ..svg import group
from . import kitchen, lifted, walks
from .cast import EmiKimono, Reika, ReikaMaid
from .draw import Piece, mark, mirror, oval, part, smooth
from .gait import Gait
from .guests.shapes import (
    HAIR_LINE,
    gloss,
    hair,
    skirt,
    skirt_side,
    strands,
    torso_profile,
    torso_shape,
)
from .outfit import _doc
from .rig import Canvas, pivots_of

# Cooks walk at 62.5 units a second, an easy working pace with short steps.
COOK_GAIT = Gait(
    cycle=0.64, bob=1.3, knee=32, swing=15, lean=2.5, sway=2.0, lift=3.0, breath=0.022,
    speed=62.5,
)  # fmt: skip


class Cook:
    """What the two cooks share: their four skeletons, the things they hold, their motions."""

    gait = COOK_GAIT
    opening_pose = "cheer"  # the shape of the front skeleton's "opening": cheer or sulk

    def carried(self, view, pivots):
        return {}

    def item_pictures(self, view):
        pivots = self._pivots(view)
        if view == "side":
            hand = pivots["hand_l"]
            return {"item_l": {"fan": _doc(kitchen.fan, hand)}}
        if view == "front":
            return {"tray": {"bowl": _doc(kitchen.shown_bowl, pivots["tray"])}}
        return {}

    def items_shown(self, view):
        return {}

    def figures(self):
        out = []
        for suffix, view in (
            ("_boiled_rice", "side"),
            ("_front", "front"),
            ("_back", "back"),
            ("_walk_side", "side"),
        ):
            figure, pics = self.view_pictures(view)
            figure.pictures = pics
            pivots = pivots_of(figure)
            g = self.gait
            if suffix == "_boiled_rice":
                figure.mirrored = True
                figure.shown = {"item_l": "fan"}
                figure.motions = [kitchen.fan_fire(pivots, g), kitchen.rice_done(pivots, g)]
            elif view == "front":
                figure.motions = [
                    walks.walk_front(pivots, g),
                    kitchen.present_bowl(pivots, g),
                    kitchen.greet(pivots, g),
                    kitchen.wait_front(pivots, g),
                    kitchen.opening(pivots, g, self.opening_pose),
                ]
            elif view == "back":
                figure.motions = [
                    walks.walk_front(pivots, g, facing=-1),
                    *kitchen.fridge_motions(pivots, g),
                    kitchen.lift_cover(pivots, g),
                    kitchen.work_back(pivots, g),
                ]
            else:
                figure.motions = [walks.walk_side(pivots, g)]
            out.append((suffix, figure))
        return out


class EmiCook(Cook, EmiKimono):
    """Emi at work, front, side and back as the sheet draws her."""

    sheet = prefix = "emi-front"

    def _sheet(self, view, name):
        return lifted.element(f"emi-{view}", f"emi-{view}-{name}")

    def hair_side(self):
        return "".join(lifted.text(e) for e in list(self._sheet("side", "head"))[2:]), None

    def side_head(self):
        """The sheet's profile, its eye and mouth in slots of their own."""
        pics = super().side_head()
        contour, face = list(self._sheet("side", "head"))[:2]
        skin = list(face)
        eye, mouth = skin[4], skin[5]
        t = self.head_transform
        below = lifted.text(contour) + "".join(lifted.text(e) for e in skin[:4])
        pics["head"] = {"head": Canvas(group(below, transform=t))}
        pics["eyes"]["eyes"] = Canvas(group(lifted.text(eye), transform=t))
        pics["mouth"]["mouth"] = Canvas(group(lifted.text(mouth), transform=t))
        return pics

    def back_head(self):
        return {"head": {"head": Canvas(lifted.text(self._sheet("back", "head")))}}

    def torso_side(self, c):
        return lifted.text(self._sheet("side", "body"))

    def torso_back(self, c):
        return lifted.text(self._sheet("back", "body"))

    def view_pictures(self, view):
        figure, pics = super().view_pictures(view)
        if view == "back":
            # From behind the figure's left leg is on the viewer's left, where the rig's
            # right leg bone stands.
            pics["leg_r"] = {"leg_r": Canvas(lifted.text(self._sheet("back", "leg-l")))}
            pics["leg_l"] = {"leg_l": Canvas(lifted.text(self._sheet("back", "leg-r")))}
        return figure, pics


REIKA_HAIR = ("#FFD862", "#EFAF3E", "#D8932F")


class ReikaLook:
    """Reika's long fair hair from the side and from behind, in head coordinates."""

    hair = REIKA_HAIR[0]
    hair_shade = REIKA_HAIR[1]
    ear = False

    def _tuft(self, c):
        """The lock that stands up from her crown."""
        d = "M4 14C2 2 10 -6 22 -8C16 -2 14 6 16 14Z"
        return hair(c, d, self.hair, self.hair_shade, line=2.4, contour=5.4)

    def hair_side(self):
        c = self._scratch()
        cap = smooth(
            [(-54, 66), (-52, 36), (-30, 16), (4, 10), (40, 18), (60, 44), (64, 78), (56, 100),
             (34, 104), (20, 86), (8, 68), (-10, 62), (-26, 70), (-34, 60), (-44, 84)]
        )  # fmt: skip
        fall = smooth(
            [(6, 40), (46, 30), (66, 62), (66, 110), (68, 150), (62, 180), (52, 190), (40, 176),
             (26, 182), (22, 150), (14, 110), (8, 80)]
        )  # fmt: skip
        top = group(
            self._tuft(c),
            hair(c, cap, self.hair, self.hair_shade,
                 strands("M-38 34Q0 18 40 30", REIKA_HAIR[2]), gloss(oval(-16, 26, 12, 4))),
            self.side_band(c),
        )  # fmt: skip
        behind = hair(
            c,
            fall,
            self.hair,
            self.hair_shade,
            strands("M44 60Q60 120 52 176M30 80Q36 130 32 170", REIKA_HAIR[2]),
        )
        return self._with_defs(c, top), self._with_defs(c, behind)

    def hair_back_view(self):
        c = self._scratch()
        cap = smooth(
            mirror([(0, 10), (34, 15), (56, 38), (62, 72), (60, 104), (44, 116), (0, 118)])
        )
        # Straight down her back to the waist, its ends in points as on her portrait; below
        # the head it is narrower than her shoulders, so that her arms show beside it.
        fall = smooth(
            mirror([(0, 56), (44, 58), (50, 92), (42, 118), (31, 134), (30, 160), (28, 178),
                    (20, 172), (13, 184), (5, 174), (0, 180)])
        )  # fmt: skip
        top = group(
            self._tuft(c),
            hair(c, cap, self.hair, self.hair_shade, strands("M0 12Q-4 60 0 114", REIKA_HAIR[2])),
            self.back_band(c),
        )
        behind = hair(
            c, fall, self.hair, self.hair_shade,
            strands("M-18 120Q-20 150 -20 172M18 120Q20 150 20 172M0 120L0 174", REIKA_HAIR[2]),
        )  # fmt: skip
        return self._with_defs(c, top), self._with_defs(c, behind)

    def side_band(self, c):
        return ""

    def back_band(self, c):
        return ""


class ReikaCook(Cook, ReikaLook, Reika):
    """Reika in her track jacket."""

    opening_pose = "sulk"

    def torso_side(self, c):
        jacket = torso_profile(9, 10, top=68, hem=114)
        stripe = mark("M-9 76L-10 112", "#FFFDF7", 1.6)
        collar = mark("M-2 72L10 72", "#E2543A", 3)
        return part(
            c,
            Piece(jacket, "#2F4B7C", "#233960", marks=[stripe, collar]),
        )

    def torso_back(self, c):
        stripes = mark("M-16 76L-17 112M16 76L17 112", "#FFFDF7", 1.6)
        bolt = mark("M1 84L-3 91L1 91L-2 99L4 90L0 90Z", palette.YOLK)
        return part(
            c,
            Piece(torso_shape(16, top=68, hem=114), "#2F4B7C", "#233960", marks=[stripes, bolt]),
        )


class ReikaMaidCook(Cook, ReikaLook, ReikaMaid):
    """Reika in the maid's dress, from the fourth rank on."""

    opening_pose = "sulk"

    def side_band(self, c):
        band = smooth([(-18, 16), (6, 6), (30, 12), (40, 24), (30, 22), (6, 16), (-16, 24)])
        frill = "".join(mark(oval(x, y, 4, 3), "#FFFDF7") for x, y in ((-10, 14), (4, 9), (18, 10)))
        return part(c, Piece(band, "#3E4666", "#2E334E", marks=[frill], **HAIR_LINE))

    def back_band(self, c):
        band = smooth(mirror([(0, 8), (30, 12), (52, 30), (46, 32), (28, 20), (0, 16)]))
        bow = smooth([(0, 40), (-14, 32), (-16, 48), (0, 44), (16, 48), (14, 32)])
        return group(
            part(c, Piece(band, "#3E4666", "#2E334E", **HAIR_LINE)),
            part(c, Piece(bow, "#FFFDF7", "#EBDDCB", line=2.4, contour=5.4)),
        )

    def torso_side(self, c):
        apron = smooth([(-10, 80), (-2, 80), (-3, 100), (-6, 124), (-14, 125), (-12, 100)])
        bow = smooth([(9, 98), (18, 92), (20, 104), (10, 102), (14, 112), (8, 106)])
        return part(
            c,
            skirt_side(9, 10, 100, 126, 6, "#3E4666", "#2E334E"),
            Piece(torso_profile(8, 9, top=67, hem=104), "#3E4666", "#2E334E"),
            Piece(apron, "#FFFDF7", "#EBDDCB"),
            Piece(bow, "#FFFDF7", "#EBDDCB", line=1.2, contour=3),
        )

    def torso_back(self, c):
        straps = mark("M-9 70L-5 100M9 70L5 100", "#FFFDF7", 3)
        bow = smooth([(0, 100), (-12, 92), (-14, 108), (0, 103), (14, 108), (12, 92)])
        tails = mark("M-3 104L-7 118M3 104L7 118", "#FFFDF7", 3)
        return part(
            c,
            skirt(15, 100, 126, 6, "#3E4666", "#2E334E"),
            Piece(torso_shape(15, top=67, hem=104), "#3E4666", "#2E334E", marks=[straps, tails]),
            Piece(bow, "#FFFDF7", "#EBDDCB", line=1.2, contour=3),
        )


COOKS = {
    "floor_emi": EmiCook,
    "floor_reika": ReikaCook,
    "floor_reika_maid": ReikaMaidCook,
}
