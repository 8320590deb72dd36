"""Toppings of leaves, herbs, mushrooms, vegetables and roots, at dish size."""

from tool.kit import palette
from tool.kit.food import body, flat, oval, smooth, spots, stroke
from tool.kit.svg import el, group

from .catalogue import (
    AVOCADO,
    BAMBOO,
    BEANS,
    BOK_CHOY,
    BURDOCK,
    CABBAGE,
    CARROT,
    DAIKON,
    EGGPLANT,
    GINGER,
    GINSENG,
    HORSERADISH,
    JUJUBE,
    LEEK,
    LETTUCE,
    MITSUBA,
    NAMEKO,
    NIRA,
    ONION,
    PAPRIKA,
    SANSHO,
    SESAME,
    SHIMEJI,
    SHISHITO,
    SHISO,
    SHUNGIKU,
    SPINACH,
    SPROUTS,
    TARO,
    TOMATO,
    WALNUT,
    YAM,
)
from .tops import battered, blob, crust, dot, gleam, lifted, topping

shiso = lifted("shiso", "top-shiso", SHISO)
scallion = lifted("scallion", "top-scallion", LEEK)
mitsuba = lifted("mitsuba", "top-mitsuba", MITSUBA)
sesame = lifted("sesame", "top-sesame", SESAME)
avocado_slice = lifted("avocado", "top-avocado", AVOCADO)
onion = lifted("onion", "top-onion", ONION)
shishito_tempura = lifted("shishito-tempura", "top-pepper", SHISHITO)

GREEN_INK = "#1F3F22"


@topping("nameko", NAMEKO)
def nameko_cap(doc):
    """A little glossy amber mushroom cap."""
    return group(
        body(
            doc,
            "M-5 1C-5-5 5-5 5 1Q0 3-5 1Z",
            "#D9802A",
            "#B05A18",
            line=1.2,
            ink="#6A3210",
            shift=(-1, -1.5),
        ),
        el("ellipse", cx=-2, cy=-2, rx=1.4, ry=0.8, fill=palette.WHITE, opacity=0.9),
    )


@topping("spinach", SPINACH)
def spinach_leaf(doc):
    """A wilted spinach leaf, dark green."""
    d = smooth([(-9, 2), (-5, -4), (4, -5), (9, -1), (5, 4), (-3, 4)], tension=0.9)
    return body(
        doc,
        d,
        "#3E8A3A",
        "#2A6A2C",
        line=1.3,
        ink=GREEN_INK,
        shift=(-1, -1.5),
        inside=[stroke("M-7 1Q0-2 8-1", "#7DB84A", 1)],
    )


@topping("shimeji", SHIMEJI)
def shimeji_sprig(doc):
    """Two shimeji mushrooms joined at the foot."""
    stems = "M-2 8Q-3 2-4-3M1 8Q2 2 4-2"
    return group(
        stroke(stems, "#8A6A4A", 3.6),
        stroke(stems, "#FBF2DE", 2),
        body(
            doc,
            "M-8-3C-8-8 0-8 0-3Q-4-1-8-3Z",
            "#A8805A",
            "#866040",
            line=1.2,
            ink="#5A3A20",
            shift=(-1, -1),
        ),
        body(
            doc,
            "M0-2C0-7 8-7 8-2Q4 0 0-2Z",
            "#B89068",
            "#926C48",
            line=1.2,
            ink="#5A3A20",
            shift=(-1, -1),
        ),
    )


@topping("nira", NIRA)
def nira_piece(doc):
    """A cut length of garlic chive."""
    return (
        stroke("M-7 1L7-1", GREEN_INK, 3.8)
        + stroke("M-7 1L7-1", "#4E9A40", 2.2)
        + stroke("M-5 0.3L2-0.6", "#8CC860", 0.7)
    )


