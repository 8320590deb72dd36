"""The five shop buildings of the map, each its own frame and each telling its trade at a
glance: the player's diner, furniture, foodstuffs, recipe books and cookware.

They are drawn in map coordinates on the footprints of `geometry.FOOTPRINTS`; the assets cut
each out by its frame's box. A storefront faces the street it stands by.
"""

from tool.kit import motifs, palette, shapes
from tool.kit.svg import el, group

from . import geometry as g
from . import nature
from .iso import INK, OUT_LEFT, OUT_RIGHT, Face, Plane, add, awning, box, gable, line, poly
from .iso import rect, shadow, window

PLUM = "#C8489F"
PLUM_SHADE = "#97307A"
TEAL = "#3EC39A"
TEAL_SHADE = "#2A8F72"
LIME = "#A9D11E"
LIME_SHADE = "#7E9E14"
ORANGE = "#FF8A1E"
ORANGE_SHADE = "#D9680C"
TILE_BLUE = "#4A6899"
WARM_GLASS = "#FFE2A0"
COPPER = "#D9824A"
STEEL = "#C9D3DA"


def lantern(x, y, s=1.0):
    """A red paper lantern hanging at (x, y)."""
    body = shapes.blob(x, y + 8 * s, 5.5 * s, 7.5 * s)
    return group(
        line([(x, y - 3 * s), (x, y + 1 * s)], INK, 1.2),
        el("path", d=body, fill=palette.VERMILION, stroke=INK, stroke_width=1.4),
        el("rect", x=x - 3.5 * s, y=y, width=7 * s, height=2 * s, fill=INK),
        el("rect", x=x - 3.5 * s, y=y + 15 * s, width=7 * s, height=2 * s, fill=INK),
        line([(x - 5 * s, y + 8 * s), (x + 5 * s, y + 8 * s)], palette.VERMILION_SHADE, 1),
        el(
            "path",
            d=shapes.blob(x - 2 * s, y + 5 * s, 1.5 * s, 2.5 * s),
            fill=palette.WHITE,
            opacity=0.6,
        ),
    )


def bowl(x, y, r, colour=palette.INDIGO):
    """A rice bowl of radius r whose rim's middle is at (x, y), with steam."""
    cup = (
        f"M{x - r:.1f} {y:.1f}H{x + r:.1f}Q{x + r * 0.95:.1f} {y + r * 0.95:.1f} {x:.1f} "
        f"{y + r * 0.95:.1f}Q{x - r * 0.95:.1f} {y + r * 0.95:.1f} {x - r:.1f} {y:.1f}Z"
    )
    rice = f"M{x - r * 0.92:.1f} {y:.1f}Q{x:.1f} {y - r * 0.75:.1f} {x + r * 0.92:.1f} {y:.1f}Z"
    steam = "".join(
        f"M{x + dx * r:.1f} {y - r * 0.8:.1f}q{-r * 0.25:.1f} {-r * 0.3:.1f} 0 {-r * 0.6:.1f}"
        f"t0 {-r * 0.5:.1f}"
        for dx in (-0.3, 0.3)
    )
    return group(
        el("path", d=steam, fill="none", stroke=palette.WHITE, stroke_width=max(1.4, r * 0.16)),
        el("path", d=rice, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=1.3),
        el("path", d=cup, fill=colour, stroke=INK, stroke_width=1.5),
        line(
            [(x - r * 0.6, y + r * 0.35), (x + r * 0.6, y + r * 0.35)],
            palette.CREAM_LIGHT,
            1.2,
            opacity=0.8,
        ),
    )


def sign_disc(x, y, r, fill=palette.WOOD_LIGHT):
    return group(
        el("circle", cx=x, cy=y, r=r, fill=fill, stroke=INK, stroke_width=2),
        el("circle", cx=x, cy=y, r=r - 3, fill="none", stroke=palette.WOOD, stroke_width=1.3),
    )


def noren(face, u0, u1, v_top, v_bottom, colour=palette.INDIGO, panels=3):
    """A split shop curtain hanging from a door's lintel, with a white dot for its crest."""
    parts = [face.rect(u0 - 1, v_top - 2, u1 + 1, v_top + 1, palette.WOOD_DARK, line=1.2)]
    w = (u1 - u0) / panels
    for i in range(panels):
        parts.append(
            face.rect(
                u0 + i * w + 0.6, v_bottom, u0 + (i + 1) * w - 0.6, v_top - 2, colour, line=1.2
            )
        )
    c = face.at((u0 + u1) / 2, (v_top + v_bottom) / 2)
    parts.append(el("circle", cx=c[0], cy=c[1], r=3.2, fill=palette.CREAM_LIGHT))
    return group(*parts)


