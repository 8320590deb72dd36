"""The farm's plot sprites, each in its own frame and drawn about the point the farm layer
anchors it at: tree, windmill and its sails, the four animals of the livestock field, the
vegetable bed's greens, the fish of the nets, Grandpa in his two moods and the extension sign.

Animals face left; the layer mirrors them at random.
"""

from tool.kit import motifs, palette, portrait, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group

from town.iso import INK, line, rect

from . import layout as L

PIG, PIG_SHADE = "#F7A9B4", "#E07E8E"
COW, COW_SHADE = "#B97A4C", "#8E5631"
MILK, MILK_SHADE = palette.WHITE, "#DCD6CF"
HEN, HEN_SHADE = palette.CREAM_LIGHT, "#E6D7BF"


def _doc(size):
    return Doc(*size)


def leg(x, y, h, w, colour, hoof=INK):
    return group(
        rect(x - w / 2, y - h, w, h, colour, 2, rx=w / 3),
        el("rect", x=x - w / 2, y=y - 4, width=w, height=4, rx=1.5, fill=hoof),
    )


def eye(x, y, r=2.6):
    return group(
        el("circle", cx=x, cy=y, r=r, fill=INK),
        el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.38, fill=palette.WHITE),
    )


def blush(x, y):
    return el("ellipse", cx=x, cy=y, rx=4, ry=2.4, fill="#F47C8A", opacity=0.55)


def pig():
    w, h = L.ANIMAL
    doc = _doc(L.ANIMAL)
    body = shapes.blob(56, 46, 34, 22)
    head = shapes.blob(28, 38, 20, 18)
    doc.add(
        ground_shadow(w / 2 + 4, h - 3, 36, 5),
        el("path", d="M88 38q10 -4 6 -10q-5 -3 -4 4", fill="none", stroke=INK, stroke_width=2),
        leg(74, h - 2, 16, 9, PIG_SHADE),
        leg(46, h - 2, 16, 9, PIG_SHADE),
        shaded(doc, body, PIG, PIG_SHADE, line=2.4),
        leg(64, h - 1, 16, 9, PIG),
        leg(36, h - 1, 16, 9, PIG),
        shaded(doc, head, PIG, PIG_SHADE, line=2.4),
        el("path", d="M20 24L14 12L30 20Z", fill=PIG_SHADE, stroke=INK, stroke_width=2),
        el("path", d="M34 22L40 10L44 24Z", fill=PIG, stroke=INK, stroke_width=2),
        shaded(doc, shapes.blob(14, 42, 8, 6.5), "#F58FA0", "#D9677A", line=2),
        el("ellipse", cx=11.5, cy=42, rx=1.6, ry=2.2, fill=INK),
        el("ellipse", cx=16.5, cy=42, rx=1.6, ry=2.2, fill=INK),
        eye(24, 33),
        eye(36, 33),
        blush(34, 44),
        line([(50, 30), (64, 27)], palette.WHITE, 2.2, opacity=0.6),
    )
    return str(doc)


