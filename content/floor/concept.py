"""Shapes of the diner sheet (tool/kit/lifted/diner.svg), placed whole or with parts left out.

The sheet draws the whole screen at once; the floor draws the same things as separate pieces,
so a shape is often wanted without what another piece draws (the props in the garden, the
flames on the cooker) or without its words (a picture for both languages carries none).
"""

import copy
import xml.etree.ElementTree as ElementTree
from functools import lru_cache

from tool.errors import KitError
from tool.kit import motifs
from tool.kit.svg import el

SHEET = "diner"
_SVG = "{http://www.w3.org/2000/svg}"
_HREFS = ("href", "{http://www.w3.org/1999/xlink}href")


@lru_cache(maxsize=None)
def _shapes():
    ElementTree.register_namespace("", _SVG[1:-1])
    root = ElementTree.parse(motifs.LIFTED / f"{SHEET}.svg").getroot()
    return root.find(_SVG + "defs")


def use(doc, shape_id, **values):
    """The shape as the sheet draws it."""
    return motifs.part(doc, SHEET, shape_id, **values)


def _target(element):
    """The id a <use> or link names, or None."""
    for key in _HREFS:
        value = element.attrib.get(key, "")
        if value.startswith("#"):
            return value[1:]
    return None


def _refers(element, dropped):
    return _target(element) in dropped


def trimmed(doc, shape_id, without=(), words=False, **values):
    """The shape without the uses of the shapes named in `without` and, unless `words`, without
    its texts; defined once per document under a name of its own."""
    name = f"{shape_id}-for-floor-" + "-".join(sorted(without)) + ("-words" if words else "")
    defined = doc.__dict__.setdefault("_parts", set())
    if name not in defined:
        element = next((e for e in _shapes() if e.attrib.get("id") == shape_id), None)
        if element is None:
            raise KitError(f"the lifted file {SHEET}.svg has no shape {shape_id}")
        kept = copy.deepcopy(element)
        for parent in list(kept.iter()):
            for child in list(parent):
                if _refers(child, set(without)) or (not words and child.tag == _SVG + "text"):
                    parent.remove(child)
        kept.attrib["id"] = name
        for outside in _outside_references(kept):
            use(doc, outside)
        defined.add(name)
        doc.define(ElementTree.tostring(kept, encoding="unicode"))
    return el("use", href=f"#{name}", **values)


def _outside_references(element):
    """The ids the element refers to that it does not define itself."""
    inner = {e.attrib.get("id") for e in element.iter()}
    found = set()
    for e in element.iter():
        if _target(e):
            found.add(_target(e))
        for value in e.attrib.values():
            if "url(#" in value:
                found.add(value.split("url(#", 1)[1].split(")", 1)[0])
    return sorted(found - inner)