def timber(face, length, h, posts):
    parts = [face.rect(0, 0, length, 8, palette.WOOD, line=1.3)]
    for u in posts:
        parts.append(face.vline(u, 8, h, palette.WOOD_DARK, 2.2))
    parts.append(face.hline(0, length, h - 2, palette.WOOD_DARK, 2.2))
    return group(*parts)


def tiled_slope(base, a, b, h, rise, eave, colour):
    """Tile courses and grooves on the near slope of a gable whose ridge runs along UR."""
    roof = Plane(base, h)
    e = eave

    def at(u, t):
        return roof.at(u, t, rise * (t + e) / (b / 2 + e))

    parts = []
    for k in range(1, 5):
        t = -e + (b / 2 + e) * k / 5
        parts.append(line([at(-e, t), at(a + e, t)], colour, 1.1, opacity=0.75))
    u = -e + 7
    while u < a + e - 3:
        parts.append(line([at(u, -e), at(u, b / 2)], colour, 0.9, opacity=0.45))
        u += 8
    parts.append(line([at(-e - 1, b / 2), at(a + e + 1, b / 2)], palette.INDIGO, 4.6))
    parts.append(line([at(-e - 1, b / 2), at(a + e + 1, b / 2)], TILE_BLUE, 2))
    return group(*parts)


def menu_board(x, y):
    """A little standing menu board with a bowl chalked on it."""
    return group(
        line([(x - 6, y), (x - 3, y - 20)], palette.WOOD_DARK, 2),
        line([(x + 6, y), (x + 3, y - 20)], palette.WOOD_DARK, 2),
        rect(x - 8, y - 24, 16, 14, "#3D5A4A", 1.4, rx=2),
        el(
            "path",
            d=f"M{x - 4} {y - 18}h8q0 4 -4 4q-4 0 -4 -4Z",
            fill="none",
            stroke=palette.CREAM_LIGHT,
            stroke_width=1.1,
        ),
    )


def my_shop(doc):
    """The player's diner: cream plaster and dark timber under an indigo tiled gable, a noren
    door by the parking, lanterns, warm windows on the street, the round bowl sign and a cherry
    tree behind."""
    base, a, b = g.FOOTPRINTS["my_shop"]
    h, rise, e = 42, 32, 7
    body, left, right = gable(base, a, b, h, rise, palette.CREAM, TILE_BLUE, along="a", eave=e)
    parts = [
        nature.tree(doc, *g.iso(base, a + 16, 2), 1.0, "sakura", seed=21),
        shadow(base, a, b, 12),
        body,
        tiled_slope(base, a, b, h, rise, e, palette.INDIGO),
        timber(left, b, h, (2, b * 0.24, b * 0.72, b - 2)),
        timber(right, a, h, (2, a / 2, a - 2)),
    ]
    parts.append(left.rect(b * 0.3, 0, b * 0.66, 30, palette.WOOD_DARK, line=1.6))
    parts.append(left.rect(b * 0.32, 0, b * 0.64, 28, WARM_GLASS, line=0))
    parts.append(noren(left, b * 0.29, b * 0.67, 32, 17))
    for u in (b * 0.14, b * 0.83):
        parts.append(lantern(*left.at(u, 33), 0.95))
    for u in (a * 0.1, a * 0.56):
        parts.append(window(right, u, 14, u + a * 0.32, 32, WARM_GLASS, palette.WOOD_LIGHT))
        parts.append(right.rect(u - 1, 27, u + a * 0.32 + 1, 32, palette.INDIGO, line=1.1))
    # lanterns strung under the street side's eave
    for k in range(5):
        x, y = add(right.at(4 + k * (a - 8) / 4, h), OUT_RIGHT, 5)
        parts.append(lantern(x, y + 1, 0.55))
    gx, gy = left.at(b / 2, h + 13)
    parts += [sign_disc(gx, gy, 11), bowl(gx, gy + 1, 6.5)]
    parts.append(
        nature.bush(
            doc, *add(left.at(b * 0.95, 0), OUT_LEFT, 9), 0.62, palette.LEAF, palette.SAKURA, seed=4
        )
    )
    parts.append(menu_board(*add(left.at(b * 0.12, 0), OUT_LEFT, 8)))
    return group(*parts)