def cow(milk=False):
    w, h = L.ANIMAL
    doc = _doc(L.ANIMAL)
    base, shade = (MILK, MILK_SHADE) if milk else (COW, COW_SHADE)
    body = shapes.blob(58, 40, 34, 20)
    head = shapes.blob(24, 30, 16, 17)
    muzzle = shapes.blob(20, 42, 13, 8)
    parts = [
        ground_shadow(w / 2 + 4, h - 3, 38, 5),
        el("path", d="M90 34q8 10 2 24", fill="none", stroke=INK, stroke_width=2.2),
        el("path", d=shapes.blob(92, 58, 3, 4), fill=INK),
        leg(80, h - 2, 24, 9, shade),
        leg(50, h - 2, 24, 9, shade),
        shaded(doc, body, base, shade, line=2.4),
    ]
    if milk:
        for cx, cy, rx, ry in ((62, 34, 10, 7), (80, 46, 7, 6), (44, 48, 6, 5)):
            parts.append(
                el("path", d=shapes.blob(cx, cy, rx, ry, lean=0.2), fill=INK, opacity=0.85)
            )
        parts.append(
            el("path", d=shapes.blob(64, 60, 8, 5), fill="#F7A9B4", stroke=INK, stroke_width=1.6)
        )
    parts += [
        leg(70, h - 1, 24, 9, base),
        leg(40, h - 1, 24, 9, base),
        el(
            "path",
            d="M12 20Q2 18 4 12Q10 16 16 16Z",
            fill=palette.CREAM,
            stroke=INK,
            stroke_width=1.8,
        ),
        el(
            "path",
            d="M36 20Q44 16 42 10Q36 14 32 16Z",
            fill=palette.CREAM,
            stroke=INK,
            stroke_width=1.8,
        ),
        el("path", d="M8 26Q0 26 2 32Q8 32 12 30Z", fill=shade, stroke=INK, stroke_width=1.8),
        shaded(doc, head, base, shade, line=2.4),
        shaded(doc, muzzle, "#F6C3B0" if not milk else "#F7B9C0", "#E19A86", line=2),
        el("ellipse", cx=16, cy=42, rx=1.5, ry=2, fill=INK),
        el("ellipse", cx=24, cy=42, rx=1.5, ry=2, fill=INK),
        eye(18, 29),
        eye(30, 29),
        blush(32, 36),
    ]
    if milk:
        parts.append(el("path", d=shapes.blob(24, 22, 6, 4), fill=INK, opacity=0.85))
        parts.append(
            el("path", d="M18 50h12l-2 8h-8Z", fill=palette.YOLK, stroke=INK, stroke_width=1.6)
        )
    else:
        parts.append(
            el("path", d="M18 16q6 -6 12 0", fill="none", stroke=palette.WOOD_DARK, stroke_width=3)
        )
    parts.append(line([(52, 24), (68, 22)], palette.WHITE, 2.2, opacity=0.6))
    doc.add(*parts)
    return str(doc)


def hen():
    w, h = L.ANIMAL
    doc = _doc(L.ANIMAL)
    body = (
        "M30 40C30 24 44 18 58 26C68 22 82 16 88 20C86 30 84 38 80 46C76 60 62 66 48 64"
        "C36 62 30 54 30 40Z"
    )
    head = shapes.blob(32, 28, 13, 13)
    wing = "M50 38C58 34 70 36 74 44C70 52 58 54 50 48Z"
    egg = shapes.blob(80, 66, 7, 9)
    doc.add(
        ground_shadow(w / 2 + 2, h - 3, 30, 5),
        line([(46, 62), (44, h - 4), (40, h - 3)], palette.LANTERN, 2.6),
        line([(58, 62), (58, h - 4), (54, h - 3)], palette.LANTERN, 2.6),
        shaded(doc, body, HEN, HEN_SHADE, line=2.4),
        shaded(doc, wing, HEN, HEN_SHADE, line=2),
        el(
            "path",
            d="M26 18Q28 8 33 14Q36 6 40 14Q44 10 42 20Z",
            fill=palette.VERMILION,
            stroke=INK,
            stroke_width=1.8,
        ),
        shaded(doc, head, HEN, HEN_SHADE, line=2.4),
        el("path", d="M20 28L12 31L20 34Z", fill=palette.YOLK, stroke=INK, stroke_width=1.6),
        el(
            "path",
            d="M22 34Q20 42 25 40Q27 36 25 34Z",
            fill=palette.VERMILION,
            stroke=INK,
            stroke_width=1.4,
        ),
        eye(29, 26, 2.4),
        blush(36, 33),
        shaded(doc, egg, palette.CREAM_LIGHT, "#EAD9BB", line=2, shift=(-2, -2)),
        line([(40, 30), (52, 27)], palette.WHITE, 2, opacity=0.7),
    )
    return str(doc)


