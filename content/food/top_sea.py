"""Toppings of roe, fish, shellfish and seaweed, drawn round their origin at dish size."""

from tool.kit import motifs, palette
from tool.kit.food import body, flat, oval, smooth, spots, stroke
from tool.kit.svg import el, group

from .catalogue import (
    AJI,
    ASARI,
    BREAM,
    CARROT,
    EEL,
    HAMAGURI,
    KOMBU,
    NORI,
    ONION,
    ROE,
    SALMON,
    SCALLOP,
    SHIRASU,
    SHRIMP,
    SHUNGIKU,
    SQUID,
    TARAKO,
    TUNA,
    URCHIN,
    WAKAME,
)
from .tops import battered, crust, dot, gleam, lifted, topping

roe = lifted("roe", "top-roe", ROE)
salmon_slice = lifted("salmon", "top-salmon", SALMON)
wakame = lifted("wakame", "top-wakame", WAKAME)
tempura_shrimp = lifted("tempura", "top-tempura", SHRIMP)


@topping("urchin", URCHIN)
def urchin_tongue(doc):
    """One golden tongue of sea urchin, finely ridged."""
    d = smooth([(-5, 8), (-7, 0), (-5, -8), (0, -10), (5, -8), (7, 0), (5, 8), (0, 9)], tension=0.9)
    ridges = stroke("M-4-5Q0-3 4-5M-5 0Q0 2 5 0M-4 5Q0 7 4 5", "#E88A1C", 1.1)
    return group(
        body(
            doc, d, "#FFB43A", "#F08A1C", line=1.3, ink="#A8560E", shift=(-1.5, -2), inside=[ridges]
        ),
        gleam("M-4-6Q-2-8 0-8", 1.1),
    )


@topping("salmon-flakes", SALMON)
def salmon_flakes(doc):
    """A heap of flaked grilled salmon: soft pink flakes, a few bits of browned skin."""
    d = crust(0, 0, 12, 7, 33, 16, 1.6)
    flakes = "".join(
        stroke(f"M{x - 3} {y}Q{x} {y - 2.4} {x + 3} {y}", "#FFE0D0", 1.2)
        for x, y in ((-6, -2), (0, -4), (5, -1), (-3, 2), (3, 3), (-8, 2), (8, 2))
    )
    return group(
        body(
            doc, d, "#F9A488", "#E07A60", line=1.2, ink="#A8442E", shift=(-1.5, -2), inside=[flakes]
        ),
        spots([(-5, 0), (6, -3)], 1, "#8A4A3A"),
    )


@topping("nori-strips", NORI)
def nori_strips(doc):
    """A tuft of shredded laver."""
    strips = [
        (-6, 0, 20),
        (-2, -3, -15),
        (3, 1, 35),
        (6, -2, -40),
        (0, 3, 5),
        (-8, -4, -60),
        (8, 3, 60),
    ]
    return "".join(
        group(
            motifs.part(doc, "food", "top-nori"),
            transform=f"translate({x} {y}) rotate({turn}) scale(0.9)",
        )
        for x, y, turn in strips
    )


@topping("tuna", TUNA)
def tuna_slice(doc):
    """A slice of red tuna sashimi, its grain in pale curves."""
    d = "M-10-16Q-10-20-6-20H6Q10-20 10-16L9 16Q9 20 5 20H-5Q-9 20-9 16Z"
    grain = "".join(stroke(f"M-10 {y}Q0 {y - 4} 10 {y}", "#F0707E", 1.2) for y in (-10, -2, 6, 14))
    return group(
        body(
            doc, d, "#D8303E", "#A81E2C", line=1.5, ink="#6A0E18", shift=(-1.5, -2), inside=[grain]
        ),
        gleam("M-6-16V-6", 1.4),
    )


@topping("zuke", TUNA)
def tuna_cube(doc):
    """A cube of soy-marinated tuna, dark and glossy."""
    top = "M-7-3L0-6L7-3L0 0Z"
    left = "M-7-3L0 0V7L-7 4Z"
    right = "M0 0L7-3V4L0 7Z"
    return group(
        flat(left, "#8E1E26", 1.1, "#4A0A12"),
        flat(right, "#6E1420", 1.1, "#4A0A12"),
        flat(top, "#B8323E", 1.1, "#4A0A12"),
        stroke("M-4-3L0-4.5", palette.WHITE, 0.9, opacity=0.7),
    )


