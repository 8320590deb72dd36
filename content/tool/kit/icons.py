"""Small icons, about 34 units across at scale 1, drawn about their centre: kinds of dish and
foodstuff, coins, books, hints, share services and the like.

Each is flat fills with an ink outline, so that it reads at 20 units on a tab or a plate.
"""

from . import palette, shapes
from .svg import el, group

INK = palette.INK
W = 2.4  # outline at scale 1


def _p(d, fill, width=W, **extra):
    return el("path", d=d, fill=fill, stroke=INK, stroke_width=width, **extra)


def _line(d, colour=INK, width=W, **extra):
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, **extra)


def bowl(fill=palette.INDIGO, top=None):
    """A rice bowl with a heap of rice and an optional topping drawn by `top`."""
    rice = _p("M-13 -1C-13 -11 -5 -14 0 -14C6 -14 13 -11 13 -1Z", palette.CREAM_LIGHT)
    body = _p("M-16 -2H16C16 8 9 14 0 14C-9 14 -16 8 -16 -2Z", fill)
    foot = _p("M-6 13.5H6L5 17H-5Z", fill)
    waves = _line("M-11 5Q-8 2 -5 5Q-2 2 1 5Q4 2 7 5Q10 2 12 5", palette.SKY, 1.6)
    return group(foot, rice, top or "", body, waves)


def _egg():
    return group(
        el("ellipse", cx=0, cy=-6, rx=8, ry=5, fill=palette.WHITE, stroke=INK, stroke_width=1.8),
        el("circle", cx=0.5, cy=-6.5, r=3.6, fill=palette.YOLK, stroke=INK, stroke_width=1.4),
    )


def fish(colour=palette.SEA):
    body = _p("M-14 0C-8 -9 6 -9 11 0C6 9 -8 9 -14 0Z", colour)
    tail = _p("M9 0L17 -7C16 -3 16 3 17 7Z", colour)
    return group(
        tail,
        body,
        el("circle", cx=-7.5, cy=-1.5, r=1.8, fill=INK),
        _line("M-2 -5Q1 0 -2 5", palette.shade(colour, 0.3), 1.6),
        _line("M-9 -5Q-5 -7 0 -6.5", palette.WHITE, 1.6, opacity=0.8),
    )


def pig():
    head = _p(shapes.blob(0, 1, 13, 11.5), palette.SAKURA)
    ears = _p("M-11 -6L-13 -15L-4 -10Z", palette.SAKURA) + _p(
        "M11 -6L13 -15L4 -10Z", palette.SAKURA
    )
    snout = _p(shapes.blob(0, 4, 6, 4.2), "#F59AA2", 1.8)
    return group(
        ears,
        head,
        snout,
        el("circle", cx=-2, cy=4, r=1.2, fill=INK),
        el("circle", cx=2, cy=4, r=1.2, fill=INK),
        el("circle", cx=-6, cy=-2.5, r=1.7, fill=INK),
        el("circle", cx=6, cy=-2.5, r=1.7, fill=INK),
    )


def drumstick():
    meat = _p("M-2 -15C8 -17 15 -9 12 0C10 6 3 8 -2 6C-8 3 -10 -12 -2 -15Z", "#D98A3D")
    bone = _p("M-1 4L-9 12C-12 11 -14 13 -13 15C-15 16 -14 19 -11 18C-10 20 -7 19 -8 16L0 8Z",
              palette.CREAM_LIGHT, 2)  # fmt: skip
    return group(bone, meat, _line("M1 -11Q6 -12 9 -8", palette.WHITE, 2, opacity=0.7))


def soup():
    bowl_d = "M-16 -3H16C16 8 9 14 0 14C-9 14 -16 8 -16 -3Z"
    broth = el("ellipse", cx=0, cy=-3, rx=15, ry=4, fill="#C9843E", stroke=INK, stroke_width=1.8)
    steam = _line("M-5 -8Q-8 -12 -5 -15Q-2 -18 -5 -21M4 -8Q1 -12 4 -15Q7 -18 4 -21",
                  palette.WOOD, 2)  # fmt: skip
    return group(
        steam,
        _p(bowl_d, palette.VERMILION),
        broth,
        el("rect", x=-5, y=-6, width=4, height=4, fill=palette.WHITE, stroke=INK, stroke_width=1),
        el("rect", x=3, y=-5, width=4, height=4, fill=palette.WHITE, stroke=INK, stroke_width=1),
        _p("M-6 13.5H6L5 17H-5Z", palette.VERMILION),
    )


