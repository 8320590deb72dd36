"""A small SVG writer: a document with unique ids, and elements from keyword attributes."""

from xml.sax.saxutils import escape, quoteattr

FONT = "RocknRoll One"


def num(value):
    """Numbers as short as they can be written: 3, 2.5, -0.25."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(values):
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        key = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f" {key}={quoteattr(str(value))}")
    return "".join(parts)


def el(tag, body=None, **values):
    if body is None:
        return f"<{tag}{attrs(values)}/>"
    return f"<{tag}{attrs(values)}>{body}</{tag}>"


def text(content, **values):
    return el("text", escape(content), **values)


def group(*children, **values):
    return el("g", "".join(children), **values)


class Doc:
    """One picture: its size, its definitions and its drawing, written out as SVG text."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._defs, self._body, self._ids = [], [], {}

    def uid(self, prefix):
        self._ids[prefix] = self._ids.get(prefix, 0) + 1
        return f"{prefix}{self._ids[prefix]}"

    def define(self, element):
        self._defs.append(element)

    def clip(self, d):
        """Defines a clip path of the outline `d` and returns its url()."""
        name = self.uid("clip")
        self.define(el("clipPath", el("path", d=d), id=name))
        return f"url(#{name})"

    def add(self, *elements):
        self._body.extend(elements)
        return self

    def __str__(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
            f'height="{num(self.height)}" viewBox="0 0 {num(self.width)} {num(self.height)}" '
            f'stroke-linejoin="round" stroke-linecap="round" font-family="{FONT}">'
        )
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        return head + defs + "".join(self._body) + "</svg>\n"
