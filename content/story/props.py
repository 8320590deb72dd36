"""The story's props and marks: what the cast holds, eats and fries, and the marks that
spring up over their heads. Each is drawn about its own centre, at the size the scene gives it."""

import math

from tool.kit import palette, rooms
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, text

from .draw import inked


def chocolate_stack(width=140, height=110):
    """The chocolate shop's leftovers: bars in brown wrappers, stacked."""
    doc = Doc(width, height)
    for row in range(4):
        for col in range(3 - row % 2):
            x = 8 + col * 42 + (row % 2) * 21
            y = height - 8 - (row + 1) * 22
            bar = f"M{x} {y}h38v20h-38Z"
            doc.add(shaded(doc, bar, "#7A4A2E", line=1.6))
            doc.add(
                inked(
                    "rect", x=x + 12, y=y + 2, width=14, height=16, fill=palette.VERMILION, line=1
                )
            )
    return str(doc)


def bubble_mark(kind, size=60):
    """A mark over a head: "!" surprise, a light bulb, sweat, a tummy rumble, sparkles."""
    doc = Doc(size, size)
    c = size / 2
    if kind == "bang":
        doc.add(shaded(doc, f"M{c - 6} 6h12l-3 {size - 26}h-6Z", palette.VERMILION, line=1.8))
        doc.add(inked("circle", cx=c, cy=size - 10, r=6, fill=palette.VERMILION, line=1.8))
    elif kind == "bulb":
        doc.add(rooms.glow(c, c - 4, c, c, opacity=0.45, rings=4))
        doc.add(
            shaded(
                doc,
                f"M{c} 8a{c - 14} {c - 14} 0 0 1 9 34v6h-18v-6a{c - 14} {c - 14} 0 0 1 9 -34Z",
                palette.YOLK,
                line=2,
            )
        )
        doc.add(inked("rect", x=c - 9, y=48, width=18, height=8, rx=2, fill="#9AA6AE"))
    elif kind == "sweat":
        doc.add(
            shaded(
                doc, f"M{c} 8q14 22 10 32a10 10 0 0 1 -20 0q-4 -10 10 -32Z", palette.SKY, line=1.8
            )
        )
    elif kind == "rumble":
        d = f"M8 {c}q6 -10 12 0t12 0t12 0t12 0"
        doc.add(inked("path", d=d, fill="none", line=3))
        doc.add(inked("path", d=f"M8 {c + 12}q6 -10 12 0t12 0t12 0", fill="none", line=2.4))
    elif kind == "sparkle":
        star = (
            f"M{c} 4Q{c + 4} {c - 4} {size - 4} {c}Q{c + 4} {c + 4} {c} {size - 4}"
            f"Q{c - 4} {c + 4} 4 {c}Q{c - 4} {c - 4} {c} 4Z"
        )
        doc.add(shaded(doc, star, palette.YOLK, line=1.6))
    elif kind == "gloom":
        for i, x in enumerate((14, 26, 38, 50)):
            doc.add(
                el(
                    "path",
                    d=f"M{x} 6V{size - 10 - (i % 2) * 10}",
                    stroke="#5B5F86",
                    stroke_width=3,
                    fill="none",
                )
            )
    return str(doc)


def coins(width=90, height=70):
    """The day's takings: a tall stack of coins and a short one."""
    doc = Doc(width, height)
    for x, count, colour in ((28, 5, palette.YOLK), (64, 3, palette.YOLK_SHADE)):
        for i in range(count):
            doc.add(inked("ellipse", cx=x, cy=height - 12 - i * 9, rx=20, ry=7, fill=colour))
    doc.add(ground_shadow(width / 2, height - 4, 40, 5))
    return str(doc)


def rank_badge(size=110, number="2"):
    """A rosette with the new rank on it."""
    doc = Doc(size, size + 30)
    c = size / 2
    for dx in (-14, 14):
        tail = f"M{c + dx - 10} {c}l-6 {c + 22}l16 -10l16 10l-6 {-(c + 22)}Z"
        doc.add(shaded(doc, tail, palette.VERMILION, line=1.8))
    points = []
    for i in range(24):
        r = c - 4 if i % 2 == 0 else c - 12
        a = math.pi * 2 * i / 24
        points.append(f"{c + r * math.cos(a):.1f} {c + r * math.sin(a):.1f}")
    doc.add(shaded(doc, "M" + "L".join(points) + "Z", palette.YOLK, line=2))
    doc.add(inked("circle", cx=c, cy=c, r=c - 22, fill=palette.CREAM, line=1.8))
    doc.add(
        text(
            number,
            x=c,
            y=c + 15,
            font_size=44,
            font_weight="bold",
            text_anchor="middle",
            fill=palette.VERMILION_SHADE,
        )
    )
    return str(doc)


