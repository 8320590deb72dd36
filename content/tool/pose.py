"""Poses a built skeleton at sampled times, for the film strips of contact sheets.

Skeleton space has y up and turns counter-clockwise, as the engine reads it.
"""

import json
import math

import numpy as np
from PIL import Image

FRAMES = 8
MARGIN = 8


def ease(kind, f):
    if kind == "step":
        return 0.0
    if kind == "in":
        return 1 - math.cos(f * math.pi / 2)
    if kind == "out":
        return math.sin(f * math.pi / 2)
    if kind == "inout":
        return (1 - math.cos(f * math.pi)) / 2
    if isinstance(kind, list):
        return _bezier(kind, f)
    return f


def _bezier(points, f):
    x1, y1, x2, y2 = points

    def at(a, b, s):
        return 3 * a * s * (1 - s) ** 2 + 3 * b * s * s * (1 - s) + s**3

    low, high = 0.0, 1.0
    for _ in range(30):
        mid = (low + high) / 2
        low, high = (mid, high) if at(x1, x2, mid) < f else (low, mid)
    return at(y1, y2, (low + high) / 2)


def sample(keys, t, width):
    """The value of a timeline at t; keys are [time, values..., ease?]."""
    if not keys:
        return None
    if t <= keys[0][0]:
        return list(keys[0][1 : 1 + width])
    for this, after in zip(keys, keys[1:]):
        if this[0] <= t < after[0]:
            kind = this[1 + width] if len(this) > 1 + width else "linear"
            f = ease(kind, (t - this[0]) / (after[0] - this[0]))
            return [a + (b - a) * f for a, b in zip(this[1 : 1 + width], after[1 : 1 + width])]
    return list(keys[-1][1 : 1 + width])


def _local(at, turn, scale):
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return np.array(
        [[c * scale[0], -s * scale[1], at[0]], [s * scale[0], c * scale[1], at[1]], [0, 0, 1]]
    )


def bone_world(rig, animation, t):
    world = {}
    timelines = animation.get("bones", {}) if animation else {}
    for bone in rig["bones"]:
        keys = timelines.get(bone["name"], {})
        at = list(bone.get("at", [0, 0]))
        move = sample(keys.get("move"), t, 2) or [0, 0]
        turn = bone.get("turn", 0) + (sample(keys.get("turn"), t, 1) or [0])[0]
        scale = list(bone.get("scale", [1, 1]))
        factor = sample(keys.get("scale"), t, 2) or [1, 1]
        local = _local(
            [at[0] + move[0], at[1] + move[1]], turn, [scale[0] * factor[0], scale[1] * factor[1]]
        )
        parent = bone.get("parent")
        world[bone["name"]] = world[parent] @ local if parent else local
    return world


def _attachment(rig, slot, name, skin="default"):
    for look in (skin, "default"):
        picture = rig["skins"].get(look, {}).get(slot, {}).get(name)
        if picture:
            return picture
    return None


def draw_list(rig, animation, t, skin="default"):
    """(matrix from region pixels to skeleton space, region, tint) back to front."""
    world = bone_world(rig, animation, t)
    slot_keys = animation.get("slots", {}) if animation else {}
    out = []
    for slot in rig["slots"]:
        name = slot.get("picture")
        for key in slot_keys.get(slot["name"], {}).get("picture", []):
            if key[0] <= t:
                name = key[1]
        picture = _attachment(rig, slot["name"], name, skin) if name else None
        if picture is None:
            continue
        tint = slot.get("tint", "ffffffff")
        w, h = picture["size"]
        place = _local(
            picture.get("at", [0, 0]), picture.get("turn", 0), picture.get("scale", [1, 1])
        )
        out.append((world[slot["bone"]] @ place, picture["region"], (w, h), tint))
    return out


def _read_atlas(text):
    regions = {}
    for line in text.splitlines():
        parts = line.split()
        if parts and parts[0] == "region":
            regions[parts[1]] = tuple(int(v) for v in parts[2:6])
    return regions