@topping("cabbage-shreds", CABBAGE)
def cabbage_shreds(doc):
    """A fluffy heap of finely shredded cabbage."""
    d = crust(0, 0, 22, 12, 161, 18, 2.2)
    shreds = "".join(
        stroke(f"M{x - 6} {y}Q{x} {y - 3} {x + 6} {y}", "#9CC85A", 1.1)
        for x, y in ((-12, -2), (-4, -6), (6, -4), (12, 1), (-8, 4), (2, 2), (-14, 6), (10, 6))
    )
    return group(
        body(
            doc, d, "#E8F4C0", "#C4DC8C", line=1.3, ink="#5E8A3A", shift=(-2, -3), inside=[shreds]
        ),
        gleam("M-14-4Q-10-8-4-9", 1.2),
    )


@topping("cabbage-leaf", CABBAGE)
def cabbage_piece(doc):
    """A square-cut piece of cabbage leaf, wilted in the wok."""
    d = smooth([(-8, -6), (6, -7), (9, 4), (-6, 7)], tension=0.5)
    return body(
        doc,
        d,
        "#C8E08A",
        "#9CC060",
        line=1.2,
        ink="#4E7A30",
        shift=(-1, -1.5),
        inside=[stroke("M-6 5L7-5", "#EEF6CC", 1.8)],
    )


@topping("bok-choy", BOK_CHOY)
def bok_choy_half(doc):
    """Half a head of bok choy, its pale stalk and dark leaf."""
    leaf = "M-4-2C-10-8-10-20 0-22C10-20 10-8 4-2Z"
    stalk = "M0 10C-6 8-6-2-4-4H4C6-2 6 8 0 10Z"
    return group(
        body(
            doc,
            leaf,
            "#3E8A3A",
            "#2A6A2C",
            line=1.3,
            ink=GREEN_INK,
            shift=(-1, -1.5),
            inside=[stroke("M0-4V-18", "#7DB84A", 1)],
        ),
        body(doc, stalk, "#E4F2C8", "#BFD89A", line=1.3, ink="#2F5A2E", shift=(-1, -1.5)),
    )


@topping("lettuce", LETTUCE)
def lettuce_shreds(doc):
    """A bright frill of shredded lettuce."""
    d = crust(0, 0, 20, 10, 171, 14, 2.8)
    return group(
        body(
            doc,
            d,
            "#A8D65A",
            "#78B03A",
            line=1.3,
            ink="#2F5A2E",
            shift=(-2, -3),
            inside=[stroke("M-14 2Q-6-4 0 0T14-2M-10-4Q-4-7 2-5", "#D8F09A", 1.2)],
        ),
    )


@topping("sprouts", SPROUTS)
def sprouts(doc):
    """A tuft of radish sprouts, fine white stems and little green leaves."""
    heads = [(-7, -12, -20), (-3, -15, -8), (2, -15, 8), (6, -12, 22), (0, -10, 0)]
    parts = []
    for x, y, turn in heads:
        parts.append(stroke(f"M0 4Q{x * 0.3:.1f} {y / 2:.1f} {x} {y}", "#8A9A70", 2))
        parts.append(stroke(f"M0 4Q{x * 0.3:.1f} {y / 2:.1f} {x} {y}", "#F6FAEC", 1))
    for x, y, turn in heads:
        parts.append(
            group(
                flat("M0 0C-1.5-1.6-5-1.6-5 0.8C-4 2.2-1.5 1.6 0 0Z", "#7DC454", 0.8, "#2F5A2E"),
                flat("M0 0C1.5-1.6 5-1.6 5 0.8C4 2.2 1.5 1.6 0 0Z", "#6DB54A", 0.8, "#2F5A2E"),
                transform=f"translate({x} {y}) rotate({turn})",
            )
        )
    return group(*parts)


@topping("kinome", SANSHO)
def kinome(doc):
    """A sprig of young pepper leaves and a dusting of ground pepper."""
    leaflets = "".join(
        group(
            flat("M0 0C1.5-2 5-2.6 7-1.4C5 0.8 2 1.2 0 0Z", "#7DC454", 0.8, "#2F5A2E"),
            transform=f"translate({x} {y}) rotate({turn})",
        )
        for x, y, turn in (
            (-4, 0, -150),
            (-4, 0, -30),
            (0, -2, -140),
            (0, -2, -40),
            (4, -4, -110),
            (4, -4, -60),
        )
    )
    dust = spots([(-10, 6), (-6, 8), (2, 7), (7, 5), (10, 8), (-2, 10), (5, 10)], 0.7, "#6A8A3A")
    return group(stroke("M-8 2L6-6", "#2F5A2E", 1.2), leaflets, dust)


