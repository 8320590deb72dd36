"""Toppings of pork, beef and chicken, drawn round their origin at dish size."""

from tool.kit import motifs
from tool.kit.food import body, flat, oval, smooth, spots, stroke
from tool.kit.svg import group

from .catalogue import BEEF, CHICKEN, FLOUR, LEEK, MISO, PANKO, PORK, STARCH, WORCESTER
from .tops import battered, blob, crust, gleam, lifted, topping

cutlet = lifted("cutlet", "top-cutlet", PORK, PANKO)
gyudon_beef = lifted("beef-1", "top-beef-1", BEEF)
gyudon_beef_2 = lifted("beef-2", "top-beef-2", BEEF)


def _slice(doc, d, base, shade, ink, fat=None, gleam_d=None, inside=()):
    extra = list(inside)
    if fat:
        extra.append(stroke(d, fat, 4.5))
    parts = [body(doc, d, base, shade, line=1.4, ink=ink, shift=(-1.5, -2.5), inside=extra)]
    if gleam_d:
        parts.append(gleam(gleam_d, 1.3))
    return group(*parts)


@topping("sauce-cutlet", PORK, PANKO, WORCESTER)
def sauce_cutlet(doc):
    """A slice of cutlet dipped in dark sauce: the crumb still craggy under the glaze."""
    face = "M3-17Q7-17 7-13V13Q7 17 3 17Q1 17 1 13V-13Q1-17 3-17Z"
    return group(
        battered(
            doc,
            crust(-1, 0, 10, 21, 81, 22, 1.6),
            base="#7A3A16",
            shade="#52220C",
            line="#2A0E06",
            crumbs=[(-6, -14), (-7, -4), (-5, 6), (-7, 14), (-2, -9), (-3, 10)],
        ),
        body(doc, face, "#FBEADC", "#E8CDB8", line=0.9, ink="#6A3A24", shift=(1, 0)),
        gleam("M-6-16Q-5-8-6 0", 1.6),
        gleam("M-4 6V12", 1.2),
    )


@topping("miso-cutlet", PORK, PANKO, MISO)
def miso_cutlet(doc):
    """A slice of cutlet under thick red-brown miso sauce, running down its crumb."""
    glaze = (
        "M-12-20C-10-25 2-25 5-22C8-20 9-16 6-14C5-9 3-8 2-12C1-6-2-5-3-10"
        "C-4-4-8-4-8-9C-10-6-13-8-12-12Z"
    )
    return group(
        motifs.part(doc, "food", "top-cutlet"),
        body(doc, glaze, "#7A3414", "#56220C", line=1.1, ink="#2E1006", shift=(-1, -1.5)),
        gleam("M-8-20Q-3-22 1-21", 1.3),
    )


@topping("ginger-pork", PORK)
def ginger_pork(doc):
    """A thin slice of pork fried in ginger and soy: glazed golden-brown, wavy, fat at its edge."""
    d = "M-20-2C-19-10-12-9-8-7S-1-12 4-10S9-6 13-8S21-6 20 0C19 5 12 4 8 6S-2 6-6 7S-20 6-20-2Z"
    return group(
        body(
            doc,
            d,
            "#B8692E",
            "#8A4818",
            line=1.3,
            ink="#4A2410",
            shift=(-1, -3),
            inside=[
                stroke(d, "#EDBE84", 3.4),
                stroke("M-13 1Q-9-2-5 0M0 1Q4-2 9 0", "#8A4A20", 1.1),
            ],
        ),
        gleam("M2-4Q5-5.5 8-4.5", 1.3),
    )


@topping("shabu-pork", PORK)
def shabu_pork(doc):
    """A thin slice of poached pork, pale and folded in soft waves."""
    d = "M-18 0C-18-6-12-8-8-5C-4-9 2-9 4-5C8-9 16-8 18-2C18 4 12 6 8 3C4 7-2 7-4 3C-8 7-16 6-18 0Z"
    return _slice(
        doc,
        d,
        "#F6D8D0",
        "#E2B4AA",
        "#A8706A",
        gleam_d="M-12-4Q-9-6-6-4",
        inside=[stroke("M-10 0Q-6-3-2 0M2 0Q6-3 10 0", "#FBEDE8", 1.6)],
    )


