"""Foodstuffs 1 to 21: eggs, soy foods, seasonings and pantry goods."""

from tool.kit import motifs, palette
from tool.kit.food import at, body, flat, ground, oval, smooth, spots, stroke
from tool.kit.svg import el, group

from .common import bottle, jar, sack, saucer
from .register import stuff


@stuff(1)
def egg(doc):
    return motifs.part(doc, "food", "food-egg")


@stuff(2)
def dried_bonito(doc):
    """A hard bonito log, one shaving curling off it, before a fluffy heap of pink flakes."""
    log = "M22 30C30 22 44 12 56 6Q61 4 62 8Q62 12 58 15C46 22 34 30 26 34Q20 35 22 30Z"
    flake = "M-9 1Q-7-4-3-3Q0-7 4-4Q8-5 9-1Q8 3 4 2Q1 5-2 2Q-6 5-9 1Z"
    heap = [(14, 44, -20, 1.2), (24, 40, 15, 1.3), (36, 42, -5, 1.3), (46, 46, 25, 1.1),
            (18, 50, 10, 1.2), (30, 48, -25, 1.3), (42, 51, 5, 1.2), (27, 36, 30, 1.1),
            (10, 52, -10, 1.0), (52, 52, 15, 1.0)]  # fmt: skip
    flakes = [
        group(
            flat(flake, "#F7CDB4", 1.2, "#A8634A"),
            stroke("M-6 0Q-3-2 0 0T6 0", "#D9937A", 1.1),
            transform=at(x, y, turn, s),
        )
        for x, y, turn, s in heap
    ]
    return group(
        ground(),
        body(
            doc,
            log,
            "#8A5230",
            "#623420",
            inside=[
                stroke("M26 32Q42 22 60 10", "#B8865A", 2.4),
                stroke("M30 26Q42 18 54 10", "#6E3A20", 1),
            ],
            gloss="M34 20Q44 13 52 9",
        ),
        flat("M44 26C48 30 54 30 56 26C54 24 50 26 48 24Z", "#F7CDB4", 1.1, "#A8634A"),
        *flakes,
    )


@stuff(3)
def kimchi(doc):
    """Red cabbage leaves, pale stems showing, heaped on a saucer."""
    leaves = [
        ((14, 40), (22, 30), (32, 34), (26, 44)),
        ((30, 32), (42, 26), (50, 36), (38, 42)),
        ((22, 42), (32, 36), (44, 40), (34, 48)),
        ((38, 40), (50, 36), (54, 44), (44, 48)),
        ((10, 46), (20, 40), (28, 46), (18, 50)),
    ]
    parts = [ground(), saucer(doc)]
    for i, pts in enumerate(leaves):
        d = smooth(list(pts))
        a, b = pts[0], pts[2]
        parts.append(
            body(
                doc,
                d,
                "#E8513A" if i % 2 else "#D94030",
                "#A8281E",
                line=1.8,
                ink="#7A1E14",
                inside=[stroke(f"M{a[0]} {a[1]}L{b[0]} {b[1]}", "#F8D7A8", 2.2)],
                shift=(-2, -2),
            )
        )
    parts.append(spots([(20, 36), (36, 30), (46, 42), (28, 46)], 0.9, "#8A1E14"))
    return group(*parts)


@stuff(4)
def soybean_curd(doc):
    return motifs.part(doc, "food", "food-tofu")


@stuff(5)
def fermented_soybeans(doc):
    """Sticky beans in a little bowl, chopsticks pulling up the strings."""
    bowl_d = "M8 36C8 50 18 56 32 56S56 50 56 36Z"
    beans = []
    for x, y in ((16, 36), (22, 33), (29, 31), (36, 32), (43, 33), (49, 36), (19, 38), (26, 36),
                 (33, 36), (40, 36), (46, 38), (30, 27)):  # fmt: skip
        beans.append(
            body(
                doc,
                oval(x, y, 4, 3.2, 20),
                "#B7793A",
                "#875024",
                line=1.3,
                ink="#5A3418",
                shift=(-1, -1),
            )
        )
    return group(
        ground(),
        body(
            doc,
            bowl_d,
            palette.CREAM_LIGHT,
            "#E2D2B4",
            inside=[stroke("M10 44Q32 52 54 44", palette.VERMILION, 2.2)],
        ),
        el(
            "ellipse",
            cx=32,
            cy=36,
            rx=24,
            ry=6,
            fill="#7A4A24",
            stroke=palette.INK,
            stroke_width=2.3,
        ),
        *beans,
        stroke(
            "M24 30Q27 18 35 10M32 31Q31 20 38 11M38 32Q40 20 40 12M28 29Q34 22 42 13",
            palette.WHITE,
            1.1,
            opacity=0.9,
        ),
        stroke("M33 12L52 2", palette.INK, 4.6),
        stroke("M33 12L52 2", "#C98B4B", 2.4),
        stroke("M39 13L58 6", palette.INK, 4.6),
        stroke("M39 13L58 6", "#C98B4B", 2.4),
    )


