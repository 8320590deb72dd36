"""Foodstuffs 57 to 73: vegetables, roots and fruits."""

from tool.kit import motifs, palette
from tool.kit.food import at, body, flat, ground, oval, smooth, spots, stroke
from tool.kit.svg import el, group

from .register import stuff


@stuff(57)
def avocado(doc):
    return motifs.part(doc, "food", "food-avocado")


def root(doc, d, colour, shade, rings=(), hairs=(), gloss=None, inside=()):
    """A root or tuber: shaded outline, ring marks and little hairs."""
    marks = [stroke(r, palette.shade(colour, 0.35), 1.1) for r in rings]
    fuzz = [stroke(h, palette.shade(colour, 0.5), 0.9) for h in hairs]
    return group(*fuzz, body(doc, d, colour, shade, inside=marks + list(inside), gloss=gloss))


@stuff(58)
def japanese_yam(doc):
    """A long hairy yam, its cut end white and moist."""
    d = "M8 50C6 46 8 42 12 40L46 14C50 11 56 12 58 16C60 20 58 24 54 26L18 52C14 55 10 54 8 50Z"
    cut = oval(54, 19, 5.4, 6.8, 35)
    return group(
        ground(),
        root(
            doc,
            d,
            "#D8B488",
            "#B58E60",
            rings=["M20 40L24 46", "M30 33L34 39", "M40 26L44 32"],
            hairs=["M16 42L12 38", "M26 36L24 31", "M36 28L35 23", "M22 48L22 53", "M34 40L36 44"],
            gloss="M14 42L40 22",
        ),
        body(doc, cut, "#FBF6EA", "#E6DCC8", line=2.0, gloss="M51 16Q53 14 55 14"),
    )


@stuff(59)
def ginger(doc):
    """A knobbly hand of ginger with pink-tipped shoots."""
    d = smooth(
        [
            (6, 44),
            (10, 34),
            (18, 34),
            (20, 24),
            (28, 22),
            (32, 30),
            (40, 26),
            (46, 18),
            (54, 20),
            (54, 30),
            (58, 38),
            (52, 48),
            (36, 50),
            (18, 52),
        ],
        tension=0.8,
    )
    return group(
        ground(),
        root(
            doc,
            d,
            "#E8C48A",
            "#C9A064",
            rings=[
                "M12 42Q14 38 18 40",
                "M26 30Q30 32 30 36",
                "M44 26Q48 28 48 32",
                "M36 44Q40 40 44 42",
            ],
            inside=[
                flat(oval(24, 23, 4, 2.6, -20), "#F2A0A8"),
                flat(oval(50, 19, 4, 2.6, 20), "#F2A0A8"),
            ],
            gloss="M10 38Q14 34 18 36",
        ),
    )


@stuff(60)
def onion(doc):
    """A golden-brown onion with its dry tip and roots."""
    d = "M32 12C36 20 52 24 54 38C56 50 44 56 32 56S8 50 10 38C12 24 28 20 32 12Z"
    return group(
        ground(),
        stroke("M28 56L26 60M32 57V61M36 56L38 60", "#8C5630", 1.2),
        body(
            doc,
            d,
            "#D9904A",
            "#B06A2C",
            inside=[
                stroke("M32 14C24 26 20 40 26 54M32 14C40 26 44 40 38 54M32 14V55", "#F2B878", 1.2)
            ],
            gloss="M18 32Q20 24 28 20",
        ),
        stroke("M32 12Q30 6 34 2", palette.INK, 3.8),
        stroke("M32 12Q30 6 34 2", "#C98B4B", 1.8),
    )


@stuff(61)
def white_radish(doc):
    """A long white radish with its leafy green top."""
    d = "M22 22C28 18 34 18 38 22C44 30 50 44 58 58C46 52 34 46 24 36C18 30 18 26 22 22Z"
    leaves = "M26 22C18 12 14 6 8 4M30 20C28 10 28 4 30 0M34 21C38 12 44 8 50 6"
    return group(
        ground(cx=40, rx=20),
        stroke(leaves, "#1F3F22", 7),
        stroke(leaves, "#5CA842", 4.6),
        stroke("M10 6Q14 10 16 8M30 2Q32 6 30 8M48 8Q46 10 42 10", "#8CC860", 1.6),
        body(
            doc,
            d,
            "#FBF8F0",
            "#DEDCCC",
            inside=[
                flat("M20 22C28 16 36 18 40 24L34 30Z", "#D8EAB0"),
                stroke("M30 34L34 32M38 40L42 38M44 46L48 45", "#C8C6B4", 1),
            ],
            gloss="M24 28Q30 36 40 42",
        ),
    )


