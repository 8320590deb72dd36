"""Toppings of eggs, soy foods and seasonings, drawn round their origin at dish size."""

from tool.kit import palette
from tool.kit.food import body, flat, oval, smooth, spots, stroke
from tool.kit.svg import el, group

from .catalogue import (
    ABURAAGE,
    ARARE,
    BENI_SHOGA,
    BONITO,
    CHEESE,
    CHILI_BEAN,
    EGG,
    KIMCHI,
    MAYONNAISE,
    MISO,
    NATTO,
    PONZU,
    SHIRATAKI,
    TOFU,
    UMEBOSHI,
)
from .tops import blob, dot, gleam, lifted, sauce, topping

yolk = lifted("yolk", "top-yolk", EGG)
tofu_cube = lifted("tofu", "top-tofu", TOFU)
beni_shoga = lifted("beni-shoga", "top-ginger", BENI_SHOGA)
plum = lifted("plum", "top-plum", UMEBOSHI)
arare = lifted("arare", "top-cracker", ARARE)

EGG_WHITE = "#FFF8E6"


@topping("egg-white", EGG)
def egg_white(doc):
    """Raw white spread glossy over the rice, a little soy soaking into it."""
    d = blob(0, 0, 30, 17, 4, 10, 0.1)
    return group(
        flat(d, "#F2DFAE", 1.4, "#C9953A", opacity=0.95),
        flat(blob(-2, -2, 24, 12, 5, 9, 0.1), "#FCEFC4", opacity=0.9),
        flat(blob(14, 8, 9, 4, 6, 7, 0.15), "#D9923C", opacity=0.6),
        gleam("M-22 -6Q-20 -11 -14 -13"),
    )


@topping("fried-egg", EGG)
def fried_egg(doc):
    """A fried egg, sunny side up, its white frilled at the edge."""
    white = blob(0, 0, 24, 15, 8, 11, 0.14)
    return group(
        body(doc, white, palette.WHITE, "#EADFC6", line=1.4, ink="#B8A27A", shift=(-2, -2)),
        stroke("M-20 4Q-10 12 6 12", "#E8C48A", 1.2),
        group(
            body(doc, oval(0, -2, 10, 8), "#FFB425", "#F58A1C", line=1.6, ink="#A5501A"),
            el("ellipse", cx=-3, cy=-5, rx=3.4, ry=2, fill=palette.WHITE),
        ),
    )


@topping("egg-blanket", EGG)
def egg_blanket(doc):
    """Soft-set beaten egg laid over a bowl: bright yolk streaked with white, loose edges."""
    d = smooth(
        [(-44, 2), (-38, -10), (-24, -17), (-8, -20), (10, -19), (28, -16), (40, -8), (46, 2),
         (40, 10), (30, 12), (22, 18), (10, 14), (0, 19), (-12, 14), (-22, 18), (-34, 12)],
        tension=0.9,
    )  # fmt: skip
    white = "".join(
        flat(blob(x, y, rx, ry, i), EGG_WHITE, opacity=0.95)
        for i, (x, y, rx, ry) in enumerate(
            ((-18, -6, 10, 4), (18, 2, 12, 4.4), (4, -12, 8, 3), (-30, 6, 7, 3), (30, -8, 6, 2.6))
        )
    )
    return group(
        body(doc, d, "#FFD23A", "#F2AE28", line=1.4, ink="#C07A12", shift=(-2, -3)),
        white,
        flat(blob(-4, 6, 9, 4, 9), "#FFE680"),
        gleam("M-34-4Q-28-12-18-14", 1.5),
    )


@topping("omelette", EGG)
def omelette(doc):
    """A slice of rolled omelette, browned on top, its layers curling on the cut face."""
    face = "M-10 -6Q-10 -9 -7 -9H7Q10 -9 10 -6V6Q10 9 7 9H-7Q-10 9 -10 6Z"
    return group(
        body(doc, face, "#FFD95A", "#F0B43A", line=1.5, ink="#A8681A", shift=(-1.5, -2)),
        stroke("M-9-7.5Q0-10 9-7.5", "#D9962E", 2.2),
        stroke(
            "M-6 6Q-7-4 1-4.5Q6-4.5 6 0.5Q6 4.5 1 4.5Q-2.5 4.5-2.5 1Q-2.5-1 0-1", "#D99A32", 1.2
        ),
        gleam("M-7-4V2", 1.1),
    )


