"""The loading screen: the diner on a spring morning under the game's title (in each language),
and the blinking "NOW LOADING" label, which both languages read."""

import re
import runpy
from pathlib import Path

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, picture

SIZE = (720, 960)
LABEL = (330, 64)
HORIZON = 600
STREET = 866

# The title is the title logo's own composition, placed on the sky.
_TITLE = runpy.run_path(str(Path(__file__).resolve().parent.parent / "title" / "assets.py"))


def embedded(svg_text, prefix, x, y, scale=1.0):
    """Another picture's SVG placed in this one, its ids made its own."""
    body = svg_text[svg_text.index(">", svg_text.index("<svg")) + 1 : svg_text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', rf'id="{prefix}\1"', body)
    body = re.sub(r"url\(#([^)]+)\)", rf"url(#{prefix}\1)", body)
    body = re.sub(r'href="#([^"]+)"', rf'href="#{prefix}\1"', body)
    return group(body, transform=f"translate({x} {y}) scale({scale})")


def sky(doc):
    w, h = SIZE
    doc.define(
        el(
            "linearGradient",
            el("stop", offset="0", stop_color="#BFE6F3")
            + el("stop", offset="0.55", stop_color="#E4F4F4")
            + el("stop", offset="1", stop_color=palette.CREAM),
            id="sky",
            x1=0,
            y1=0,
            x2=0,
            y2=1,
        )
    )
    doc.define(
        el(
            "radialGradient",
            el("stop", offset="0", stop_color=palette.WHITE, stop_opacity=0.9)
            + el("stop", offset="0.35", stop_color="#FFF3C4", stop_opacity=0.7)
            + el("stop", offset="1", stop_color="#FFF3C4", stop_opacity=0),
            id="sun",
        )
    )
    return group(
        el("rect", width=w, height=HORIZON + 40, fill="url(#sky)"),
        el("circle", cx=548, cy=104, r=150, fill="url(#sun)"),
        el("circle", cx=548, cy=104, r=34, fill="#FFF7D6"),
    )


def cloud(cx, cy, scale):
    puffs = [(-34, 6, 26, 18), (-8, -6, 30, 24), (24, 0, 26, 20), (48, 10, 18, 13), (4, 14, 48, 13)]
    d = "".join(
        shapes.blob(cx + dx * scale, cy + dy * scale, rx * scale, ry * scale)
        for dx, dy, rx, ry in puffs
    )
    return group(
        el("path", d=d, fill="#D6EEF5", transform="translate(3 4)"),
        el("path", d=d, fill=palette.WHITE, opacity=0.92),
    )


def bird(x, y, size):
    lift = y - size * 0.6
    d = f"M{x - size} {y}Q{x - size / 2} {lift} {x} {y}Q{x + size / 2} {lift} {x + size} {y}"
    return el("path", d=d, fill="none", stroke=palette.INK, stroke_width=2.2, opacity=0.7)


def hills():
    w = SIZE[0]
    h = HORIZON
    far = (
        f"M0 {h - 20}Q120 {h - 80} 250 {h - 40}Q380 {h - 95} 520 {h - 45}"
        f"Q630 {h - 80} {w} {h - 50}V{h + 60}H0Z"
    )
    near = f"M0 {h + 10}Q150 {h - 30} 330 {h + 5}Q520 {h - 35} {w} {h}V{h + 80}H0Z"
    meadow = f"M0 {HORIZON + 40}Q360 {HORIZON + 20} {w} {HORIZON + 40}V{STREET}H0Z"
    bushes = "".join(
        shapes.blob(x, STREET - 12 - (x * 7 % 11), 34 + (x % 3) * 6, 22)
        for x in range(-10, w + 40, 52)
    )
    return group(
        el("path", d=far, fill=palette.tint(palette.LEAF, 0.55)),
        el("path", d=near, fill=palette.tint(palette.LEAF, 0.3)),
        el("path", d=meadow, fill=palette.tint(palette.LEAF, 0.12)),
        el("path", d=bushes, fill=palette.INK, stroke=palette.INK, stroke_width=5),
        el("path", d=bushes, fill=palette.LEAF),
        el(
            "path",
            d=bushes,
            fill=palette.tint(palette.LEAF, 0.25),
            transform="translate(-3 -5)",
            opacity=0.8,
        ),
    )


def roof(doc, x, y, w, h):
    """A blue-tiled roof: a swept eave with rows of round tiles and ridge caps."""
    d = (
        f"M{x - 26} {y + h}Q{x - 8} {y + h - 10} {x + 14} {y}H{x + w - 14}"
        f"Q{x + w + 8} {y + h - 10} {x + w + 26} {y + h}Z"
    )
    rows = []
    for r in range(3):
        ty = y + 10 + r * (h - 16) / 3
        left = x + 8 - r * 10
        right = x + w - 8 + r * 10
        tiles = "".join(shapes.blob(tx, ty + 6, 6.5, 5) for tx in range(int(left), int(right), 14))
        rows.append(el("path", d=tiles, fill=palette.INDIGO, opacity=0.55))
    return group(
        shaded(doc, d, palette.INDIGO_LIGHT, palette.INDIGO, shift=(-3, -5)),
        group(*rows, clip_path=doc.clip(d)),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=3),
        el(
            "path",
            d=shapes.slab(x + 4, y - 9, w - 8, 13, 6),
            fill=palette.INDIGO,
            stroke=palette.INK,
            stroke_width=2.6,
        ),
    )


