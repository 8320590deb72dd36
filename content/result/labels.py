"""The result atlas: the sunray behind the dish, the star, the outcome words on their ribbon or
cloud, the buttons, the share buttons with their balloon, and the spinner."""

import math

from result.names import words

from tool.kit import button, icons, lettering, motifs, palette, rooms, shapes
from tool.kit.kitchen import bilingual, single
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group, text

SUNRAY = (680, 680)


def sunray():
    """Rays of yolk and cream from the centre, fading out before the rim; it turns slowly."""
    w, h = SUNRAY
    doc = Doc(w, h)
    cx, cy = w / 2, h / 2
    fade = doc.uid("fade")
    doc.define(
        f'<radialGradient id="{fade}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
        f'r="{w / 2}"><stop offset="0.1" stop-color="{palette.YOLK}" stop-opacity="0.85"/>'
        f'<stop offset="0.6" stop-color="{palette.YOLK}" stop-opacity="0.45"/>'
        f'<stop offset="1" stop-color="{palette.YOLK}" stop-opacity="0"/></radialGradient>'
    )
    rays, r = 14, w / 2
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays * 1.1
        d = (
            f"M{cx} {cy}L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f}"
            f"A{r} {r} 0 0 1 {cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f}Z"
        )
        doc.add(el("path", d=d, fill=f"url(#{fade})"))
    doc.add(rooms.glow(cx, cy, w * 0.3, h * 0.3, palette.WHITE, 0.7, 7))
    return str(doc)


def effect_star():
    s = 120
    doc = Doc(s, s)
    c = s / 2
    doc.add(rooms.glow(c, c, c - 2, c - 2, palette.YOLK, 0.6, 6))
    d = shapes.burst(c, c, 44, 20, 5)
    doc.add(shaded(doc, d, palette.YOLK, palette.YOLK_SHADE, shift=(-3, -4)))
    doc.add(
        el("path", d=f"M{c - 18} {c - 6}Q{c - 14} {c - 16} {c - 4} {c - 20}", fill="none",
           stroke=palette.WHITE, stroke_width=3.5, opacity=0.9),
        icons.draw("spark", c + 34, c - 34, 0.7),
        icons.draw("spark", c - 38, c + 30, 0.5),
    )  # fmt: skip
    return str(doc)


def big_lettering(width, height, caption, size, fill, outline, inner=None, tilt=-3):
    """Outcome lettering: thick ink, a coloured outline, a fill, a gleam; fits or fails."""
    lettering.check_fit(caption, size, width - 30, f"the {width} wide outcome label")
    doc = Doc(width, height)
    cx, cy = width / 2, height / 2
    base = lettering.centred_baseline(caption, cy, size)
    common = dict(x=cx, y=base, font_size=size, text_anchor="middle")
    doc.add(
        group(
            text(caption, fill=palette.INK, stroke=palette.INK, stroke_width=size * 0.36,
                 transform="translate(0 5)", **common),
            text(caption, fill=outline, stroke=palette.INK, stroke_width=size * 0.34, **common),
            text(caption, fill=outline, stroke=outline, stroke_width=size * 0.22, **common),
            text(caption, fill=fill, **common),
            transform=f"rotate({tilt} {cx} {cy})",
        )
    )  # fmt: skip
    return str(doc)


def ribbon(width, height, colour, shade):
    """The ribbon behind the outcome words, with folded tails."""
    doc = Doc(width, height)
    body_h = height * 0.62
    top = (height - body_h) / 2 + 4
    tail = 54
    parts = []
    for side in (-1, 1):
        x_in = width / 2 + side * (width / 2 - tail - 20)
        x_out = width / 2 + side * (width / 2 - 4)
        x_notch = width / 2 + side * (width / 2 - 24)
        d = (f"M{x_in} {top + 14}H{x_out}L{x_notch} {top + 14 + body_h / 2}L{x_out} "
             f"{top + 14 + body_h}H{x_in}Z")  # fmt: skip
        parts.append(shaded(doc, d, shade, palette.shade(shade, 0.25), shift=(0, -3)))
    body = (
        f"M{tail} {top}Q{width / 2} {top - 16} {width - tail} {top}V{top + body_h}"
        f"Q{width / 2} {top + body_h - 16} {tail} {top + body_h}Z"
    )
    parts.append(shaded(doc, body, colour, shade, shift=(0, -4)))
    parts.append(
        el("path", d=f"M{tail + 14} {top + 8}Q{width / 2} {top - 6} {width - tail - 14} {top + 8}",
           fill="none", stroke=palette.WHITE, stroke_width=3, opacity=0.45)
    )  # fmt: skip
    for side in (-1, 1):
        parts.append(motifs.blossom(width / 2 + side * (width / 2 - tail - 2), top + body_h / 2,
                                    1.1, palette.CREAM))  # fmt: skip
    doc.add(*parts)
    return str(doc)