def greens():
    """The vegetable bed's produce: a bunch of leafy greens over its mound."""
    w, h = L.VEGETABLE
    doc = _doc(L.VEGETABLE)
    cx, base = w / 2, h - 4
    parts = [ground_shadow(cx + 2, h - 4, 24, 4)]
    leaves = [(-17, -14, -26), (-8, -8, -36), (2, 0, -40), (11, 8, -34), (18, 14, -24)]
    for i, (dx, lean, top) in enumerate(leaves):
        x0 = cx + dx * 0.4
        tip = (cx + dx + lean * 0.4, base + top)
        d = (
            f"M{x0 - 3:.1f} {base:.1f}C{x0 - 12 + lean * 0.2:.1f} {base - 14:.1f} "
            f"{tip[0] - 10:.1f} {tip[1] + 8:.1f} {tip[0]:.1f} {tip[1]:.1f}"
            f"C{tip[0] + 10:.1f} {tip[1] + 8:.1f} {x0 + 12 + lean * 0.2:.1f} {base - 14:.1f} "
            f"{x0 + 3:.1f} {base:.1f}Z"
        )
        colour = palette.LEAF if i % 2 == 0 else "#6FAE43"
        parts.append(shaded(doc, d, colour, palette.LEAF_SHADE, line=2, shift=(-2, -2)))
        parts.append(
            line(
                [(x0, base - 2), ((x0 + tip[0]) / 2, (base + tip[1]) / 2 + 2)],
                palette.tint(palette.LEAF, 0.45),
                1.4,
            )
        )
    parts.append(shaded(doc, shapes.blob(cx, base - 2, 16, 5), "#B98A5E", "#8F6440", line=1.8))
    doc.add(*parts)
    return str(doc)


def fish():
    """A fish leaping from the net with a splash; drawn about its middle."""
    w, h = L.FISH
    doc = _doc(L.FISH)
    body = "M10 30C18 16 36 12 48 22L58 14C58 22 58 30 58 36L48 30C38 42 18 42 10 30Z"
    doc.add(
        el("ellipse", cx=w / 2, cy=h - 8, rx=24, ry=6, fill=palette.CREAM_LIGHT, opacity=0.8),
        el(
            "path",
            d="M14 48q-4 -8 -10 -6M50 48q4 -8 10 -6M32 50v-8",
            fill="none",
            stroke=palette.CREAM_LIGHT,
            stroke_width=3,
        ),
        group(
            shaded(doc, body, "#7DB6D8", "#4E88B2", line=2.4),
            el(
                "path",
                d="M22 36Q32 40 44 32",
                fill="none",
                stroke=palette.CREAM_LIGHT,
                stroke_width=3,
            ),
            el("path", d="M28 18Q32 10 38 16", fill="#4E88B2", stroke=INK, stroke_width=1.8),
            eye(19, 26, 2.4),
            line([(24, 21), (36, 18)], palette.WHITE, 2, opacity=0.7),
            transform=f"rotate(-14 {w / 2} {h / 2})",
        ),
    )
    return str(doc)


def tree():
    """An orchard tree heavy with fruit, standing on the frame's bottom middle."""
    w, h = L.TREE
    doc = _doc(L.TREE)
    cx, base = w / 2, h - 4
    trunk = (
        f"M{cx - 7} {base}C{cx - 5} {base - 20} {cx - 6} {base - 34} {cx - 4} {base - 44}"
        f"H{cx + 4}C{cx + 6} {base - 34} {cx + 5} {base - 20} {cx + 7} {base}Z"
    )
    crown = (
        shapes.blob(cx - 24, base - 58, 26, 24)
        + shapes.blob(cx + 24, base - 60, 27, 25)
        + shapes.blob(cx, base - 84, 32, 28)
    )
    parts = [
        ground_shadow(cx + 6, base, 40, 7),
        shaded(doc, trunk, palette.WOOD, palette.WOOD_DARK, line=2.3),
        line([(cx, base - 40), (cx - 16, base - 54)], palette.WOOD_DARK, 4),
        el("path", d=crown, fill=INK, stroke=INK, stroke_width=5),
        shaded(doc, crown, palette.LEAF, palette.LEAF_SHADE, line=0, shift=(-4, -5)),
        el(
            "path",
            d=f"M{cx - 40} {base - 66}Q{cx - 34} {base - 90} {cx - 8} {base - 104}",
            fill="none",
            stroke=palette.tint(palette.LEAF, 0.45),
            stroke_width=3.4,
        ),
    ]
    for fx, fy in (
        (-30, -50),
        (-10, -64),
        (14, -48),
        (30, -70),
        (-4, -92),
        (20, -96),
        (-30, -80),
        (38, -52),
    ):
        x, y = cx + fx, base + fy
        parts.append(
            shaded(
                doc,
                shapes.blob(x, y, 6.5, 6.2),
                palette.VERMILION,
                palette.VERMILION_SHADE,
                line=1.8,
                shift=(-1.5, -2),
            )
        )
        parts.append(line([(x, y - 6), (x + 2, y - 9)], palette.WOOD_DARK, 1.4))
        parts.append(el("circle", cx=x - 2, cy=y - 2, r=1.4, fill=palette.WHITE, opacity=0.8))
    doc.add(*parts)
    return str(doc)


