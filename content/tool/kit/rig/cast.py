"""The story's cast as rig outfits: Emi in her everyday clothes and her kimono, Reika in hers
and in the maid's dress, the two grandfathers, Max, and the pig who tells the story.

Heads come from the cast sheet's portraits, shown at 0.58 as on the floor; bodies are drawn
here. Each character is seen from the front, from the side (facing left) and from behind, for
the story scenes to stage; the side and back drawings are in `castviews`.
"""

import math

from .. import palette
from ..svg import group
from . import lifted, parts, walks, moods
from .draw import Piece, mark, mirror, oval, part, smooth
from .castelders import FarmGrandpaViews, MaxViews, OldCookViews
from .castviews import EmiKimonoViews, EmiViews, ReikaMaidViews, ReikaViews
from .curves import Curve, constant, poses, wave
from .gait import Gait
from .guests.shapes import skirt, torso_shape
from .motion import Motion
from .narratorviews import NarratorViews
from .outfit import Outfit
from .rig import VIEWS, Canvas, Figure, pivots_of

NECK = 71
HOP = 6.0  # how high the narrator's bowl hops, units
VIEWS_SHOWN = (("", "front"), ("_side", "side"), ("_back", "back"))
HEAD_SCALE = 0.58


class Cast(Outfit):
    """A story character: seen from the front, breathing, blinking and talking."""

    portrait = None  # the lifted portrait, e.g. "reika-portrait-0"
    eyes_from = None  # another portrait to take open eyes from
    torso_colour = palette.WHITE
    gait = Gait(breath=0.02)

    def __init__(self):
        self.sheet = self.prefix = self.portrait
        self.head, (self.neck, self.head_scale) = lifted.head(
            self.portrait, f"{self.portrait}-{self.head_part}", (NECK, HEAD_SCALE)
        )
        if self.eyes_from:
            other, _ = lifted.head(self.eyes_from, f"{self.eyes_from}-head", (NECK, HEAD_SCALE))
            self.head.eyes, self.head.eye_boxes = other.eyes, other.eye_boxes
        self.head_transform = self.head.transform

    head_part = "head"

    def hair_back_front(self):
        if not lifted.has(self.sheet, f"{self.prefix}-hair-back"):
            return None
        return self.lifted("hair-back", self.head_transform)

    def front_legs(self):
        pivots = self._pivots("front")
        out = {}
        for side in ("l", "r"):
            c = Canvas()
            c.add(self.legs.front(c, pivots, side))
            out[f"leg_{side}"] = {f"leg_{side}": c}
        return out

    def front_body(self):
        c = Canvas()
        c.add(self.torso_front(c))
        return {"torso": {"torso": c}}

    def carried(self, view, pivots):
        return {}

    def figures(self):
        """(suffix, Figure) for the front, the side and the back."""
        out = []
        for suffix, view in VIEWS_SHOWN:
            figure, pics = self.view_pictures(view)
            figure.pictures = pics
            figure.motions = self.cast_motions(view, pivots_of(figure))
            out.append((suffix, figure))
        return out

    def cast_motions(self, view, pivots):
        g = self.gait
        if view == "front":
            return [walks.idle_front(pivots, g), moods.talk(pivots, g), walks.walk_front(pivots, g)]
        if view == "side":
            return [walks.idle_front(pivots, g), walks.walk_side(pivots, g)]
        return [walks.wait_back(pivots, g, name="idle"), walks.walk_front(pivots, g, facing=-1)]


