"""Atlases: many pictures trimmed and packed onto one page, with a property list of frames."""

import dataclasses
from pathlib import PurePosixPath

from PIL import Image

from .. import pack, plists, pngio, svg
from ..errors import BuildError
from ..files import write_bytes
from .base import Part, Rule, check_distinct

GAP = 2
EXTRUDE = GAP // 2


def trimmed(image, label):
    """The trimmed picture and its frame entry fields (offset, size) by the atlas format."""
    box = pngio.trim_box(image)
    if box is None:
        raise BuildError(label, "is empty: every pixel is transparent")
    left, top, right, bottom = box
    w, h = image.size
    offset = ((left + right) / 2 - w / 2, h / 2 - (top + bottom) / 2)
    return image.crop(box), offset


def pack_page(named_images, label):
    """Packs trimmed pictures with extruded edges: returns the page and {name: (x, y, w, h)}."""
    boxes = [(n, im.width + 2 * EXTRUDE, im.height + 2 * EXTRUDE) for n, im in named_images]
    try:
        placed, size = pack.pack(boxes)
    except ValueError as error:
        raise BuildError(label, str(error)) from None
    images = dict(named_images)
    page = Image.new("RGBA", size)
    rects = {}
    for p in placed:
        page.paste(pngio.extrude(images[p.name], EXTRUDE), (p.x, p.y))
        rects[p.name] = (p.x + EXTRUDE, p.y + EXTRUDE, p.w - 2 * EXTRUDE, p.h - 2 * EXTRUDE)
    return page, rects


def check_unique(names, label):
    seen = set()
    for name in names:
        if name in seen:
            raise BuildError(label, f"two frames are named {name}")
        seen.add(name)


@dataclasses.dataclass
class Atlas(Rule):
    """An atlas `base`.png + `base`.plist and, when a frame carries text, its `_e` twin.

    Both pages hold the same frame names; a frame without an English picture appears in both.
    """

    base: str
    frames: list
    SOURCES = ("frames",)

    def bilingual(self):
        return any(f.english is not None for f in self.frames)

    def outputs(self):
        bases = [self.base] + ([self.base + "_e"] if self.bilingual() else [])
        return [b + ext for b in bases for ext in (".png", ".plist")]

    def label(self, frame):
        return frame.source.label

    def build(self, out):
        check_unique([f.name for f in self.frames], self.origin)
        variants = [(self.base, False)] + ([(self.base + "_e", True)] if self.bilingual() else [])
        for base, english in variants:
            self._build_page(out, base, english)

    def _build_page(self, out, base, english):
        trims, entries, drawn = [], {}, []
        for frame in self.frames:
            source = frame.english if english and frame.english is not None else frame.source
            image = svg.render(source, frame.size)
            cut, offset = trimmed(image, source.label)
            trims.append((frame.name, cut))
            entries[frame.name] = (offset, image.size)
            drawn.append((f"{frame.name} ({source.label})", image))
        check_distinct(drawn, base, self.origin)
        page, rects = pack_page(trims, self.origin)
        page_file = PurePosixPath(base).name + ".png"
        frames = {
            name: {
                "rect": plists.numbers(*rects[name]),
                "offset": plists.numbers(*offset),
                "size": plists.numbers(*size),
            }
            for name, (offset, size) in entries.items()
        }
        document = {
            "frames": frames,
            "page": {"file": page_file, "size": plists.numbers(*page.size)},
        }
        pngio.save(page, out / (base + ".png"))
        write_bytes(out / (base + ".plist"), plists.dumps(document))

    def pictures(self, out):
        shown = []
        for path in self.outputs()[::2]:
            page = Image.open(out / path)
            document = plists.loads((out / path).with_suffix(".plist").read_bytes())
            for name, entry in sorted(document["frames"].items()):
                x, y, w, h = (int(v) for v in entry["rect"].split())
                shown.append(
                    (f"{PurePosixPath(path).stem}/{name}", page.crop((x, y, x + w, y + h)))
                )
        return shown


def frame(name, source, english=None, size=None):
    return Part(name, source, tuple(size) if size else None, english)


def atlas(base, frames):
    return Atlas(base, list(frames))