@topping("shungiku", SHUNGIKU)
def shungiku_leaf(doc):
    """A deeply lobed chrysanthemum leaf."""
    d = "M0 8L-3 3-8 2-5-2-9-6-4-7-5-12-1-11 0-15 1-11 5-12 4-7 9-6 5-2 8 2 3 3Z"
    return body(
        doc,
        d,
        "#4E9A40",
        "#3A7A34",
        line=1.2,
        ink=GREEN_INK,
        shift=(-1, -1.5),
        inside=[stroke("M0 7V-12", "#A8D470", 0.9)],
    )


@topping("mamebu", WALNUT)
def mamebu(doc):
    """A little wheat dumpling with walnut inside, one broken to show it."""
    return group(
        body(
            doc, oval(0, 0, 6, 5), "#F6EEDA", "#DCCCA8", line=1.3, ink="#8A7050", shift=(-1.5, -1.5)
        ),
        flat("M-1 1C-1-1 2-2 3-1C4 1 2 2-1 1Z", "#B88048", 0.8, "#6A4420"),
        gleam("M-4-2Q-3-4-1-4", 1),
    )


@topping("tororo", YAM)
def tororo(doc):
    """Grated yam poured over: an ivory, frothy, glistening pool."""
    d = blob(0, 0, 28, 15, 181, 12, 0.1)
    return group(
        body(doc, d, "#F6F0DC", "#E2D6B4", line=1.6, ink="#A8946A", shift=(-2, -3)),
        spots([(-10, -2), (-4, 3), (6, -4), (12, 2), (0, -6), (-16, 4), (16, -3)], 1.4, "#E8DEC2"),
        spots([(-6, -5), (8, 0), (-14, 1)], 0.9, palette.WHITE),
        gleam("M-20-4Q-16-10-6-11", 1.8),
    )


@topping("grated-ginger", GINGER)
def grated_ginger(doc):
    """A small mound of grated ginger, pale gold."""
    d = crust(0, 0, 6, 4, 191, 10, 0.9)
    return group(
        body(doc, d, "#F4DC8A", "#DCB85A", line=1.1, ink="#9A7A2A", shift=(-1, -1)),
        spots([(-2, -1), (2, 0), (0, 2)], 0.6, "#C89A3A"),
    )


@topping("onion-bits", ONION)
def onion_bits(doc):
    """Chopped onion, little white-gold squares."""
    return "".join(
        flat(f"M{x - 1.6} {y - 1.4}h3.2v2.8h-3.2Z", "#FBF2D4", 0.7, "#B89A5A")
        for x, y in ((-3, 0), (1, -2), (3, 2), (-1, 3))
    )


@topping("oroshi", DAIKON)
def grated_radish(doc):
    """A mound of grated white radish, wet and snowy."""
    d = crust(0, 0, 11, 7, 201, 14, 1.3)
    return group(
        body(doc, d, palette.WHITE, "#E0E4E0", line=1.2, ink="#9AA29A", shift=(-1.5, -2)),
        spots([(-5, 0), (0, -3), (4, 1), (-1, 3)], 0.8, "#E8ECE6"),
    )


@topping("daikon", DAIKON)
def daikon_piece(doc):
    """A simmered piece of white radish, translucent amber."""
    return group(
        body(
            doc,
            "M-7-4L7-4L5 5L-5 5Z",
            "#F6E2B0",
            "#DDC288",
            line=1.2,
            ink="#9A7A48",
            shift=(-1, -1.5),
        ),
        stroke("M-4-1L4-1", "#FBF0D0", 1),
    )


