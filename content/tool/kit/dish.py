"""Dishes: a bowl, rice or broth, toppings and a garnish, composed from a table row.

A dish is described as data: its glaze, its base layers, its toppings and its garnish, each
layer made of pieces. A piece knows the foodstuffs it is made of, so the composer can check a
dish against its recipe: every foodstuff of the recipe has a drawing and shows in the bowl, and
the bowl shows no foodstuff the recipe does not name (a player learns recipes by looking).
"""

import random
from dataclasses import dataclass

from ..errors import KitError
from . import bowl, motifs, palette
from .food import at, bumpy, piece, ring, scatter, smooth
from .svg import Doc, el, group, num

SIZE = 128
# Toppings are laid out as on the concept sheet and drawn this much larger round the middle of
# the rice, so that a dish still reads by its toppings in a showcase, 57 pixels wide.
PILE = 1.3
PILE_CENTRE = (64, 50)


@dataclass(frozen=True)
class Piece:
    """Something drawn round its origin, of the foodstuffs `stuffs` (none: sauce, steam)."""

    name: str
    draw: object
    stuffs: tuple = ()


@dataclass(frozen=True)
class Layer:
    """Pieces placed in a bowl: `draw(doc)` gives their SVG."""

    draw: object
    stuffs: frozenset = frozenset()


@dataclass(frozen=True)
class Dish:
    glaze: bowl.Glaze
    base: tuple
    toppings: tuple = ()
    garnish: tuple = ()
    over: tuple = ()  # above the bowl and unclipped: steam, sparkles
    scale: float = 1.0  # a dish whose toppings rise high sits this much smaller in a sheet cell


def _stuffs(pieces):
    return frozenset(s for p in pieces for s in p.stuffs)


def place(p, x, y, turn=0.0, scale=1.0, flip=False):
    """One piece at (x, y)."""
    return Layer(lambda doc: piece(doc, p.name, p.draw, at(x, y, turn, scale, flip)), _stuffs([p]))


def row(p, spots):
    """The piece at each (x, y, turn, scale), back to front as listed."""

    def draw(doc):
        return "".join(piece(doc, p.name, p.draw, at(*spot)) for spot in spots)

    return Layer(draw, _stuffs([p]))


def fan(p, x, y, count, step=(9.0, 2.0), turn=-12.0, turn_step=8.0, scale=1.0, flip=False):
    """Slices laid overlapping in a fan from (x, y), each `step` on and `turn_step` more turned;
    the first is drawn last, so it lies on top."""
    spots = []
    for i in range(count):
        spots.append(
            (x + step[0] * i, y + step[1] * i, turn + turn_step * i, scale * (1 - 0.03 * i), flip)
        )
    return row(p, list(reversed(spots)))


def heap(p, x, y, rx, ry, count, seed, scale=1.0, turns=(-40, 40), spacing=0.0, sizes=(0.9, 1.1)):
    """A seeded heap of pieces in an ellipse, back to front."""
    rand = random.Random(seed * 7919 + count)
    points = scatter(seed, count, x, y, rx, ry, spacing)
    spots = [
        (px, py, rand.uniform(*turns), scale * rand.uniform(*sizes), rand.random() < 0.5)
        for px, py in points
    ]
    return row(p, spots)


def drawn(draw, stuffs=()):
    """A layer drawn by a function of the document, of the foodstuffs `stuffs`."""
    return Layer(draw, frozenset(stuffs))


# Bases: what fills the bowl under the toppings.

RICE_SHADE = "#F0DEBB"
RICE = "#FFFAEC"
GRAIN_LINE = "#DCC39A"


def _grain(doc):
    return el("ellipse", rx=3.4, ry=1.8, fill=palette.WHITE) + el(
        "path", d="M-3.2 .9Q0 3 3.2 .9", fill="none", stroke=GRAIN_LINE, stroke_width=1
    )


def rice_mound(doc, cx=64, cy=53, rx=50, ry=32, seed=1, grains=34, shade=RICE_SHADE, face=RICE):
    """A heaped bowl of rice: a scalloped mound, shaded, with grains on its face."""
    points = ring(cx, cy, rx, ry, 44, 0.03, seed)
    d = bumpy(points, 2.2, seed, centre=(cx, cy))
    clip = doc.clip(d)
    rand = random.Random(seed)
    spots = scatter(seed + 1, grains, cx - 3, cy - 6, rx * 0.9, ry * 0.8, spacing=6.5)
    grains_svg = "".join(
        piece(doc, "rice-grain", _grain, at(x, y, rand.uniform(-60, 60))) for x, y in spots
    )
    return group(
        el("path", d=d, fill=shade),
        group(el("path", d=d, fill=face, transform="translate(-5 -7)"), grains_svg, clip_path=clip),
    )


def rice(seed=1, **values):
    """The rice base of a rice bowl."""
    return drawn(lambda doc: rice_mound(doc, seed=seed, **values))