@topping("boiled-egg", EGG)
def boiled_egg(doc):
    """Half a soft-boiled egg, stained by the braise, its yolk jammy."""
    return group(
        body(
            doc,
            oval(0, 0, 11, 8.5),
            "#F3D8A8",
            "#D9B27A",
            line=1.6,
            ink="#9A6A3A",
            shift=(-1.5, -2),
        ),
        body(
            doc, oval(0.5, 0.5, 6, 4.6), "#FFB425", "#F08A1C", line=1, ink="#C86A1A", shift=(-1, -1)
        ),
        gleam("M-7 -3Q-5 -6 -1 -6", 1.2),
    )


@topping("egg-crumble", EGG)
def egg_crumble(doc):
    """A pinch of finely scrambled egg: soft, irregular yellow curds."""
    curds = [(-4, -2, 2.4, 1), (1, -3, 2.2, 2), (4, 1, 2.4, 3), (-1, 2, 2.6, 4), (-5, 2, 2, 5),
             (2, -6, 1.8, 6), (6, -3, 1.6, 7), (-3, 5, 1.8, 8)]  # fmt: skip
    return "".join(
        flat(
            blob(x, y, r, r * 0.75, seed, 6, 0.3),
            "#FFE27A" if seed % 3 else "#FFF0B0",
            0.8,
            "#D9A22A",
        )
        for x, y, r, seed in curds
    )


@topping("bonito", BONITO)
def bonito_flake(doc):
    """A thin shaving of dried bonito, wavy and curling, pink to tan."""
    d = "M-9 1Q-7-4-3-3Q0-7 4-4Q8-5 9-1Q8 3 4 2Q1 5-2 2Q-6 5-9 1Z"
    return group(
        flat(d, "#F7CDB4", 0.9, "#B87258"),
        stroke("M-6 0Q-3-2 0 0T6 0", "#E0A088", 1),
        stroke("M-4-2Q-2-3 0-2", "#FFF0E4", 0.8),
    )


@topping("kimchi", KIMCHI)
def kimchi_leaf(doc):
    """A piece of kimchi: a red-stained leaf with its pale rib."""
    d = smooth([(-10, 2), (-4, -7), (8, -6), (11, 1), (2, 7)], tension=0.9)
    return group(
        body(doc, d, "#E8513A", "#B8301E", line=1.4, ink="#7A1E14", shift=(-1.5, -1.5)),
        stroke("M-8 2Q0-2 9-1", "#F8D7A8", 2.2),
        spots([(-3, -3), (4, 3), (6, -3)], 0.7, "#7A1E14"),
    )


@topping("natto", NATTO)
def natto_heap(doc):
    """A heap of sticky fermented beans threaded with white strings."""
    beans = [
        (-9, 2),
        (-4, 4),
        (2, 4),
        (8, 2),
        (-6, -2),
        (0, -1),
        (6, -3),
        (-2, -5),
        (4, -7),
        (-8, -6),
    ]
    parts = [
        body(
            doc,
            oval(x, y, 3.4, 2.7, 20 * (i % 3 - 1)),
            "#B7793A",
            "#875024",
            line=1.1,
            ink="#5A3418",
            shift=(-0.8, -0.8),
        )
        for i, (x, y) in enumerate(sorted(beans, key=lambda p: p[1]))
    ]
    parts.append(
        stroke("M-10 0Q-4-10 4-4T10-2M-6 4Q0-8 8 0M-2-8Q2 2 6-6", palette.WHITE, 0.7, opacity=0.9)
    )
    return group(*parts)


@topping("miso-dab", MISO)
def miso_dab(doc):
    """A dab of miso paste."""
    return sauce(doc, blob(0, 0, 6, 4.2, 6, 8, 0.1), "#B8702A", gleams=("M-3-2Q-1-3 1-3",))