@topping("negitoro", TUNA)
def negitoro(doc):
    """Minced fatty tuna in a soft pink mound."""
    d = crust(0, 0, 22, 13, 31, 18, 1.4)
    return group(
        body(doc, d, "#F08A96", "#D0606E", line=1.4, ink="#8A2A36", shift=(-2, -3)),
        spots([(-10, -2), (-2, -6), (8, -3), (12, 3), (-6, 5), (3, 3)], 1.2, "#FFC2C8"),
        gleam("M-14-4Q-10-9-4-10"),
    )


@topping("asari", ASARI)
def asari_open(doc):
    """A small clam open, its meat showing, the shell striped."""
    shell = smooth([(-10, 2), (-8, -5), (0, -8), (8, -5), (10, 2), (0, 6)], tension=0.9)
    return group(
        body(
            doc,
            shell,
            "#D6C2A6",
            "#B09A7E",
            line=1.3,
            ink="#5A4636",
            inside=[stroke("M-8 0L-5-3-2 0 1-3 4 0 7-3", "#6A4A3A", 1)],
        ),
        body(doc, oval(0, 0, 6, 3.6), "#F4D2A0", "#DCA870", line=1, ink="#8A5A30", shift=(-1, -1)),
    )


@topping("hamaguri", HAMAGURI)
def hamaguri_open(doc):
    """A big clam open in its shell, plump meat inside."""
    back = smooth([(-14, 0), (-10, -9), (0, -12), (10, -9), (14, 0), (0, 4)], tension=0.9)
    front = smooth([(-14, 0), (0, -3), (14, 0), (10, 7), (0, 10), (-10, 7)], tension=0.9)
    return group(
        body(
            doc,
            back,
            "#F2E2C6",
            "#D8C2A0",
            line=1.4,
            ink="#6A4A30",
            inside=[stroke("M-10-5Q0-10 10-5", "#B08A62", 1.2)],
        ),
        body(
            doc, oval(0, -3, 9, 4.6), "#F4C894", "#D89A62", line=1.1, ink="#8A5A30", shift=(-1, -1)
        ),
        body(
            doc,
            front,
            "#E8D0AA",
            "#C9A87E",
            line=1.4,
            ink="#6A4A30",
            inside=[stroke("M-10 4Q0 0 10 4M-8 7Q0 4 8 7", "#A07A52", 1.1)],
        ),
        gleam("M-9 2Q-5 0-1-1", 1.1),
    )


@topping("namerou", AJI)
def namerou(doc):
    """Horse mackerel chopped fine with its seasoning: a grey-pink mound flecked with silver."""
    d = crust(0, 0, 20, 12, 41, 16, 1.4)
    return group(
        body(doc, d, "#D8A8A4", "#B88480", line=1.4, ink="#6A4A48", shift=(-2, -3)),
        spots([(-10, -2), (-2, -6), (8, -3), (11, 3), (-6, 4), (2, 2)], 1.3, "#C8D4DA"),
        spots([(-6, -4), (5, 0), (-1, 5), (9, -6)], 1, "#9A6A66"),
    )


@topping("tsumire", AJI)
def tsumire(doc):
    """A fish ball, grey and soft."""
    return group(
        body(
            doc,
            oval(0, 0, 6.5, 5.5),
            "#B8AEA6",
            "#968A80",
            line=1.3,
            ink="#5A504A",
            shift=(-1.5, -1.5),
        ),
        spots([(-2, -1), (2, 1.5), (1, -2.5)], 0.7, "#7A6E66"),
        gleam("M-4-2Q-3-4-1-4", 1),
    )