def chair(face, u, v, s, colour, shade):
    """A chair drawn flat on a wall plane, its seat at height v: the furniture shop's sign."""
    seat = face.quad(u, v, u + 16 * s, v + 4 * s)
    back = face.quad(u, v + 4 * s, u + 4 * s, v + 22 * s)
    legs = [
        face.quad(u + 1 * s, v - 12 * s, u + 3.5 * s, v),
        face.quad(u + 12.5 * s, v - 12 * s, u + 15 * s, v),
    ]
    return group(
        *(poly(p, shade, line=1.6) for p in legs),
        poly(back, colour, line=1.8),
        poly(seat, colour, line=1.8),
    )


def furniture(doc):
    """The furniture shop: two storeys of light wood siding with plum trim, a display window of
    a table set, a plum awning and a big chair on the roof."""
    base, a, b = g.FOOTPRINTS["furniture"]
    h = 74
    body, left, right, roof = box(base, a, b, h, "#F6DDB4", top="#E8C48E")
    parts = [shadow(base, a, b, 4), body]
    for face, length in ((left, b), (right, a)):
        for v in range(14, h, 9):
            parts.append(face.hline(0, length, v, palette.WOOD_SHADE, 0.9, opacity=0.8))
        parts.append(face.rect(0, h - 7, length, h, PLUM, line=1.6))
        parts.append(face.rect(0, 0, length, 5, PLUM_SHADE, line=1.3))
    # the display window on the street side, with a table and two chairs in it
    parts.append(left.rect(5, 6, b - 7, 34, palette.CREAM_LIGHT, line=1.8))
    parts.append(left.rect(7, 8, b - 9, 32, "#D8EEF2", line=0))
    parts.append(chair(left, 10, 14, 0.55, palette.WOOD, palette.WOOD_DARK))
    parts.append(left.rect(20, 15, 34, 17, palette.WOOD_LIGHT, line=1.2))
    parts.append(left.vline(27, 8, 15, palette.WOOD_DARK, 2))
    parts.append(chair(left, 38, 14, 0.55, palette.WOOD, palette.WOOD_DARK))
    parts.append(awning(left, OUT_LEFT, 3, b - 5, 40, 12, 6, [PLUM, palette.CREAM_LIGHT]))
    for u in (6, 26):
        parts.append(window(left, u, 50, u + 16, 64, "#D8EEF2", palette.CREAM_LIGHT))
    parts.append(right.rect(a * 0.12, 0, a * 0.3, 30, palette.WOOD_DARK, line=1.6))
    for u in (a * 0.42, a * 0.7):
        parts.append(window(right, u, 12, u + 20, 30, "#D8EEF2", palette.CREAM_LIGHT))
        parts.append(window(right, u, 48, u + 20, 64, "#D8EEF2", palette.CREAM_LIGHT))
    # the roof sign: a big chair and a round table on a plum board
    board = Face(roof.at(a * 0.25, b * 0.9), (-g.UL[0], -g.UL[1]))
    parts.append(board.vline(4, 0, 12, INK, 2.4))
    parts.append(board.vline(b * 0.7, 0, 12, INK, 2.4))
    parts.append(board.rect(-4, 10, b * 0.78, 50, PLUM, line=2))
    parts.append(
        board.rect(-1, 13, b * 0.78 - 3, 47, "none", line=1.2, ink=palette.tint(PLUM, 0.5))
    )
    parts.append(chair(board, 5, 24, 0.95, palette.YOLK, palette.YOLK_SHADE))
    parts.append(board.rect(24, 28, 44, 31, palette.CREAM_LIGHT, line=1.4))
    parts.append(board.vline(34, 18, 28, palette.CREAM_LIGHT, 3))
    parts.append(board.rect(28, 16, 40, 18.5, palette.CREAM_LIGHT, line=1.2))
    return group(*parts)