@stuff(6)
def miso(doc):
    """A wooden tub of miso with a scoop in it and a soybean on its label."""
    tub = "M8 25L12 51C20 59 44 59 52 51L56 25Z"
    paste = "M12 25a20 8 0 1 0 40 0a20 8 0 1 0 -40 0Z"
    return group(
        ground(),
        body(
            doc,
            tub,
            palette.WOOD_LIGHT,
            palette.WOOD,
            shift=(-6, 0),
            inside=[
                stroke("M19 30L21 56M32 30V58M45 30L43 56", palette.WOOD_DARK, 1, opacity=0.6),
                stroke("M8 46C20 55 44 55 56 46", palette.INK, 4.8),
                stroke("M8 46C20 55 44 55 56 46", palette.LEAF, 2.6),
            ],
        ),
        el(
            "ellipse",
            cx=32,
            cy=25,
            rx=24,
            ry=11,
            fill="#F5D6A2",
            stroke=palette.INK,
            stroke_width=2.3,
        ),
        body(
            doc,
            paste,
            "#D0873C",
            "#B06A2C",
            line=1.3,
            shift=(0, 2.5),
            inside=[
                stroke("M19 26Q24 30 31 28", "#EDB468", 1.6),
                spots([(18, 23), (25, 22), (28, 25), (36, 30), (47, 26)], 1, "#F6D9A0"),
            ],
        ),
        stroke("M41 20L51 6", palette.INK, 7.2),
        stroke("M41 20L51 6", palette.CREAM, 3.6),
        flat("M33 27C31 19 37 15 42 17S47 23 44 27Q38 29 33 27Z", palette.CREAM, 1.7),
        flat("M33 27Q33 21 38 22T45 24Q46 28 39 29Z", "#D0873C", 1, palette.WOOD_DARK),
        el(
            "rect",
            x=23,
            y=37,
            width=18,
            height=12,
            rx=2,
            fill=palette.CREAM,
            stroke=palette.INK,
            stroke_width=1.3,
        ),
        body(doc, oval(32, 43, 4.6, 3.4, -15), "#E9C46A", "#C9983E", line=1.1, shift=(-1, -1)),
    )


@stuff(7)
def deep_fried_tofu(doc):
    """Two puffy golden pouches of fried tofu, one leaning on the other."""

    def pouch(x, y, w, h, turn):
        corners = [(-w / 2, -h / 2 + 1), (0, -h / 2 - 1), (w / 2, -h / 2 + 1),
                   (w / 2 + 1, h / 2 - 1), (0, h / 2 + 1), (-w / 2 - 1, h / 2 - 1)]  # fmt: skip
        d = smooth(corners, tension=0.7)
        pores = [
            (-w / 4, -h / 6),
            (w / 6, -h / 4),
            (w / 3, h / 6),
            (-w / 8, h / 5),
            (0, 0),
            (-w / 3, h / 4),
        ]
        return group(
            body(
                doc,
                d,
                "#E7A94A",
                "#C27A2A",
                inside=[
                    spots(pores, 1.1, "#F6CE7C"),
                    spots([(p[0] + 2, p[1] + 3) for p in pores], 0.8, "#B86E22"),
                ],
                gloss=f"M{-w / 2 + 3} {-h / 2 + 4}Q{-w / 4} {-h / 2 + 1} 0 {-h / 2 + 2}",
            ),
            transform=at(x, y, turn),
        )

    return group(ground(), pouch(38, 30, 30, 20, 12), pouch(26, 42, 34, 22, -8))


def _nigiri_label(doc):
    return group(
        el(
            "rect",
            x=23,
            y=36,
            width=18,
            height=13,
            rx=2.5,
            fill=palette.CREAM_LIGHT,
            stroke=palette.INK,
            stroke_width=1.2,
        ),
        flat(smooth([(26, 45), (32, 42), (38, 45), (32, 47)], tension=0.8), palette.WHITE, 0.9),
        flat("M26 43Q32 38 38 43Q32 42 26 43Z", palette.VERMILION, 0.9, "#8A2A1A"),
    )