class Emi(EmiViews, Cast):
    portrait = "emi-casual-portrait"
    eyes_from = "emi-portrait-0"
    arm = parts.Arm("#FFD24A", length="long", cuff="#F0AC34")
    legs = parts.Legs(palette.VERMILION, None, sock=palette.WHITE, width=4.6)

    def torso_front(self, c):
        stripes = [mark(f"M-9 {y}L9 {y}", "#5573A8", 2.4) for y in (76, 82, 88, 94, 100)]
        tee = Piece(torso_shape(10, top=67, hem=104), "#FFFDF7", "#EBDDCB", marks=stripes)
        left = smooth([(4, 68), (12, 69), (17, 76), (18, 96), (19, 108), (6, 109), (5, 90)])
        right = smooth([(-4, 68), (-12, 69), (-17, 76), (-18, 96), (-19, 108), (-6, 109), (-5, 90)])
        buttons = [mark(oval(6.6, y, 1.2, 1.2), "#F0AC34") for y in (88, 96, 104)]
        return part(
            c,
            skirt(14, 102, 122, 4, "#3F6FA8", "#2F4B7C"),
            tee,
            Piece(right, "#FFD24A", "#F0AC34"),
            Piece(left, "#FFD24A", "#F0AC34", marks=buttons),
        )


class EmiKimono(EmiKimonoViews, Outfit):
    """Emi at work: the sheet draws her floor figure whole."""

    sheet = prefix = "emi-front"
    arm = parts.Arm(palette.VERMILION, length="short", width=5.4)
    legs = parts.Legs(palette.WOOD, palette.VERMILION)
    hair = "#A9623A"
    gait = Gait(breath=0.02)

    def hair_back_front(self):
        return self.lifted("hair-back", self.head_transform)

    figures = Cast.figures
    cast_motions = Cast.cast_motions
    carried = Cast.carried


class Reika(ReikaViews, Cast):
    portrait = "reika-portrait-0"
    arm = parts.Arm("#2F4B7C", length="long", cuff="#FFFDF7", width=4.8)
    legs = parts.Legs("#FFFDF7", "#2F4B7C", width=5.2)

    def torso_front(self, c):
        zip_line = mark("M0 70L0 112", "#FFFDF7", 1.3)
        bolt = mark("M1 84L-2 89L1 89L-1 94L3 88L0 88Z", palette.YOLK)
        stripes = mark("M-16 76L-17 112M16 76L17 112", "#FFFDF7", 1.6)
        collar = smooth([(-7, 66), (0, 70), (7, 66), (9, 72), (0, 76), (-9, 72)])
        return part(
            c,
            Piece(
                torso_shape(16, top=68, hem=114),
                "#2F4B7C",
                "#233960",
                marks=[zip_line, bolt, stripes],
            ),
            Piece(collar, palette.VERMILION, "#BF3D2C"),
        )


class ReikaMaid(ReikaMaidViews, Cast):
    portrait = "reika-maid-portrait"
    eyes_from = "reika-portrait-0"
    arm = parts.Arm("#3E4666", length="long", cuff="#FFFDF7", width=4.8)
    legs = parts.Legs("#3E4666", None, sock="#FFFDF7", width=4.6)

    def torso_front(self, c):
        apron = smooth([(-9, 80), (9, 80), (12, 100), (16, 124), (0, 127), (-16, 124), (-12, 100)])
        frill = "".join(mark(oval(x, 125, 3, 2.2), "#FFFDF7") for x in range(-14, 16, 5))
        bib = smooth([(-7, 71), (7, 71), (8, 86), (-8, 86)])
        bow = smooth([(0, 70), (-7, 66), (-8, 73), (0, 71), (8, 73), (7, 66)])
        return part(
            c,
            skirt(15, 100, 126, 6, "#3E4666", "#2E334E"),
            Piece(torso_shape(15, top=67, hem=104), "#3E4666", "#2E334E"),
            Piece(apron, "#FFFDF7", "#EBDDCB", marks=[frill]),
            Piece(bib, "#FFFDF7", "#EBDDCB"),
            Piece(bow, palette.VERMILION, "#BF3D2C", line=1.2, contour=3),
        )