def cloud(width, height):
    """A sorry grey-blue cloud behind the words of a failure or a dish made before: one soft
    outline round puffs of several sizes, shaded from the upper left, and a little drizzle."""
    doc = Doc(width, height)
    w, h = width, height
    puffs = [(0.1, 0.62, 0.08, 0.22), (0.22, 0.44, 0.12, 0.34), (0.38, 0.34, 0.14, 0.36),
             (0.56, 0.3, 0.15, 0.36), (0.73, 0.4, 0.13, 0.34), (0.88, 0.58, 0.09, 0.26),
             (0.3, 0.66, 0.2, 0.22), (0.68, 0.66, 0.2, 0.22)]  # fmt: skip
    d = "".join(shapes.blob(w * fx, h * fy, w * rx, h * ry) for fx, fy, rx, ry in puffs)
    edge = "#6F7FA0"
    gleam = (f"M{w * 0.2:.1f} {h * 0.36:.1f}Q{w * 0.27:.1f} {h * 0.16:.1f} {w * 0.36:.1f} "
             f"{h * 0.12:.1f}M{w * 0.5:.1f} {h * 0.06:.1f}Q{w * 0.56:.1f} {h * 0.03:.1f} "
             f"{w * 0.62:.1f} {h * 0.06:.1f}")  # fmt: skip
    doc.add(
        el("path", d=d, fill=palette.INK, opacity=0.15, transform="translate(0 4)"),
        # The outline under the fills, so that the puffs meet in one edge.
        el("path", d=d, fill=edge, stroke=edge, stroke_width=5),
        el("path", d=d, fill="#B9C6DA"),
        group(el("path", d=d, fill="#D3DDEB", transform="translate(-3 -4)"),
              clip_path=doc.clip(d)),
        el("path", d=gleam, fill="none", stroke=palette.WHITE, stroke_width=3, opacity=0.7),
    )  # fmt: skip
    return str(doc)


def round_button(colour, icon):
    s = 84
    doc = Doc(s, s)
    r = 38
    d = shapes.blob(s / 2, s / 2 - 2, r, r)
    doc.add(
        el("path", d=shapes.blob(s / 2, s / 2 + 2, r, r), fill=palette.shade(colour, 0.3)),
        shaded(doc, d, colour, palette.shade(colour, 0.2), shift=(-2, -3)),
        el("path", d=f"M{s / 2 - 26} {s / 2 - 8}Q{s / 2 - 22} {s / 2 - 28} {s / 2 - 4} "
           f"{s / 2 - 32}", fill="none", stroke=palette.WHITE, stroke_width=3, opacity=0.7),
        icons.draw(icon, s / 2, s / 2 - 2, 1.25),
    )  # fmt: skip
    return str(doc)


def share_balloon(language):
    w, h = 170, 80
    text = panel_balloon(w, h)
    lines = words(language, ("シェアで", "食材ゲット！"), ("Share for", "a gift!"))
    size = 19
    for line in lines:
        lettering.check_fit(line, size, w - 24, "the share balloon")
    body = "".join(
        lettering.on_cream(line, w / 2, 22 + i * 24, size, palette.VERMILION_INK)
        for i, line in enumerate(lines)
    )
    return text.replace("</svg>", body + "</svg>")


def panel_balloon(w, h):
    """A cream balloon whose tail points down to the right, at the first share button."""
    doc = Doc(w, h)
    body_h = h - 18
    body = shapes.slab(3, 3, w - 6, body_h - 3, 20)
    tail = f"M{w - 52} {body_h - 6}L{w - 8} {h - 2}L{w - 28} {body_h - 6}Z"
    whole = body + tail
    doc.add(
        el("path", d=whole, fill=palette.INK, stroke=palette.INK, stroke_width=6),
        el("path", d=whole, fill=palette.CREAM_SHADE),
        group(el("path", d=whole, fill=palette.CREAM_LIGHT, transform="translate(-2 -3)"),
              clip_path=doc.clip(whole)),
    )  # fmt: skip
    return str(doc)


def spinner():
    s = 84
    doc = Doc(s, s)
    for i in range(12):
        a = 2 * math.pi * i / 12 - math.pi / 2
        x, y = s / 2 + 30 * math.cos(a), s / 2 + 30 * math.sin(a)
        doc.add(el("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=6.5, fill=palette.WHITE,
                   opacity=round(0.2 + 0.8 * i / 11, 2)))  # fmt: skip
    return str(doc)


def result_frames():
    frames = [
        single("result_sunray.png", SUNRAY, sunray()),
        single("result_effect_star.png", (120, 120), effect_star()),
        bilingual("result_label_success.png", (460, 104), lambda lang: big_lettering(
            460, 104, words(lang, "新メニュー！", "New dish!"), 70, palette.WHITE,
            palette.VERMILION)),
        single("result_label_success_shadow.png", (480, 96),
               ribbon(480, 96, palette.YOLK, palette.YOLK_SHADE)),
        bilingual("result_label_fail.png", (420, 96), lambda lang: big_lettering(
            420, 96, words(lang, "ざんねん…", "Oh dear…"), 60, palette.WHITE, palette.INDIGO_LIGHT,
            tilt=2)),
        single("result_label_fail_shadow.png", (440, 90), cloud(440, 90)),
        bilingual("result_button_back.png", (240, 68), lambda lang: button.draw(
            240, 68, words(lang, "もどる", "Back"), button.SECONDARY, 26, icon="back")),
        bilingual("result_button_chat.png", (256, 70), lambda lang: button.draw(
            256, 70, words(lang, "チャットで相談", "Ask in the chat"), button.LEAF, 22,
            icon="chat")),
        single("result_button_twitter.png", (84, 84), round_button(palette.SEA, "bird")),
        single("result_button_facebook.png", (84, 84), round_button(palette.INDIGO_LIGHT, "thumb")),
        single("result_button_line.png", (84, 84), round_button(palette.LEAF, "balloon")),
        single("result_button_mail.png", (84, 84), round_button(palette.LANTERN, "envelope")),
        bilingual("result_button_share_balloon.png", (170, 80), share_balloon),
        single("result_wait.png", (84, 84), spinner()),
    ]  # fmt: skip
    return frames