def render(rig, page, regions, animation, t, box, skin="default"):
    """One frame on a canvas covering the skeleton-space box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    canvas = Image.new("RGBA", (int(x1 - x0), int(y1 - y0)), (255, 246, 226, 255))
    for matrix, region, (w, h), tint in draw_list(rig, animation, t, skin):
        rx, ry, rw, rh = regions[region]
        picture = page.crop((rx, ry, rx + rw, ry + rh))
        # canvas pixel -> skeleton space -> region pixel
        to_space = np.array([[1, 0, x0], [0, -1, y1], [0, 0, 1]])
        to_region = np.array([[rw / w, 0, rw / 2], [0, -rh / h, rh / 2], [0, 0, 1]])
        inverse = to_region @ np.linalg.inv(matrix) @ to_space
        layer = picture.transform(
            canvas.size, Image.AFFINE, tuple(inverse[:2].ravel()), Image.BILINEAR
        )
        if tint.lower() != "ffffffff":
            factors = [int(tint[i : i + 2], 16) / 255 for i in range(0, 8, 2)]
            layer = Image.merge(
                "RGBA",
                [c.point(lambda v, f=f: round(v * f)) for c, f in zip(layer.split(), factors)],
            )
        canvas.alpha_composite(layer)
    return canvas


def bounds(rig, animations, times, skins=("default",)):
    xs, ys = [], []
    for animation in animations:
        for t, skin in ((t, skin) for t in times(animation) for skin in skins):
            for matrix, _, (w, h), _ in draw_list(rig, animation, t, skin):
                for cx, cy in ((-w / 2, -h / 2), (w / 2, -h / 2), (-w / 2, h / 2), (w / 2, h / 2)):
                    x, y, _ = matrix @ np.array([cx, cy, 1])
                    xs.append(x)
                    ys.append(y)
    if not xs:
        return (-MARGIN, -MARGIN, MARGIN, MARGIN)
    return (
        math.floor(min(xs)) - MARGIN,
        math.floor(min(ys)) - MARGIN,
        math.ceil(max(xs)) + MARGIN,
        math.ceil(max(ys)) + MARGIN,
    )


def _shows(rig, animation, slots):
    """Whether an animation ever shows a picture in one of `slots`."""
    keyed = animation.get("slots", {}) if animation else {}
    for slot in rig["slots"]:
        if slot["name"] not in slots:
            continue
        names = [slot.get("picture")] + [
            k[1] for k in keyed.get(slot["name"], {}).get("picture", [])
        ]
        if any(names):
            return True
    return False


def _looks(rig, animation):
    """The skins to film an animation in: each skin whose own slots it shows, else the default."""
    skins = [
        name
        for name, entries in sorted(rig["skins"].items())
        if name != "default" and _shows(rig, animation, set(entries))
    ]
    return skins or ["default"]


def film_strips(out, base):
    """(label, frames) for every animation of a built skeleton and each skin it shows, FRAMES
    samples each."""
    rig = json.loads((out / (base + ".json")).read_text())
    regions = _read_atlas((out / (base + ".atlas")).read_text())
    page = Image.open(out / (base + ".png")).convert("RGBA")
    animations = rig.get("animations", {})

    def times(animation):
        length = animation["length"] if animation else 0
        return [length * i / FRAMES for i in range(FRAMES)] if animation else [0]

    box = bounds(rig, list(animations.values()) or [None], times, sorted(rig["skins"]))
    if not animations:
        return [(f"{base} set-up", [render(rig, page, regions, None, 0, box)])]
    strips = []
    for name, animation in sorted(animations.items()):
        looks = _looks(rig, animation)
        for skin in looks:
            label = f"{base} {name}" + (f" ({skin})" if len(looks) > 1 else "")
            frames = [render(rig, page, regions, animation, t, box, skin) for t in times(animation)]
            strips.append((label, frames))
    return strips