@topping("kakuni", PORK)
def kakuni(doc):
    """A cube of braised pork belly: glossy brown top, layers of fat and meat on its face."""
    top = "M-10-8L-4-12H12L6-8Z"
    face = "M-10-8H6V10H-10Z"
    side = "M6-8L12-12V6L6 10Z"
    layers = "".join(stroke(f"M-10 {y}H6", "#F6DDB4", 2.6) for y in (-3, 4))
    side_layers = "".join(stroke(f"M6 {y}L12 {y - 4}", "#E8C89A", 2.2) for y in (-3, 4))
    return group(
        body(
            doc, face, "#A8582C", "#84401E", line=1.3, ink="#3A1808", shift=(-1, 0), inside=[layers]
        ),
        body(
            doc,
            side,
            "#7A3A18",
            "#5A2810",
            line=1.3,
            ink="#3A1808",
            shift=(0, 0),
            inside=[side_layers],
        ),
        body(doc, top, "#6A2E12", "#4A1E0A", line=1.3, ink="#3A1808", shift=(0, 0)),
        gleam("M-6-9.5H4", 1.2),
    )


@topping("pork-bits", PORK)
def minced_pork(doc):
    """A few crumbs of fried minced pork."""
    return "".join(
        flat(oval(x, y, r, r * 0.75, t), "#B86A3A", 0.9, "#6A3218")
        for x, y, r, t in ((-3, 0, 2.4, 20), (2, -2, 2, -30), (3, 2, 2.2, 50), (-1, 3, 1.6, 0))
    )


@topping("pork-strip", PORK)
def pork_strip(doc):
    """A strip of stir-fried pork, browned at its edges."""
    d = "M-12-3C-10-6-2-5 2-4S10-6 12-3C13 0 11 3 8 3S-2 2-6 3S-13 0-12-3Z"
    return _slice(
        doc,
        d,
        "#E8A888",
        "#C47A5E",
        "#7A3E28",
        gleam_d="M-8-3Q-4-4 0-3",
        inside=[stroke("M-10 1Q0-1 10 1", "#F6D4C0", 1.4)],
    )


@topping("tonjiru-pork", PORK)
def soup_pork(doc):
    """A thin slice of pork belly simmered in soup: rosy meat with a creamy band of fat."""
    d = "M-9-2C-8-5-2-4 0-3S7-5 9-2C10 1 7 3 4 2S-2 3-5 3S-10 1-9-2Z"
    return group(
        body(
            doc,
            d,
            "#E0A494",
            "#C07A6A",
            line=1.2,
            ink="#7A3E34",
            shift=(-1, -1.5),
            inside=[stroke("M-9 0Q0-2 9 0", "#F8E2C8", 1.8)],
        ),
    )


@topping("patty", BEEF)
def patty(doc):
    """A thick beef patty under glossy brown gravy."""
    d = blob(0, 0, 20, 11, 91, 11, 0.06)
    gravy = smooth(
        [(-18, -3), (-8, -9), (8, -9), (18, -4), (14, 2), (4, 0), (-6, 3), (-16, 2)], tension=0.9
    )
    return group(
        body(doc, d, "#7A4226", "#5A2C16", line=1.5, ink="#3A1808", shift=(-1.5, -2.5)),
        body(doc, gravy, "#6A2E12", "#4A1E0A", line=1, ink="#3A1808", shift=(-1, -1.5)),
        gleam("M-12-4Q-6-8 2-8", 1.5),
        spots([(-8, 5), (2, 6), (10, 4)], 0.9, "#5A2C16"),
    )