def noren(doc, cx, top, w, h):
    """The indigo shop curtain in four panels, the middle two with the bowl emblem."""
    parts = []
    panel_w = w / 4
    for i in range(4):
        x = cx - w / 2 + i * panel_w
        d = shapes.slab(x + 1.5, top, panel_w - 3, h, 5, soft=0.8)
        parts.append(shaded(doc, d, palette.INDIGO_LIGHT, palette.INDIGO, line=2.4, shift=(-2, -3)))
    parts.append(
        el(
            "circle",
            cx=cx,
            cy=top + h * 0.48,
            r=26,
            fill=palette.CREAM,
            stroke=palette.INK,
            stroke_width=2.4,
        )
    )
    parts.append(
        motifs.use(
            doc, "dish-egg", transform=f"translate({cx - 21} {top + h * 0.48 - 20}) scale(0.33)"
        )
    )
    parts.append(
        el(
            "rect",
            x=cx - w / 2 - 6,
            y=top - 8,
            width=w + 12,
            height=9,
            rx=4,
            fill=palette.WOOD_DARK,
            stroke=palette.INK,
            stroke_width=2.2,
        )
    )
    return group(*parts)


def window(doc, x, y, w, h):
    frame = shapes.slab(x, y, w, h, 6, soft=0.8)
    bars = (
        "".join(f"M{x + w * k / 3:.1f} {y}V{y + h}" for k in (1, 2)) + f"M{x} {y + h / 2}H{x + w}"
    )
    return group(
        el("path", d=frame, fill="#FFE9A8"),
        el(
            "path",
            d=shapes.blob(x + w * 0.35, y + h * 0.4, w * 0.3, h * 0.3),
            fill=palette.WHITE,
            opacity=0.5,
        ),
        el("path", d=bars, stroke=palette.WOOD_DARK, stroke_width=2.4, fill="none"),
        el("path", d=frame, fill="none", stroke=palette.INK, stroke_width=2.6),
    )


def diner(doc):
    """The little diner: a wooden front under a tiled roof, curtain, lanterns and pots."""
    cx = SIZE[0] / 2
    left, right = 196, 524
    wall_top, base = 690, STREET
    wall = shapes.slab(left, wall_top, right - left, base - wall_top, 6, soft=0.8)
    upper = shapes.slab(left + 40, 596, right - left - 80, 90, 6, soft=0.8)
    boards = "".join(f"M{x} {wall_top + 6}V{base - 4}" for x in range(left + 22, right - 10, 22))
    door = shapes.slab(cx - 70, 756, 140, base - 756, 4, soft=0.8)
    return group(
        ground_shadow(cx, base + 4, 210, 12),
        shaded(doc, upper, palette.CREAM, palette.CREAM_SHADE, shift=(-2, -3)),
        window(doc, left + 64, 614, 60, 44),
        window(doc, right - 124, 614, 60, 44),
        roof(doc, left + 30, 566, right - left - 60, 34),
        shaded(doc, wall, palette.WOOD_LIGHT, palette.WOOD, shift=(-3, -4)),
        group(
            el("path", d=boards, stroke=palette.WOOD, stroke_width=1.4, fill="none", opacity=0.7),
            clip_path=doc.clip(wall),
        ),
        el("path", d=wall, fill="none", stroke=palette.INK, stroke_width=3),
        roof(doc, left - 4, 664, right - left + 8, 36),
        shaded(doc, door, "#FFE2A0", palette.YOLK_SHADE, line=2.6, shift=(-2, -3)),
        el("path", d=f"M{cx} 760V{base}", stroke=palette.WOOD_DARK, stroke_width=2.4),
        window(doc, left + 22, 770, 62, 52),
        window(doc, right - 84, 770, 62, 52),
        noren(doc, cx, 716, 170, 64),
        motifs.use(doc, "lantern", transform=f"translate({left + 6} 734) scale(1.15)"),
        motifs.use(doc, "lantern", transform=f"translate({right - 6} 734) scale(1.15)"),
        motifs.use(doc, "flowerpot", transform=f"translate({left - 24} {base + 2}) scale(0.62)"),
        motifs.use(doc, "flowerpot", transform=f"translate({right + 24} {base + 2}) scale(0.62)"),
        el(
            "rect",
            x=left - 8,
            y=base - 10,
            width=right - left + 16,
            height=12,
            rx=4,
            fill="#CFC3AE",
            stroke=palette.INK,
            stroke_width=2.4,
        ),
    )


