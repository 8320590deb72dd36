"""Single pictures and grid sheets."""

import dataclasses
import math

from PIL import Image

from .. import pngio, svg
from ..errors import BuildError
from .base import Rule, check_distinct


@dataclasses.dataclass
class Picture(Rule):
    """One SVG rasterised to one PNG, at `size` or at the SVG's own size."""

    out: str
    source: object
    size: tuple = None
    SOURCES = ("source",)

    def outputs(self):
        return [self.out]

    def build(self, out):
        pngio.save(svg.render(self.source, self.size), out / self.out)

    def pictures(self, out):
        return [(self.out, Image.open(out / self.out))]


@dataclasses.dataclass
class Sheet(Rule):
    """Cells of equal size in rows of `columns`, left to right and top to bottom, no gaps."""

    out: str
    cells: list
    cell: tuple
    columns: int = 0
    SOURCES = ("cells",)

    def outputs(self):
        return [self.out]

    def build(self, out):
        if not self.cells:
            raise BuildError(self.origin, f"{self.out} has no cells")
        columns = self.columns or len(self.cells)
        rows = math.ceil(len(self.cells) / columns)
        w, h = self.cell
        page = Image.new("RGBA", (w * columns, h * rows))
        rendered = [svg.render(source, self.cell) for source in self.cells]
        check_distinct(
            [(f"cell {i} ({s.label})", im) for i, (s, im) in enumerate(zip(self.cells, rendered))],
            self.out,
            self.origin,
        )
        for i, image in enumerate(rendered):
            page.paste(image, ((i % columns) * w, (i // columns) * h))
        pngio.save(page, out / self.out)

    def pictures(self, out):
        return [(self.out, Image.open(out / self.out))]


def picture(out, source, size=None):
    return Picture(out, source, tuple(size) if size else None)


def sheet(out, cells, cell, columns=0):
    return Sheet(out, list(cells), tuple(cell), columns)
