"""The bitmap font and digit strips, drawn from the system font."""

import dataclasses
from pathlib import PurePosixPath

from PIL import Image, ImageDraw

from .. import fonts, pngio
from ..errors import BuildError
from .atlas import pack_page
from ..files import write_bytes
from .base import Rule

PRINTABLE = "".join(chr(c) for c in range(32, 127))
REVIEW_TEXT = "Rank 12  $1,280  8/8  Wave! AVATAR"
REVIEW_COLOURS = (
    ((255, 255, 255), (226, 84, 58, 255)),
    ((53, 26, 31), (255, 246, 226, 255)),
    ((115, 47, 10), (251, 233, 198, 255)),
    ((255, 255, 255), (47, 75, 124, 255)),
)


def glyph_image(char, size, outline=0, outline_colour=(0, 0, 0)):
    """A white glyph with an optional outline, and its box (left, top) from the pen's top left."""
    font = fonts.face(size)
    left, top, right, bottom = font.getbbox(char, stroke_width=outline)
    if right <= left or bottom <= top:
        return None, (0, 0)
    image = Image.new("RGBA", (right - left, bottom - top), (255, 255, 255, 0))
    draw = ImageDraw.Draw(image)
    draw.text(
        (-left, -top),
        char,
        font=font,
        fill=(255, 255, 255, 255),
        stroke_width=outline,
        stroke_fill=outline_colour + (255,),
    )
    ink = image.getchannel("A").getbbox()
    if ink is None:
        return None, (0, 0)
    return image.crop(ink), (left + ink[0], top + ink[1])


def kerning(chars, size):
    """Pairs whose advance differs from the sum of their own: {(first, second): amount}."""
    font = fonts.face(size)
    own = {c: font.getlength(c) for c in chars}
    pairs = {}
    for a in chars:
        for b in chars:
            amount = round(font.getlength(a + b) - own[a] - own[b])
            if amount:
                pairs[(a, b)] = amount
    return pairs


@dataclasses.dataclass
class BitmapFont(Rule):
    """A .fnt text file and its page: white glyphs for `chars`, so that a label's colour tints."""

    out: str
    size: int
    chars: str = PRINTABLE
    outline: int = 0
    outline_colour: tuple = (74, 42, 30)

    def outputs(self):
        # The page is named as the font file with "_0": the screens count it by that name.
        out = PurePosixPath(self.out)
        return [self.out, str(out.with_name(out.stem + "_0.png"))]

    def build(self, out):
        font = fonts.face(self.size)
        ascent, descent = font.getmetrics()
        glyphs, boxes = [], {}
        for char in self.chars:
            image, box = glyph_image(char, self.size, self.outline, tuple(self.outline_colour))
            boxes[char] = box
            if image is not None:
                glyphs.append((str(ord(char)), image))
        page, rects = pack_page(glyphs, self.origin)
        page_name = PurePosixPath(self.outputs()[1]).name
        line_height = ascent + descent
        lines = [
            f"font size={self.size} lineHeight={line_height} base={ascent} " f"page={page_name}"
        ]
        for char in self.chars:
            x, y, w, h = rects.get(str(ord(char)), (0, 0, 0, 0))
            left, top = boxes[char]
            advance = round(font.getlength(char)) + self.outline
            lines.append(
                f"char id={ord(char)} x={x} y={y} width={w} height={h} xoffset={left} "
                f"yoffset={top} xadvance={advance}"
            )
        printable = self.chars.replace(" ", "")
        for (a, b), amount in sorted(kerning(printable, self.size).items()):
            lines.append(f"kern first={ord(a)} second={ord(b)} amount={amount}")
        write_bytes(out / self.out, ("\n".join(lines) + "\n").encode())
        pngio.save(page, out / self.outputs()[1])

    def pictures(self, out):
        fnt = out / self.out
        shown = [(self.outputs()[1], Image.open(out / self.outputs()[1]))]
        for tint, background in REVIEW_COLOURS:
            shown.append((f"{self.out} {tint}", set_line(fnt, REVIEW_TEXT, tint, background)))
        return shown


