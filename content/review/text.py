"""Words set as the screens' code sets them: system-font labels and bitmap-font numbers."""

from pathlib import Path

from PIL import Image, ImageDraw

from tool import fonts
from tool.rules.glyphs import set_line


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
    """A bitmap-font label as the engine sets it: tight to its line, on nothing."""
    return set_line(Path(assets) / font, text, colour, pad=0, tail=4)