@stuff(8)
def sushi_vinegar(doc):
    """A tall bottle of pale vinegar with a sushi on its label."""
    return group(
        ground(cx=32, rx=16),
        bottle(doc, 32, 5, 22, 51, "#F3E4A8", palette.VERMILION, _nigiri_label),
    )


@stuff(9)
def ponzu(doc):
    """A dark citrus soy in a squat bottle, half a green citrus in front."""
    half = oval(44, 48, 11, 8)
    segments = "".join(
        stroke(f"M44 48L{44 + 8 * c:.1f} {48 + 5.5 * s:.1f}", "#E9F0B0", 1)
        for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87))
    )
    return group(
        ground(cx=30, rx=22),
        bottle(doc, 24, 8, 24, 46, "#6B3A20", palette.LEAF_DARK),
        body(doc, half, "#8DC63F", "#5E9A2C", line=2.0, ink="#2F5A2E", shift=(-1, -1)),
        el(
            "ellipse",
            cx=44,
            cy=48,
            rx=8.5,
            ry=5.8,
            fill="#F2F4B8",
            stroke="#C9D66A",
            stroke_width=1,
        ),
        segments,
        el("circle", cx=44, cy=48, r=1.2, fill="#C9D66A"),
    )


@stuff(10)
def cheese(doc):
    """A tall wedge of yellow cheese, holes in its cut faces."""
    top = "M8 40L46 14L58 34Z"
    front = "M8 40L58 34V46L8 52Z"
    return group(
        ground(),
        body(
            doc,
            front,
            "#F7C948",
            "#E3A92E",
            inside=[
                el("ellipse", cx=24, cy=46, rx=3.4, ry=2.4, fill="#D89A28"),
                el("ellipse", cx=42, cy=43, rx=2.4, ry=1.8, fill="#D89A28"),
                el("circle", cx=52, cy=41, r=1.6, fill="#D89A28"),
            ],
        ),
        body(
            doc,
            top,
            "#FFE27A",
            "#F5C94A",
            shift=(-1, -1),
            inside=[
                el("ellipse", cx=36, cy=30, rx=4, ry=2.4, fill="#E8B23A"),
                el("ellipse", cx=48, cy=26, rx=2.2, ry=1.4, fill="#E8B23A"),
            ],
            gloss="M14 38L42 19",
        ),
    )


@stuff(11)
def chili_bean_sauce(doc):
    """A jar of dark red bean paste with a red chili before it."""
    chili = "M30 52C40 54 52 50 58 40C59 38 57 37 56 39C50 46 40 48 30 48C27 48 27 52 30 52Z"
    return group(
        ground(),
        jar(doc, 26, 14, 34, 40, "#B8321E", palette.INK),
        el(
            "rect",
            x=14,
            y=30,
            width=24,
            height=12,
            rx=2,
            fill=palette.CREAM,
            stroke=palette.INK,
            stroke_width=1.2,
        ),
        flat("M19 36Q26 31 33 34Q27 40 19 36Z", palette.VERMILION, 1, "#8A2A1A"),
        spots([(20, 22), (28, 24), (34, 21), (22, 48), (32, 47)], 1, "#E8743A"),
        body(
            doc,
            chili,
            "#E2382A",
            "#B32418",
            line=2.0,
            ink="#7A1E14",
            shift=(-1, -1.5),
            gloss="M36 49Q46 48 52 43",
        ),
        flat("M58 40Q61 36 60 32L58 33Q58 36 56 39Z", palette.LEAF_DARK, 1.4),
    )


@stuff(12)
def panko(doc):
    """A heap of golden bread crumbs before a slice of bread."""
    slice_d = "M14 40V20C10 18 10 8 18 7C24 2 40 2 46 7C54 8 54 18 50 20V40Z"
    crumbs = [(12, 48), (18, 44), (24, 47), (30, 42), (36, 46), (42, 43), (48, 47), (54, 50),
              (20, 51), (28, 50), (36, 51), (44, 51), (32, 38), (26, 40), (40, 39)]  # fmt: skip
    heap = smooth(
        [(6, 54), (14, 44), (26, 37), (38, 37), (50, 44), (58, 54)], closed=True, tension=0.9
    )
    return group(
        ground(),
        body(
            doc,
            slice_d,
            "#FFF1CF",
            "#EBD3A0",
            inside=[
                stroke("M14 40V20C10 18 10 8 18 7C24 2 40 2 46 7C54 8 54 18 50 20V40", "#C98B4B", 5)
            ],
        ),
        body(
            doc,
            heap,
            "#F2C265",
            "#D59A3E",
            inside=[
                spots(crumbs, 1.6, "#FFE19A"),
                spots([(x + 1.5, y + 2) for x, y in crumbs], 1, "#B9782C"),
            ],
        ),
    )


