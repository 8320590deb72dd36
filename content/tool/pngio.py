"""PNG in and out with fixed encoder settings, so that a build repeats byte for byte."""

import io
import struct
import zlib

import numpy as np
from PIL import Image

from .files import write_bytes

COMPRESS_LEVEL = 9

# Our pictures are flat colour and clean outlines, which compress best as they are: a row's
# runs repeat rows above it, and filtering breaks them up. So every row goes unfiltered unless
# the sub and up filters make the whole file smaller (soft gradients), and the average and
# Paeth filters are never used: the game decodes every picture of a scene while building it,
# and undoing those costs the decoder a pixel-by-pixel chain.
_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def _rows(chosen, candidates):
    h, width = candidates[0].shape
    out = np.empty((h, width + 1), dtype=np.uint8)
    out[:, 0] = chosen
    for kind, rows in candidates.items():
        picked = chosen == kind
        out[picked, 1:] = rows[picked]
    return out.tobytes()


def _streams(pixels):
    """The picture's rows unfiltered, and each behind the filter of the smallest byte sum."""
    h, w, _ = pixels.shape
    rows = pixels.reshape(h, w * 4)
    left = np.zeros_like(rows)
    left[:, 4:] = rows[:, :-4]
    up = np.zeros_like(rows)
    up[1:] = rows[:-1]
    # uint8 arithmetic wraps as the format's filters do.
    candidates = {0: rows, 1: rows - left, 2: rows - up}
    costs = np.stack(
        [np.abs(c.view(np.int8).astype(np.int32)).sum(axis=1) for c in candidates.values()]
    )
    chosen = np.array(list(candidates), dtype=np.uint8)[costs.argmin(axis=0)]
    yield _rows(np.zeros(h, dtype=np.uint8), candidates)
    if chosen.any():
        yield _rows(chosen, candidates)


def encode(image):
    """The PNG bytes of an RGBA image: no metadata, fixed filters and compression."""
    pixels = np.asarray(image.convert("RGBA"), dtype=np.uint8)
    h, w, _ = pixels.shape
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    data = min((zlib.compress(stream, COMPRESS_LEVEL) for stream in _streams(pixels)), key=len)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")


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
