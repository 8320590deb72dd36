"""The bonus-time pictures. Positions are the widgets' own, as the floor places their parts: x
from the left, y up from the bottom; a part's place is its lower left corner unless said
otherwise."""

import math

from tool.kit import lettering, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from floor import concept, decor

GOLD = palette.YOLK
GOLD_SHADE = palette.YOLK_SHADE
NIGHT = palette.INDIGO


def _burst(doc, cx, cy, r, colour, shade, points=16, dip=0.84, line=3.0):
    return shaded(
        doc, shapes.burst(cx, cy, r, r * dip, points), colour, shade, line=line, shift=(-2, -3)
    )


def _stacked(words, cx, top, sizes, fill, outline, width):
    """Lines of lettering stacked from `top`, each centred, outlined; checks each fits."""
    parts, y = [], top
    for caption, size in zip(words, sizes):
        lettering.check_fit(caption, size, width, "bonus-time lettering")
        y += size
        parts.append(lettering.letter(caption, cx, y, size, fill, outline, max(4, size * 0.22)))
        y += size * 0.12
    return group(*parts)


START = (150, 150)


def start_button(words, start, pressed=False):
    """The button that starts a bonus time: a golden burst with its name, over a pill that
    says start. The floor stands it on its bottom centre at the screen's right edge."""
    w, h = START
    doc = Doc(w, h)
    face = palette.YOLK_SHADE if pressed else GOLD
    pill_colour = palette.VERMILION_SHADE if pressed else palette.VERMILION
    pill = shapes.slab(16, h - 40, w - 32, 34, 17)
    lettering.check_fit(start, 18, w - 44, "the start pill")
    doc.add(
        el("path", d=shapes.burst(w / 2, 64 + 4, 60, 52, 16), fill=palette.INK, opacity=0.2),
        _burst(doc, w / 2, 64, 60, face, GOLD_SHADE),
        el("path", d=shapes.blob(w / 2, 64, 44, 44), fill=palette.CREAM_LIGHT, opacity=0.35),
        _stacked(words, w / 2, 30, (22, 26), palette.WHITE, palette.VERMILION_INK, w - 30),
        el("path", d=shapes.slab(16, h - 36, w - 32, 34, 17), fill=palette.INK, opacity=0.2),
        shaded(doc, pill, pill_colour, palette.VERMILION_SHADE, line=3, shift=(0, -3)),
        lettering.on_colour(start, w / 2, h - 23, 18),
    )
    return str(doc)


STAR = (48, 48)


def star():
    doc = Doc(*STAR)
    doc.add(decor.star(doc, 24, 25, 21))
    return str(doc)


BADGE = (150, 150)


def video_background():
    """The reward-video badge's bright burst, which pulses and turns behind its coin."""
    w, h = BADGE
    doc = Doc(w, h)
    doc.add(_burst(doc, w / 2, h / 2, w / 2 - 3, palette.SKY, palette.SEA, 20, 0.86))
    return str(doc)


COIN = (100, 100)


def video_coin():
    """A big gold coin with a play sign: a video brings a bonus time."""
    w, h = COIN
    doc = Doc(w, h)
    r = w / 2 - 4
    play = f"M{w / 2 - 11} {h / 2 - 16}L{w / 2 + 17} {h / 2}L{w / 2 - 11} {h / 2 + 16}Z"
    doc.add(
        el("path", d=shapes.blob(w / 2 + 2, h / 2 + 4, r, r), fill=palette.INK, opacity=0.25),
        shaded(doc, shapes.blob(w / 2, h / 2, r, r), GOLD, GOLD_SHADE, line=3.4, shift=(-3, -4)),
        el(
            "path",
            d=shapes.blob(w / 2, h / 2, r - 9, r - 9),
            fill="none",
            stroke=palette.YOLK_SHADE,
            stroke_width=3,
        ),
        shaded(doc, play, palette.VERMILION, palette.VERMILION_SHADE, line=2.6, shift=(-1, -2)),
        el(
            "path",
            d=f"M{w / 2 - 30} {h / 2 - 16}Q{w / 2 - 26} {h / 2 - 30} {w / 2 - 10} " f"{h / 2 - 34}",
            stroke=palette.WHITE,
            stroke_width=3.4,
            opacity=0.7,
            fill="none",
        ),
    )
    return str(doc)


SPARK = (30, 30)


def video_spark():
    doc = Doc(*SPARK)
    doc.add(decor.twinkle(15, 15, 13, palette.YOLK))
    return str(doc)


VIDEO_LABEL = (136, 32)