@stuff(13)
def mayonnaise(doc):
    """A soft squeeze bottle of mayonnaise with a red star cap."""
    d = "M20 18C20 12 26 10 32 10S44 12 44 18L46 46C46 54 40 56 32 56S18 54 18 46Z"
    cap = "M26 10L27 4H37L38 10Z"
    return group(
        ground(cx=32, rx=17),
        body(
            doc,
            d,
            "#FFF3C4",
            "#EED693",
            inside=[
                el("rect", x=18, y=28, width=28, height=12, fill=palette.WHITE, opacity=0.9),
                stroke("M18 28H46M18 40H46", palette.VERMILION, 1.4),
                flat(smooth([(25, 34), (32, 30), (39, 34), (32, 38)], tension=0.8), palette.YOLK),
            ],
            gloss="M23 20Q22 30 23 44",
        ),
        body(doc, cap, palette.VERMILION, palette.VERMILION_SHADE, line=2.0, shift=(-1, 0)),
        flat("M30 4L32 0L34 4Z", palette.VERMILION, 1.4),
    )


def _wheat(x, y, scale):
    grains = "".join(
        el(
            "ellipse",
            cx=side * 2.2,
            cy=-i * 3.4,
            rx=1.6,
            ry=2.6,
            transform=f"rotate({side * 25} {side * 2.2} {-i * 3.4})",
            fill=palette.WOOD,
        )
        for i in range(4)
        for side in (-1, 1)
    )
    return group(stroke("M0 6V-14", palette.WOOD, 1.2), grains, transform=at(x, y, 0, scale))


@stuff(14)
def flour(doc):
    """A paper sack with an ear of wheat on it and flour spilt before it."""
    return group(
        ground(),
        sack(doc, 30, 8, 34, 44, palette.CREAM_LIGHT),
        _wheat(30, 36, 0.9),
        flat(
            smooth([(38, 56), (44, 49), (52, 47), (59, 52), (56, 56)], tension=0.8),
            palette.WHITE,
            1.6,
            "#C9B690",
        ),
    )


@stuff(15)
def red_pickled_ginger(doc):
    """A tangle of red ginger shreds on a saucer."""
    shreds = [
        "M16 42Q24 36 30 40", "M22 44Q30 34 38 38", "M28 40Q36 32 46 36", "M18 38Q26 32 34 34",
        "M34 44Q42 36 50 40", "M24 46Q34 40 42 44", "M30 36Q36 28 44 30", "M20 40L34 46",
        "M36 34L48 42", "M26 34Q32 40 40 40",
    ]  # fmt: skip
    parts = [ground(), saucer(doc, band="#E8A0A8")]
    for d in shreds:
        parts.append(stroke(d, "#8C1428", 4))
    for d in shreds:
        parts.append(stroke(d, "#E8324A", 2.2))
    parts.append(stroke("M24 39Q28 36 30 37M36 35Q40 33 43 34", "#FF8C9A", 1))
    return group(*parts)


@stuff(16)
def shirataki(doc):
    """A knotted bundle of glassy konjac noodles."""
    loops = [
        "M10 40C10 28 22 26 30 34C38 42 52 40 54 30",
        "M12 44C14 32 26 30 32 38C38 46 50 44 54 36",
        "M10 48C16 38 28 36 32 42C36 48 48 50 56 42",
        "M14 36C20 26 30 28 34 34C38 40 46 40 52 26",
    ]
    parts = [ground()]
    for d in loops:
        parts.append(stroke(d, "#7E8C8A", 4.4))
        parts.append(stroke(d, "#E4EBE6", 2.6))
    parts.append(body(doc, oval(32, 38, 6, 7, 20), "#CFD9D4", "#A9B7B1", line=2.0, ink="#5E6C6A"))
    parts.append(spots([(18, 34), (44, 44), (26, 46), (48, 30)], 0.7, "#5E6C6A"))
    parts.append(stroke("M16 32Q20 28 26 29", palette.WHITE, 1.2))
    return group(*parts)


