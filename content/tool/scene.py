"""Mock screens for the contact sheets: built pictures, frames, labels and posed skeletons put
where a screen's layout puts them, so that a screen can be judged whole at game size.

Places are given as the engine reads them: points with y up from the lower left, anchors as
fractions of the picture (0.5, 0.5 is its centre), turns in degrees clockwise. A scene draws its
places in order, back to front.
"""

import dataclasses
import json
import math
from functools import lru_cache
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from . import fonts, plists, pose
from .errors import BuildError
from .rules.glyphs import read_fnt


@dataclasses.dataclass(frozen=True)
class Place:
    """One thing drawn: `what` names it (see `picture`), `at` is where its anchor goes."""

    what: tuple
    at: tuple
    anchor: tuple = (0.5, 0.5)
    scale: tuple = (1, 1)
    turn: float = 0
    opacity: float = 1
    tint: tuple = (255, 255, 255)


@dataclasses.dataclass(frozen=True)
class Scene:
    name: str
    size: tuple
    places: tuple
    view: tuple = None  # (x0, x1): the part a phone shows; the rest is drawn dimmed


def image(path, crop=None):
    """A built picture, or the (x, y, w, h) cell of it counted from its top left."""
    return ("image", path, tuple(crop) if crop else None)


def frame(plist, name):
    """An atlas frame, untrimmed to its full size as the engine sizes it."""
    return ("frame", plist, name)


def label(fnt, text):
    """A bitmap-font label: its box is the advances wide and a line high."""
    return ("label", fnt, text)


def charmap(path, cell, first, text):
    """A character-map label: one cell of the strip for each character."""
    return ("charmap", path, tuple(cell), first, text)


def text(caption, size, box=None, colour=(0, 0, 0), align="left"):
    """A system-font label, wrapped into `box` (w, h) when given, vertically centred in it."""
    return ("text", caption, size, tuple(box) if box else None, tuple(colour), align)


def posed(base, animation, time, skin="default", flip=False):
    """A built skeleton in the pose of `animation` at `time`; its origin is the root's."""
    return ("posed", base, animation, time, skin, flip)


def place(what, at, anchor=(0.5, 0.5), scale=1, turn=0, opacity=1, tint=(255, 255, 255)):
    scale = (scale, scale) if isinstance(scale, (int, float)) else tuple(scale)
    return Place(what, tuple(at), tuple(anchor), scale, turn, opacity, tuple(tint))


def scene(name, size, places, view=None):
    return Scene(name, tuple(size), tuple(places), tuple(view) if view else None)


@lru_cache(maxsize=64)
def _open(path):
    return Image.open(path).convert("RGBA")


def _frame(out, plist, name):
    document = plists.loads((out / plist).read_bytes())
    entry = document["frames"].get(name)
    if entry is None:
        raise BuildError(plist, f"has no frame {name}")
    page = _open(out / Path(plist).with_name(document["page"]["file"]))
    x, y, w, h = (int(v) for v in entry["rect"].split())
    full_w, full_h = (int(v) for v in entry["size"].split())
    dx, dy = (float(v) for v in entry["offset"].split())
    whole = Image.new("RGBA", (full_w, full_h))
    left = round(full_w / 2 + dx - w / 2)
    top = round(full_h / 2 - dy - h / 2)
    whole.paste(page.crop((x, y, x + w, y + h)), (left, top))
    return whole


def _label(out, fnt, caption):
    chars, kerns, common = read_fnt((out / fnt).read_text())
    page = _open(out / Path(fnt).with_name(common["page"]))
    width = sum(chars[ord(c)]["xadvance"] for c in caption) or 1
    canvas = Image.new("RGBA", (width, int(common["lineHeight"])))
    x, previous = 0, None
    for c in caption:
        glyph = chars[ord(c)]
        x += kerns.get((previous, ord(c)), 0)
        if glyph["width"]:
            cut = page.crop(
                (glyph["x"], glyph["y"], glyph["x"] + glyph["width"], glyph["y"] + glyph["height"])
            )
            canvas.alpha_composite(cut, (x + glyph["xoffset"], glyph["yoffset"]))
        x += glyph["xadvance"]
        previous = ord(c)
    return canvas


def _charmap(out, path, cell, first, caption):
    strip = _open(out / path)
    w, h = cell
    canvas = Image.new("RGBA", (max(1, w * len(caption)), h))
    for i, c in enumerate(caption):
        index = ord(c) - ord(first)
        x, y = (index * w) % strip.width, (index * w) // strip.width * h
        canvas.alpha_composite(strip.crop((x, y, x + w, y + h)), (i * w, 0))
    return canvas


def _lines(caption, size, width):
    """Greedy wrapping: at spaces for words, anywhere between characters that have none."""
    font = fonts.face(size)
    lines = []
    for paragraph in caption.split("\n"):
        line = ""
        for piece in paragraph.split(" ") if " " in paragraph else list(paragraph):
            joined = (line + " " + piece if " " in paragraph else line + piece) if line else piece
            if line and font.getlength(joined) > width:
                lines.append(line)
                line = piece
            else:
                line = joined
        lines.append(line)
    return lines


