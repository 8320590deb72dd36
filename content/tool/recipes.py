"""What a build description may use: one maker per kind of output."""

from .rules.atlas import atlas, frame
from .rules.copy import copy
from .rules.glyphs import bitmap_font, digits
from .rules.particle import particle
from .rules.picture import picture, sheet
from .rules.skeleton import region, skeleton
from .rules.sound import effect, jingle, synth, tune
from .sources import TextSource


def composed(name, text):
    """A source the kit composed in the build description, named for error messages."""
    return TextSource(name, text)


__all__ = [
    "atlas", "bitmap_font", "composed", "copy", "digits", "effect", "frame", "jingle",
    "particle", "picture", "region", "sheet", "skeleton", "synth", "tune",
]  # fmt: skip