def windmill_body():
    """The windmill's tower; its sails turn about the point 119 above its bottom middle."""
    w, h = L.WINDMILL
    doc = _doc(L.WINDMILL)
    cx, base = w / 2, h - 2
    hub_y = base - L.SAIL_HUB
    tower = f"M{cx - 30} {base}L{cx - 20} {hub_y + 6}H{cx + 20}L{cx + 30} {base}Z"
    cap = (
        f"M{cx - 24} {hub_y + 8}"
        f"C{cx - 24} {hub_y - 12} {cx - 12} {hub_y - 22} {cx} {hub_y - 24}"
        f"C{cx + 12} {hub_y - 22} {cx + 24} {hub_y - 12} {cx + 24} {hub_y + 8}Z"
    )
    parts = [
        ground_shadow(cx + 6, base, 36, 6),
        shaded(doc, tower, palette.WOOD_LIGHT, palette.WOOD_SHADE, line=2.4),
    ]
    for k in range(-2, 3):
        parts.append(line([(cx + k * 10, base - 1), (cx + k * 6.6, hub_y + 8)], palette.WOOD, 1.3))
    parts.append(rect(cx - 30, base - 60, 60, 6, palette.WOOD, 1.8, rx=2))
    for k in range(7):
        parts.append(
            line(
                [(cx - 27 + k * 9, base - 60), (cx - 27 + k * 9, base - 70)], palette.WOOD_DARK, 1.6
            )
        )
    parts.append(line([(cx - 30, base - 70), (cx + 30, base - 70)], palette.WOOD_DARK, 1.8))
    parts += [
        el(
            "path",
            d=f"M{cx - 9} {base}V{base - 22}Q{cx} {base - 32} {cx + 9} {base - 22}V{base}Z",
            fill=palette.WOOD_DARK,
            stroke=INK,
            stroke_width=2,
        ),
        rect(cx - 7, base - 78, 14, 14, "#BFE6F2", 1.8, rx=3),
        shaded(doc, cap, palette.INDIGO_LIGHT, palette.INDIGO, line=2.4),
        el("circle", cx=cx, cy=hub_y - 26, r=3, fill=palette.YOLK, stroke=INK, stroke_width=1.4),
    ]
    doc.add(*parts)
    return str(doc)


def windmill_sails():
    """Four lattice sails about the frame's middle."""
    w, h = L.SAILS
    doc = _doc(L.SAILS)
    cx, cy = w / 2, h / 2
    parts = []
    for k in range(4):
        blade = group(
            rect(cx - 2.5, 6, 5, cy - 6, palette.WOOD, 1.6),
            rect(cx + 2.5, 8, 16, cy - 20, palette.CREAM_LIGHT, 1.8),
            *(
                line(
                    [(cx + 2.5, 8 + j * (cy - 20) / 4), (cx + 18.5, 8 + j * (cy - 20) / 4)],
                    palette.WOOD_SHADE,
                    1,
                )
                for j in range(1, 4)
            ),
            line([(cx + 10.5, 8), (cx + 10.5, cy - 12)], palette.WOOD_SHADE, 1),
            transform=f"rotate({k * 90} {cx} {cy})",
        )
        parts.append(blade)
    parts += [
        el("circle", cx=cx, cy=cy, r=7, fill=palette.WOOD_DARK, stroke=INK, stroke_width=2),
        el("circle", cx=cx - 1.5, cy=cy - 1.5, r=2.4, fill=palette.WOOD_LIGHT),
    ]
    doc.add(*parts)
    return str(doc)


