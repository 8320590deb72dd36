"""Drawing helpers that the story's sets and props share."""

from tool.kit import palette
from tool.kit.svg import el


def inked(tag, line=1.6, **values):
    """A shape outlined in the ink that every set and prop is drawn with."""
    return el(tag, **values, stroke=palette.INK, stroke_width=line)
