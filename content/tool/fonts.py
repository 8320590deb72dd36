"""The system font, RocknRoll One from Debian's fonts-rocknroll, and how wide a text sets in it."""

from functools import lru_cache
from pathlib import Path

from PIL import ImageFont

FAMILY = "RocknRoll One"
FILE = Path("/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf")
LICENCE = Path("/usr/share/doc/fonts-rocknroll/copyright")


@lru_cache(maxsize=64)
def face(size):
    return ImageFont.truetype(str(FILE), size)


def text_width(text, size):
    """The advance of a one-line text at `size` units, kerning included."""
    return face(round(size * 16)).getlength(text) / 16


def ink_box(text, size):
    """The inked box of a one-line text from its pen on the baseline: (left, top, right, bottom)."""
    scale = 16
    box = face(round(size * scale)).getbbox(text, anchor="ls")
    return tuple(v / scale for v in box)