@topping("bamboo", BAMBOO)
def bamboo_slice(doc):
    """A comb-shaped slice of bamboo shoot."""
    d = "M-7 4C-7-4-3-7 0-7S7-4 7 4Z"
    return group(
        body(doc, d, "#F4E4A8", "#DCC47A", line=1.2, ink="#8A7438", shift=(-1, -1.5)),
        stroke("M-4 4V-2M-1 4V-4M2 4V-4M5 4V-1", "#D8C078", 0.9),
    )


@topping("tomato", TOMATO)
def tomato_dice(doc):
    """A cube of ripe tomato, seeds showing."""
    return group(
        body(
            doc,
            "M-4-4Q-4-5-3-5H3Q4-5 4-4V3Q4 4 3 4H-3Q-4 4-4 3Z",
            "#E8402E",
            "#BC2A1E",
            line=1,
            ink="#7A1A10",
            shift=(-1, -1),
        ),
        dot(0, 0, 1.2, "#F8C86A"),
    )


@topping("tomato-wedge", TOMATO)
def tomato_wedge(doc):
    """A wedge of tomato, red skin round a seedy middle."""
    d = "M-10 2C-10-6-4-9 0-9S10-6 10 2Z"
    return group(
        body(doc, d, "#E8402E", "#BC2A1E", line=1.3, ink="#7A1A10", shift=(-1, -1.5)),
        flat("M-6 2C-6-3-2-5 0-5S6-3 6 2Z", "#F47A5A"),
        spots([(-3, -1), (0, -2), (3, -1)], 0.9, "#FBD76A"),
    )


@topping("eggplant-tempura", EGGPLANT)
def eggplant_tempura(doc):
    """A fan-cut eggplant in thin batter, its purple skin bright."""
    batter = crust(0, 0, 10, 16, 211, 18, 1.4)
    return group(
        battered(doc, batter, crumbs=[(-5, 8), (4, 10), (0, -12)]),
        stroke("M-5-12C-8-4-8 8-4 12M0-13V13M5-12C8-4 8 8 4 12", "#5A2A7E", 3),
        stroke("M-5-12C-8-4-8 8-4 12M0-13V13M5-12C8-4 8 8 4 12", "#9A6AC0", 1.4),
    )


@topping("eggplant", EGGPLANT)
def eggplant_chunk(doc):
    """A chunk of fried eggplant, purple skin over soft golden flesh."""
    return group(
        body(
            doc,
            "M-7-1C-7-6-2-7 2-6S8-3 7 2C6 6 0 7-3 6S-7 3-7-1Z",
            "#F0C878",
            "#D4A050",
            line=1.1,
            ink="#8A6A2A",
            shift=(-1, -1),
        ),
        stroke("M-6 3C-4 7 4 7 7 2", "#4A1E66", 3),
        stroke("M-6 3C-4 7 4 7 7 2", "#7A4A9E", 1.6),
    )


@topping("carrot-flower", CARROT)
def carrot_flower(doc):
    """A slice of carrot cut as a flower."""
    petals = "M0-5C2-7 5-5 4-2C7-1 6 3 3 3C3 6-1 7-2 4C-5 5-7 1-4 0C-6-3-3-6 0-5Z"
    return group(
        body(doc, petals, "#F58A2A", "#D9661A", line=1.1, ink="#8A3A0E", shift=(-1, -1)),
        dot(0, 0, 1.3, "#FFB45A"),
    )


@topping("carrot-half", CARROT)
def carrot_half(doc):
    """A half-moon of carrot."""
    return body(
        doc, "M-5 1A5 5 0 0 1 5 1Z", "#F58A2A", "#D9661A", line=1.1, ink="#8A3A0E", shift=(-0.8, -1)
    ) + stroke("M-2 0A2 2 0 0 1 2 0", "#FFB45A", 0.8)


@topping("paprika-red", PAPRIKA)
def paprika_red(doc):
    """A strip of red bell pepper."""
    return (
        stroke("M-8 1Q0-3 8 1", "#7A1A10", 4.4)
        + stroke("M-8 1Q0-3 8 1", "#E8402E", 2.8)
        + stroke("M-5-0.4Q0-2 3-1", "#F6907A", 0.8)
    )


