"""Where things lie on the town map: the streets the cars drive, the rails, the frames' places.

The game places sprites in a y-up layer; the pictures are drawn y-down. Everything here is in
picture coordinates of the 720 x 960 map: `flip` turns the layer's points into them.
"""

import math

W, H = 720, 960
VISIBLE = (90, 630)  # what a phone shows of the width


def flip(x, y):
    return (x, H - y)


# The cars' road points (layer coordinates), as the map's code keeps them.
_POINTS = {
    "Left1": (-19, 106), "Left2": (-19, 275), "Left3": (-19, 335), "Left4": (-19, 517),
    "Left5": (-19, 547), "Left6": (-19, 765), "Up1": (-5, 974), "Up2": (719, 974),
    "Right1": (739, 542), "Right3": (739, 775),
    "X1": (126, 189), "X2": (339, 311), "X3": (554, 435), "X4": (140, 426), "X5": (354, 550),
    "X6": (539, 658), "X7": (170, 656), "X8": (357, 764), "X9": (60, 720), "Shop": (111, 770),
}  # fmt: skip
P = {name: flip(*xy) for name, xy in _POINTS.items()}

# Streets as the legs the cars drive, each a straight run through its corners; the picture
# draws each one a little past the map's edges.
STREETS = [
    ("Left1", "X1", "X2", "X3", "Right1"),
    ("Left3", "X4", "X5", "X6", "Right3"),
    ("Left5", "X7", "X8", "Up2"),
    ("Up1", "X8", "X6", "Right1"),
    ("Left6", "X9", "X7", "X5", "X3"),
    ("Left4", "X4", "X2"),
    ("Left2", "X1"),
]
DRIVEWAY = ("X9", "Shop")
CORNERS = ["X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9"]

# The train's lower-left corner runs End - Station - Start (layer coordinates).
TRAIN_END, TRAIN_STATION, TRAIN_START = flip(729, 445), flip(358, 240), flip(-214, -91)


def street_line(names, past=60):
    """The points of a street from its first to its last; an end at the map's edge is stretched
    `past` beyond it, an end at a corner stops in the crossing street."""

    def end(name, inner):
        return P[name] if name in CORNERS else _stretch(P[inner], P[name], past)

    return [end(names[0], names[1])] + [P[n] for n in names[1:-1]] + [end(names[-1], names[-2])]


def _stretch(a, b, by):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    return (b[0] + dx / n * by, b[1] + dy / n * by)


def y_on(names, x):
    """The y of a street's centre line at x, from its end points."""
    (x0, y0), (x1, y1) = P[names[0]], P[names[-1]]
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


# Isometric axes: the streets run at 30 degrees either way.
COS, SIN = math.cos(math.radians(30)), math.sin(math.radians(30))
UR = (COS, -SIN)  # up and to the right, along the streets that rise to the right
UL = (-COS, -SIN)  # up and to the left


def iso(base, a=0.0, b=0.0, up=0.0):
    """The point `a` along UR, `b` along UL and `up` above `base`."""
    return (base[0] + a * UR[0] + b * UL[0], base[1] + a * UR[1] + b * UL[1] - up)


# Frames of the map atlas and where the map puts them: (left, bottom) in picture coordinates
# of the frame's box, from the layer positions the map's code uses. Sizes are the frames' own.
O, VW = 90, 540
R = O + VW - 56
BUTTON_SIZES = {
    "my_shop": (196, 160),
    "furniture": (176, 176),
    "foodstore": (172, 170),
    "bookstore": (176, 178),
    "cookware": (172, 232),
}


def button_box(name):
    """(left, top, width, height) of a shop button in picture coordinates."""
    w, h = BUTTON_SIZES[name]
    left, bottom = {
        "my_shop": (151, 719),
        "furniture": (R - w, 722),
        "foodstore": (142, 506),
        "bookstore": (R - w, 497),
        "cookware": (219 - w / 2, 272),
    }[name]
    return (left, H - bottom - h, w, h)


DECOR_SIZES = {
    "port": (200, 128),
    "boat": (84, 62),
    "festival": (290, 206),
    "station": (206, 164),
    "train": (236, 168),
}
DECOR_AT = {  # lower-left corners in layer coordinates
    "port": (512, 179),
    "boat1": (621, 257),
    "boat2": (561, 223),
    "festival": (211, 571),
    "station": (316, 264),
}


def decor_box(name, size_name=None):
    w, h = DECOR_SIZES[size_name or name]
    x, y = DECOR_AT[name]
    return (x, H - y - h, w, h)


# Labels: English by lower-left corner; Japanese hung 26 above the button's bottom, at the
# visible edge on its side.
LABEL_SIZE = (220, 56)
LABELS = {
    # frame, button, English lower-left (layer), Japanese side
    "my_shop": ("map_label_my_shop.png", (O + 15, 648), "left"),
    "furniture": ("map_label_funiture.png", (O + 294, 633), "right"),
    "foodstore": ("map_label_foodstore.png", (O + 4, 433), "left"),
    "bookstore": ("map_label_bookstore.png", (O + 302, 441), "right"),
    "cookware": ("map_label_cookware.png", (O + 23, 179), "left"),
}


def label_box(name, english, size):
    w, h = size
    _, (ex, ey), side = LABELS[name]
    if english:
        return (ex, H - ey - h, w, h)
    left, top, _, bh = button_box(name)
    y = top + bh - 26
    x = O + 26 if side == "left" else O + VW - 1 - w
    return (x, y, w, h)


# The train is drawn as a box `TRAIN_WIDTH` wide whose lowest corner is its frame's bottom, so
# the rails' middle lies this far from the frame's lower-left corner.
TRAIN_WIDTH = 30
TRAIN_TRACK = (TRAIN_WIDTH * COS / 2, -TRAIN_WIDTH * SIN / 2)


def rail_line(past=260):
    """The middle of the track, through the three places the train's corner stops at."""
    pts = [
        (x + TRAIN_TRACK[0], y + TRAIN_TRACK[1]) for x, y in (TRAIN_START, TRAIN_STATION, TRAIN_END)
    ]
    return [_stretch(pts[1], pts[0], 0)] + [pts[1]] + [_stretch(pts[1], pts[2], past)]


def rail_y(x):
    """The y of the track's middle at x."""
    a, b, c = rail_line()
    p, q = (a, b) if x <= b[0] else (b, c)
    return p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0])


# Each shop building stands on a footprint: its lowest corner, its side along UR and along UL,
# set back from the streets so that a car passing in front is never under the building.
FOOTPRINTS = {
    "my_shop": ((240.6, 227), 72, 86),
    "furniture": ((480.5, 230), 100, 60),
    "foodstore": ((221.9, 448.5), 85, 78),
    "bookstore": ((502, 456.5), 70, 95),
    "cookware": ((213.8, 683), 70, 64),
}