def extend_sign():
    """The sign Grandpa sells one more plot by: a stake with a round '+' board."""
    w, h = L.EXTEND
    doc = _doc(L.EXTEND)
    cx = w / 2
    doc.add(
        ground_shadow(cx + 3, h - 3, 14, 3),
        rect(cx - 3, 28, 6, h - 30, palette.WOOD, 2, rx=2),
        shaded(doc, shapes.blob(cx, 24, 22, 21), palette.YOLK, palette.YOLK_SHADE, line=2.6),
        el(
            "circle",
            cx=cx,
            cy=24,
            r=15,
            fill=palette.CREAM_LIGHT,
            stroke=palette.WOOD_SHADE,
            stroke_width=1.4,
        ),
        el(
            "path",
            d=f"M{cx - 8} 24H{cx + 8}M{cx} 16V32",
            stroke=palette.VERMILION,
            stroke_width=5.5,
        ),
        el(
            "path",
            d=f"M{cx - 14} 14Q{cx - 10} 6 {cx - 2} 5",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.4,
        ),
    )
    return str(doc)


LAUGH = (
    '<path d="M-13 108L13 108C13 121 7 128 0 128C-7 128 -13 121 -13 108Z" fill="#93322B"/>'
    '<path d="M7 125C5 127 2.5 128 0 128C-2.5 128 -5 127 -7 125C-5 122 -2.5 121 0 121'
    'C2.5 121 5 122 7 125Z" fill="#F68F8F"/>'
    '<path d="M-13 108L13 108C13 121 7 128 0 128C-7 128 -13 121 -13 108Z" fill="none" '
    'stroke="#4A2A1E" stroke-width="1.7"/>'
)
SHIRT, SHIRT_SHADE = "#7DB84A", "#5A9A44"
DENIM, DENIM_SHADE = "#3E5C92", "#2F4B7C"
HEAD_SCALE = 0.55


def _head(laughing):
    stack = portrait.layers("elder-portraits", "grandpa-portrait")
    if laughing:
        stack = portrait.swap_face(stack, mouth=LAUGH)
    head = next(layer for layer in stack if layer.attrib.get("id", "").endswith("-head"))
    import xml.etree.ElementTree as ElementTree

    return ElementTree.tostring(head, encoding="unicode")


def _arm(doc, shoulder, hand, colour=SHIRT, shade=SHIRT_SHADE):
    (x0, y0), (x1, y1) = shoulder, hand
    d = (
        f"M{x0 - 6:.1f} {y0:.1f}Q{(x0 + x1) / 2 - 8:.1f} {(y0 + y1) / 2:.1f} {x1 - 5:.1f} "
        f"{y1:.1f}L{x1 + 5:.1f} {y1:.1f}Q{(x0 + x1) / 2 + 6:.1f} {(y0 + y1) / 2:.1f} "
        f"{x0 + 6:.1f} {y0:.1f}Z"
    )
    return group(
        shaded(doc, d, colour, shade, line=2.3, shift=(-2, -2)),
        shaded(
            doc, shapes.blob(x1, y1 + 2, 6.5, 6), palette.SKIN, "#F0C09E", line=2, shift=(-1, -1)
        ),
    )