def video_label(caption):
    """The badge's word on a vermilion pill; the floor pulses it to half again its size."""
    w, h = VIDEO_LABEL
    size = 16
    lettering.check_fit(caption, size, w - 20, "the video badge's label")
    doc = Doc(w, h)
    pill = shapes.slab(3, 3, w - 6, h - 7, (h - 7) / 2)
    doc.add(
        shaded(doc, pill, palette.VERMILION, palette.VERMILION_SHADE, line=2.6, shift=(0, -2)),
        lettering.on_colour(caption, w / 2, h / 2 - 1.5, size),
    )
    return str(doc)


DIALOG = (510, 340)
MESSAGE = (400, 180)


def dialog():
    w, h = DIALOG
    doc = Doc(w, h)
    doc.add(
        decor.card(doc, 2, 2, w - 4, h - 4),
        decor.blossoms(w - 44, 34, 0.9),
        concept.use(doc, "sparkle", transform="translate(36 34) scale(1.2)"),
    )
    return str(doc)


def message(lines, accent):
    """The question, set in ink with its key word in vermilion, from the top left."""
    w, h = MESSAGE
    size = 24
    doc = Doc(w, h)
    step = size * 1.55
    top = (h - step * len(lines)) / 2 + size
    for i, line in enumerate(lines):
        lettering.check_fit(line, size, w, "the video question")
        colour = palette.VERMILION_SHADE if i == accent else palette.INK
        doc.add(lettering.letter(line, 6, top + i * step, size, colour, anchor="start"))
    return str(doc)


PIG = (92, 100)


def dialog_pig():
    doc = Doc(*PIG)
    doc.add(decor.pig(PIG[0] / 2, 2, 0.56))
    return str(doc)


NOTICE = (286, 128)


def count_background():
    """The countdown's plate: indigo, flush with the screen's left edge, rounded on the right."""
    w, h = NOTICE
    doc = Doc(w, h)
    d = (
        f"M-20 6H{w - 30}C{w - 10} 6 {w - 4} 18 {w - 4} 34V{h - 36}C{w - 4} {h - 18} {w - 12} "
        f"{h - 8} {w - 30} {h - 8}H-20Z"
    )
    waves = "".join(f"M{x} {h - 8}a16 16 0 0 1 32 0" for x in range(-10, w, 30))
    doc.add(
        el("path", d=d, fill=palette.INK, opacity=0.25, transform="translate(0 5)"),
        shaded(doc, d, palette.INDIGO_LIGHT, NIGHT, line=3, shift=(-2, -3)),
        group(
            el("path", d=waves, stroke=palette.SKY, stroke_width=1.8, fill="none", opacity=0.45),
            clip_path=doc.clip(d),
        ),
        el(
            "path",
            d=f"M10 13H{w * 0.45:.0f}",
            stroke=palette.WHITE,
            stroke_width=2.4,
            opacity=0.45,
            fill="none",
        ),
    )
    return str(doc)


NEXT_LABEL = (256, 30)


def count_label(caption):
    return decor.words(NEXT_LABEL, caption, 17, GOLD, palette.INDIGO, 4, x=2,
                       what="the countdown's caption")  # fmt: skip


COUNT_PIG = (68, 76)


def count_pig():
    doc = Doc(*COUNT_PIG)
    doc.add(decor.pig(COUNT_PIG[0] / 2, 2, 0.42))
    return str(doc)


CLOCK = (136, 140)
DIAL = 62  # the dial's centre above the clock's foot; the floor's ring stands 18 up, round it
RING = 2 * (DIAL - 18)