def crate(doc, x, y, fill, kind):
    """A wooden crate of produce seen from the front, its bottom middle at (x, y)."""
    w, h = 17, 10
    parts = [
        rect(x - w / 2, y - h, w, h, palette.WOOD_LIGHT, 1.3),
        line([(x - w / 2, y - h / 2), (x + w / 2, y - h / 2)], palette.WOOD, 1),
    ]
    for i in range(3):
        cx = x - 5 + i * 5
        if kind == "round":
            parts.append(
                el("circle", cx=cx, cy=y - h - 2, r=3.2, fill=fill, stroke=INK, stroke_width=1)
            )
        elif kind == "leaf":
            parts.append(
                el(
                    "path",
                    d=shapes.blob(cx, y - h - 2.5, 3.6, 3.4),
                    fill=fill,
                    stroke=INK,
                    stroke_width=1,
                )
            )
        else:
            parts.append(
                el(
                    "path",
                    d=f"M{cx - 2:.1f} {y - h:.1f}L{cx:.1f} {y - h - 8:.1f}"
                    f"L{cx + 2:.1f} {y - h:.1f}Z",
                    fill=fill,
                    stroke=INK,
                    stroke_width=1,
                )
            )
    return group(*parts)


def carrot(x, y, s):
    """A carrot leaning to the right, its top at (x, y)."""
    body = (
        f"M{x - 6 * s:.1f} {y:.1f}Q{x:.1f} {y - 3 * s:.1f} {x + 6 * s:.1f} {y:.1f}"
        f"L{x + 1 * s:.1f} {y + 26 * s:.1f}Q{x:.1f} {y + 28 * s:.1f} {x - 1 * s:.1f} "
        f"{y + 26 * s:.1f}Z"
    )
    leaves = (
        f"M{x:.1f} {y:.1f}q{-6 * s:.1f} {-8 * s:.1f} {-3 * s:.1f} {-13 * s:.1f}"
        f"q{3 * s:.1f} {6 * s:.1f} {3 * s:.1f} {13 * s:.1f}q{2 * s:.1f} {-9 * s:.1f} "
        f"{7 * s:.1f} {-12 * s:.1f}q{-1 * s:.1f} {7 * s:.1f} {-7 * s:.1f} {12 * s:.1f}"
    )
    return group(
        el("path", d=leaves, fill=palette.LEAF, stroke=INK, stroke_width=1.4),
        el("path", d=body, fill=ORANGE, stroke=INK, stroke_width=1.6),
        line([(x - 3 * s, y + 7 * s), (x, y + 6 * s)], ORANGE_SHADE, 1.2),
        line([(x - 1.5 * s, y + 14 * s), (x + 2 * s, y + 13 * s)], ORANGE_SHADE, 1.2),
    )


def foodstore(doc):
    """The foodstuff wholesaler: an open market front under an orange striped awning, crates of
    greens, carrots and tomatoes, and a giant carrot on the roof."""
    base, a, b = g.FOOTPRINTS["foodstore"]
    h = 46
    body, left, right, roof = box(base, a, b, h, palette.CREAM, top="#F2D7A8")
    parts = [shadow(base, a, b, 12), body]
    for face, length in ((left, b), (right, a)):
        parts.append(face.rect(0, h - 8, length, h, ORANGE, line=1.6))
        parts.append(face.rect(0, 0, length, 6, palette.WOOD, line=1.3))
    # the open front on the street side: dark inside, shelves of produce
    parts.append(right.rect(6, 6, a - 6, 30, palette.WOOD_DARK, line=1.6))
    parts.append(right.rect(8, 8, a - 8, 28, "#7A4A2C", line=0))
    for v, colours in (
        (12, (palette.LEAF, ORANGE, palette.VERMILION, palette.YOLK)),
        (21, (palette.VERMILION, palette.LEAF, palette.YOLK, palette.LEAF_SHADE)),
    ):
        parts.append(right.hline(8, a - 8, v - 1, palette.WOOD_LIGHT, 2))
        for i, c in enumerate(colours):
            u = 13 + i * (a - 24) / 3
            x, y = right.at(u, v + 2)
            parts.append(
                el("path", d=shapes.blob(x, y, 4.5, 3.2), fill=c, stroke=INK, stroke_width=1)
            )
    parts.append(
        awning(right, OUT_RIGHT, 2, a - 2, 36, 14, 7, [ORANGE, palette.CREAM_LIGHT], stripes=7)
    )
    # crates out on the pavement in front
    for u, fill, kind in (
        (12, palette.LEAF, "leaf"),
        (31, palette.VERMILION, "round"),
        (50, ORANGE, "long"),
        (69, palette.YOLK, "round"),
    ):
        x, y = add(right.at(u, 0), OUT_RIGHT, 10)
        parts.append(crate(doc, x, y, fill, kind))
    # the side wall: a chalkboard of the day's prices and a window
    parts.append(left.rect(b * 0.15, 10, b * 0.45, 30, "#3D5A4A", line=1.6))
    for v in (16, 21, 26):
        parts.append(left.hline(b * 0.19, b * 0.4, v, palette.CREAM_LIGHT, 1.2, opacity=0.8))
    parts.append(window(left, b * 0.58, 12, b * 0.86, 30, "#D8EEF2", palette.CREAM_LIGHT))
    # the giant carrot on the roof, on a little stand
    cx, cy = roof.at(a * 0.55, b * 0.5)
    parts.append(line([(cx - 8, cy), (cx - 4, cy - 16), (cx + 8, cy - 16), (cx + 4, cy)], INK, 2.2))
    parts.append(carrot(cx - 2, cy - 52, 1.5))
    parts.append(crate(doc, cx - 24, cy + 2, palette.LEAF, "leaf"))
    parts.append(crate(doc, cx + 22, cy + 4, palette.VERMILION, "round"))
    return group(*parts)


