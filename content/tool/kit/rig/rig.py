"""The one rig: its bones, where they sit in each view, its slots and their order per view.

Parts are drawn in figure space, as on the cast sheet: the origin at the top centre of a figure
150 high, y down. Every part is drawn in place on the same canvas, and the builder trims it;
the rig places each picture from the bone it hangs on. Skeleton space has y up with its root
at the feet.
"""

from dataclasses import dataclass, field

from ...errors import KitError
from ...recipes import composed, region, skeleton
from ..svg import Doc, num

HEIGHT = 150
CANVAS = (-72, -48, 144, 230)  # x, y, width, height of every part's picture in figure space

BONES = (
    ("root", None),
    ("body", "root"),
    ("leg_r", "body"),
    ("shin_r", "leg_r"),
    ("leg_l", "body"),
    ("shin_l", "leg_l"),
    ("torso", "body"),
    ("head", "torso"),
    ("hair", "head"),
    ("arm_r", "torso"),
    ("fore_r", "arm_r"),
    ("hand_r", "fore_r"),
    ("arm_l", "torso"),
    ("fore_l", "arm_l"),
    ("hand_l", "fore_l"),
    ("tray", "torso"),
)

# The sheet's pivots: neck (0, 70), shoulders (±14, 78), hips (±9, 112). The figure's right
# side is on the viewer's left in front.
FRONT = {
    "root": (0, HEIGHT),
    "body": (0, 112),
    "leg_r": (-9, 112),
    "shin_r": (-9.5, 128),
    "leg_l": (9, 112),
    "shin_l": (9.5, 128),
    "torso": (0, 112),
    "head": (0, 70),
    "hair": (0, 70),
    "arm_r": (-14, 78),
    "fore_r": (-16.5, 91),
    "hand_r": (-18, 102),
    "arm_l": (14, 78),
    "fore_l": (16.5, 91),
    "hand_l": (18, 102),
    "tray": (0, 98),
}
# Seen from the side the figure faces left; its left side is the near one.
SIDE = dict(
    FRONT,
    leg_r=(2, 112),
    shin_r=(2, 128),
    leg_l=(-1.5, 112),
    shin_l=(-1.5, 128),
    arm_r=(3, 78),
    fore_r=(3, 91),
    hand_r=(3, 102),
    arm_l=(0.5, 78),
    fore_l=(0.5, 91),
    hand_l=(0.5, 102),
    tray=(-17, 97),
)
SEAT_LIFT = 8  # a seated figure's body stands this much higher, on its chair
SEATED = {k: (x, y - SEAT_LIFT) if k != "root" else (x, y) for k, (x, y) in FRONT.items()}

SLOTS = {
    "shadow": "root",
    "hair_back": "hair",
    "pack": "torso",
    "shin_r": "shin_r",
    "leg_r": "leg_r",
    "shin_l": "shin_l",
    "leg_l": "leg_l",
    "hips": "body",
    "torso": "torso",
    "head": "head",
    "eyes": "head",
    "mouth": "head",
    "head_top": "head",
    "item_r": "hand_r",
    "fore_r": "fore_r",
    "arm_r": "arm_r",
    "item_l": "hand_l",
    "fore_l": "fore_l",
    "arm_l": "arm_l",
    "front": "torso",
    "tray": "tray",
    "chopsticks": "hand_r",
    "bowl": "hand_l",
}

PROPS = ("tray", "chopsticks", "bowl")  # shown only while a motion shows them
_FACE = ("head", "eyes", "mouth", "head_top")
_ARMS = ("item_r", "fore_r", "arm_r", "item_l", "fore_l", "arm_l")
_LEGS = ("shin_r", "leg_r", "shin_l", "leg_l", "hips")


@dataclass(frozen=True)
class View:
    """A way of seeing the figure: where its bones sit and the order its slots draw in."""

    name: str
    pivots: dict
    order: tuple