def clock():
    """An alarm clock with two bells; the floor lays its golden ring round the dial."""
    w, h = CLOCK
    cx, cy = w / 2, h - DIAL
    doc = Doc(w, h)
    parts = [el("ellipse", cx=cx, cy=h - 4, rx=44, ry=4, fill=palette.INK, opacity=0.2)]
    for side in (-1, 1):
        bell = shapes.blob(cx + side * 40, cy - 48, 18, 14)
        leg = f"M{cx + side * 26} {cy + 40}L{cx + side * 38} {h - 6}"
        parts += [
            el("path", d=leg, stroke=palette.INK, stroke_width=7, fill="none"),
            el("path", d=leg, stroke=palette.VERMILION_SHADE, stroke_width=3.4, fill="none"),
            shaded(doc, bell, palette.VERMILION, palette.VERMILION_SHADE, line=3),
        ]
    parts += [
        el("path", d=f"M{cx} {cy - 56}V{cy - 66}", stroke=palette.INK, stroke_width=4),
        el(
            "path",
            d=shapes.blob(cx, cy - 68, 7, 5),
            fill=palette.VERMILION,
            stroke=palette.INK,
            stroke_width=2.4,
        ),
        shaded(
            doc, shapes.blob(cx, cy, 56, 56), palette.VERMILION, palette.VERMILION_SHADE, line=3.2
        ),
        el(
            "path",
            d=shapes.blob(cx, cy, 45, 45),
            fill=palette.CREAM_LIGHT,
            stroke=palette.INK,
            stroke_width=2.2,
        ),
        el(
            "path",
            d=shapes.blob(cx, cy, 34, 34),
            fill="#FFF3C6",
            stroke=palette.CREAM_SHADE,
            stroke_width=1.2,
        ),
    ]
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (27, 32) if i % 3 else (24, 32)
        parts.append(
            el(
                "path",
                d=f"M{cx + r0 * math.sin(a):.1f} {cy - r0 * math.cos(a):.1f}"
                f"L{cx + r1 * math.sin(a):.1f} {cy - r1 * math.cos(a):.1f}",
                stroke=palette.INK,
                stroke_width=2.2 if i % 3 else 3,
            )
        )
    parts += [
        el(
            "path",
            d=f"M{cx} {cy}L{cx} {cy - 22}M{cx} {cy}L{cx + 14} {cy + 6}",
            stroke=palette.INK,
            stroke_width=3.6,
        ),
        el(
            "circle",
            cx=cx,
            cy=cy,
            r=3.6,
            fill=palette.VERMILION,
            stroke=palette.INK,
            stroke_width=1.6,
        ),
        el(
            "path",
            d=f"M{cx - 40} {cy - 20}Q{cx - 34} {cy - 40} {cx - 16} {cy - 46}",
            stroke=palette.WHITE,
            stroke_width=3.2,
            opacity=0.7,
            fill="none",
        ),
    ]
    doc.add(*parts)
    return str(doc)


def ring():
    """The golden ring the floor fills round the dial as the bonus time runs."""
    doc = Doc(RING, RING)
    r = RING / 2
    d = shapes.blob(r, r, r - 1.5, r - 1.5) + shapes.blob(r, r, r - 9, r - 9)
    doc.add(el("path", d=d, fill=GOLD, fill_rule="evenodd", stroke=palette.INK, stroke_width=1.6))
    return str(doc)


CLOCK_LABEL = (142, 62)


def clock_label():
    """ "BONUS TIME" over the clock, the same in both languages."""
    w, h = CLOCK_LABEL
    doc = Doc(w, h)
    doc.add(_stacked(("BONUS", "TIME"), w / 2, -2, (30, 24), GOLD, palette.VERMILION_INK, w - 4))
    return str(doc)


CLOCK_SPARK = (26, 26)


def clock_spark():
    doc = Doc(*CLOCK_SPARK)
    doc.add(decor.twinkle(13, 13, 11, palette.CREAM_LIGHT))
    return str(doc)


EFFECT_SUNRAY = (760, 760)


def effect_sunray():
    w, h = EFFECT_SUNRAY
    doc = Doc(w, h)
    doc.add(
        decor.sunray(doc, w / 2, h / 2, w / 2, 20, palette.LANTERN, 0.75),
        decor.sunray(doc, w / 2, h / 2, w / 2.4, 20, GOLD, 0.6),
    )
    return str(doc)


EFFECT_LABEL = (520, 230)


def effect_label():
    """ "BONUS TIME!" with a coin badge that says the takings double, for every player."""
    w, h = EFFECT_LABEL
    doc = Doc(w, h)
    badge = shapes.blob(w - 74, 64, 52, 52)
    doc.add(
        _stacked(("BONUS", "TIME!"), w / 2 - 30, 8, (86, 92), GOLD, palette.VERMILION_INK, w - 120),
        el("path", d=shapes.blob(w - 72, 68, 52, 52), fill=palette.INK, opacity=0.25),
        shaded(doc, badge, palette.VERMILION, palette.VERMILION_SHADE, line=3.4),
        lettering.on_colour("×2", w - 74, 64, 44, palette.VERMILION_INK),
        decor.twinkle(30, 40, 14),
        decor.twinkle(w - 20, 150, 10),
    )
    return str(doc)


PARTICLE = (32, 32)


def coin_particle():
    """The start effect's flying coins; the effect tints them."""
    doc = Doc(*PARTICLE)
    doc.add(
        el("path", d=shapes.blob(16, 16, 13, 13), fill=palette.WHITE),
        el("path", d="M12 12H20V20H12Z", fill=palette.CREAM_SHADE),
    )
    return str(doc)


def spark_particle():
    doc = Doc(*PARTICLE)
    k = 2.6
    d = (
        f"M16 1Q{16 + k} {16 - k} 31 16Q{16 + k} {16 + k} 16 31Q{16 - k} {16 + k} 1 16"
        f"Q{16 - k} {16 - k} 16 1Z"
    )
    doc.add(el("path", d=d, fill=palette.WHITE))
    return str(doc)