def book(face, u, v, w, h, colour):
    return face.rect(u, v, u + w, v + h, colour, line=1.1)


SPINES = [
    palette.VERMILION,
    palette.INDIGO_LIGHT,
    palette.YOLK,
    palette.LEAF,
    LIME_SHADE,
    palette.SAKURA,
    palette.WOOD,
    palette.SEA,
]


def bookshelf(face, u0, u1, v0, rows):
    parts = []
    for r in range(rows):
        v = v0 + r * 9
        parts.append(face.hline(u0, u1, v, palette.WOOD_DARK, 1.6))
        u, i = u0 + 1, r * 3
        while u < u1 - 3:
            w = 2.4 + (i % 3) * 0.6
            parts.append(book(face, u, v + 0.8, w, 6 + (i % 2), SPINES[i % len(SPINES)]))
            u += w + 0.4
            i += 1
    return group(*parts)


def open_book(x, y, s):
    """An open book seen from the front, its spine's foot at (x, y)."""

    def page(side):
        return (
            f"M{x:.1f} {y:.1f}Q{x + side * 14 * s:.1f} {y - 6 * s:.1f} {x + side * 30 * s:.1f} "
            f"{y - 2 * s:.1f}L{x + side * 30 * s:.1f} {y - 26 * s:.1f}Q{x + side * 14 * s:.1f} "
            f"{y - 30 * s:.1f} {x:.1f} {y - 24 * s:.1f}Z"
        )

    lp, rp = page(-1), page(1)
    cover = (
        f"M{x:.1f} {y + 3 * s:.1f}Q{x - 15 * s:.1f} {y - 3 * s:.1f} {x - 33 * s:.1f} "
        f"{y + 1 * s:.1f}L{x - 33 * s:.1f} {y - 4 * s:.1f}L{x + 33 * s:.1f} {y - 4 * s:.1f}"
        f"L{x + 33 * s:.1f} "
        f"{y + 1 * s:.1f}Q{x + 15 * s:.1f} {y - 3 * s:.1f} {x:.1f} {y + 3 * s:.1f}Z"
    )
    lines = "".join(
        f"M{x + side * 6 * s:.1f} {y - (8 + k * 5) * s:.1f}Q{x + side * 16 * s:.1f} "
        f"{y - (11 + k * 5) * s:.1f} {x + side * 25 * s:.1f} {y - (8 + k * 5) * s:.1f}"
        for side in (-1, 1)
        for k in range(3)
    )
    return group(
        el("path", d=cover, fill=LIME_SHADE, stroke=INK, stroke_width=1.8),
        el("path", d=lp, fill=palette.CREAM_LIGHT, stroke=INK, stroke_width=1.8),
        el("path", d=rp, fill=palette.CREAM, stroke=INK, stroke_width=1.8),
        el("path", d=lines, fill="none", stroke=palette.WOOD_SHADE, stroke_width=1.4),
        motifs.blossom(x + 16 * s, y - 22 * s, 0.35 * s, palette.SAKURA),
    )


