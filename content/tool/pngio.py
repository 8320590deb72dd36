"""PNG in and out with fixed encoder settings, so that a build repeats byte for byte."""

import io

from PIL import Image

from .files import write_bytes

COMPRESS_LEVEL = 9


def encode(image):
    """The PNG bytes of an RGBA image: no metadata, fixed compression."""
    buffer = io.BytesIO()
    image.convert("RGBA").save(buffer, format="PNG", compress_level=COMPRESS_LEVEL)
    return buffer.getvalue()


def decode(data):
    image = Image.open(io.BytesIO(data))
    image.load()
    return image.convert("RGBA")


def save(image, path):
    write_bytes(path, encode(image))


def trim_box(image):
    """The box of pixels that are not fully transparent, or None for an empty picture."""
    return image.getchannel("A").getbbox()


def extrude(image, border):
    """The picture with its edge pixels repeated `border` times on every side."""
    w, h = image.size
    out = Image.new("RGBA", (w + 2 * border, h + 2 * border))
    out.paste(image, (border, border))
    for i in range(border):
        out.paste(image.crop((0, 0, w, 1)), (border, i))
        out.paste(image.crop((0, h - 1, w, h)), (border, border + h + i))
    for i in range(border):
        out.paste(out.crop((border, 0, border + 1, h + 2 * border)), (i, 0))
        out.paste(out.crop((border + w - 1, 0, border + w, h + 2 * border)), (border + w + i, 0))
    return out