@topping("shirasu", SHIRASU)
def shirasu_heap(doc):
    """A heap of tiny white fish, each with two black eyes."""
    fishes = [(-12, 3, 10), (-6, 5, -20), (0, 4, 30), (6, 5, -10), (12, 3, 20), (-9, -1, -30),
              (-3, 0, 15), (3, -1, -25), (9, -1, 5), (-5, -5, 0), (1, -5, -15), (7, -5, 35),
              (-1, 8, 40)]  # fmt: skip
    parts = []
    for x, y, turn in sorted(fishes, key=lambda p: p[1]):
        parts.append(
            group(
                flat("M-6 0C-5-1.8 3-1.8 6 0C3 1.8-5 1.8-6 0Z", "#F2EEE2", 0.9, "#8A8476"),
                stroke("M-3 0.4H4", "#D8D2C2", 0.6),
                dot(-4.2, -0.2, 0.8, palette.INK),
                transform=f"translate({x} {y}) rotate({turn})",
            )
        )
    return group(*parts)


@topping("scallop", SCALLOP)
def scallop_round(doc):
    """A fat raw scallop, cream white with a pearly sheen."""
    return group(
        body(
            doc, oval(0, 0, 8, 6.4), "#FFF6E8", "#E8D6BC", line=1.4, ink="#9A8466", shift=(-1.5, -2)
        ),
        stroke("M-5 2Q0 4 5 2", "#F2DCC0", 1.1),
        gleam("M-5-2Q-3-4 0-4", 1.1),
    )


@topping("squid-tempura", SQUID)
def squid_tempura(doc):
    """A ring of squid in crisp batter."""
    outer = crust(0, 0, 11, 8, 51, 18, 1.3)
    return group(
        battered(doc, outer, crumbs=[(-6, -3), (4, -5), (7, 2), (-4, 5)]),
        body(
            doc, oval(0.5, 0, 5, 3.4), "#FBF2EA", "#E6D4C8", line=1.1, ink="#9A5A1A", shift=(1, 1)
        ),
    )


@topping("eel", EEL)
def eel_fillet(doc):
    """A grilled eel fillet glazed with sweet sauce, grill marks across it."""
    d = "M-22-8Q-22-12-18-12H18Q22-12 22-8V8Q22 12 18 12H-18Q-22 12-22 8Z"
    marks = "".join(stroke(f"M{x}-11L{x + 6} 11", "#5A2A0E", 1.6) for x in (-16, -6, 4, 14))
    return group(
        body(
            doc,
            d,
            "#B8662A",
            "#8A4218",
            line=1.5,
            ink="#4A200A",
            shift=(-2, -3),
            inside=[marks, stroke("M-20 4Q0 8 20 4", "#D88A44", 1.3)],
        ),
        gleam("M-17-8H2", 1.5),
        gleam("M6-8H14", 1.2),
    )


@topping("ebi-fry", SHRIMP)
def ebi_fry(doc):
    """A shrimp fried in crisp crumbs, plump and curved, its red tail fanned out."""
    d = crust(0, 0, 21, 8, 61, 30, 2.2)
    tail = "M18 0L30-9Q33-3 29 0Q33 3 30 9Z"
    crumbs = [(-14, -3), (-8, 2), (-2, -4), (4, 1), (10, -3), (-11, 4), (6, 4), (14, 2), (0, 5),
              (-16, 1), (12, -6), (-5, -6)]  # fmt: skip
    return group(
        body(doc, tail, "#F05A3A", "#C43A22", line=1.3, ink="#7A1E14", shift=(-1, -1)),
        stroke("M20 0L28-5M20 0L28 5", "#FFB49A", 1),
        battered(doc, d, base="#E8A24A", shade="#C07428", line="#7A4418", crumbs=crumbs),
        gleam("M-14-5Q-6-8 4-7", 1.4),
    )