def bookstore(doc):
    """The recipe-book shop: cream walls under a green gable, windows full of coloured spines, a
    cart of books out front and a great open book on the ridge."""
    base, a, b = g.FOOTPRINTS["bookstore"]
    h = 48
    body, left, right = gable(base, a, b, h, 30, palette.CREAM, LIME, LIME_SHADE, along="b", eave=5)
    parts = [shadow(base, a, b, 2), body]
    parts.append(timber(left, b, h, (2, b - 2)))
    parts.append(timber(right, a, h, (2, a - 2)))
    # shop front on the street: two windows of shelves and a door between
    for u0, u1 in ((6, b * 0.38), (b * 0.62, b - 6)):
        parts.append(left.rect(u0, 9, u1, 38, palette.WOOD_DARK, line=1.6))
        parts.append(left.rect(u0 + 2, 11, u1 - 2, 36, "#F7EBD0", line=0))
        parts.append(bookshelf(left, u0 + 2, u1 - 2, 12, 3))
    parts.append(left.rect(b * 0.41, 0, b * 0.59, 32, LIME_SHADE, line=1.6))
    parts.append(left.rect(b * 0.44, 14, b * 0.56, 29, "#D8EEF2", line=1.1))
    parts.append(
        awning(left, OUT_LEFT, 3, b - 3, 42, 11, 5, [LIME, palette.CREAM_LIGHT], stripes=8)
    )
    parts.append(window(right, a * 0.25, 14, a * 0.75, 32, "#D8EEF2", palette.CREAM_LIGHT))
    # a cart of books on the pavement
    cx, cy = add(left.at(b * 0.2, 0), OUT_LEFT, 12)
    cart = Face((cx - 12, cy), (-g.UL[0], -g.UL[1]))
    parts.append(cart.rect(0, 4, 22, 12, palette.WOOD, line=1.4))
    parts.append(bookshelf(cart, 1, 21, 12, 1))
    for u in (2, 20):
        x, y = cart.at(u, 1.5)
        parts.append(el("circle", cx=x, cy=y, r=2.6, fill=INK))
    # the open book on the ridge
    roof_mid = Plane(base, h).at(a / 2, b * 0.55, 30)
    parts.append(line([roof_mid, (roof_mid[0], roof_mid[1] - 8)], INK, 2.4))
    parts.append(open_book(roof_mid[0], roof_mid[1] - 6, 1.05))
    return group(*parts)


def pot(x, y, r, body=COPPER, shade_=None):
    """A big pot seen from the front, its bottom middle at (x, y), with lid and handles."""
    shade_ = shade_ or palette.shade(body, 0.22)
    h = r * 1.1
    cup = (
        f"M{x - r:.1f} {y - h:.1f}H{x + r:.1f}V{y - r * 0.3:.1f}Q{x + r:.1f} {y:.1f} "
        f"{x + r * 0.7:.1f} {y:.1f}H{x - r * 0.7:.1f}Q{x - r:.1f} {y:.1f} {x - r:.1f} "
        f"{y - r * 0.3:.1f}Z"
    )
    lid = (
        f"M{x - r * 1.08:.1f} {y - h:.1f}Q{x:.1f} {y - h - r * 0.55:.1f} {x + r * 1.08:.1f} "
        f"{y - h:.1f}Z"
    )
    return group(
        el(
            "path",
            d=f"M{x - r * 1.25:.1f} {y - h * 0.75:.1f}h{r * 0.3:.1f}M{x + r * 0.95:.1f} "
            f"{y - h * 0.75:.1f}h{r * 0.3:.1f}",
            stroke=INK,
            stroke_width=max(2, r * 0.16),
        ),
        el("path", d=cup, fill=shade_, stroke=INK, stroke_width=1.8),
        el(
            "path",
            d=f"M{x - r * 0.85:.1f} {y - h + 2:.1f}H{x + r * 0.2:.1f}V{y - r * 0.2:.1f}"
            f"H{x - r * 0.85:.1f}Z",
            fill=body,
        ),
        el("path", d=lid, fill=STEEL, stroke=INK, stroke_width=1.8),
        el(
            "circle",
            cx=x,
            cy=y - h - r * 0.38,
            r=r * 0.14,
            fill=palette.WOOD_DARK,
            stroke=INK,
            stroke_width=1.2,
        ),
        line(
            [(x - r * 0.7, y - h * 0.55), (x - r * 0.7, y - h * 0.25)],
            palette.WHITE,
            1.6,
            opacity=0.7,
        ),
    )