def basket(doc, x, y):
    """A basket brimming with produce, its bottom middle at (x, y)."""
    body = f"M{x - 22} {y - 24}H{x + 22}L{x + 17} {y}H{x - 17}Z"
    return group(
        shaded(doc, shapes.blob(x - 10, y - 27, 9, 8), palette.LEAF, palette.LEAF_SHADE, line=1.8),
        shaded(
            doc,
            shapes.blob(x + 9, y - 26, 7, 7),
            palette.VERMILION,
            palette.VERMILION_SHADE,
            line=1.8,
        ),
        el(
            "path",
            d=f"M{x - 1} {y - 26}L{x + 4} {y - 44}L{x + 8} {y - 26}Z",
            fill="#FF8A1E",
            stroke=INK,
            stroke_width=1.6,
        ),
        el(
            "path",
            d=f"M{x + 4} {y - 44}q-4 -6 -2 -9M{x + 4} {y - 44}q3 -6 6 -7",
            fill="none",
            stroke=palette.LEAF_DARK,
            stroke_width=2,
        ),
        shaded(doc, body, palette.WOOD_LIGHT, palette.WOOD_SHADE, line=2.3, shift=(-2, -2)),
        *(
            line([(x - 20 + k * 8, y - 23), (x - 16 + k * 6.4, y - 1)], palette.WOOD, 1.2)
            for k in range(6)
        ),
        line([(x - 21, y - 12), (x + 20, y - 12)], palette.WOOD, 1.2),
    )


def grandpa(laughing=False):
    """Grandpa with his gift: holding out a basket of produce, or cheering with his arms up
    as it flies out to the player."""
    w, h = L.GRANDPA
    doc = _doc(L.GRANDPA)
    cx, base = w / 2, h - 3
    parts = [ground_shadow(cx + 4, base, 34, 5)]
    # legs and boots
    for dx in (-9, 9):
        parts.append(rect(cx + dx - 6, base - 34, 12, 28, DENIM_SHADE, 2.2, rx=3))
        parts.append(
            el(
                "path",
                d=shapes.blob(cx + dx + (-2 if dx < 0 else 2), base - 4, 9, 5),
                fill=palette.WOOD_DARK,
                stroke=INK,
                stroke_width=2,
            )
        )
    torso = (
        f"M{cx - 22} {base - 30}"
        f"C{cx - 24} {base - 54} {cx - 22} {base - 72} {cx - 12} {base - 80}H{cx + 12}"
        f"C{cx + 22} {base - 72} {cx + 24} {base - 54} {cx + 22} {base - 30}Z"
    )
    bib = f"M{cx - 16} {base - 30}V{base - 62}H{cx + 16}V{base - 30}Z"
    parts += [
        shaded(doc, torso, SHIRT, SHIRT_SHADE, line=2.4),
        shaded(doc, bib, DENIM, DENIM_SHADE, line=2.2, shift=(-2, -2)),
        line([(cx - 14, base - 62), (cx - 10, base - 80)], DENIM, 3.2),
        line([(cx + 14, base - 62), (cx + 10, base - 80)], DENIM, 3.2),
        el("circle", cx=cx - 12, cy=base - 58, r=2, fill=palette.YOLK, stroke=INK, stroke_width=1),
        el("circle", cx=cx + 12, cy=base - 58, r=2, fill=palette.YOLK, stroke=INK, stroke_width=1),
        rect(cx - 7, base - 52, 14, 10, "none", 1.4, ink=DENIM_SHADE, rx=2),
        el(
            "path",
            d=(
                f"M{cx - 12} {base - 82}Q{cx} {base - 74} {cx + 12} {base - 82}"
                f"L{cx + 6} {base - 66}H{cx - 6}Z"
            ),
            fill=palette.WHITE,
            stroke=INK,
            stroke_width=1.8,
        ),
    ]
    shoulders = ((cx - 19, base - 74), (cx + 19, base - 74))
    if not laughing:
        parts.append(_arm(doc, shoulders[0], (cx - 16, base - 40)))
        parts.append(_arm(doc, shoulders[1], (cx + 16, base - 40)))
    head_y = base - 80 - 125 * HEAD_SCALE + 8
    parts.append(
        group(_head(laughing), transform=f"translate({cx} {head_y:.1f}) scale({HEAD_SCALE})")
    )
    if laughing:
        parts.append(_arm(doc, shoulders[0], (cx - 48, base - 104)))
        parts.append(_arm(doc, shoulders[1], (cx + 48, base - 104)))
        for sx, sy, turn in ((cx - 50, base - 128, 0), (cx + 52, base - 124, 30)):
            parts.append(motifs.blossom(sx, sy, 0.5, palette.YOLK, turn))
    else:
        parts.append(basket(doc, cx, base - 26))
    doc.add(*parts)
    return str(doc)
