"""What the guests' drawings share: hair drawn at head size, bodies from the front, the back
and the side, skirts."""

from ... import palette
from ...svg import el
from ..draw import Piece, mark, mirror, p, part, smooth
from ..rig import Canvas

HAIR_LINE = dict(line=3, contour=6.7, shift=(3.5, -4.5))


def hair(doc, d, colour, shade, *marks, **style):
    return part(doc, Piece(d, colour, shade, marks=list(marks), **dict(HAIR_LINE, **style)))


def strands(d, colour, width=1.4):
    return mark(d, colour, width)


def gloss(d):
    return el("path", d=d, fill=palette.WHITE, opacity=0.35)


def torso_shape(w, top=67, hem=114, belly=0.0, flare=0.0):
    """A body from the front or back: shoulders, a waist, a hem."""
    return smooth(
        mirror(
            [
                (0, top),
                (7, top + 0.5),
                (w - 3, top + 3.5),
                (w, top + 10),
                (w + belly * 0.6, top + 22),
                (w + belly + flare * 0.5, hem - 10),
                (w + flare, hem - 1.5),
                (w * 0.6 + flare, hem),
                (0, hem + 0.3),
            ]
        )
    )


def torso_profile(front, back, top=67, hem=114, belly=0.0, flare=0.0):
    """A body from the side, facing left: `front` and `back` are its half depths."""
    return smooth(
        [
            (-4, top),
            (-front + 1, top + 4),
            (-front, top + 14),
            (-front - belly, top + 28),
            (-front - flare - belly * 0.5, hem - 6),
            (-front - flare + 1, hem),
            (back + flare * 0.6, hem),
            (back + flare * 0.4, hem - 6),
            (back, top + 20),
            (back - 1, top + 5),
            (4, top - 0.5),
        ]
    )


def skirt(w, top, hem, flare, colour, shade, pleats=0, **style):
    d = smooth(
        mirror(
            [
                (0, top),
                (w, top + 0.5),
                (w + flare * 0.5, (top + hem) / 2),
                (w + flare, hem - 1),
                (w * 0.5 + flare, hem + 1),
                (0, hem + 1.5),
            ]
        )
    )
    marks = [
        mark(
            f"M{p(x * (w + flare) / (pleats + 1) * 2 - (w + flare), top + 4)}L"
            f"{p((x * (w + flare) / (pleats + 1) * 2 - (w + flare)) * 1.15, hem - 1)}",
            shade,
            1.2,
        )
        for x in range(1, pleats + 1)
    ]
    return Piece(d, colour, shade, marks=marks, **style)


def skirt_side(front, back, top, hem, flare, colour, shade):
    d = smooth(
        [
            (-front, top),
            (back, top),
            (back + flare * 0.7, (top + hem) / 2),
            (back + flare, hem),
            (0, hem + 1.5),
            (-front - flare, hem),
            (-front - flare * 0.6, (top + hem) / 2),
        ]
    )
    return Piece(d, colour, shade)


def canvas(*bodies):
    """A part made of lifted shapes."""
    return Canvas(*bodies)
