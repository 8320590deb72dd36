"""Features drawn for a portrait the sheet shows in one expression only: Reika's grandfather,
a stern old cook, whom the ending also shows cross and glum.

Each feature is SVG text drawn about the portrait's top centre, in the sheet's way: an ink
underlay 4 wide for the outer line, flat fills with one shade, a thinner ink line on top.
"""

from . import palette
from .svg import el, group

INK = palette.INK
BROW = "#FFFDF7"
BROW_SHADE = "#EBDDCB"
LINE = "#B97A52"  # the lines of an old face, a dark of its skin
MOUTH = "#93322B"
TONGUE = "#F68F8F"

# The sheet's right brow (the left is its mirror): thick at the nose, a tuft at the temple.
_BROW = (
    "M8 82C6 76 14 72 22 68C30 64 38 61 45 60C44 63 43 65 41 67L46 68C42 73 36 76 28 78"
    "C20 81 12 87 8 82Z"
)
_BROW_SHADE = (
    "M10 82C16 83 22 78 28 76C34 74 40 71 44 68L41 67C36 72 30 74 25 76C19 78 14 81 10 80Z"
)


def _pair(draw):
    """Both sides of a feature from a function that draws the right one (x > 0) by side name."""
    return group(draw("l"), transform="scale(-1 1)") + draw("r")


def brows(turn, lift=0.0):
    """The sheet's brows turned `turn` degrees about their middle (positive lowers the temple)."""

    def one(side):
        place = f"translate(0 {-lift}) rotate({turn} 26 72)"
        return group(
            el("path", d=_BROW, fill=INK, stroke=INK, stroke_width=4),
            el("path", d=_BROW, fill=BROW),
            el("path", d=_BROW_SHADE, fill=BROW_SHADE),
            el("path", d=_BROW, fill="none", stroke=INK, stroke_width=1.7),
            transform=place,
        )

    return _pair(one)


def glum_eyes():
    """Heavy lids that droop at the temples, the eyes looking down and wet."""

    def one(side):
        white = (
            "M13.5 88C20 86.8 28 88 33.4 91.4C32.8 95.8 29.2 98.4 24 98.4"
            "C18.4 98.4 14.2 94.6 13.5 88Z"
        )
        return group(
            el("clipPath", el("path", d=white), id=f"glum-eye-{side}"),
            el("path", d=white, fill=palette.WHITE),
            group(
                el(
                    "path",
                    d="M16.5 95.5a6.6 6.6 0 1 0 13.2 0a6.6 6.6 0 1 0 -13.2 0Z",
                    fill="#5E4640",
                ),
                el("path", d="M17 98a6.2 5 0 0 0 12.4 0Z", fill="#927268"),
                el("path", d="M19.6 95.2a3.5 3.5 0 1 0 7 0a3.5 3.5 0 1 0 -7 0Z", fill=INK),
                el(
                    "path",
                    d="M18.5 92.6a2.1 2.1 0 1 0 4.2 0a2.1 2.1 0 1 0 -4.2 0Z",
                    fill=palette.WHITE,
                ),
                el(
                    "path",
                    d="M25 97.3a1.2 1.2 0 1 0 2.4 0a1.2 1.2 0 1 0 -2.4 0Z",
                    fill=palette.WHITE,
                ),
                clip_path=f"url(#glum-eye-{side})",
            ),
            el(
                "path",
                d="M12.2 88.6C19.5 85.6 28.8 87 35.6 92.6C34.4 93.6 33.4 93.4 32.6 92.4"
                "C27 89.3 20 88.4 12.2 88.6Z",
                fill=INK,
                stroke=INK,
                stroke_width=1.2,
            ),
            el(
                "path",
                d="M19.8 98.6C23.4 99.4 26.8 99 29.8 97.2",
                fill="none",
                stroke=INK,
                stroke_width=1,
            ),
        )

    return _pair(one)


def _cheek_lines():
    return el(
        "path",
        d="M12 105C15.7 107.9 18 111.9 19 117C18.7 111.5 16.3 107.5 12 105ZM-12 105C-16.3 107.5"
        " -18.7 111.5 -19 117C-18 111.9 -15.7 107.9 -12 105Z",
        fill=LINE,
        stroke=LINE,
        stroke_width=0.7,
    )


def glum_mouth():
    """A small mouth pulled down and wavering."""
    return group(
        _cheek_lines(),
        el(
            "path",
            d="M-8.5 117.5C-6 114 -3 113.6 0 115C3 113.6 6 114 8.5 117.5",
            fill="none",
            stroke=INK,
            stroke_width=2.2,
        ),
    )


def shouting_mouth():
    """Wide open with the corners pulled down and the upper teeth bared: the old cook barks."""
    outline = (
        "M-14 119C-12 112 -6 108.5 0 108.5C6 108.5 12 112 14 119C12 124 6 126 0 126"
        "C-6 126 -12 124 -14 119Z"
    )
    teeth = "M-11 113.2C-7 110 7 110 11 113.2L9.8 115.6C6 113.4 -6 113.4 -9.8 115.6Z"
    return group(
        _cheek_lines(),
        el("path", d=outline, fill=INK, stroke=INK, stroke_width=3.4),
        el("path", d=outline, fill=MOUTH),
        el("path", d="M-8 124.4C-6 120.6 6 120.6 8 124.4C5 126.2 -5 126.2 -8 124.4Z", fill=TONGUE),
        el("path", d=teeth, fill=palette.WHITE),
        el("path", d=outline, fill="none", stroke=INK, stroke_width=1.7),
    )


def gloom(x=0.0, y=0.0):
    """Three blue lines of gloom above the temple."""
    return el(
        "path",
        d="M59 18L59 34M65 18L65 40M71 18L71 31",
        fill="none",
        stroke="#5573A8",
        stroke_width=1.8,
        transform=f"translate({x} {y})",
    )


def anger(x, y):
    """The cross-shaped vein of temper, centred at (x, y)."""
    d = (
        "M5.8 -9.2Q4 -2.3 10.9 -0.4M9.2 5.8Q2.3 4 0.4 10.9M-5.8 9.2Q-4 2.3 -10.9 0.4"
        "M-9.2 -5.8Q-2.3 -4 -0.4 -10.9"
    )
    return group(
        el("path", d=d, fill="none", stroke=palette.CREAM, stroke_width=5.4),
        el("path", d=d, fill="none", stroke=palette.VERMILION, stroke_width=2.8),
        transform=f"translate({x} {y})",
    )