def melted_bar(width=90, height=60):
    """A chocolate bar gone soft: it sags and drips."""
    doc = Doc(width, height)
    d = "M6 14Q45 4 84 14L84 28Q80 44 74 30Q66 52 58 32Q50 40 40 34Q30 56 22 32Q12 40 6 28Z"
    doc.add(shaded(doc, d, "#7A4A2E", line=1.8))
    doc.add(
        el(
            "rect",
            x=36,
            y=12,
            width=18,
            height=14,
            fill=palette.VERMILION,
            stroke=palette.INK,
            stroke_width=1.1,
            transform="rotate(-4 45 19)",
        )
    )
    return str(doc)


def sign(words, width=230, height=110, colour=palette.CREAM):
    """A paper sign taped to a shop's glass; `words` is a list of lines."""
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M6 8H{width - 6}V{height - 6}H6Z", colour, line=2))
    size = 24 if len(words) > 1 else 30
    for i, line in enumerate(words):
        y = height / 2 + (i - (len(words) - 1) / 2) * (size + 6) + size / 3
        doc.add(
            text(
                line,
                x=width / 2,
                y=y,
                font_size=size,
                font_weight="bold",
                text_anchor="middle",
                fill=palette.VERMILION_SHADE,
            )
        )
    for x in (14, width - 30):
        doc.add(el("rect", x=x, y=2, width=16, height=10, fill=palette.SAKURA_LIGHT, opacity=0.9))
    return str(doc)


def puff(size=50):
    """A little cloud: a sigh, or the exhaust of a scooter."""
    doc = Doc(size, size)
    c = size / 2
    d = (
        f"M{c - 14} {c + 8}a9 9 0 0 1 2 -16a11 11 0 0 1 20 -2a9 9 0 0 1 8 16"
        f"a8 8 0 0 1 -8 10h-16a8 8 0 0 1 -6 -8Z"
    )
    doc.add(shaded(doc, d, palette.WHITE, shade="#E4E8EE", line=1.6))
    return str(doc)


def scooter(width=240, height=170):
    """Reika's scooter, seen from the side, facing left."""
    doc = Doc(width, height)
    for cx in (48, width - 48):
        doc.add(el("circle", cx=cx, cy=height - 30, r=26, fill=palette.INK))
        doc.add(el("circle", cx=cx, cy=height - 30, r=11, fill="#B9BEC4"))
    body = (
        f"M30 {height - 58}Q40 {height - 96} 80 {height - 92}L96 {height - 60}"
        f"H{width - 70}Q{width - 60} {height - 112} {width - 20} {height - 100}"
        f"Q{width - 10} {height - 70} {width - 22} {height - 52}H36Z"
    )
    doc.add(shaded(doc, body, palette.VERMILION, line=2))
    doc.add(inked("path", d=f"M70 {height - 92}L52 20", line=5))
    doc.add(inked("path", d="M36 20h34", line=6))
    doc.add(
        shaded(
            doc,
            f"M{width - 112} {height - 118}h70q8 0 8 8v8h-86v-8q0 -8 8 -8Z",
            palette.INK,
            line=1.2,
        )
    )
    doc.add(inked("circle", cx=34, cy=40, r=9, fill=palette.YOLK))
    return str(doc)


