"""Checks an SVG source and rasterises it with rsvg-convert."""

import re
import subprocess
import xml.etree.ElementTree as ElementTree

from . import pngio
from .errors import BuildError

_SVG = "{http://www.w3.org/2000/svg}"
_REFERENCE = re.compile(r"url\(\s*#([^)\s]+)\s*\)")
_HREFS = ("href", "{http://www.w3.org/1999/xlink}href")


def check(data, label):
    """Raises a BuildError naming `label` for malformed XML, filters and dangling references."""
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        raise BuildError(label, f"not well-formed SVG ({error})") from None
    if root.tag != _SVG + "svg":
        raise BuildError(label, "the root element is not <svg>")
    ids = set()
    wanted = []
    for element in root.iter():
        if element.tag in (_SVG + "filter",) or "filter" in element.attrib:
            raise BuildError(label, "uses an SVG filter, which the rasteriser may drop")
        if "id" in element.attrib:
            ids.add(element.attrib["id"])
        for value in element.attrib.values():
            wanted.extend(_REFERENCE.findall(value))
        for key in _HREFS:
            target = element.attrib.get(key)
            if target is not None:
                if not target.startswith("#"):
                    raise BuildError(label, f"refers to an outside file {target}")
                wanted.append(target[1:])
    missing = sorted(set(wanted) - ids)
    if missing:
        raise BuildError(label, "unknown reference " + ", ".join("#" + m for m in missing))
    return root


def size_of(root, label):
    """The picture's size in units, from width and height or else the view box."""
    try:
        if "width" in root.attrib and "height" in root.attrib:
            return round(float(root.attrib["width"])), round(float(root.attrib["height"]))
        _, _, w, h = (float(v) for v in root.attrib["viewBox"].replace(",", " ").split())
        return round(w), round(h)
    except (KeyError, ValueError):
        raise BuildError(label, "has no usable width and height") from None


def render(source, size=None):
    """Rasterises a source to an RGBA image, at `size` (w, h) or at its own size."""
    data = source.read()
    root = check(data, source.label)
    w, h = size or size_of(root, source.label)
    command = ["rsvg-convert", "--format=png", f"--width={w}", f"--height={h}"]
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        message = result.stderr.decode(errors="replace").strip() or "rsvg-convert failed"
        raise BuildError(source.label, message)
    image = pngio.decode(result.stdout)
    if image.size != (w, h):
        raise BuildError(source.label, f"rendered at {image.size}, wanted {(w, h)}")
    return image