class FarmGrandpa(FarmGrandpaViews, Cast):
    portrait = "grandpa-portrait"
    arm = parts.Arm("#7DB84A", length="long", cuff="#5C9B44", width=5.2)
    legs = parts.Legs("#8C5630", "#3F6FA8", width=6.0)
    gait = Gait(breath=0.015, hunch=2)

    def torso_front(self, c):
        bib = smooth([(-10, 84), (10, 84), (11, 106), (-11, 106)])
        straps = mark("M-10 85L-12 70M10 85L12 70", "#3F6FA8", 3.6)
        buttons = [mark(oval(x, 87, 1.6, 1.6), palette.YOLK) for x in (-8, 8)]
        return part(
            c,
            Piece(torso_shape(18, top=67, hem=112), "#7DB84A", "#5C9B44", marks=[straps]),
            Piece(smooth(mirror([(0, 102), (17, 102), (18, 118), (0, 119)])), "#3F6FA8", "#2F4B7C"),
            Piece(bib, "#3F6FA8", "#2F4B7C", marks=buttons + [mark("M-6 95L6 95", "#2F4B7C", 1.3)]),
        )


class OldCook(OldCookViews, Cast):
    """Reika's grandfather, the old cook."""

    portrait = "old-cook-portrait"
    arm = parts.Arm("#FFFDF7", length="long", cuff="#2F4B7C", width=5.2)
    legs = parts.Legs("#8C5630", "#2F4B7C", width=5.8)
    gait = Gait(breath=0.015)

    def torso_front(self, c):
        lapel = mark("M-8 68L6 96M8 68L-2 84", "#2F4B7C", 3.2)
        belt = mark("M-18 104Q0 106 18 104", "#2F4B7C", 3.4)
        return part(
            c, Piece(torso_shape(18, top=67, hem=116), "#FFFDF7", "#EBDDCB", marks=[lapel, belt])
        )


class Max(MaxViews, Cast):
    portrait = "max-portrait"
    arm = parts.Arm("#FFFDF7", length="long", cuff=palette.VERMILION, width=5.0)
    legs = parts.Legs("#2E334E", "#2E334E", width=5.2)

    def torso_front(self, c):
        shirt = smooth([(-7, 67), (7, 67), (5, 110), (-5, 110)])
        chain = mark("M-6 72Q0 84 6 72", palette.YOLK, 1.6)
        flames = [
            mark(f"M{x} 112Q{x + 2} 104 {x + 1} 98Q{x + 5} 104 {x + 4} 112Z", palette.VERMILION)
            for x in (-16, -11, 8, 13)
        ]
        return part(
            c,
            Piece(torso_shape(17, top=67, hem=114), "#FFFDF7", "#EBDDCB", marks=flames),
            Piece(shirt, "#2F4B7C", "#233960", marks=[chain]),
            Piece(smooth([(-7, 66), (-12, 68), (-6, 82)]), palette.VERMILION, "#BF3D2C"),
            Piece(smooth([(7, 66), (12, 68), (6, 82)]), palette.VERMILION, "#BF3D2C"),
        )