@topping("karubi", BEEF)
def karubi(doc):
    """A strip of charcoal-grilled beef rib, glazed, with dark bars from the grill."""
    d = "M-18-5C-16-8-6-7 0-6S12-8 17-5C19-1 17 4 12 5S-2 4-8 5S-19 2-18-5Z"
    marks = "".join(stroke(f"M{x}-7L{x + 3} 5", "#3A1808", 1.8) for x in (-12, -5, 2, 9))
    return _slice(
        doc,
        d,
        "#A8542C",
        "#7A3418",
        "#3A1808",
        gleam_d="M-12-4Q-6-5 0-4",
        inside=[marks, stroke("M-16 2Q0 0 16 2", "#E8B890", 1.4)],
    )


@topping("bulgogi", BEEF)
def bulgogi(doc):
    """A ribbon of sweet-soy beef, glossy and dark."""
    d = "M-16-2C-14-6-4-6 0-3S10-6 16-3C18 1 14 4 10 3S0 4-4 3S-17 2-16-2Z"
    return _slice(doc, d, "#8A3E1E", "#642810", "#3A1808", gleam_d="M-10-3Q-5-5 0-3")


@topping("taco-meat", BEEF)
def taco_meat(doc):
    """Spiced minced beef, crumbly and brown."""
    d = crust(0, 0, 16, 8, 101, 16, 1.6)
    return group(
        body(doc, d, "#8A4A26", "#643216", line=1.3, ink="#3A1808", shift=(-1.5, -2)),
        spots([(-9, -2), (-3, 2), (4, -3), (9, 1), (0, -5), (-6, 4)], 1.2, "#A86438"),
        spots([(-5, -3), (6, 3), (1, 1)], 0.8, "#E2543A"),
    )


@topping("offal", BEEF)
def offal(doc):
    """A curl of simmered beef offal, pale and puckered."""
    d = "M-10 0C-10-6-2-8 2-5C6-8 12-5 10 0C12 4 6 7 2 4C-2 7-10 6-10 0Z"
    return group(
        body(
            doc,
            d,
            "#E8C4A8",
            "#C49A7C",
            line=1.3,
            ink="#7A4E36",
            shift=(-1.5, -2),
            inside=[stroke("M-6-1Q-2-4 2-1T8-1", "#C08A6A", 1.1)],
        ),
        gleam("M-7-3Q-4-5-1-4", 1),
    )


@topping("gyukatsu", BEEF, PANKO)
def gyukatsu(doc):
    """A slice of beef cutlet: a thin crisp crumb round a rosy, rare middle."""
    face = "M-6-18Q-6-21-2-21H4Q8-21 8-17V17Q8 21 4 21H-2Q-6 21-6 17Z"
    return group(
        battered(
            doc,
            crust(-2, 0, 10, 22, 111, 22, 1.4),
            base="#D99A40",
            shade="#B0702A",
            line="#6A3A14",
            crumbs=[(-8, -14), (-9, 0), (-8, 12)],
        ),
        body(
            doc,
            face,
            "#C85A5E",
            "#A8404A",
            line=1.2,
            ink="#6A2A2E",
            shift=(1, 0),
            inside=[stroke("M-4-16V16", "#8A3A3E", 1.6), stroke("M4-16V16", "#E88A88", 1.6)],
        ),
        stroke("M-6-18V18", "#8A5A2A", 1.4),
    )


@topping("karaage", CHICKEN, FLOUR)
def karaage(doc):
    """A nugget of deep-fried chicken, craggy and golden-brown."""
    d = crust(0, 0, 11, 9, 121, 15, 2.2)
    return group(
        battered(
            doc,
            d,
            base="#D8842E",
            shade="#A85A1A",
            line="#5A2E0E",
            crumbs=[(-5, -4), (3, -5), (6, 2), (-3, 3), (0, -1)],
        ),
        gleam("M-6-4Q-3-7 1-7", 1.2),
    )