def sakura_tree(doc, x, base, scale, flip=False):
    """A cherry tree: a curved trunk and a crown of pink puffs dotted with blossoms."""
    s = scale
    trunk = (
        f"M{x - 12 * s} {base}C{x - 8 * s} {base - 80 * s} {x - 30 * s} {base - 150 * s} "
        f"{x - 20 * s} {base - 210 * s}L{x + 2 * s} {base - 206 * s}"
        f"C{x - 6 * s} {base - 150 * s} {x + 14 * s} {base - 80 * s} {x + 14 * s} {base}Z"
    )
    puffs = [
        (-60, -230, 62, 48),
        (10, -262, 70, 54),
        (70, -222, 58, 46),
        (-20, -196, 64, 40),
        (44, -186, 50, 36),
        (-84, -190, 40, 32),
    ]
    crown = "".join(
        shapes.blob(x + dx * s, base + dy * s, rx * s, ry * s) for dx, dy, rx, ry in puffs
    )
    flowers = [
        motifs.blossom(
            x + dx * s,
            base + dy * s,
            0.9 * s,
            palette.WHITE if i % 3 == 0 else palette.SAKURA_LIGHT,
            turn=i * 37,
        )
        for i, (dx, dy) in enumerate(
            [
                (-70, -236),
                (-30, -270),
                (20, -286),
                (64, -252),
                (90, -214),
                (-50, -200),
                (8, -220),
                (40, -196),
                (-92, -196),
                (-8, -250),
            ]
        )
    ]
    branch = (
        f"M{x - 14 * s} {base - 150 * s}Q{x - 40 * s} {base - 170 * s} "
        f"{x - 62 * s} {base - 196 * s}L{x - 54 * s} {base - 202 * s}"
        f"Q{x - 34 * s} {base - 180 * s} {x - 10 * s} {base - 166 * s}Z"
    )
    # The puffs are outlined once, round their outer edge: ink under, pink over.
    tree = group(
        shaded(
            doc,
            branch,
            palette.WOOD_DARK,
            palette.shade(palette.WOOD_DARK, 0.3),
            line=2.4,
            shift=(-1, -1),
        ),
        shaded(
            doc, trunk, palette.WOOD_DARK, palette.shade(palette.WOOD_DARK, 0.3), shift=(-2, -2)
        ),
        el("path", d=crown, fill=palette.INK, stroke=palette.INK, stroke_width=6),
        shaded(doc, crown, palette.SAKURA_LIGHT, palette.SAKURA, line=0, shift=(-4, -6)),
        *flowers,
    )
    if flip:
        tree = group(tree, transform=f"translate({2 * x} 0) scale(-1 1)")
    return tree


def petals():
    spots = [
        (120, 500, 20),
        (230, 560, 70),
        (610, 470, 140),
        (470, 540, 200),
        (80, 700, 30),
        (650, 640, 100),
        (300, 520, 250),
        (560, 760, 300),
    ]
    return group(*(motifs.blossom(x, y, 0.5, palette.SAKURA, turn=t) for x, y, t in spots))


def street():
    w, h = SIZE
    stones = []
    for row, y in enumerate(range(STREET + 6, h + 20, 26)):
        offset = -30 if row % 2 else 0
        for x in range(offset, w + 60, 62):
            stones.append(shapes.slab(x + 3, y, 56, 21, 8, soft=0.7))
    return group(
        el("rect", y=STREET, width=w, height=h - STREET, fill="#D9CDB8"),
        el("path", d="".join(stones), fill="#EFE6D6", stroke="#C9BBA2", stroke_width=1.2),
        el("path", d=f"M0 {STREET}H{w}", stroke=palette.INK, stroke_width=2.4, opacity=0.5),
    )


def background(language):
    doc = Doc(*SIZE)
    title = _TITLE["title"](language).text
    doc.add(
        sky(doc),
        cloud(150, 118, 1.1),
        cloud(600, 300, 0.8),
        cloud(90, 420, 0.7),
        bird(430, 84, 10),
        bird(462, 66, 7),
        bird(404, 58, 6),
        hills(),
        street(),
        sakura_tree(doc, 96, STREET - 4, 1.15),
        sakura_tree(doc, 624, STREET - 4, 1.05, flip=True),
        diner(doc),
        petals(),
        embedded(title, "title-", 90, 176),
    )
    return composed(f"loading background ({language})", str(doc))


def label():
    w, h = LABEL
    doc = Doc(w, h)
    body = shapes.slab(3, 4, w - 6, h - 12, (h - 12) / 2, soft=0.6)
    caption = "NOW LOADING"
    lettering.check_fit(caption, 26, w - 90, "the loading label")
    doc.add(
        el(
            "path",
            d=shapes.slab(3, 8, w - 6, h - 12, (h - 12) / 2, soft=0.6),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, body, palette.CREAM_LIGHT, palette.CREAM_SHADE, shift=(-2, -3)),
        lettering.on_cream(caption, w / 2 + 14, (h - 8) / 2 + 2, 26, palette.INK),
        motifs.use(doc, "dish-egg", transform="translate(18 10) scale(0.3)"),
    )
    return composed("loading label", str(doc))


OUTPUTS = [
    picture("image/loading_background.png", background("ja"), SIZE),
    picture("image/loading_background_e.png", background("en"), SIZE),
    picture("image/loading_label_loading.png", label(), LABEL),
]