@stuff(17)
def green_tea(doc):
    """A cup of green tea, steaming, with a tea leaf beside it."""
    cup = "M12 22L15 50Q16 56 22 56H42Q48 56 49 50L52 22Z"
    leaf = "M46 54C48 46 56 42 62 42C60 50 54 55 46 54Z"
    return group(
        ground(),
        body(
            doc,
            cup,
            "#E9E2CE",
            "#C9BFA6",
            inside=[
                stroke("M12 38Q32 44 52 38", palette.LEAF_DARK, 2.5),
                stroke("M14 44Q32 50 50 44", palette.LEAF_DARK, 1.2),
            ],
            gloss="M17 28L19 48",
        ),
        el(
            "ellipse",
            cx=32,
            cy=22,
            rx=20,
            ry=6,
            fill="#E9E2CE",
            stroke=palette.INK,
            stroke_width=2.3,
        ),
        el("ellipse", cx=32, cy=22.5, rx=16.5, ry=4.2, fill="#9CC24A"),
        el("ellipse", cx=29, cy=21.6, rx=8, ry=1.8, fill="#C8E07A"),
        motifs.part(doc, "food", "steam", transform=at(26, 14, 0, 0.45)),
        motifs.part(doc, "food", "steam", transform=at(37, 13, 0, 0.38)),
        body(
            doc,
            leaf,
            palette.LEAF,
            palette.LEAF_SHADE,
            line=1.8,
            ink=palette.LEAF_DARK,
            inside=[stroke("M47 53Q54 48 60 43", palette.LEAF_DARK, 0.9)],
        ),
    )


@stuff(18)
def rice_crackers(doc):
    """Little rice crackers, pink, green, white and brown, in a saucer."""
    colours = ["#F6A6B2", "#F3EEDB", "#9CCB6A", "#E0A25A", "#F6A6B2", "#F3EEDB", "#E0A25A",
               "#9CCB6A", "#F3EEDB", "#F6A6B2", "#E0A25A"]  # fmt: skip
    spots_at = [(18, 42), (26, 39), (34, 40), (42, 41), (48, 44), (22, 46), (30, 45), (38, 46),
                (45, 48), (28, 35), (37, 35)]  # fmt: skip
    parts = [ground(), saucer(doc)]
    for (x, y), colour in zip(sorted(spots_at, key=lambda p: p[1]), colours):
        shape = (
            oval(x, y, 3.6, 3.2) if colour in ("#F3EEDB", "#9CCB6A") else oval(x, y, 4.2, 2.8, 30)
        )
        parts.append(
            body(
                doc,
                shape,
                colour,
                palette.shade(colour, 0.2),
                line=1.2,
                ink=palette.shade(colour, 0.55),
                shift=(-1, -1),
            )
        )
    return group(*parts)


def _sauce_label(doc):
    return group(
        el(
            "rect",
            x=22,
            y=30,
            width=20,
            height=16,
            rx=2,
            fill="#F59B38",
            stroke=palette.INK,
            stroke_width=1.2,
        ),
        flat(
            "M32 33C35 37 37 39 37 41A5 5 0 0 1 27 41C27 39 29 37 32 33Z",
            "#4A2016",
            0.9,
            palette.CREAM,
        ),
    )


@stuff(19)
def worcester_sauce(doc):
    """A slim bottle of dark sauce with a drop on its orange label."""
    return group(
        ground(cx=32, rx=15),
        bottle(doc, 32, 4, 20, 52, "#3E1E12", palette.YOLK, _sauce_label, neck=0.4, shoulder=14),
    )


@stuff(20)
def potato_starch(doc):
    """A heap of white starch with a scoop in it, a potato beside it."""
    potato = smooth([(40, 40), (50, 34), (60, 40), (58, 52), (46, 54), (38, 50)], tension=0.9)
    heap = smooth([(4, 54), (12, 38), (22, 30), (32, 34), (40, 46), (44, 55)], tension=0.9)
    return group(
        ground(),
        body(
            doc,
            potato,
            "#D9A866",
            "#B88344",
            inside=[spots([(46, 40), (53, 46), (45, 49)], 1, "#9A6430")],
        ),
        body(doc, heap, palette.WHITE, "#E4E0D8", gloss="M12 42Q16 34 22 32"),
        stroke("M26 30L34 18", palette.INK, 6),
        stroke("M26 30L34 18", palette.WOOD_LIGHT, 3),
        flat("M18 36C18 30 24 27 29 30L28 38Z", palette.WOOD_LIGHT, 1.6),
    )


@stuff(21)
def pickled_plum(doc):
    """Two wrinkled red plums on a saucer."""
    return group(
        ground(),
        saucer(doc, band="#E8A0A8"),
        motifs.part(doc, "food", "top-plum", transform=at(24, 40, -10, 1.05)),
        motifs.part(doc, "food", "top-plum", transform=at(40, 38, 20, 1.2)),
    )