def taiko(size=150):
    """A festival drum on its stand."""
    doc = Doc(size, size)
    c = size / 2
    doc.add(
        el(
            "path",
            d=f"M{c - 50} {size - 4}L{c - 30} {c}M{c + 50} {size - 4}L{c + 30} {c}",
            stroke=palette.WOOD_DARK,
            stroke_width=7,
        )
    )
    barrel = (
        f"M{c - 52} 20Q{c - 62} {c - 4} {c - 52} {size - 40}H{c + 52}Q{c + 62} {c - 4} {c + 52} 20Z"
    )
    doc.add(shaded(doc, barrel, palette.VERMILION, line=2))
    for y in (24, size - 44):
        doc.add(inked("ellipse", cx=c, cy=y, rx=52, ry=8, fill=palette.CREAM, line=1.8))
    for x in range(int(c - 44), int(c + 50), 14):
        doc.add(el("circle", cx=x, cy=32, r=2.2, fill=palette.INK))
    doc.add(inked("circle", cx=c, cy=c - 6, r=18, fill=palette.YOLK))
    return str(doc)


def banner(words, width=340, height=100):
    """A cloth banner with big words, held up on a pole."""
    doc = Doc(width, height)
    doc.add(inked("rect", x=4, y=6, width=width - 8, height=10, rx=5, fill=palette.WOOD_DARK))
    cloth = f"M16 16H{width - 16}V{height - 10}L{width / 2} {height - 22}L16 {height - 10}Z"
    doc.add(shaded(doc, cloth, palette.WHITE, shade=palette.CREAM_SHADE, line=2))
    size = 44 if len(words) <= 4 else 34
    doc.add(
        text(
            words,
            x=width / 2,
            y=height / 2 + size / 3,
            font_size=size,
            font_weight="bold",
            text_anchor="middle",
            fill=palette.VERMILION_SHADE,
        )
    )
    return str(doc)


def catalogue(width=90, height=110):
    """A catalogue of uniforms, open, with a frilly dress on its page."""
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 6H{width - 4}V{height - 4}H4Z", palette.SAKURA, line=2))
    doc.add(
        inked(
            "rect", x=12, y=14, width=width - 24, height=height - 26, fill=palette.WHITE, line=1.2
        )
    )
    dress = f"M{width / 2} 24l-10 10l4 14l-14 34h40l-14 -34l4 -14Z"
    doc.add(shaded(doc, dress, "#3E4666", line=1.4))
    doc.add(el("path", d=f"M{width / 2 - 20} 82h40", stroke=palette.WHITE, stroke_width=4))
    return str(doc)


def phone(width=44, height=70):
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 4H{width - 4}V{height - 4}H4Z", "#39404A", line=1.8))
    doc.add(el("rect", x=9, y=10, width=width - 18, height=height - 24, fill=palette.SKY))
    doc.add(el("circle", cx=width / 2, cy=height - 8, r=3, fill="#B9BEC4"))
    return str(doc)


def flash(size=120):
    doc = Doc(size, size)
    c = size / 2
    doc.add(rooms.glow(c, c, c, c, colour=palette.WHITE, opacity=0.6, rings=5))
    star = (
        f"M{c} 6L{c + 8} {c - 8}L{size - 6} {c}L{c + 8} {c + 8}L{c} {size - 6}"
        f"L{c - 8} {c + 8}L6 {c}L{c - 8} {c - 8}Z"
    )
    doc.add(el("path", d=star, fill=palette.WHITE))
    return str(doc)


def tray(size=90):
    """A round serving tray, silver."""
    doc = Doc(size, size)
    c = size / 2
    doc.add(inked("circle", cx=c, cy=c, r=c - 4, fill="#D8DEE4", line=2))
    doc.add(el("circle", cx=c, cy=c, r=c - 12, fill="#EEF2F5", stroke="#AEB6BE", stroke_width=1.4))
    doc.add(
        el(
            "path",
            d=f"M{c - 20} {c - 16}q10 -8 24 -6",
            stroke=palette.WHITE,
            stroke_width=4,
            fill="none",
        )
    )
    return str(doc)


def cutlet(width=90, height=46, colour="#D9923A", burnt=False):
    """A cutlet, sliced, its crumb in little bumps; burnt ones are all but black."""
    doc = Doc(width, height)
    base = "#3A2A22" if burnt else colour
    d = (
        f"M6 {height / 2}Q8 6 {width / 2} 6Q{width - 8} 6 {width - 6} {height / 2}"
        f"Q{width - 8} {height - 6} {width / 2} {height - 6}Q8 {height - 6} 6 {height / 2}Z"
    )
    doc.add(shaded(doc, d, base, line=1.8))
    for x in range(22, width - 10, 16):
        doc.add(
            el("path", d=f"M{x} 9V{height - 9}", stroke=palette.INK, stroke_width=1.3, opacity=0.6)
        )
    if not burnt:
        for x, y in ((16, 16), (40, 12), (62, 18), (30, 30), (56, 32), (74, 26)):
            doc.add(el("circle", cx=x, cy=y, r=2.2, fill=palette.YOLK, opacity=0.8))
    return str(doc)


