"""Words set as the screens' code sets them: system-font labels and bitmap-font numbers."""

from pathlib import Path

from PIL import Image, ImageDraw

from tool import fonts
from tool.rules.glyphs import read_fnt


def system(text, size, colour):
    font = fonts.face(size)
    left, top, right, bottom = font.getbbox(text)
    ascent, descent = font.getmetrics()
    image = Image.new("RGBA", (max(1, right) + 2, ascent + descent + 2))
    ImageDraw.Draw(image).text((0, 0), text, font=font, fill=tuple(colour) + (255,))
    return image


def boxed(text, size, colour, width):
    """A left-aligned, top-aligned block wrapped to `width`."""
    font = fonts.face(size)
    lines, line = [], ""
    for char in text:
        if char == "\n" or font.getlength(line + char) > width:
            lines.append(line)
            line = "" if char in "\n " else char
        else:
            line += char
    lines.append(line)
    ascent, descent = font.getmetrics()
    image = Image.new("RGBA", (width, (ascent + descent) * len(lines)))
    draw = ImageDraw.Draw(image)
    for i, t in enumerate(lines):
        draw.text((0, i * (ascent + descent)), t, font=font, fill=tuple(colour) + (255,))
    return image


def bitmap(assets, text, colour=(255, 255, 255), font="image/font_round_bold.fnt"):
    fnt = Path(assets) / font
    chars, kerns, common = read_fnt(fnt.read_text())
    page = Image.open(fnt.with_name(common["page"])).convert("RGBA")
    width = sum(chars[ord(c)]["xadvance"] for c in text) + 4
    canvas = Image.new("RGBA", (width, int(common["lineHeight"])))
    x, previous = 0, None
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
            factors = [t / 255 for t in colour] + [1]
            bands = [b.point(lambda v, f=f: round(v * f)) for b, f in zip(cut.split(), factors)]
            canvas.alpha_composite(
                Image.merge("RGBA", bands), (x + glyph["xoffset"], glyph["yoffset"])
            )
        x += glyph["xadvance"]
        previous = ord(c)
    return canvas