@topping("paprika-yellow", PAPRIKA)
def paprika_yellow(doc):
    """A strip of yellow bell pepper."""
    return (
        stroke("M-8 1Q0-3 8 1", "#9A6A10", 4.4)
        + stroke("M-8 1Q0-3 8 1", "#FFC83A", 2.8)
        + stroke("M-5-0.4Q0-2 3-1", "#FFE8A0", 0.8)
    )


@topping("burdock", BURDOCK)
def burdock_sliver(doc):
    """A shaved sliver of burdock root, earthy brown with a paler cut face."""
    return flat("M-7 1C-4-2 4-2.4 7-1C4 1.4-4 2.4-7 1Z", "#8A6440", 1, "#4A2E18") + stroke(
        "M-4 0.2L3-0.6", "#C8A47A", 0.8
    )


@topping("beans", BEANS)
def bean_slices(doc):
    """Green beans cut on the slant."""
    return "".join(
        group(
            flat("M-4 1L-3-1H4L3 1Z", "#6DB54A", 0.9, GREEN_INK),
            dot(0, 0, 0.7, "#B8E08A"),
            transform=f"translate({x} {y}) rotate({t})",
        )
        for x, y, t in ((-4, 0, -20), (1, -2, 15), (4, 2, -35), (-1, 3, 30))
    )


@topping("shishito", SHISHITO)
def shishito_grilled(doc):
    """A grilled shishito pepper, blistered in places."""
    d = "M-12-1C-8-4 6-4 10-2C12 0 11 2 9 2C3 4-6 4-11 2C-13 1-13-1-12-1Z"
    return group(
        stroke("M10 0Q14-1 15-4", "#2F5A2E", 2.8),
        stroke("M10 0Q14-1 15-4", palette.LEAF, 1.2),
        body(
            doc,
            d,
            "#5CA842",
            "#3E8A3A",
            line=1.3,
            ink=GREEN_INK,
            shift=(-1, -1.5),
            inside=[spots([(-6, 0), (2, -1), (6, 1)], 1, "#3A5A22")],
        ),
    )


@topping("jujube", JUJUBE)
def jujube(doc):
    """A red dried jujube."""
    return group(
        body(
            doc, oval(0, 0, 5, 3.8), "#A8302A", "#7A1E1A", line=1.1, ink="#4A100E", shift=(-1, -1)
        ),
        stroke("M-2-1Q0 1-2 2M1-2Q2 0 1 2", "#C85048", 0.8),
    )


@topping("ginseng", GINSENG)
def ginseng_root(doc):
    """A small ginseng root, pale and forked."""
    d = (
        "M-12 0C-12-3-8-4 0-3C4-3 8-5 12-6L13-4C10-3 8-1 6 0"
        "C9 1 11 3 12 5L10 6C8 4 4 2 0 3C-8 4-12 3-12 0Z"
    )
    return body(
        doc,
        d,
        "#F0DCB0",
        "#D4B884",
        line=1.2,
        ink="#8A6A3A",
        shift=(-1, -1),
        inside=[stroke("M-8-2Q-8 0-8 2M-3-2V2", "#B8986A", 0.8)],
    )


@topping("yamawasabi", HORSERADISH)
def grated_horseradish(doc):
    """A mound of grated horseradish, creamy white with a green hint."""
    d = "M-7 3C-8-1-4-6 0-7C4-6 8-1 7 3C4 5-4 5-7 3Z"
    return group(
        body(doc, d, "#F4F2D8", "#D8D8B0", line=1.2, ink="#8A8A5A", shift=(-1, -1.5)),
        spots([(-2, -1), (2, 0), (0, -4), (-4, 2)], 0.7, "#C8D48A"),
    )


@topping("taro", TARO)
def taro_piece(doc):
    """A peeled taro, white and soft, simmered whole."""
    return group(
        body(
            doc, oval(0, 0, 6, 5), "#F6F2EA", "#DCD4C4", line=1.2, ink="#8A7E6A", shift=(-1, -1.5)
        ),
        spots([(-2, 1), (2, -1)], 0.7, "#C8B8D4"),
        gleam("M-4-2Q-3-4-1-4", 1),
    )
