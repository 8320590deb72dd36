"""Speaking portraits, 160 x 175: the cast sheet's faces, and the ones it doesn't draw.

A sheet portrait is drawn about its top centre and stacks hair-back, body, head (contour, face,
hair-front, brows), then hands and one floating sign. An outfit the sheet shows in one
expression only is worn with the others by taking the expression's tilt, face, brows, hands and
sign and the outfit's hair, clothes and head-dress; the hands' sleeves are dyed to match.
"""

import copy
import xml.etree.ElementTree as ElementTree
from functools import lru_cache

from ..errors import KitError
from .motifs import LIFTED
from .svg import Doc, group

SIZE = (160, 175)
_SVG = "{http://www.w3.org/2000/svg}"
_LAYERS = ("hair-back", "body", "head")
_EXTRAS = ("arm-r", "arm-l", "arms", "effects")


@lru_cache(maxsize=None)
def _parts(sheet):
    ElementTree.register_namespace("", _SVG[1:-1])
    root = ElementTree.parse(LIFTED / f"{sheet}.svg").getroot()
    return {e.attrib["id"]: e for e in root.iter() if "id" in e.attrib}


def part(sheet, name):
    """A copy of the element `name` of a lifted sheet, to change freely."""
    parts = _parts(sheet)
    if name not in parts:
        raise KitError(f"the lifted sheet {sheet} has no {name}")
    return copy.deepcopy(parts[name])


def has(sheet, name):
    return name in _parts(sheet)


def child(element, suffix):
    """The direct child whose id ends in `-suffix`, or None."""
    return next((c for c in element if c.attrib.get("id", "").endswith("-" + suffix)), None)


def recoloured(element, fills=None, strokes=None):
    """The element with its fill and stroke colours swapped by the two maps; None drops one."""
    fills = {k.upper(): v for k, v in (fills or {}).items()}
    strokes = {k.upper(): v for k, v in (strokes or {}).items()}
    for e in element.iter():
        for key, table in (("fill", fills), ("stroke", strokes)):
            value = e.attrib.get(key, "").upper()
            if value in table:
                if table[value] is None:
                    e.attrib[key] = "none"
                else:
                    e.attrib[key] = table[value]
    return element


def layers(sheet, name):
    """The portrait's own stack, front last, without its crop."""
    whole = part(sheet, name)
    return [c for c in whole if c.tag != _SVG + "clipPath"]


def dressed(sheet, outfit, expression, dye=None, sign_shift=None):
    """`expression` (a portrait's id) worn in the hair and clothes of the portrait `outfit`.

    `dye` is a pair of fill and stroke maps for the expression's sleeves; `sign_shift` moves
    the floating sign clear of a head-dress.
    """
    wearer = {suffix: part(sheet, f"{outfit}-{suffix}") for suffix in _LAYERS}
    face = {suffix: part(sheet, f"{expression}-{suffix}") for suffix in _LAYERS}
    tilt = face["head"].attrib.get("transform")
    head = wearer["head"]
    for i, piece in enumerate(list(head)):
        for suffix in ("face", "brows"):
            if piece.attrib.get("id", "").endswith("-" + suffix):
                head[i] = child(face["head"], suffix)
    stack = _tilted([wearer["hair-back"], wearer["body"], head], tilt)
    fills, strokes = dye or ({}, {})
    for suffix in _EXTRAS:
        name = f"{expression}-{suffix}"
        if has(sheet, name):
            extra = part(sheet, name)
            if suffix != "effects":
                recoloured(extra, fills, strokes)
            elif sign_shift:
                extra.attrib["transform"] = "translate({} {})".format(*sign_shift)
            stack.append(extra)
    return stack


def swap_face(stack, eyes=None, brows=None, mouth=None, sign=None, tilt=None):
    """A sheet portrait's stack with new features, each SVG text drawn about the top centre.

    `sign` takes the place of the floating sign and `tilt` of the head's transform.
    """
    head = next(layer for layer in stack if layer.attrib.get("id", "").endswith("-head"))
    for suffix, drawing in (("eyes", eyes), ("brows", brows), ("mouth", mouth)):
        if drawing is None:
            continue
        holder = next(e for e in head.iter() if child(e, suffix) is not None)
        old = child(holder, suffix)
        new = _fragment(drawing)
        new.attrib["id"] = old.attrib["id"]
        holder[list(holder).index(old)] = new
    stack = _tilted(stack, tilt)
    if sign is not None:
        stack = [e for e in stack if not e.attrib.get("id", "").endswith("-effects")]
        stack.append(_fragment(sign))
    return stack


def _tilted(stack, tilt):
    """The stack with its head and the hair behind it turned by `tilt`, a transform."""
    for layer in stack:
        if tilt and layer.attrib.get("id", "").endswith(("-head", "-hair-back")):
            layer.attrib["transform"] = tilt
    return stack


def _fragment(text):
    return ElementTree.fromstring(f"<g xmlns='{_SVG[1:-1]}'>{text}</g>")


def svg(stack):
    """The SVG text of one portrait from its stack."""
    doc = Doc(*SIZE)
    body = "".join(ElementTree.tostring(e, encoding="unicode") for e in stack)
    doc.add(group(body, transform=f"translate({SIZE[0] // 2} 0)"))
    return str(doc)
