"""Shapes lifted from the cast sheet, read as element trees so that heads can be taken apart.

A lifted head holds its eyes and mouth as groups of their own. The rig shows them in slots of
their own, so that a blink or a bite swaps only them; what the head draws below them stays in
the head's picture and what it draws above them (fringes, brows, a beard) goes on top.
"""

import copy
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from functools import lru_cache

from ...errors import KitError
from ..motifs import LIFTED

SVG = "http://www.w3.org/2000/svg"
_NS = "{" + SVG + "}"
MOUTH = "#93322B"
_NUMBER = re.compile(r"-?\d*\.?\d+")


@lru_cache(maxsize=None)
def _sheet(name):
    ElementTree.register_namespace("", SVG)
    return ElementTree.parse(LIFTED / f"{name}.svg").getroot()


def element(sheet, ident):
    """The element `ident` of a lifted file, as a private copy."""
    for e in _sheet(sheet).iter():
        if e.get("id") == ident:
            return copy.deepcopy(e)
    raise KitError(f"the lifted file {sheet} has no element {ident}")


def has(sheet, ident):
    return any(e.get("id") == ident for e in _sheet(sheet).iter())


def text(e, transform=None):
    """An element as SVG text, without the ids that a second copy would repeat."""
    e = copy.deepcopy(e)
    for child in e.iter():
        if child.tag != _NS + "clipPath":
            child.attrib.pop("id", None)
    if transform is not None:
        if transform:
            e.set("transform", transform)
        else:
            e.attrib.pop("transform", None)
    body = ElementTree.tostring(e, encoding="unicode")
    return body.replace("ns0:", "").replace(":ns0", "")


def children(e):
    return "".join(text(c) for c in e)


def points(e):
    """Every point of the paths below `e`, in its own coordinates (the sheets use only absolute
    commands)."""
    found = []
    for path in e.iter(_NS + "path"):
        values = [float(v) for v in _NUMBER.findall(path.get("d", ""))]
        found += list(zip(values[::2], values[1::2]))
    return found


def box(e, where=lambda x, y: True):
    """(x0, y0, x1, y1) round the points of `e` that `where` keeps."""
    kept = [(x, y) for x, y in points(e) if where(x, y)]
    if not kept:
        raise KitError("an empty shape has no box")
    xs, ys = [p[0] for p in kept], [p[1] for p in kept]
    return min(xs), min(ys), max(xs), max(ys)


@dataclass
class Head:
    """A lifted head taken apart: what lies below the face, the eyes, the mouth, what lies above.

    All four are in the sheet's head coordinates, in which the neck is (0, 127); `transform`
    places them in a figure.
    """

    below: str
    eyes: object
    mouth: object
    above: str
    transform: str
    eye_boxes: tuple
    mouth_box: tuple


def _placement(transform):
    """The sheet's head transform without its tilt: a figure's head stands upright at rest."""
    t = re.search(r"translate\(0 ([-\d.]+)\)", transform)
    s = re.search(r"scale\(([-\d.]+)\)", transform)
    neck, scale = float(t.group(1)), float(s.group(1))
    return neck, scale, f"translate(0 {neck}) scale({scale}) translate(0 -127)"


def _flatten(parts):
    """Opens the plain groups that hold the eyes or the mouth, so that those stand alone; a
    group that moves what it holds stays whole."""
    out = []
    for c in parts:
        face = any(e.get("id", "").endswith(("-eyes", "-mouth")) for e in c.iter())
        own = c.get("id", "").endswith(("-eyes", "-mouth"))
        if face and not own and c.tag == _NS + "g" and "transform" not in c.attrib:
            out += _flatten(list(c))
        else:
            out.append(c)
    return out


def head(sheet, ident, placement=None):
    """A lifted head group taken apart (see Head); its face groups end in -eyes and -mouth.

    `placement` (neck, scale) places a portrait's head, which the sheet draws at full size.
    """
    group = element(sheet, ident)
    parts = _flatten(list(group))

    def holding(suffix):
        # The face part, or the wrapper that places it.
        for c in parts:
            if any(e.get("id", "").endswith(suffix) for e in c.iter()):
                return c
        return None

    eyes, mouth = holding("-eyes"), holding("-mouth")
    if eyes is None:
        raise KitError(f"the head {ident} has no eyes group")
    if mouth is None:
        # A face drawn without a mouth group (under a moustache) has its mouth as a red path.
        mouth_path = next((c for c in parts[parts.index(eyes) :] if c.get("fill") == MOUTH), None)
        if mouth_path is not None:
            mouth = ElementTree.Element(_NS + "g")
            mouth.append(mouth_path)
            parts[parts.index(mouth_path)] = mouth
    last = max(parts.index(g) for g in (eyes, mouth) if g is not None)
    below = "".join(text(c) for i, c in enumerate(parts) if i < last and c not in (eyes, mouth))
    above = "".join(text(c) for c in parts[last + 1 :])
    if placement:
        neck, scale = placement
        transform = f"translate(0 {neck}) scale({scale}) translate(0 -127)"
    else:
        neck, scale, transform = _placement(group.get("transform", ""))
    left = box(eyes, lambda x, y: x < 0)
    right = box(eyes, lambda x, y: x > 0)
    return Head(
        below=below,
        eyes=eyes,
        mouth=mouth,
        above=above,
        transform=transform,
        eye_boxes=(left, right),
        mouth_box=box(mouth) if mouth is not None else None,
    ), (neck, scale)
