"""The floor's two cooks on the rig: Emi in her work kimono, and Reika in her track jacket or,
later, in the maid's dress.

Each cook has four skeletons: the rice skeleton (seen from the side, facing right, at the
stove's fire), the front and the back ones, and the side walk. Emi's side and back are the cast
sheet's own floor figure; Reika is the story's (cast.py), her hair from behind cut for work.
"""

from ..svg import group
from . import kitchen, lifted, walks
from .cast import EmiKimono, Reika, ReikaMaid
from .draw import mirror, smooth
from .gait import Gait
from .guests.shapes import hair, strands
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


class WorkingHair:
    """From behind, a cook's long hair falls narrower than the story's: down her back to the
    waist, ends in points, and her arms show beside it as she works. Over the head it is her
    own (the story's cap, crown lock and headband)."""

    FALL = smooth(
        mirror([(0, 56), (44, 58), (50, 92), (42, 118), (31, 134), (30, 160), (28, 178),
                (20, 172), (13, 184), (5, 174), (0, 180)])
    )  # fmt: skip
    STRANDS = "M-18 120Q-20 150 -20 172M18 120Q20 150 20 172M0 120L0 174"

    def hair_back_view(self):
        top, _ = super().hair_back_view()
        c = self._scratch()
        fall = hair(c, self.FALL, self.hair, self.hair_shade, strands(self.STRANDS, "#D8932F"))
        return top, self._with_defs(c, fall)


class ReikaCook(Cook, WorkingHair, Reika):
    """Reika in her track jacket."""

    opening_pose = "sulk"


class ReikaMaidCook(Cook, WorkingHair, ReikaMaid):
    """Reika in the maid's dress, from the fourth rank on."""

    opening_pose = "sulk"


COOKS = {
    "floor_emi": EmiCook,
    "floor_reika": ReikaCook,
    "floor_reika_maid": ReikaMaidCook,
}
