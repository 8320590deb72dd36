"""A small rig for the floor's props: a fridge's doors, a stove's cover, a lantern, a bird.

A prop is drawn about its root, the point the floor puts it at (its bottom centre), y down, in
the floor's units. Every picture is drawn in place on one canvas as big as the prop's box, and
the builder trims it; bones are named by their pivots in the same space. Motions are written as
the figures' are (`rig.motion`), and keyed from the set-up pose.
"""

from dataclasses import dataclass, field

from ..errors import KitError
from ..recipes import composed, region, skeleton
from .svg import Doc, num


class Canvas(Doc):
    """A prop's picture: the prop's whole box, with the root at (0, 0)."""

    def __init__(self, box, *body):
        self.box = box
        super().__init__(box[2], box[3])
        self.add(*body)

    def __str__(self):
        x, y, w, h = self.box
        return (
            super()
            .__str__()
            .replace(f'viewBox="0 0 {num(w)} {num(h)}"', f'viewBox="{x} {y} {w} {h}"', 1)
        )


@dataclass
class Prop:
    """Bones by pivot, slots back to front with their pictures, and motions."""

    name: str
    box: tuple  # x, y, width, height of every picture, about the root, y down
    bones: list = field(default_factory=lambda: [("root", None, (0.0, 0.0))])
    slots: list = field(default_factory=list)  # (slot, bone, {picture: svg}, shown or None)
    motions: list = field(default_factory=list)

    def canvas(self, *body):
        return Canvas(self.box, *body)

    def bone(self, name, parent, at):
        if parent not in {b[0] for b in self.bones}:
            raise KitError(f"{self.name}: the bone {name} comes before its parent {parent}")
        self.bones.append((name, parent, at))
        return name

    def slot(self, name, bone, pictures, shown=True):
        """A slot showing `pictures` ({name: Canvas or SVG body}); `shown` names the one it
        shows at rest: True for the first, None for nothing."""
        pictures = {k: v if isinstance(v, Canvas) else self.canvas(v) for k, v in pictures.items()}
        if shown is True:
            shown = next(iter(pictures))
        self.slots.append((name, bone, pictures, shown))
        return name

    def pivot(self, bone):
        return next(at for name, _, at in self.bones if name == bone)

    def rule(self, base):
        pivots = {name: at for name, _, at in self.bones}
        bones = []
        for name, parent, (x, y) in self.bones:
            entry = {"name": name}
            if parent:
                px, py = pivots[parent]
                entry["parent"] = parent
                entry["at"] = [round(x - px, 3), round(py - y, 3)]
            bones.append(entry)
        regions, skin, slots, attachments = [], {}, [], {}
        bx, by, bw, bh = self.box
        for slot, bone, pictures, shown in self.slots:
            entry = {"name": slot, "bone": bone}
            if shown:
                entry["picture"] = shown
            slots.append(entry)
            attachments[slot] = set(pictures)
            px, py = pivots[bone]
            for picture, doc in sorted(pictures.items()):
                region_name = f"{slot}-{picture}"
                regions.append(
                    region(region_name, composed(f"{base} {region_name}", str(doc)), (bw, bh),
                           trim=True)
                )  # fmt: skip
                skin.setdefault(slot, {})[picture] = {
                    "region": region_name,
                    "at": [round(bx + bw / 2 - px, 3), round(py - (by + bh / 2), 3)],
                    "size": [bw, bh],
                }
        names = set(pivots)
        rig = {
            "bones": bones,
            "slots": slots,
            "skins": {"default": skin},
            "animations": {m.name: m.document(names, attachments) for m in self.motions},
        }
        return skeleton(base, rig, regions)