def bowl(width=120, height=90, lid=False, filling=True, steam=False):
    """A rice bowl, lacquer red outside, with a cutlet on the rice, or its lid on."""
    doc = Doc(width, height)
    c = width / 2
    if filling and not lid:
        doc.add(inked("ellipse", cx=c, cy=36, rx=c - 12, ry=14, fill=palette.WHITE))
        cut = f"M{c - 36} 34Q{c} 16 {c + 36} 34Q{c} 44 {c - 36} 34Z"
        doc.add(shaded(doc, cut, "#D9923A", line=1.6))
        doc.add(
            el("path", d=f"M{c - 10} 26q6 4 12 0", stroke=palette.LEAF, stroke_width=3, fill="none")
        )
    body = (
        f"M8 38Q{c} 50 {width - 8} 38Q{width - 14} {height - 14} {c} {height - 10}"
        f"Q14 {height - 14} 8 38Z"
    )
    doc.add(shaded(doc, body, palette.VERMILION, line=2))
    doc.add(
        el("rect", x=c - 20, y=height - 12, width=40, height=8, rx=3, fill=palette.VERMILION_INK)
    )
    if lid:
        top = f"M10 38Q{c} 4 {width - 10} 38Q{c} 48 10 38Z"
        doc.add(shaded(doc, top, palette.VERMILION_SHADE, line=2))
        doc.add(inked("ellipse", cx=c, cy=16, rx=12, ry=5, fill=palette.VERMILION_INK, line=1.4))
    return str(doc)


def steam(width=70, height=90):
    doc = Doc(width, height)
    for x in (18, 36, 54):
        doc.add(
            el(
                "path",
                d=f"M{x} {height - 6}q-10 -20 0 -40t0 -40",
                stroke=palette.WHITE,
                stroke_width=5,
                fill="none",
                opacity=0.85,
            )
        )
    return str(doc)


def pan(width=170, height=60, oil=True):
    """A frying pan seen a little from above, oil shimmering in it."""
    doc = Doc(width, height)
    doc.add(
        inked(
            "rect",
            x=width - 64,
            y=height / 2 - 6,
            width=60,
            height=12,
            rx=6,
            fill=palette.WOOD_DARK,
        )
    )
    dish = (
        f"M6 {height / 2}Q6 6 {(width - 60) / 2} 6Q{width - 64} 6 {width - 64} {height / 2}"
        f"Q{width - 64} {height - 6} {(width - 60) / 2} {height - 6}Q6 {height - 6} 6 {height / 2}Z"
    )
    doc.add(shaded(doc, dish, "#4A4F57", line=2))
    if oil:
        doc.add(
            el(
                "ellipse",
                cx=(width - 60) / 2,
                cy=height / 2,
                rx=(width - 90) / 2,
                ry=height / 2 - 12,
                fill=palette.YOLK_SHADE,
                opacity=0.8,
            )
        )
    return str(doc)


def plates(count, width=110, height=100):
    """A stack of plates, each with a cutlet on it."""
    doc = Doc(width, height)
    for i in range(count):
        y = height - 12 - i * 14
        doc.add(inked("ellipse", cx=width / 2, cy=y, rx=width / 2 - 6, ry=9, fill=palette.WHITE))
        doc.add(inked("ellipse", cx=width / 2, cy=y - 5, rx=26, ry=6, fill="#C07A30", line=1.2))
    return str(doc)


