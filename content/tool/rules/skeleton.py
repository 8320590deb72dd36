"""Skeletons: a rig description becomes the JSON file, its text atlas and its page."""

import copy
import dataclasses
import json
import math
from pathlib import PurePosixPath

from .. import pngio, svg
from ..errors import BuildError
from .atlas import check_unique, pack_page, trimmed
from ..files import write_bytes
from .base import Part, Rule

EASES = ("linear", "step", "in", "out", "inout")
BONE_TIMELINES = {"turn": 1, "move": 2, "scale": 2}


def _check_keys(keys, width, length, where, origin):
    """Keys are [time, value x width, ease?] in time order within the animation."""
    last = -1.0
    for key in keys:
        if len(key) not in (1 + width, 2 + width):
            raise BuildError(origin, f"{where}: key {key} wants {width} value(s) and an ease")
        if not last <= key[0] <= length:
            raise BuildError(origin, f"{where}: key time {key[0]} is out of order or past the end")
        last = key[0]
        ease = key[-1] if len(key) == 2 + width else "linear"
        if not (ease in EASES or (isinstance(ease, list) and len(ease) == 4)):
            raise BuildError(origin, f"{where}: unknown ease {ease!r}")


def check_rig(rig, regions, origin):
    """Raises a BuildError for the first reference in the rig that points nowhere."""
    bones = set()
    for bone in rig["bones"]:
        if bone.get("parent") is None and bones:
            raise BuildError(origin, f"bone {bone['name']} has no parent; only the root may")
        if bone.get("parent") is not None and bone["parent"] not in bones:
            raise BuildError(origin, f"bone {bone['name']} comes before its parent")
        bones.add(bone["name"])
    check_unique([b["name"] for b in rig["bones"]], origin)
    check_unique([s["name"] for s in rig["slots"]], origin)
    slots = {s["name"]: s for s in rig["slots"]}
    if "default" not in rig["skins"]:
        raise BuildError(origin, "the rig has no default skin")
    attachments = {name: set() for name in slots}
    for skin, entries in rig["skins"].items():
        for slot, pictures in entries.items():
            if slot not in slots:
                raise BuildError(origin, f"skin {skin} names an unknown slot {slot}")
            for name, picture in pictures.items():
                if picture["region"] not in regions:
                    raise BuildError(
                        origin, f"skin {skin} uses an unknown region {picture['region']}"
                    )
                attachments[slot].add(name)
    for slot in rig["slots"]:
        if slot["bone"] not in bones:
            raise BuildError(origin, f"slot {slot['name']} is on an unknown bone {slot['bone']}")
        if slot.get("picture") and slot["picture"] not in attachments[slot["name"]]:
            raise BuildError(origin, f"slot {slot['name']} shows an unknown {slot['picture']}")
    for name, animation in rig.get("animations", {}).items():
        _check_animation(name, animation, bones, attachments, set(rig.get("events", [])), origin)


def _check_animation(name, animation, bones, attachments, events, origin):
    length = animation["length"]
    for bone, timelines in animation.get("bones", {}).items():
        if bone not in bones:
            raise BuildError(origin, f"animation {name} moves an unknown bone {bone}")
        for kind, keys in timelines.items():
            if kind not in BONE_TIMELINES:
                raise BuildError(origin, f"animation {name}: unknown timeline {kind}")
            _check_keys(keys, BONE_TIMELINES[kind], length, f"{name}/{bone}/{kind}", origin)
    for slot, timelines in animation.get("slots", {}).items():
        if slot not in attachments:
            raise BuildError(origin, f"animation {name} uses an unknown slot {slot}")
        for key in timelines.get("picture", []):
            if key[1] is not None and key[1] not in attachments[slot]:
                raise BuildError(origin, f"animation {name} shows an unknown {key[1]}")
        _check_keys(timelines.get("tint", []), 1, length, f"{name}/{slot}/tint", origin)
    for time, event in animation.get("events", []):
        if event not in events:
            raise BuildError(origin, f"animation {name} fires an unknown event {event}")


@dataclasses.dataclass
class Skeleton(Rule):
    """`base`.json, `base`.atlas and `base`.png from a rig and the pictures of its regions."""

    base: str
    rig: dict
    regions: list
    SOURCES = ("regions",)

    def outputs(self):
        return [self.base + ext for ext in (".json", ".atlas", ".png")]

    def build(self, out):
        check_unique([r.name for r in self.regions], self.origin)
        check_rig(self.rig, {r.name for r in self.regions}, self.origin)
        rig = copy.deepcopy(self.rig)
        images = []
        for r in self.regions:
            image = svg.render(r.source, r.size)
            if getattr(r, "trim", False):
                full = image.size
                image, offset = trimmed(image, r.source.label)
                _fit_trimmed(rig, r.name, full, image.size, offset)
            images.append((r.name, image))
        page, rects = pack_page(images, self.origin)
        page_name = PurePosixPath(self.base).name + ".png"
        lines = [f"page {page_name} {page.width} {page.height}"]
        lines += [f"region {n} {x} {y} {w} {h}" for n, (x, y, w, h) in sorted(rects.items())]
        document = dict(rig, format=1)
        # Without spaces: a scene parses every skeleton it shows while it is built.
        text = json.dumps(document, separators=(",", ":"), sort_keys=True) + "\n"
        write_bytes(out / (self.base + ".json"), text.encode())
        write_bytes(out / (self.base + ".atlas"), ("\n".join(lines) + "\n").encode())
        pngio.save(page, out / (self.base + ".png"))

    def strips(self, out):
        from ..pose import film_strips

        return film_strips(out, self.base)


def _fit_trimmed(rig, name, full, cut, offset):
    """Moves and shrinks every attachment of a trimmed region so that it shows where it did."""
    for pictures in (p for entries in rig["skins"].values() for p in entries.values()):
        for picture in pictures.values():
            if picture["region"] != name:
                continue
            w, h = picture.get("size", full)
            sx, sy = picture.get("scale", [1, 1])
            ux, uy = w / full[0], h / full[1]
            dx, dy = offset[0] * ux * sx, offset[1] * uy * sy
            turn = math.radians(picture.get("turn", 0))
            c, s = math.cos(turn), math.sin(turn)
            x, y = picture.get("at", [0, 0])
            picture["at"] = [round(x + c * dx - s * dy, 3), round(y + s * dx + c * dy, 3)]
            picture["size"] = [round(cut[0] * ux, 3), round(cut[1] * uy, 3)]


@dataclasses.dataclass
class Region(Part):
    """A skeleton's picture; a trimmed one loses its clear border, and its attachments follow."""

    trim: bool = False


def region(name, source, size=None, trim=False):
    return Region(name, source, tuple(size) if size else None, None, trim)


def skeleton(base, rig, regions):
    return Skeleton(base, rig, list(regions))