@topping("tatsuta", CHICKEN, STARCH)
def tatsuta(doc):
    """Fried chicken in potato starch: soy-brown, craggy, dusted with white patches."""
    d = crust(0, 0, 11, 8.5, 131, 15, 2.2)
    spots_at = ((-5, -3, 2.6, 1.6), (4, 2, 2.4, 1.5), (3, -5, 1.8, 1.1), (-5, 4, 2, 1.2),
                (7, -2, 1.4, 1), (0, 0, 1.6, 1))  # fmt: skip
    patches = [blob(x, y, rx, ry, i) for i, (x, y, rx, ry) in enumerate(spots_at)]
    return group(
        body(
            doc,
            d,
            "#B0622A",
            "#84401A",
            line=1.5,
            ink="#4A2410",
            shift=(-1.5, -2),
            inside=[flat(p, "#FBF6EA", opacity=0.95) for p in patches],
        ),
        gleam("M-7-3Q-5-6-2-6", 1.1),
    )


@topping("yakitori", CHICKEN, LEEK)
def negima(doc):
    """Grilled chicken and leek off the skewer, glazed with tare."""
    chicken = blob(-6, 0, 7, 6, 141, 8, 0.1)
    leek = "M4-4Q4-6 6-6H12Q14-6 14-4V4Q14 6 12 6H6Q4 6 4 4Z"
    return group(
        body(
            doc,
            leek,
            "#F2F4DC",
            "#CDD4A8",
            line=1.3,
            ink="#5A6A3A",
            shift=(-1, -1.5),
            inside=[stroke("M7-6V6M11-6V6", "#DCE4B8", 0.8), stroke("M4-2H14", "#6A3A14", 1.4)],
        ),
        body(
            doc,
            chicken,
            "#C8783A",
            "#9A5224",
            line=1.4,
            ink="#4A2410",
            shift=(-1.5, -2),
            inside=[stroke("M-11-2L-2 2M-9 3L-3 5", "#5A2A0E", 1.4)],
        ),
        gleam("M-9-3Q-7-5-4-5", 1.2),
    )


@topping("oyako-chicken", CHICKEN)
def oyako_chicken(doc):
    """A piece of chicken simmered in sweet soy, golden brown with its skin."""
    d = blob(0, 0, 7, 5.5, 151, 8, 0.14)
    return group(
        body(doc, d, "#D89A58", "#B06E34", line=1.3, ink="#6A3A14", shift=(-1.5, -2)),
        stroke("M-4-1Q0-3 4-1", "#F2C890", 1.2),
        gleam("M-4-3Q-2-4.5 0-4.5", 1),
    )


@topping("soboro", CHICKEN)
def chicken_soboro(doc):
    """Minced chicken simmered sweet: small brown crumbs."""
    crumbs = [(-4, -2, 2.8), (2, -3, 2.4), (5, 1, 2.6), (-1, 2, 2.8), (-6, 2, 2), (1, -6, 1.8)]
    return "".join(
        flat(oval(x, y, r, r * 0.8, 30), "#A8683A", 0.9, "#5A3218") for x, y, r in crumbs
    )


@topping("whole-chicken", CHICKEN)
def young_chicken(doc):
    """A whole young chicken poached in its broth, legs tucked."""
    d = smooth(
        [(-20, 4), (-18, -8), (-6, -14), (8, -13), (18, -6), (20, 4), (8, 10), (-10, 10)],
        tension=0.9,
    )
    leg = "M10 -4C16-10 24-8 24-2C24 2 20 4 14 3Z"
    return group(
        body(
            doc,
            d,
            "#FBE6C8",
            "#E6C49C",
            line=1.5,
            ink="#9A7048",
            shift=(-2, -3),
            inside=[spots([(-10, -4), (-2, -8), (6, -6), (-6, 2), (4, 0)], 0.8, "#E8CAA0")],
        ),
        body(doc, leg, "#F6DAB4", "#DEB888", line=1.4, ink="#9A7048", shift=(-1, -1.5)),
        group(
            body(doc, leg, "#F6DAB4", "#DEB888", line=1.4, ink="#9A7048", shift=(-1, -1.5)),
            transform="translate(-30 6) scale(-1 1) translate(-34 0)",
        ),
        gleam("M-14-6Q-8-11 0-12", 1.6),
    )