@stuff(62)
def bamboo_shoot(doc):
    """A bamboo shoot in its brown sheaths, the tip yellow-green."""
    outer = "M32 4C38 14 50 30 50 44C50 54 42 58 32 58S14 54 14 44C14 30 26 14 32 4Z"
    sheaths = [
        ("M14 44C20 40 28 46 32 58C22 58 14 54 14 44Z", "#9A6A3A"),
        ("M50 44C44 40 36 46 32 58C42 58 50 54 50 44Z", "#A8784A"),
        ("M18 32C26 30 32 38 34 50C26 48 16 42 18 32Z", "#B8884E"),
        ("M46 30C38 30 32 38 32 48C40 46 48 40 46 30Z", "#C49660"),
    ]
    parts = [
        ground(),
        body(
            doc,
            outer,
            "#E8D090",
            "#C8A868",
            inside=[flat("M32 4C36 10 40 16 42 22H22C24 16 28 10 32 4Z", "#B8C860")],
        ),
    ]
    for d, colour in sheaths:
        parts.append(
            body(
                doc,
                d,
                colour,
                palette.shade(colour, 0.2),
                line=1.8,
                inside=[
                    spots([(26, 48), (38, 46), (24, 40), (40, 38)], 0.7, palette.shade(colour, 0.4))
                ],
            )
        )
    return group(*parts)


@stuff(63)
def tomato(doc):
    """A round red tomato with its green star of a calyx."""
    d = smooth(
        [(32, 16), (46, 16), (56, 28), (54, 44), (44, 54), (20, 54), (10, 44), (8, 28), (18, 16)],
        tension=0.9,
    )
    calyx = "M32 20L26 14 20 17 26 20 20 26 28 23 32 28 36 23 44 26 38 20 44 17 38 14Z"
    return group(
        ground(),
        body(
            doc,
            d,
            "#E8402E",
            "#BC2A1E",
            inside=[stroke("M32 22Q24 36 28 52M32 22Q42 36 38 52", "#F06A50", 1.2)],
            gloss="M14 30Q16 22 22 20",
        ),
        flat(calyx, palette.LEAF, 1.6, "#2F5A2E"),
        stroke("M32 19Q33 12 37 10", "#2F5A2E", 3.6),
        stroke("M32 19Q33 12 37 10", palette.LEAF, 1.6),
    )


@stuff(64)
def eggplant(doc):
    return motifs.part(doc, "food", "food-eggplant")


@stuff(65)
def carrot(doc):
    return motifs.part(doc, "food", "food-carrot")


@stuff(66)
def paprika(doc):
    """A glossy red bell pepper before a yellow one."""

    def pepper(x, y, s, colour, shade):
        d = (
            "M-14-10C-16-2-16 12-10 16C-6 18-2 14 0 16"
            "C2 14 6 18 10 16C16 12 16-2 14-10C10-16-10-16-14-10Z"
        )
        return group(
            body(
                doc,
                d,
                colour,
                shade,
                inside=[stroke("M-6-10Q-8 4-5 14M6-10Q8 4 5 14", palette.tint(colour, 0.3), 1.3)],
                gloss="M-11-6Q-12 2-10 8",
            ),
            flat("M-6-13Q0-17 6-13Q0-10-6-13Z", palette.LEAF_DARK, 1.4),
            stroke("M0-14Q1-20 5-22", palette.INK, 3.6),
            stroke("M0-14Q1-20 5-22", palette.LEAF, 1.6),
            transform=at(x, y, 0, s),
        )

    return group(
        ground(),
        pepper(42, 30, 0.9, "#FFC83A", "#E8A020"),
        pepper(26, 38, 1.05, "#E8402E", "#BC2A1E"),
    )