@dataclasses.dataclass
class Digits(Rule):
    """A strip of equal cells, one character each, for character-map labels.

    The cells are the widest character wide and a line high, or `cell_size` when the layout
    fixes them; then the characters' ink, taken together, is centred in the cells and a
    character whose ink does not fit stops the build.
    """

    out: str
    size: int
    fill: tuple
    outline: int = 0
    outline_colour: tuple = (74, 42, 30)
    chars: str = "0123456789"
    cell_size: tuple = None

    def outputs(self):
        return [self.out]

    def cell(self):
        if self.cell_size:
            return tuple(self.cell_size)
        font = fonts.face(self.size)
        ascent, descent = font.getmetrics()
        width = max(font.getlength(c) for c in self.chars)
        return round(width) + 2 * self.outline, ascent + descent + 2 * self.outline

    def _baseline(self, font, h):
        """Where each character's baseline lies in its cell, from the cell's top."""
        if not self.cell_size:
            return self.outline + font.getmetrics()[0]
        boxes = [font.getbbox(c, stroke_width=self.outline, anchor="ls") for c in self.chars]
        top, bottom = min(b[1] for b in boxes), max(b[3] for b in boxes)
        return round((h - (bottom - top)) / 2 - top)

    def _fits(self, font, char, x, baseline):
        w, h = self.cell()
        left, top, right, bottom = font.getbbox(char, stroke_width=self.outline, anchor="ls")
        return 0 <= x + left and x + right <= w and 0 <= baseline + top and baseline + bottom <= h

    def build(self, out):
        if not self.chars:
            raise BuildError(self.origin, f"{self.out} has no characters")
        font = fonts.face(self.size)
        w, h = self.cell()
        baseline = self._baseline(font, h)
        strip = Image.new("RGBA", (w * len(self.chars), h))
        draw = ImageDraw.Draw(strip)
        for i, char in enumerate(self.chars):
            x = i * w + (w - font.getlength(char)) / 2
            if self.cell_size and not self._fits(font, char, x - i * w, baseline):
                raise BuildError(
                    self.origin, f"{self.out}: {char!r} at size {self.size} overflows its cell"
                )
            draw.text(
                (x, baseline),
                char,
                font=font,
                anchor="ls",
                fill=tuple(self.fill) + (255,),
                stroke_width=self.outline,
                stroke_fill=tuple(self.outline_colour) + (255,),
            )
        pngio.save(strip, out / self.out)

    def pictures(self, out):
        return [(self.out, Image.open(out / self.out))]


def bitmap_font(out, size, bold=0, chars=PRINTABLE):
    """A bitmap font; `bold` thickens the strokes by that many pixels, in white."""
    return BitmapFont(out, size, chars, bold, (255, 255, 255))


def digits(out, size, fill, outline=0, outline_colour=(74, 42, 30), chars="0123456789", cell=None):
    cell = tuple(cell) if cell else None
    return Digits(out, size, tuple(fill), outline, tuple(outline_colour), chars, cell)


def read_fnt(text):
    """The chars ({id: fields}), kerning and common fields of a .fnt file."""
    chars, kerns, common = {}, {}, {}
    for line in text.splitlines():
        kind, _, rest = line.partition(" ")
        fields = dict(item.split("=", 1) for item in rest.split())
        if kind == "char":
            chars[int(fields["id"])] = {k: int(v) for k, v in fields.items()}
        elif kind == "kern":
            kerns[(int(fields["first"]), int(fields["second"]))] = int(fields["amount"])
        elif kind == "font":
            common = fields
    return chars, kerns, common


def set_line(fnt_path, text, tint, background=(0, 0, 0, 0), pad=10, tail=0):
    """A line set with a built bitmap font, tinted, on a background colour: for review.

    `pad` surrounds the line; `tail` widens it on the right, for the last glyph's overhang.
    """
    chars, kerns, common = read_fnt(fnt_path.read_text())
    page = Image.open(fnt_path.with_name(common["page"])).convert("RGBA")
    width = sum(chars[ord(c)]["xadvance"] for c in text) + 2 * pad + tail
    canvas = Image.new("RGBA", (width, int(common["lineHeight"]) + 2 * pad), background)
    x, previous = pad, None
    for c in text:
        glyph = chars[ord(c)]
        x += kerns.get((previous, ord(c)), 0)
        if glyph["width"]:
            box = (
                glyph["x"],
                glyph["y"],
                glyph["x"] + glyph["width"],
                glyph["y"] + glyph["height"],
            )
            cut = page.crop(box)
            factors = [t / 255 for t in tint] + [1]
            bands = [b.point(lambda v, f=f: round(v * f)) for b, f in zip(cut.split(), factors)]
            canvas.alpha_composite(
                Image.merge("RGBA", bands), (x + glyph["xoffset"], pad + glyph["yoffset"])
            )
        x += glyph["xadvance"]
        previous = ord(c)
    return canvas
