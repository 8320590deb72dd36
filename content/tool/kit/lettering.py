"""Lettering in the system font: outlined white on colour, plain ink on cream, and a fit check."""

from .. import fonts
from ..errors import KitError
from . import palette
from .svg import group, text


def width(caption, size):
    return fonts.text_width(caption, size)


def check_fit(caption, size, room, what):
    """Raises KitError when `caption` at `size` is wider than `room` units."""
    needed = width(caption, size)
    if needed > room:
        raise KitError(
            f'the caption "{caption}" of {what} is {needed:.0f} wide and the room is {room:.0f}'
        )


def letter(caption, x, baseline, size, fill, outline=None, outline_width=None, anchor="middle"):
    """One line of lettering; an outline is drawn under the fill with round joins."""
    common = dict(x=x, y=baseline, font_size=size, text_anchor=anchor)
    parts = []
    if outline:
        stroke = outline_width or max(2.0, size * 0.2)
        parts.append(text(caption, fill=outline, stroke=outline, stroke_width=stroke, **common))
    parts.append(text(caption, fill=fill, **common))
    return group(*parts)


def centred_baseline(caption, cy, size):
    """The baseline that centres the caption's ink on `cy`, for Latin and kana alike.

    Descenders count for half, so that "Shop" sits where "SHOP" would.
    """
    _, top, _, bottom = fonts.ink_box(caption, size)
    _, cap_top, _, _ = fonts.ink_box("H", size)
    top = min(top, cap_top)
    bottom = min(bottom, 0) + max(bottom, 0) / 2
    return cy - (top + bottom) / 2


def on_colour(caption, x, cy, size, outline=palette.VERMILION_INK):
    return letter(caption, x, centred_baseline(caption, cy, size), size, palette.WHITE, outline)


def on_cream(caption, x, cy, size, fill=palette.INK):
    return letter(caption, x, centred_baseline(caption, cy, size), size, fill)