def pot():
    return group(
        _line("M-7 -10Q-10 -16 -7 -20M1 -10Q-2 -16 1 -20", palette.WHITE, 2, opacity=0.9),
        _p("M-15 -6H15V6C15 12 10 15 4 15H-4C-10 15 -15 12 -15 6Z", palette.YOLK),
        _p("M-17 -8H17V-4H-17Z", palette.LANTERN, 2),
        _p("M-17 -2H-22V3H-16M17 -2H22V3H16", palette.LANTERN, 2),
    )


def coin():
    return group(
        el("circle", cx=0, cy=0, r=14, fill=palette.YOLK_SHADE, stroke=INK, stroke_width=W),
        el("circle", cx=-1.5, cy=-1.5, r=10.5, fill=palette.YOLK),
        el("circle", cx=0, cy=0, r=7, fill="none", stroke=palette.YOLK_SHADE, stroke_width=2),
        _line("M-8 -7Q-5 -10 -1 -10", palette.WHITE, 2, opacity=0.8),
    )


def book():
    return group(
        _p("M-15 -13H-1C1 -13 2 -11 2 -9V15C2 13 1 12 -1 12H-15Z", palette.VERMILION),
        _p("M15 -13H3C1 -13 0 -11 0 -9V15C0 13 1 12 3 12H15Z", palette.VERMILION_SHADE),
        _line("M-11 -7H-4M-11 -2H-4M4 -7H11M4 -2H11", palette.CREAM_LIGHT, 2),
    )


def bulb():
    glass = _p("M0 -16C9 -16 13 -9 12 -3C11 2 6 4 5 9H-5C-6 4 -11 2 -12 -3C-13 -9 -9 -16 0 -16Z",
               palette.YOLK)  # fmt: skip
    return group(
        _line("M-20 -12L-16 -10M20 -12L16 -10M-19 2H-15M19 2H15M0 -22V-19",
              palette.YOLK_SHADE, 2.4),  # fmt: skip
        glass,
        _p("M-5 9H5V13H-5Z", palette.CREAM_SHADE, 2),
        _p("M-4 13H4L2 16H-2Z", palette.WOOD, 1.6),
        _line("M-6 -9Q-5 -12 -1 -12", palette.WHITE, 2, opacity=0.9),
    )


def check(colour=palette.LEAF):
    return group(
        _line("M-11 0L-3 8L12 -9", INK, 8),
        _line("M-11 0L-3 8L12 -9", colour, 4.6),
    )


def finger():
    hand = (
        "M-3 16C-9 14 -12 9 -12 4V-2C-12 -4 -8 -4 -8 -2V-10C-8 -13 -3 -13 -3 -10V-16"
        "C-3 -19 2 -19 2 -16V-6C2 -8 6 -8 6 -6V-4C6 -6 10 -6 10 -4V0C10 -2 13 -2 13 0V6"
        "C13 12 8 16 3 16Z"
    )
    return group(
        _line("M-9 -18L-12 -21M5 -19L8 -22M-1 -22V-26", palette.VERMILION, 2.2),
        _p(hand, palette.SKIN),
    )


def greens():
    leaf = "M0 15C-12 8 -13 -6 -2 -16C10 -7 9 8 0 15Z"
    return group(
        _p("M-6 13C-16 6 -17 -4 -10 -12C-2 -5 -1 6 -6 13Z", palette.LEAF_DARK, 2),
        _p(leaf, palette.LEAF),
        _line("M0 14Q-1 0 -2 -13M-1 2L-6 -3M-1 -4L3 -8", palette.LEAF_DARK, 1.6),
    )


def carrot():
    return group(
        _p("M3 -10C1 -16 4 -20 6 -19C7 -16 6 -13 5 -10Z", palette.LEAF, 1.8),
        _p("M5 -10C9 -15 14 -15 14 -13C12 -10 9 -9 6 -8Z", palette.LEAF, 1.8),
        _p("M-3 -9C3 -13 11 -8 9 -3L-11 17C-13 18 -15 16 -14 14Z", palette.LANTERN),
        _line("M-4 -1L0 1M-8 6L-4 8", palette.shade(palette.LANTERN, 0.35), 1.6),
    )