def pan(x, y, r, handle=1):
    """A frying pan hanging by its handle from (x, y)."""
    cx, cy = x, y + 12 + r
    return group(
        line([(x, y), (cx, cy - r)], palette.WOOD_DARK, 3),
        el("circle", cx=cx, cy=cy, r=r, fill="#555A66", stroke=INK, stroke_width=1.5),
        el("circle", cx=cx, cy=cy, r=r * 0.65, fill="#6F7584"),
        el(
            "path",
            d=f"M{cx - r * 0.4:.1f} {cy - r * 0.3:.1f}q{r * 0.2:.1f} {-r * 0.3:.1f} "
            f"{r * 0.5:.1f} {-r * 0.3:.1f}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=1.2,
        ),
    )


def cookware(doc):
    """The cookware shop: white tiled walls with teal trim, copper pots in the window, pans
    hanging under the awning and a steaming giant pot on the roof."""
    base, a, b = g.FOOTPRINTS["cookware"]
    h = 74
    body, left, right, roof = box(base, a, b, h, "#F4F7F4", top="#DDE6E0")
    parts = [shadow(base, a, b, 12), body]
    for face, length in ((left, b), (right, a)):
        for v in range(8, h - 6, 7):
            parts.append(face.hline(0, length, v, "#CFDCD5", 0.9))
        for k in range(1, int(length // 7)):
            parts.append(face.vline(k * 7, 6, h - 8, "#CFDCD5", 0.9))
        parts.append(face.rect(0, h - 8, length, h, TEAL, line=1.6))
        parts.append(face.rect(0, 0, length, 6, TEAL_SHADE, line=1.3))
    # the street side: window of pots, door, awning with pans hanging
    parts.append(right.rect(5, 8, a * 0.55, 32, palette.CREAM_LIGHT, line=1.6))
    parts.append(right.rect(7, 10, a * 0.55 - 2, 30, "#D8EEF2", line=0))
    for u, r, c in ((11, 5, COPPER), (21, 4, "#6F7584"), (30, 4.5, palette.VERMILION)):
        x, y = right.at(u, 12)
        parts.append(pot(x, y, r, c))
    parts.append(right.rect(a * 0.64, 0, a * 0.88, 30, TEAL_SHADE, line=1.6))
    parts.append(right.rect(a * 0.68, 14, a * 0.84, 27, "#D8EEF2", line=1.1))
    parts.append(awning(right, OUT_RIGHT, 2, a - 2, 38, 12, 6, [TEAL, palette.CREAM_LIGHT]))
    for u, r in ((10, 4.2), (26, 5), (44, 4)):
        x, y = add(right.at(u, 38), OUT_RIGHT, 10)
        parts.append(pan(x, y + 6, r))
    parts.append(window(left, b * 0.2, 14, b * 0.45, 32, "#D8EEF2", palette.CREAM_LIGHT))
    parts.append(window(left, b * 0.58, 14, b * 0.83, 32, "#D8EEF2", palette.CREAM_LIGHT))
    # the upper floor: windows with flower boxes
    for face, length in ((left, b), (right, a)):
        for u in (length * 0.18, length * 0.58):
            parts.append(window(face, u, 46, u + length * 0.26, 60, "#D8EEF2", palette.CREAM_LIGHT))
            parts.append(face.rect(u - 1, 42, u + length * 0.26 + 1, 46, palette.WOOD, line=1.1))
            for k in range(3):
                x, y = face.at(u + 3 + k * length * 0.09, 47)
                parts.append(
                    el("circle", cx=x, cy=y, r=2, fill=palette.SAKURA, stroke=INK, stroke_width=0.8)
                )
    # the giant pot on the roof, steaming
    px, py = roof.at(a * 0.5, b * 0.5)
    for dx in (-9, 2, 12):
        parts.append(
            el(
                "path",
                d=f"M{px + dx:.1f} {py - 44:.1f}q-5 -6 0 -12t0 -12",
                fill="none",
                stroke=palette.WHITE,
                stroke_width=3.2,
            )
        )
        parts.append(
            el(
                "path",
                d=f"M{px + dx:.1f} {py - 44:.1f}q-5 -6 0 -12t0 -12",
                fill="none",
                stroke="#C9D8E0",
                stroke_width=1,
                opacity=0.6,
            )
        )
    parts.append(pot(px, py + 2, 20, COPPER))
    return group(*parts)


DRAW = {
    "my_shop": my_shop,
    "furniture": furniture,
    "foodstore": foodstore,
    "bookstore": bookstore,
    "cookware": cookware,
}