def fire(width=200, height=200):
    """A burst of flame from a pan: rounded tongues, yellow inside red."""
    doc = Doc(width, height)
    c = width / 2
    outer = (
        f"M{c - 80} {height - 10}Q{c - 90} {height - 80} {c - 50} {height - 110}"
        f"Q{c - 56} {height - 60} {c - 30} {height - 70}Q{c - 40} {height - 150} {c} 10"
        f"Q{c + 10} {height - 120} {c + 34} {height - 80}Q{c + 50} {height - 130} {c + 64}"
        f" {height - 140}Q{c + 96} {height - 70} {c + 80} {height - 10}Z"
    )
    doc.add(shaded(doc, outer, palette.VERMILION, line=2))
    inner = (
        f"M{c - 46} {height - 10}Q{c - 50} {height - 60} {c - 14} {height - 80}"
        f"Q{c - 8} {height - 40} {c + 14} {height - 96}Q{c + 50} {height - 50} {c + 46}"
        f" {height - 10}Z"
    )
    doc.add(el("path", d=inner, fill=palette.YOLK))
    return str(doc)


def soot(size=60):
    doc = Doc(size, size)
    for x, y, r in ((20, 24, 10), (38, 30, 12), (28, 40, 8)):
        doc.add(el("circle", cx=x, cy=y, r=r, fill="#3A3A40", opacity=0.55))
    return str(doc)


def notebook(width=60, height=76):
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 4H{width - 4}V{height - 4}H4Z", palette.LEAF, line=2))
    doc.add(inked("rect", x=14, y=14, width=width - 24, height=18, fill=palette.WHITE, line=1.2))
    return str(doc)


def chopsticks(length=90):
    doc = Doc(length, 20)
    doc.add(
        el(
            "path",
            d=f"M4 6L{length - 4} 9M4 14L{length - 4} 11",
            stroke=palette.WOOD_DARK,
            stroke_width=4,
        )
    )
    return str(doc)


def menu_card(words, kind, width=170, height=190):
    """A card of the menu board: a dish drawn small and its name under it."""
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 4H{width - 4}V{height - 4}H4Z", palette.CREAM, line=2))
    c = width / 2
    doc.add(inked("ellipse", cx=c, cy=80, rx=52, ry=18, fill=palette.WHITE))
    if kind == "vegetables":
        for i, colour in enumerate((palette.LEAF, palette.VERMILION, palette.YOLK, "#F0AC34")):
            x = c - 30 + i * 20
            doc.add(
                el(
                    "rect",
                    x=x,
                    y=36,
                    width=9,
                    height=44,
                    rx=4,
                    fill=colour,
                    stroke=palette.INK,
                    stroke_width=1.3,
                    transform=f"rotate({-12 + i * 8} {x} 80)",
                )
            )
    else:
        doc.add(
            shaded(doc, f"M{c - 40} 76Q{c} 50 {c + 40} 76Q{c} 88 {c - 40} 76Z", "#D9923A", line=1.6)
        )
    body = f"M{c - 56} 82Q{c} 94 {c + 56} 82Q{c + 48} 124 {c} 126Q{c - 48} 124 {c - 56} 82Z"
    doc.add(shaded(doc, body, palette.VERMILION, line=2))
    size = 22 if max(len(w) for w in words) <= 7 else 17
    for i, line in enumerate(words):
        doc.add(
            text(
                line,
                x=c,
                y=152 + i * (size + 4),
                font_size=size,
                font_weight="bold",
                text_anchor="middle",
                fill=palette.INK,
            )
        )
    return str(doc)


def closed_sign(words, width=150, height=70):
    """The card that hangs on the door after closing."""
    doc = Doc(width, height + 30)
    doc.add(
        el(
            "path",
            d=f"M{width / 2} 4L24 34M{width / 2} 4L{width - 24} 34",
            stroke=palette.INK,
            stroke_width=2,
            fill="none",
        )
    )
    doc.add(shaded(doc, f"M6 30H{width - 6}V{height + 24}H6Z", palette.WOOD_LIGHT, line=2))
    doc.add(
        text(
            words,
            x=width / 2,
            y=30 + height / 2 + 9,
            font_size=26,
            font_weight="bold",
            text_anchor="middle",
            fill=palette.VERMILION_INK,
        )
    )
    return str(doc)


def heart(size=40):
    doc = Doc(size, size)
    c = size / 2
    d = f"M{c} {size - 6}C4 {c} 6 6 {c} {c - 6}C{size - 6} 6 {size - 4} {c} {c} {size - 6}Z"
    doc.add(shaded(doc, d, "#EE8A93", line=1.6))
    return str(doc)