@stuff(67)
def burdock_root(doc):
    """Long thin brown burdock roots in a bundle."""
    parts = [ground()]
    for dy, colour in ((-6, "#8A5A38"), (0, "#7A4A2C"), (6, "#946440")):
        d = f"M6 {48 + dy}L58 {14 + dy}"
        parts.append(stroke(d, palette.INK, 7.6))
        parts.append(stroke(d, colour, 5))
        parts.append(
            stroke(
                f"M16 {43 + dy}L18 {45 + dy}M30 {34 + dy}L32 {36 + dy}M44 {25 + dy}L46 {27 + dy}",
                "#5A3418",
                1,
            )
        )
    parts.append(
        el(
            "ellipse",
            cx=58,
            cy=14,
            rx=2.4,
            ry=2.4,
            fill="#E8D4B0",
            stroke=palette.INK,
            stroke_width=1.2,
        )
    )
    parts.append(stroke("M4 50L2 54M8 52L6 56", "#5A3418", 1))
    return group(*parts)


@stuff(68)
def green_beans(doc):
    """A few long green bean pods, their beans showing through."""
    parts = [ground()]
    for dy, turn, colour in ((0, -28, "#6DB54A"), (8, -22, "#5CA842"), (-7, -34, "#7DC454")):
        d = "M-26 2C-20-2 20-4 26-2C28 0 26 2 24 2C14 4-16 6-24 4C-26 4-27 3-26 2Z"
        beans = "".join(
            el("ellipse", cx=x, cy=0.4, rx=3.6, ry=1.8, fill=palette.tint(colour, 0.3))
            for x in (-16, -8, 0, 8, 16)
        )
        parts.append(
            group(
                body(
                    doc,
                    d,
                    colour,
                    palette.shade(colour, 0.2),
                    line=1.8,
                    ink="#2F5A2E",
                    inside=[beans],
                    shift=(-1, -1),
                ),
                transform=at(32, 36 + dy, turn),
            )
        )
    return group(*parts)


@stuff(69)
def shishito(doc):
    """Slim, crinkled green peppers with their caps."""

    def pepper(x, y, turn, colour):
        d = "M-20-2C-12-6 8-6 16-3C20-1 22 1 20 3C14 6-8 6-18 3C-22 2-22-1-20-2Z"
        return group(
            body(
                doc,
                d,
                colour,
                palette.shade(colour, 0.25),
                ink="#1F3F22",
                inside=[stroke("M-12 0Q-6-2 0 0T12 0", palette.tint(colour, 0.3), 1.2)],
                gloss="M-14-3Q-4-5 6-4",
            ),
            flat("M-20-3C-24-4-25 1-21 3Z", palette.LEAF_DARK, 1.4),
            stroke("M-22 0Q-26-2-28 2", palette.INK, 3.4),
            stroke("M-22 0Q-26-2-28 2", palette.LEAF, 1.4),
            transform=at(x, y, turn),
        )

    return group(ground(), pepper(36, 30, -18, "#4E9A3A"), pepper(34, 44, -6, "#62AE44"))


@stuff(70)
def jujube(doc):
    """Three dried red jujubes, wrinkled and glossy."""
    parts = [ground()]
    for x, y, turn in ((22, 42, -20), (42, 44, 25), (32, 30, 5)):
        parts.append(
            group(
                body(
                    doc,
                    oval(0, 0, 11, 8.5),
                    "#A8302A",
                    "#7A1E1A",
                    inside=[stroke("M-6-3Q-2 0-6 4M2-5Q5-1 2 3M6 2Q4 4 7 6", "#C85048", 1.1)],
                    gloss="M-7-4Q-4-7 0-7",
                ),
                stroke("M-11 0L-13-1", "#5A3418", 1.6),
                transform=at(x, y, turn),
            )
        )
    return group(*parts)


