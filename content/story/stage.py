"""A story scene's skeleton: the cast on the one rig, standing on a set among props, all in one
file, so that a scene plays as one animation on the story layer.

Each actor is a cast figure whose bones and slots take the actor's name as a prefix; its root
hangs from the stage's root where the actor stands. A scene's animation gives each actor a base
motion of the figure (idle or talk, repeated for the scene's length), its acting on top (curves
on its own bones, added), a face (eyes and mouth), and keys the props' bones and slots.
Units are the story layer's: the skeleton sits at (360, 445), y up; the window of the frame
picture shows about x -270 to 270 and y -10 to 430 of it.
"""

import dataclasses
import math

from tool.kit.rig.cast import CAST
from tool.kit.rig.curves import Curve
from tool.kit.rig.motion import Motion
from tool.kit.rig.rig import pivots_of, rule
from tool.recipes import composed, region, skeleton

RES = 2.5  # pixels a unit for the actors' parts, which the stage shows large


@dataclasses.dataclass
class Actor:
    name: str
    figure: object
    bones: set
    attachments: dict
    scale: float


class Stage:
    def __init__(self, base):
        self.base = base
        self.bones = [{"name": "root"}]
        self.slots, self.regions = [], []
        self.skins = {"default": {}}
        self.actors = {}
        self.props = {}  # prop name -> {picture names}
        self.events = set()
        self.animations = {}

    def prop(self, name, pictures, size, at=(0, 0), parent="root", shown=True, skins=None):
        """Pictures on a bone of their own, centred on it: `pictures` maps a picture's name to
        SVG text of `size` (the first shows at rest unless `shown` is false); `skins` maps a
        skin to other drawings of some of them (words in a language)."""
        if isinstance(pictures, str):
            pictures = {name: pictures}
        x, y = at
        self.bones.append({"name": name, "parent": parent, "at": [x, y]})
        entry = {"name": name, "bone": name}
        if shown:
            entry["picture"] = next(iter(pictures))
        self.slots.append(entry)
        for skin, drawn in [("default", pictures)] + sorted((skins or {}).items()):
            for picture, svg_text in drawn.items():
                region_name = f"{skin}-{name}-{picture}"
                self.regions.append(
                    region(region_name, composed(region_name, svg_text), size, True)
                )
                self.skins.setdefault(skin, {}).setdefault(name, {})[picture] = {
                    "region": region_name,
                    "size": list(size),
                }
        self.props[name] = set(pictures)
        return name

    def actor(self, name, stem, at, scale=2.0, view="", mirrored=False):
        """A cast member (`stem` as in the cast's skeletons, `view` "", "_side" or "_back")
        standing with its feet at `at`."""
        figure = dict(CAST[stem]().figures())[view]
        built = rule(f"{self.base}_{name}", figure)
        rig = built.rig
        for bone in rig["bones"]:
            entry = dict(bone, name=f"{name}_{bone['name']}")
            if "parent" in bone:
                entry["parent"] = f"{name}_{bone['parent']}"
            else:
                sx = -scale if mirrored else scale
                entry.update(parent="root", at=[at[0], at[1]], scale=[sx, scale])
            self.bones.append(entry)
        for slot in rig["slots"]:
            self.slots.append(
                dict(slot, name=f"{name}_{slot['name']}", bone=f"{name}_{slot['bone']}")
            )
        for skin, entries in rig["skins"].items():
            mine = self.skins.setdefault(skin, {})
            for slot, pictures in entries.items():
                mine[f"{name}_{slot}"] = {
                    picture: dict(entry, region=f"{name}-{entry['region']}")
                    for picture, entry in pictures.items()
                }
        for r in built.regions:
            w, h = r.size
            self.regions.append(
                dataclasses.replace(r, name=f"{name}-{r.name}", size=(w * RES, h * RES))
            )
        attachments = {s: set(p) for s, p in rig["skins"]["default"].items()}
        for s in rig["slots"]:
            attachments.setdefault(s["name"], set())
        bones = {b["name"] for b in rig["bones"]}
        self.actors[name] = Actor(name, figure, bones, attachments, scale)
        return self.actors[name]

    def scene(self, name, length, cast=None, props=None, events=()):
        """One animation. `cast` maps an actor to (base motion name or None, acting function
        of a Motion and the figure's pivots, or None, face (eyes, mouth) or None); `props`
        is a function that fills a Motion on the props' bones and slots."""
        doc = {"length": round(length, 4), "bones": {}, "slots": {}}
        for actor_name, (base, acting, face) in (cast or {}).items():
            actor = self.actors[actor_name]
            m = Motion(name, length)
            if base:
                _repeat(m, _motion(actor.figure, base), length, face)
            if face:
                m.show("eyes", (0, face[0]))
                m.show("mouth", (0, face[1]))
            if acting:
                acting(m, pivots_of(actor.figure))
            part = m.document(actor.bones, actor.attachments)
            for bone, timelines in part["bones"].items():
                doc["bones"][f"{actor_name}_{bone}"] = timelines
            for slot, timelines in part.get("slots", {}).items():
                doc["slots"][f"{actor_name}_{slot}"] = timelines
        if props:
            m = Motion(name, length)
            props(m)
            bones = {b["name"] for b in self.bones}
            part = m.document(bones, self.props)
            doc["bones"].update(part["bones"])
            doc["slots"].update(part.get("slots", {}))
        if events:
            doc["events"] = [[round(t, 4), e] for t, e in events]
            self.events.update(e for _, e in events)
        if not doc["slots"]:
            del doc["slots"]
        self.animations[name] = doc

    def build(self):
        rig = {
            "bones": self.bones,
            "slots": self.slots,
            "skins": self.skins,
            "animations": self.animations,
        }
        if self.events:
            rig["events"] = sorted(self.events)
        return skeleton(self.base, rig, self.regions)


def _motion(figure, name):
    for m in figure.motions:
        if m.name == name:
            return m
    raise KeyError(name)


def _repeat(m, base, length, face):
    """The base motion, looped for the scene's length (its curves read modulo its length)."""
    period = base.length
    for (bone, kind), curve in base.curves.items():
        if kind == "turn":
            m.curves[(bone, kind)] = Curve(lambda t, c=curve: c(t % period))
        else:
            m.curves[(bone, kind)] = tuple(Curve(lambda t, c=c: c(t % period)) for c in curve)
    for slot, keys in base.pictures.items():
        if face and slot in ("eyes", "mouth"):
            continue
        repeated = []
        for k in range(math.ceil(length / period)):
            repeated += [(t + k * period, p) for t, p in keys if t + k * period < length]
        m.show(slot, *repeated)