def _text(caption, size, box, colour, align):
    font = fonts.face(size)
    ascent, descent = font.getmetrics()
    width = box[0] if box else max(1, round(font.getlength(caption)))
    lines = _lines(caption, size, width) if box else [caption]
    height = box[1] if box else ascent + descent
    canvas = Image.new("RGBA", (round(width), round(height)))
    draw = ImageDraw.Draw(canvas)
    top = (height - len(lines) * (ascent + descent)) / 2
    for i, line in enumerate(lines):
        room = width - font.getlength(line)
        x = {"left": 0, "centre": room / 2, "right": room}[align]
        draw.text((x, top + i * (ascent + descent)), line, font=font, fill=colour + (255,))
    return canvas


def picture(out, what):
    """The RGBA picture a place draws, before it is anchored, scaled and turned."""
    kind, *rest = what
    if kind == "image":
        path, crop = rest
        whole = _open(out / path)
        if crop:
            x, y, w, h = crop
            return whole.crop((x, y, x + w, y + h))
        return whole
    if kind == "frame":
        return _frame(out, *rest)
    if kind == "label":
        return _label(out, *rest)
    if kind == "charmap":
        return _charmap(out, *rest)
    if kind == "text":
        return _text(*rest)
    raise BuildError(Path("scene"), f"cannot draw a {kind}")


def _tinted(image, tint, opacity):
    if tint == (255, 255, 255) and opacity == 1:
        return image
    factors = [t / 255 for t in tint] + [opacity]
    bands = [b.point(lambda v, f=f: round(v * f)) for b, f in zip(image.split(), factors)]
    return Image.merge("RGBA", bands)


def _to_canvas(height):
    """Scene points (y up) to canvas pixels (y down)."""
    return np.array([[1, 0, 0], [0, -1, height], [0, 0, 1]])


def _placement(spot, size):
    """Picture pixels (y down, from its top left) to scene points (y up)."""
    w, h = size
    ax, ay = spot.anchor
    sx, sy = spot.scale
    a = math.radians(-spot.turn)
    c, s = math.cos(a), math.sin(a)
    to_local = np.array([[1, 0, -ax * w], [0, -1, (1 - ay) * h], [0, 0, 1]])
    scaled = np.array([[sx, 0, 0], [0, sy, 0], [0, 0, 1]])
    turned = np.array([[c, -s, spot.at[0]], [s, c, spot.at[1]], [0, 0, 1]])
    return turned @ scaled @ to_local


def _draw(canvas, layer, matrix):
    inverse = np.linalg.inv(matrix)
    drawn = layer.transform(canvas.size, Image.AFFINE, tuple(inverse[:2].ravel()), Image.BILINEAR)
    canvas.alpha_composite(drawn)


def _pose(canvas, out, spot, base, animation, time, skin, flip):
    rig = json.loads((out / (base + ".json")).read_text())
    regions = pose._read_atlas((out / (base + ".atlas")).read_text())
    page = _open(out / (base + ".png"))
    moves = rig.get("animations", {}).get(animation)
    if animation and moves is None:
        raise BuildError(Path(base), f"has no animation {animation}")
    root = _to_canvas(canvas.height) @ np.array(
        [[-1 if flip else 1, 0, spot.at[0]], [0, 1, spot.at[1]], [0, 0, 1]]
    )
    for matrix, region, (w, h), tint in pose.draw_list(rig, moves, time, skin):
        rx, ry, rw, rh = regions[region]
        piece = _tinted(page.crop((rx, ry, rx + rw, ry + rh)), spot.tint, spot.opacity)
        to_region = np.array([[w / rw, 0, -w / 2], [0, -h / rh, h / 2], [0, 0, 1]])
        _draw(canvas, piece, root @ matrix @ to_region)


def render(scene_, out):
    """The scene drawn from the built assets in `out`, at one pixel a unit."""
    out = Path(out)
    canvas = Image.new("RGBA", scene_.size, (40, 32, 28, 255))
    for spot in scene_.places:
        if spot.what[0] == "posed":
            _pose(canvas, out, spot, *spot.what[1:])
            continue
        layer = _tinted(picture(out, spot.what), spot.tint, spot.opacity)
        _draw(canvas, layer, _to_canvas(canvas.height) @ _placement(spot, layer.size))
    if scene_.view:
        x0, x1 = scene_.view
        shade = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        mask = ImageDraw.Draw(shade)
        mask.rectangle((0, 0, x0 - 1, canvas.height), fill=(20, 16, 14, 150))
        mask.rectangle((x1, 0, canvas.width, canvas.height), fill=(20, 16, 14, 150))
        canvas.alpha_composite(shade)
    return canvas