@topping("kakiage", SHRIMP, ONION, CARROT, SHUNGIKU)
def kakiage(doc):
    """A tall, craggy fritter of shrimp, onion, carrot and chrysanthemum leaf."""
    side = crust(0, 4, 24, 11, 72, 26, 2.4)
    top = crust(0, -2, 22, 11, 71, 26, 2.6)
    strands = [
        ("M-18-4L-8-10", "#F5842A", "#8A3A0E"),
        ("M6-10L18-4", "#F5842A", "#8A3A0E"),
        ("M-6 2L6-2", "#F5842A", "#8A3A0E"),
        ("M-14 4Q-8 0-2 4", "#FBEFC8", "#9A7A3A"),
        ("M2 4Q10 0 16 4", "#FBEFC8", "#9A7A3A"),
    ]
    parts = [
        battered(doc, side, base="#D8902E", shade="#B0681A", line="#6A3A0E"),
        battered(doc, top, crumbs=[(-16, -6), (-6, 6), (12, -8), (16, 4), (0, -11), (-20, 2)]),
    ]
    for d, colour, ink in strands:
        parts.append(stroke(d, ink, 3.6))
        parts.append(stroke(d, colour, 2))
    parts += [
        flat("M-4-6C-2-10 4-10 6-7C4-4 0-3-4-6Z", "#F28A78", 1, "#A8402A"),
        flat("M8 1C10-2 14-1 14 2C12 4 9 4 8 1Z", "#F28A78", 1, "#A8402A"),
        flat("M-22-2L-19-10-16-5-13-11-12-3Z", "#3E8A3A", 1.1, "#1F3F22"),
        flat("M14-8L17-15 19-10 22-14 22-6Z", "#4E9A40", 1.1, "#1F3F22"),
    ]
    return group(*parts)


@topping("bream", BREAM)
def bream_slice(doc):
    """A thin slice of sea bream, white with a rosy edge of skin."""
    d = "M-6-18Q0-21 6-18L8 16Q0 20-8 16Z"
    return group(
        body(
            doc,
            d,
            "#FFF4F0",
            "#F0D8D4",
            line=1.3,
            ink="#B8767A",
            shift=(-1.5, -2),
            inside=[
                stroke("M7-18L9 16", "#F07A8A", 3),
                stroke("M-4-10Q0-12 4-10M-4 0Q0-2 4 0M-4 10Q0 8 4 10", "#F4C8C8", 0.9),
            ],
        ),
        gleam("M-4-15V-6", 1.1),
    )


@topping("tarako", TARAKO)
def tarako_piece(doc):
    """A plump sac of cod roe, cut open at one end to show the grains."""
    d = smooth([(-16, 0), (-12, -6), (4, -7), (14, -4), (16, 2), (6, 7), (-12, 6)], tension=0.9)
    return group(
        body(
            doc,
            d,
            "#F58490",
            "#D85A6A",
            line=1.4,
            ink="#8A2A36",
            shift=(-1.5, -2),
            inside=[spots([(-8, -1), (-2, 2), (4, -2), (9, 1), (-12, 2)], 0.9, "#FFB8BE")],
        ),
        flat(oval(14, -1, 3, 4.4), "#FF9AA4", 1, "#8A2A36"),
        spots([(13.5, -2.5), (15, 0), (13.4, 1.4)], 0.7, "#FFE0E2"),
        gleam("M-10-3Q-2-6 6-5", 1.3),
    )


@topping("kombu", KOMBU)
def kombu_knot(doc):
    """A knot of kelp, dark olive-green."""
    loop = "M-10 2C-10-6 0-8 2-2S-2 8-8 6M0 2C4-6 12-6 12 0S4 6 0 2Z"
    return group(
        stroke(loop, "#2A3420", 5.6),
        stroke(loop, "#5E6E3E", 3.6),
        stroke("M-6-3Q-2-5 0-3", "#8A9A62", 1),
    )


@topping("roe-heap", ROE)
def roe_heap(doc):
    """A glistening heap of salmon roe on its own red sheen."""
    beads = [(-14, -8), (-5, -10), (4, -10), (12, -8), (-18, -1), (-9, -3), (0, -4), (9, -3),
             (17, -1), (-14, 5), (-5, 3), (4, 3), (13, 5), (-9, 9), (0, 9), (9, 10), (-18, 9),
             (18, 9)]  # fmt: skip
    parts = [el("ellipse", rx=24, ry=14, fill="#C23A18")]
    for x, y in sorted(beads, key=lambda p: p[1]):
        parts.append(motifs.part(doc, "food", "top-roe", transform=f"translate({x} {y})"))
    return group(*parts)
