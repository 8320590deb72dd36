"""Lifts shapes out of a concept sheet by id, with the definitions they use.

    python3 -m tool.kit.lift SHEET.svg ID [ID...] > tool/kit/lifted/NAME.svg

The result is a small SVG of its own that the kit reads (`motifs.lifted`), so the sheets stay
what they are: pictures to look at, not sources of the build.
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ElementTree

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
_REFERENCE = re.compile(r"url\(#([^)]+)\)|^#(.+)$")


def _references(element):
    found = set()
    for value in element.attrib.values():
        for a, b in _REFERENCE.findall(value):
            found.add(a or b)
    return found


def lift(root, ids):
    """The elements named `ids` and, first, every element they refer to, once each."""
    by_id = {e.attrib["id"]: e for e in root.iter() if "id" in e.attrib}
    order, seen = [], set()

    def visit(name):
        if name in seen or name not in by_id:
            return
        seen.add(name)
        element = by_id[name]
        inner = {e.attrib.get("id") for e in element.iter()}
        for child in element.iter():
            for ref in _references(child) - inner:
                visit(ref)
        order.append(element)

    for name in ids:
        if name not in by_id:
            raise SystemExit(f"no element with id {name}")
        visit(name)
    return order


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sheet")
    parser.add_argument("ids", nargs="+")
    args = parser.parse_args(argv)
    ElementTree.register_namespace("", SVG)
    ElementTree.register_namespace("xlink", XLINK)
    root = ElementTree.parse(args.sheet).getroot()
    out = ElementTree.Element(f"{{{SVG}}}svg", {"width": "100", "height": "100"})
    defs = ElementTree.SubElement(out, f"{{{SVG}}}defs")
    for element in lift(root, args.ids):
        defs.append(element)
    ElementTree.indent(out)
    sys.stdout.write(ElementTree.tostring(out, encoding="unicode") + "\n")


if __name__ == "__main__":
    main()