@stuff(71)
def ginseng(doc):
    """A forked pale ginseng root with a sprig of red berries."""
    d = (
        "M30 8C36 8 38 14 36 22C42 28 42 36 38 42L46 56L42 57L34 46C32 50 30 54 24 58"
        "L21 56C24 50 26 46 26 40C22 34 24 26 28 22C26 14 26 8 30 8Z"
    )
    return group(
        ground(),
        stroke("M20 58L16 60M42 57L46 60M36 22L46 16M27 34L18 32", "#A88A5A", 1.1),
        body(
            doc,
            d,
            "#F0DCB0",
            "#D4B884",
            inside=[
                stroke(
                    "M28 14Q32 16 35 14M27 20Q31 22 35 20M26 30Q31 32 38 30M27 38Q32 40 38 38",
                    "#B8986A",
                    1,
                )
            ],
            gloss="M28 26Q26 32 28 38",
        ),
        stroke("M32 8Q34 2 42 4", "#2F5A2E", 2.6),
        stroke("M32 8Q34 2 42 4", palette.LEAF, 1.2),
        *(
            el("circle", cx=x, cy=y, r=2.6, fill="#E2382A", stroke="#7A1E14", stroke_width=1.1)
            for x, y in ((43, 3), (47, 6), (44, 8))
        ),
        el("circle", cx=42.2, cy=2.2, r=0.8, fill=palette.WHITE),
    )


@stuff(72)
def horseradish(doc):
    """A gnarled pale horseradish root on a grater, a heap grated off it."""
    grater = "M8 18H40V50Q40 54 36 54H12Q8 54 8 50Z"
    teeth = "".join(
        stroke(f"M{x} {y}l2 -2", "#8A8A96", 1)
        for y in (24, 30, 36, 42, 48)
        for x in (13, 19, 25, 31)
    )
    d = "M30 38C34 30 44 18 54 14C58 12 62 16 60 20C56 30 46 40 40 46C36 48 28 44 30 38Z"
    heap = smooth([(6, 56), (12, 48), (22, 46), (30, 50), (34, 56)], tension=0.9)
    return group(
        ground(),
        body(doc, grater, "#C8CCD4", "#A2A8B4", inside=[teeth], line=2.3),
        root(
            doc,
            d,
            "#E4D8B4",
            "#C2B48A",
            rings=["M38 34L42 38", "M46 26L50 29", "M52 19L55 22"],
            hairs=["M44 38L48 42", "M58 14L60 10"],
            gloss="M36 34Q44 24 52 18",
        ),
        body(
            doc,
            heap,
            "#F6F2DE",
            "#DCD6B8",
            line=1.8,
            inside=[spots([(14, 51), (20, 50), (26, 52)], 0.8, "#C8D4A0")],
        ),
    )


@stuff(73)
def taro(doc):
    """Round hairy taros in brown rings, one peeled white."""

    def tuber(x, y, rx, ry, turn):
        d = oval(0, 0, rx, ry)
        rings = "".join(
            stroke(
                f"M{-rx * 0.8:.1f} {k:.1f}Q0 {k + 2.5:.1f} {rx * 0.8:.1f} {k:.1f}", "#6A4A30", 1.1
            )
            for k in (-ry * 0.4, 0, ry * 0.4)
        )
        return group(
            stroke(
                (
                    f"M{-rx * 0.6:.1f} {-ry * 0.9:.1f}l-2 -2"
                    f"M{rx * 0.5:.1f} {-ry * 0.9:.1f}l2 -2M{rx:.1f} 0l3 0"
                ),
                "#5A3A20",
                0.9,
            ),
            body(
                doc,
                d,
                "#A8805A",
                "#86603C",
                inside=[rings],
                gloss=(
                    f"M{-rx * 0.6:.1f} {-ry * 0.4:.1f}"
                    f"Q{-rx * 0.4:.1f} {-ry * 0.8:.1f} 0 {-ry * 0.85:.1f}"
                ),
            ),
            transform=at(x, y, turn),
        )

    peeled = smooth([(34, 44), (42, 38), (54, 40), (58, 48), (50, 56), (38, 54)], tension=0.9)
    return group(
        ground(),
        tuber(22, 38, 13, 15, -15),
        tuber(38, 26, 10, 12, 20),
        body(
            doc,
            peeled,
            "#F8F4EC",
            "#E0D8C8",
            inside=[spots([(44, 46), (50, 48), (47, 52)], 0.8, "#C8B8D8")],
            gloss="M38 44Q42 40 48 40",
        ),
    )