def jar():
    return group(
        _p("M-11 -8H11V12C11 15 9 16 6 16H-6C-9 16 -11 15 -11 12Z", "#F3E3C2"),
        _p("M-12 -14H12V-8H-12Z", palette.VERMILION, 2),
        _p("M-7 0H7V9H-7Z", palette.WHITE, 1.4),
        _line("M-7 -4V9", palette.WHITE, 2, opacity=0.7),
    )


def bird(colour=palette.WHITE):
    """A little bird of our own for posting a short message."""
    body = (
        "M-13 2C-13 -8 -3 -13 5 -10C9 -14 15 -13 16 -10L12 -8C14 -2 10 8 -1 10C-8 11 -13 7 -13 2Z"
    )
    return group(
        _p(body, colour, 2),
        _p("M-4 -1C-2 4 3 5 7 2C4 8 -3 8 -4 -1Z", palette.tint(palette.SKY, 0.5), 1.6),
        el("circle", cx=7, cy=-7, r=1.6, fill=INK),
        _p("M16 -10L21 -9L16 -7Z", palette.YOLK, 1.4),
    )


def thumb(colour=palette.WHITE):
    d = (
        "M-12 -1H-6V15H-12Z M-5 0L1 -12C2 -15 7 -14 6 -10L4 -3H12C15 -3 16 0 15 2L12 12"
        "C11 14 10 15 8 15H-5Z"
    )
    return _p(d, colour, 2)


def balloon(colour=palette.WHITE):
    d = shapes.slab(-16, -13, 32, 22, 11) + "M-6 8L-9 16L2 8Z"
    return group(
        _p(d, colour, 2),
        el("circle", cx=-7, cy=-2, r=2, fill=palette.LEAF_DARK),
        el("circle", cx=0, cy=-2, r=2, fill=palette.LEAF_DARK),
        el("circle", cx=7, cy=-2, r=2, fill=palette.LEAF_DARK),
    )


def envelope(colour=palette.WHITE):
    return group(
        _p("M-15 -10H15V11H-15Z", colour, 2),
        _line("M-14 -9L0 3L14 -9", INK, 2),
    )


def chat():
    return group(
        _p(shapes.slab(-16, -14, 24, 18, 8) + "M-10 3L-13 10L-3 3Z", palette.CREAM_LIGHT, 2),
        _p(shapes.slab(-4, -6, 20, 16, 7) + "M10 9L13 15L4 9Z", palette.SKY, 2),
    )


def back():
    return group(_line("M6 -11L-6 0L6 11", INK, 8), _line("M6 -11L-6 0L6 11", palette.WHITE, 4))


def spark():
    return _p("M0 -15Q2 -2 15 0Q2 2 0 15Q-2 2 -15 0Q-2 -2 0 -15Z", palette.YOLK, 2)


ICONS = {
    "rice": lambda: bowl(palette.INDIGO, _egg()),
    "fish": fish,
    "pig": pig,
    "drumstick": drumstick,
    "soup": soup,
    "pot": pot,
    "coin": coin,
    "book": book,
    "bulb": bulb,
    "check": check,
    "finger": finger,
    "greens": greens,
    "carrot": carrot,
    "jar": jar,
    "bowl": lambda: bowl(palette.INDIGO),
    "bird": bird,
    "thumb": thumb,
    "balloon": balloon,
    "envelope": envelope,
    "chat": chat,
    "back": back,
    "spark": spark,
}


def draw(name, cx, cy, scale=1.0):
    """The icon `name` centred at (cx, cy); 34 units across at scale 1."""
    return group(ICONS[name](), transform=f"translate({cx:.2f} {cy:.2f}) scale({scale:.3f})")


# Most icons keep within 34 units; these reach further, with their handles or rays.
WIDE = {"pot": 46, "bulb": 42}


def width(name, scale=1.0):
    """How wide the icon `name` is drawn at `scale`, for setting a caption clear of it."""
    return WIDE.get(name, 34) * scale