VIEWS = {
    "front": View(
        "front",
        FRONT,
        ("shadow", "hair_back", "pack", *_LEGS, "torso", *_FACE, "front", *_ARMS, "tray"),
    ),
    "side": View(
        "side",
        SIDE,
        (
            "shadow",
            "item_r",
            "fore_r",
            "arm_r",
            "shin_r",
            "leg_r",
            "pack",
            "hair_back",
            "hips",
            "shin_l",
            "leg_l",
            "torso",
            *_FACE,
            "tray",
            "item_l",
            "fore_l",
            "arm_l",
        ),
    ),
    "back": View(
        "back",
        FRONT,
        ("shadow", "tray", *_LEGS, "torso", "pack", *_FACE, *_ARMS, "hair_back"),
    ),
    "seated": View(
        "seated",
        SEATED,
        (
            "hair_back",
            *_LEGS,
            "torso",
            *_FACE,
            "item_l",
            "fore_l",
            "arm_l",
            "chopsticks",
            "item_r",
            "fore_r",
            "arm_r",
            "bowl",
        ),
    ),
}


@dataclass
class Figure:
    """What one skeleton file shows: a view, its pictures by slot, skins and motions."""

    view: View
    pictures: dict  # slot -> {picture name: SVG body in figure space}
    motions: list = field(default_factory=list)
    skins: dict = field(default_factory=dict)  # skin -> slot -> {picture name: SVG body}
    pivots: dict = field(default_factory=dict)  # the outfit's own pivots, by bone
    shown: dict = field(default_factory=dict)  # slot -> the picture it shows at rest
    mirrored: bool = False  # the whole figure faces the other way (a side view facing right)


def pivots_of(figure):
    return dict(figure.view.pivots, **figure.pivots)


def _bones(pivots):
    out = []
    for name, parent in BONES:
        entry = {"name": name}
        if parent:
            entry["parent"] = parent
            x, y = pivots[name]
            px, py = pivots[parent]
            entry["at"] = [round(x - px, 3), round(py - y, 3)]
        out.append(entry)
    return out


class Canvas(Doc):
    """A part's picture: the whole figure space, on which the part is drawn in place."""

    def __init__(self, *body):
        super().__init__(CANVAS[2], CANVAS[3])
        self.add(*body)

    def beside(self, *body):
        """Another part that draws with this one's clip paths."""
        other = Canvas(*body)
        other._defs = self._defs
        return other

    def definitions(self):
        """The clip paths gathered so far, as SVG text to put inside another picture."""
        return "".join(self._defs)

    def __str__(self):
        x, y, w, h = CANVAS
        return (
            super()
            .__str__()
            .replace(f'viewBox="0 0 {num(w)} {num(h)}"', f'viewBox="{x} {y} {w} {h}"', 1)
        )


def _picture(name, doc, where):
    return region(name, composed(f"{where} {name}", str(doc)), CANVAS[2:], trim=True)


def _attachment(region_name, bone, pivots):
    x, y, w, h = CANVAS
    bx, by = pivots[bone]
    return {
        "region": region_name,
        "at": [round(x + w / 2 - bx, 3), round(by - (y + h / 2), 3)],
        "size": [w, h],
    }


def rule(base, figure):
    """The skeleton rule of a figure: bones, slots in the view's order, skins and motions."""
    pivots = pivots_of(figure)
    regions, skins = [], {}
    attachments = {slot: set() for slot in SLOTS}
    for skin, pictures in [("default", figure.pictures)] + sorted(figure.skins.items()):
        for slot, named in sorted(pictures.items()):
            if slot not in figure.view.order:
                raise KitError(f"{base}: the {figure.view.name} view has no slot {slot}")
            for name, body in sorted(named.items()):
                region_name = f"{slot}-{name}" if skin == "default" else f"{skin}-{slot}-{name}"
                regions.append(_picture(region_name, body, base))
                entry = _attachment(region_name, SLOTS[slot], pivots)
                skins.setdefault(skin, {}).setdefault(slot, {})[name] = entry
                attachments[slot].add(name)
    slots = []
    for slot in figure.view.order:
        entry = {"name": slot, "bone": SLOTS[slot]}
        shown = figure.shown.get(slot, None if slot in PROPS else slot)
        if shown and shown in figure.pictures.get(slot, {}):
            entry["picture"] = shown
        slots.append(entry)
    bones = {name for name, _ in BONES}
    skeleton_bones = _bones(pivots)
    if figure.mirrored:
        skeleton_bones[0]["scale"] = [-1, 1]
    rig = {
        "bones": skeleton_bones,
        "slots": slots,
        "skins": skins,
        "animations": {m.name: m.document(bones, attachments) for m in figure.motions},
    }
    return skeleton(base, rig, regions)