class Narrator(NarratorViews, Cast):
    """The pig who tells the story, sitting in a rice bowl."""

    portrait = "narrator-portrait"
    head_part = "pig"
    gait = Gait(breath=0.03)
    BOTTOM = 148  # where the bowl's foot stands

    def __init__(self):
        self.sheet = self.prefix = self.portrait
        neck = self.BOTTOM - (172 - 127) * HEAD_SCALE
        self.head, (self.neck, self.head_scale) = lifted.head(
            self.portrait, f"{self.portrait}-pig", (neck, HEAD_SCALE)
        )
        self.head_transform = self.head.transform
        self.pivots = {"torso": (0, neck), "body": (0, neck)}

    def view_pictures(self, view):
        figure = Figure(VIEWS[view], {}, pivots=self.own_pivots(view))
        if view == "side":
            return figure, self.side_pictures()
        if view == "back":
            return figure, self.back_pictures()
        t = self.head_transform
        pics = {"shadow": {"shadow": Canvas(parts.shadow())}}
        pics.update(self.front_head())
        pics["pack"] = {"pack": Canvas(self.lifted("tail", t))}
        pics["torso"] = {"torso": Canvas(self.lifted("bowl-back", t))}
        pics["front"] = {"front": Canvas(self.lifted("bowl", t))}
        trotters = lifted.element(self.portrait, f"{self.portrait}-trotters")
        for side, keep in (("l", lambda x: x > 0), ("r", lambda x: x < 0)):
            kept = "".join(lifted.text(e) for e in trotters if keep(parts.mean_x(e)))
            pics[f"fore_{side}"] = {f"fore_{side}": Canvas(group(kept, transform=t))}
        return figure, pics

    def own_pivots(self, view):
        own = dict(super().own_pivots(view))
        own.update(self.pivots)
        return own

    def cast_motions(self, view, pivots):
        if view == "front":
            return [
                _bob_in_bowl("idle", 3.0, talking=False),
                _bob_in_bowl("talk", 2.4, talking=True),
                _hop("walk", 0.8),
            ]
        eyes = view == "side"
        return [_bob_in_bowl("idle", 3.0, talking=False, eyes=eyes), _hop("walk", 0.8, eyes)]


def _hop(name, length, eyes=True):
    """The narrator on the move: its bowl hops twice a loop, the pig squashing as it lands."""
    m = Motion(name, length)
    half = length / 2

    def phase(t):
        return (t % half) / half

    def height(t):
        return HOP * math.sin(math.pi * phase(t)) ** 1.4

    def squash(t):
        # Flattened on landing, stretched at take-off and back by the top of the hop.
        return 1 - 0.05 * math.cos(math.pi * min(1.0, phase(t) / 0.5))

    m.move("body", 0, Curve(height))
    m.scale("head", Curve(lambda t: 2 - squash(t)), Curve(squash))
    m.turn("head", wave(3, length, 0.1))
    m.move("fore_l", 0, wave(1.0, half, 0.12))
    m.move("fore_r", 0, wave(1.0, half, 0.18))
    if eyes:
        walks.blink(m, length * 0.6)
    return m


def _bob_in_bowl(name, length, talking, eyes=True):
    """The narrator at rest or talking: it bobs in its bowl, its trotters on the rim."""
    m = Motion(name, length)
    m.move("head", 0, wave(1.2, length / 2, 0.2))
    m.scale(
        "head",
        constant(1) + wave(0.012, length / 2, 0.7),
        constant(1) + wave(0.02, length / 2, 0.2),
    )
    m.turn("head", poses((0, 0), (0.5, 3), (1.2, -3), (length * 0.8, 2), (length, 0)))
    m.move("fore_r", 0, wave(0.8, length / 2, 0.3))
    m.move("fore_l", 0, wave(0.8, length / 2, 0.45))
    if talking:
        words = [(0, "mouth")]
        for i, t in enumerate((0.1, 0.24, 0.38, 0.6, 0.74, 1.2, 1.34, 1.5, 1.66)):
            words.append((t, "mouth_talk" if i % 2 == 0 else "mouth_talk2"))
            words.append((t + 0.09, "mouth"))
        m.show("mouth", *words)
        m.turn(
            "fore_r", poses((0, 0), (0.3, 0), (0.5, -25, "out"), (0.7, -10), (0.9, -25), (1.2, 0))
        )
    if eyes:
        walks.blink(m, length * 0.7)
    return m


CAST = {
    "cast_emi": Emi,
    "cast_emi_kimono": EmiKimono,
    "cast_reika": Reika,
    "cast_reika_maid": ReikaMaid,
    "cast_grandpa": FarmGrandpa,
    "cast_reika_grandfather": OldCook,
    "cast_max": Max,
    "cast_narrator": Narrator,
}