def broth(colour, inner, stuffs=(), gleam=True, clear=False):
    """A bowl filled with soup or tea: its surface in the well, lighter in a soft middle.

    A clear broth lets the well show through.
    """

    def draw(doc):
        opacity = 0.8 if clear else None
        parts = [
            el("ellipse", cx=64, cy=58, rx=52, ry=24, fill=colour, opacity=opacity),
            el("path", d=smooth(ring(64, 60, 40, 17, 10, 0.08, 5)), fill=inner, opacity=opacity),
        ]
        if gleam:
            parts.append(
                el(
                    "path",
                    d="M20 52Q23 46 30 42",
                    fill="none",
                    stroke=palette.WHITE,
                    stroke_width=2,
                    opacity=0.7,
                )
            )
        return "".join(parts)

    return drawn(draw, stuffs)


def steam(*spots):
    """Wisps of steam over a hot dish at (x, y, scale)."""

    def draw(doc):
        return "".join(
            motifs.part(doc, "food", "steam", transform=at(x, y, 0, s)) for x, y, s in spots
        )

    return drawn(draw)


def sparkle(*spots):
    """Sparkles over a glossy dish at (x, y, scale)."""

    def draw(doc):
        return "".join(
            motifs.part(doc, "food", "sparkle", transform=at(x, y, 0, s)) for x, y, s in spots
        )

    return drawn(draw)


HOT = steam((46, 33, 0.9), (65, 30, 1.0), (84, 33, 0.85))


# Composing and checking.


def shown(dish):
    """The foodstuffs a dish shows."""
    layers = dish.base + dish.toppings + dish.garnish + dish.over
    return frozenset().union(*(layer.stuffs for layer in layers))


def check(label, dish, recipe, names, drawn):
    """Raises KitError unless the dish shows exactly the foodstuffs of its recipe, each drawn.

    `label` names the dish in messages, `names` maps a foodstuff id to its name and `drawn`
    holds the ids that have a picture.
    """

    def stuff(number):
        return f"foodstuff {number} ({names.get(number, '?')})"

    for number in recipe:
        if number not in drawn:
            raise KitError(f"{label} names {stuff(number)}, which has no drawing")
    seen = shown(dish)
    for number in recipe:
        if number not in seen:
            raise KitError(f"{label} does not show {stuff(number)} of its recipe")
    for number in sorted(seen - set(recipe)):
        raise KitError(f"{label} shows {stuff(number)}, which its recipe does not name")


def compose(dish, scale=1.0):
    """The SVG text of a dish in its square (rendered at any size: its view box scales), shrunk
    by `scale` towards its foot."""
    doc = Doc(SIZE, SIZE)
    x, y = PILE_CENTRE
    pile = f"translate({x} {y}) scale({PILE}) translate({-x} {-y})"
    inner = [
        bowl.back(doc, dish.glaze),
        group(
            *(layer.draw(doc) for layer in dish.base),
            group(*(layer.draw(doc) for layer in dish.toppings + dish.garnish), transform=pile),
            clip_path=bowl.above_rim(doc),
        ),
        bowl.front(),
        *(layer.draw(doc) for layer in dish.over),
    ]
    s = scale
    if s != 1:
        # Shrunk towards the middle of the foot, which stays on the ground.
        doc.add(
            group(
                *inner,
                transform=f"translate({num(64 * (1 - s))} {num(124 * (1 - s))}) scale({num(s)})",
            )
        )
    else:
        doc.add(*inner)
    return str(doc)


def lidded(glaze, lid, knob, mark):
    """A bowl under its lid, a `mark` (SVG round (0, 0)) on the lid: the dish not yet known."""
    doc = Doc(SIZE, SIZE)
    lid_d = "M9 58C9 30 34 18 64 18S119 30 119 58C119 66 96 72 64 72S9 66 9 58Z"
    knob_d = "M50 22C50 14 54 10 64 10S78 14 78 22C78 25 72 26 64 26S50 25 50 22Z"
    body = bowl.back(doc, glaze)
    clip = doc.clip(lid_d)
    doc.add(
        body,
        el("path", d=lid_d, fill=palette.shade(lid, 0.15)),
        group(
            el("path", d=lid_d, fill=lid, transform="translate(-3 -4)"),
            el("path", d="M16 60C30 68 98 68 112 60", fill="none", stroke=knob, stroke_width=2),
            clip_path=clip,
        ),
        el("path", d=lid_d, fill="none", stroke=palette.INK, stroke_width=bowl.LINE),
        el("path", d=knob_d, fill=knob, stroke=palette.INK, stroke_width=bowl.LINE),
        el(
            "path",
            d="M20 46Q26 30 44 24",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=3,
            opacity=0.7,
        ),
        group(mark, transform="translate(66 46)"),
    )
    return str(doc)
