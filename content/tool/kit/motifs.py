"""Motifs lifted from the concept sheets: cherry blossom, waves, steam."""

import xml.etree.ElementTree as ElementTree
from functools import lru_cache
from pathlib import Path

from ..errors import KitError
from . import palette
from .lift import lift
from .svg import el, group

LIFTED = Path(__file__).resolve().parent / "lifted"
_SVG = "{http://www.w3.org/2000/svg}"


@lru_cache(maxsize=None)
def lifted(name):
    """The definitions of a lifted shape file, as SVG text to put inside <defs>."""
    ElementTree.register_namespace("", _SVG[1:-1])
    ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    root = ElementTree.parse(LIFTED / f"{name}.svg").getroot()
    defs = root.find(_SVG + "defs")
    return "".join(ElementTree.tostring(child, encoding="unicode") for child in defs)


def use(doc, name, shape_id=None, **values):
    """Places a lifted shape, defining it in the document the first time."""
    if name not in getattr(doc, "_lifted", set()):
        doc._lifted = getattr(doc, "_lifted", set()) | {name}
        doc.define(lifted(name))
    return el("use", href=f"#{shape_id or name}", **values)


@lru_cache(maxsize=None)
def _parts(name):
    """Each shape of a lifted file by id, with the ids it needs first, as SVG text."""
    ElementTree.register_namespace("", _SVG[1:-1])
    ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    root = ElementTree.parse(LIFTED / f"{name}.svg").getroot()
    defs = root.find(_SVG + "defs")
    shapes = {}
    for child in defs:
        shapes[child.attrib["id"]] = [
            (e.attrib["id"], ElementTree.tostring(e, encoding="unicode"))
            for e in lift(defs, [child.attrib["id"]])
        ]
    return shapes


def part(doc, name, shape_id, **values):
    """Places one shape of a lifted file, defining it and what it uses once per document.

    Unlike `use`, which defines the whole file, this suits files that hold many shapes.
    """
    defined = doc.__dict__.setdefault("_parts", set())
    try:
        needed = _parts(name)[shape_id]
    except KeyError:
        raise KitError(f"the lifted file {name}.svg has no shape {shape_id}") from None
    for element_id, text in needed:
        if element_id not in defined:
            defined.add(element_id)
            doc.define(text)
    return el("use", href=f"#{shape_id}", **values)


@lru_cache(maxsize=None)
def _petal():
    root = ElementTree.fromstring(f"<g xmlns='{_SVG[1:-1]}'>{lifted('blossom')}</g>")
    return next(p for p in root.iter(_SVG + "path")).attrib["d"]


def blossom(x, y, scale, fill=palette.SAKURA, turn=0, centre=palette.YOLK):
    """A five-petal cherry blossom centred at (x, y), about 21 units across at scale 1."""
    petals = [el("path", d=_petal(), fill=fill, transform=f"rotate({72 * i})") for i in range(5)]
    heart = el("circle", r=1.8, fill=centre)
    return group(*petals, heart, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")