@topping("aburaage", ABURAAGE)
def aburaage(doc):
    """A strip of golden deep-fried tofu."""
    d = "M-10-3Q-10-5-8-5H8Q10-5 10-3V3Q10 5 8 5H-8Q-10 5-10 3Z"
    return group(
        body(doc, d, "#EBB050", "#C98430", line=1.3, ink="#8A5418", shift=(-1, -1.5)),
        spots([(-5, -1), (1, 1), (6, -1.5), (-2, 2.5)], 0.7, "#F8D890"),
    )


@topping("sudachi", PONZU)
def sudachi(doc):
    """A round of green citrus in a puddle of dark citrus soy."""
    pool = blob(2, 4, 12, 5, 9, 8, 0.1)
    rays = "".join(
        stroke(f"M0 0L{x} {y}", "#D8E890", 0.9)
        for x, y in ((6, 0), (3, 5), (-3, 5), (-6, 0), (-3, -5), (3, -5))
    )
    return group(
        flat(pool, "#6B3A20", 1, "#4A2414", opacity=0.85),
        stroke("M-6 3Q0 1 8 3", "#A8704A", 1.2, opacity=0.8),
        el("circle", r=7.6, fill="#6DB54A", stroke="#2F5A2E", stroke_width=1.3),
        el("circle", r=6.2, fill="#F2F6C0"),
        rays,
        dot(0, 0, 1, "#C8D86A"),
    )


@topping("cheese", CHEESE)
def cheese_shreds(doc):
    """A tuft of grated yellow cheese."""
    shreds = [
        "M-10 2Q-4-4 2 0",
        "M-6 4Q0-2 8 2",
        "M-8-2Q-2-6 6-4",
        "M-2 5Q4 0 10-2",
        "M-10-4Q-4-1 0-6",
        "M0 3Q6 6 10 2",
    ]
    return "".join(stroke(d, "#C98B1B", 3.4) for d in shreds) + "".join(
        stroke(d, "#FFD24A", 1.9) for d in shreds
    )


@topping("mapo", CHILI_BEAN)
def mapo_sauce(doc):
    """Red chili bean sauce, oily and glossy, poured over the rice and running down it."""
    d = smooth(
        [(-40, 2), (-36, -8), (-24, -15), (-8, -18), (8, -17), (24, -15), (36, -9), (42, 0),
         (38, 8), (30, 9), (26, 15), (18, 11), (6, 16), (-4, 12), (-14, 17), (-22, 11), (-32, 12)],
        tension=0.9,
    )  # fmt: skip
    oil = "".join(
        el("ellipse", cx=x, cy=y, rx=rx, ry=rx * 0.6, fill="#F58A3A", opacity=0.9)
        for x, y, rx in ((-24, -4, 3), (18, -8, 2.4), (26, 4, 3), (-8, 8, 2.2), (6, -12, 1.8))
    )
    return group(
        body(doc, d, "#D8461E", "#A82A14", line=1.3, ink="#6A1A0A", shift=(-2, -3)),
        oil,
        spots([(-16, 2), (10, 4), (-2, -6), (22, -2), (-28, 4), (14, 10)], 1, "#7A1A0A"),
        gleam("M-34-4Q-30-10-22-13"),
    )


@topping("mayo", MAYONNAISE)
def mayo_zigzag(doc):
    """A zigzag of mayonnaise piped across."""
    d = "M-22-4Q-18 6-14-4T-6-4T2-4T10-4T18-4T24-2"
    return (
        stroke(d, "#C9A868", 4.2)
        + stroke(d, "#FFF6D2", 2.8)
        + stroke("M-20-3Q-18 1-16-2", palette.WHITE, 0.8)
    )


@topping("shirataki", SHIRATAKI)
def shirataki_bundle(doc):
    """A tangle of glassy konjac noodles."""
    loops = [
        "M-14 2C-10-6 0-6 2 0S12 6 14-2",
        "M-12 5C-8-2 2-2 4 3S12 6 12 1",
        "M-10-2C-6-8 4-6 6-1S12 2 14-4",
    ]
    return "".join(stroke(d, "#8E9A96", 3.4) for d in loops) + "".join(
        stroke(d, "#EDF2EE", 1.8) for d in loops
    )
