"""The kitchen screens' pieces: tabs, cards, wells, steppers, stars, labels and pressed buttons.

Every piece is SVG text at its size on screen, drawn the sheets' way (shade, shifted base, one
highlight, warm outline). Captions are checked to fit in both languages.
"""

from ..recipes import composed, frame
from . import button, icons, lettering, motifs, palette, shapes
from .shade import LINE_FIGURE, shaded
from .svg import Doc, el, group

WELL = "#F3DDB4"  # the hollow a picture sits in on a card
WELL_LINE = "#D9B98A"
DOTS = "#E7CDA0"


def pair(stem, size, japanese, english, style=button.PRIMARY, size_text=None):
    """A button's normal frame `stem`_off and its pressed frame `stem`_on, in both languages."""
    w, h = size
    frames = []
    for suffix, pressed in (("_off", False), ("_on", True)):
        ja = button.draw(w, h, japanese, style, size_text, pressed)
        en = button.draw(w, h, english, style, size_text, pressed)
        name = f"{stem}{suffix}.png"
        frames.append(
            frame(name, composed(f"{name} (ja)", ja), composed(f"{name} (en)", en), size=size)
        )
    return frames


def bilingual(name, size, draw):
    """A frame drawn by `draw(language)` for "ja" and "en"."""
    return frame(
        name,
        composed(f"{name} (ja)", draw("ja")),
        english=composed(f"{name} (en)", draw("en")),
        size=size,
    )


def single(name, size, text):
    return frame(name, composed(name, text), size=size)


def tab(width, height, caption, icon, lit, size=None):
    """A tab with rounded top corners: vermilion and white lettering when lit, wood when not.

    The icon stands above the caption; the unlit tab is a little lower, as if behind.
    """
    size = size or 17
    lettering.check_fit(caption, size, width - 10, f"a {width} wide tab")
    doc = Doc(width, height)
    top = 3 if lit else 11
    d = (
        f"M1.5 {height}V{top + 14}C1.5 {top + 5} {6} {top} {15} {top}"
        f"H{width - 15}C{width - 6} {top} {width - 1.5} {top + 5} {width - 1.5} {top + 14}"
        f"V{height}Z"
    )
    face, shade, outline = (
        (palette.VERMILION, palette.VERMILION_SHADE, palette.VERMILION_INK)
        if lit
        else (palette.WOOD_LIGHT, palette.WOOD_SHADE, None)
    )
    doc.add(shaded(doc, d, face, shade, shift=(-2, -3)))
    doc.add(
        el(
            "path",
            d=f"M9 {top + 20}Q10 {top + 8} 21 {top + 7}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.6,
            opacity=0.6,
        )
    )
    # The screens pin a badge and a NEW mark to the bottom corners, so the words ride higher;
    # a wide tab sets its icon before the words.
    if width >= 130:
        cy = top + (height - top) * 0.42
        shift = 13
        doc.add(icons.draw(icon, width / 2 - lettering.width(caption, size) / 2 - 4, cy, 0.62))
        lettering.check_fit(caption, size, width - 36, f"a {width} wide tab")
    else:
        shift = 0
        doc.add(icons.draw(icon, width / 2, top + (height - top) * 0.25, 0.64 if lit else 0.58))
        cy = top + (height - top) * 0.56
    if lit:
        doc.add(lettering.on_colour(caption, width / 2 + shift, cy, size, outline))
    else:
        doc.add(lettering.on_cream(caption, width / 2 + shift, cy, size, palette.WOOD_DARK))
    return str(doc)


def tab_frames(stem, size, japanese, english, icon, text_size=None):
    """The lit `stem`_on and unlit `stem`_off frames of one tab."""
    w, h = size
    frames = []
    for suffix, lit in (("_on", True), ("_off", False)):
        name = f"{stem}{suffix}.png"
        frames.append(
            frame(
                name,
                composed(f"{name} (ja)", tab(w, h, japanese, icon, lit, text_size)),
                english=composed(f"{name} (en)", tab(w, h, english, icon, lit, text_size)),
                size=size,
            )
        )
    return frames


def card(doc, x, y, w, h, radius=22, face=palette.CREAM_LIGHT, rim=palette.WOOD_LIGHT):
    """A cream card in a thin wooden rim with its drop shadow, as list rows are."""
    outer = shapes.slab(x, y, w, h, radius)
    inner = shapes.slab(x + 6, y + 6, w - 12, h - 12, radius - 5)
    return group(
        el(
            "path",
            d=shapes.slab(x, y + 5, w, h, radius),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, outer, rim, palette.shade(rim, 0.18), shift=(-2, -3)),
        el("path", d=inner, fill=face, stroke=palette.WOOD, stroke_width=1.3),
    )


def well(x, y, w, h, radius=14, fill=WELL):
    """A soft hollow on a card where a picture or a number sits."""
    return group(
        el("path", d=shapes.slab(x, y, w, h, radius), fill=fill),
        el(
            "path",
            d=shapes.slab(x + 1.5, y + 2.5, w - 3, h - 3, radius - 1),
            fill="none",
            stroke=WELL_LINE,
            stroke_width=2,
            opacity=0.7,
        ),
    )


def dotted(x0, x1, y, colour=DOTS):
    """A dotted rule between two lines of a card."""
    return el(
        "path",
        d=f"M{x0} {y}H{x1}",
        stroke=colour,
        stroke_width=2.4,
        stroke_dasharray="0.1 7",
        fill="none",
    )


def label(width, height, caption, size, fill=palette.INK, outline=None, icon=None, align="left"):
    """A caption as a picture; white lettering takes an outline. Checks the fit."""
    doc = Doc(width, height)
    x = 2
    if icon:
        doc.add(icons.draw(icon, height / 2 + 1, height / 2, height / 34))
        x = height + 4
    room = width - x - 3
    lettering.check_fit(caption, size, room, f"the {width} x {height} label")
    cy = height / 2
    if align == "centre":
        x, anchor = (x + width) / 2, "middle"
    elif align == "right":
        x, anchor = width - 3, "end"
    else:
        anchor = "start"
    baseline = lettering.centred_baseline(caption, cy, size)
    doc.add(lettering.letter(caption, x, baseline, size, fill, outline, anchor=anchor))
    return str(doc)


def stepper(width, height, sign, colour, shade):
    """A round stepper button with a plus or a minus."""
    doc = Doc(width, height)
    r = min(width, height) / 2 - 2.5
    c = width / 2
    d = shapes.blob(c, c - 1, r, r - 1)
    doc.add(
        el("path", d=shapes.blob(c, c + 2, r, r - 1), fill=palette.INK, opacity=0.2),
        shaded(doc, d, colour, shade, shift=(-2, -3)),
        el(
            "path",
            d=f"M{c - r * 0.62} {c - r * 0.1}Q{c - r * 0.6} {c - r * 0.62} {c - r * 0.1} "
            f"{c - r * 0.7}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.4,
            opacity=0.7,
        ),
    )
    arm = r * 0.48
    bars = f"M{c - arm} {c - 1}H{c + arm}" + (f"M{c} {c - 1 - arm}V{c - 1 + arm}" if sign else "")
    ink = palette.INK if colour == palette.CREAM_LIGHT else palette.shade(colour, 0.55)
    doc.add(el("path", d=bars, stroke=ink, stroke_width=r * 0.42 + 3, fill="none"))
    doc.add(
        el(
            "path",
            d=bars,
            stroke=palette.WHITE if sign else palette.VERMILION,
            stroke_width=r * 0.42,
            fill="none",
        )
    )
    return str(doc)


def star(size, lit):
    """A rarity star, lifted from the sheet, lit yolk or an empty hollow."""
    doc = Doc(size, size)
    scale = size / 25
    doc.add(
        motifs.use(
            doc,
            "kitchen-ui",
            "star-on" if lit else "star-off",
            transform=f"translate({size / 2} {size / 2 + 0.5}) scale({scale:.3f})",
        )
    )
    return str(doc)


def badge_disc(diameter, colour=palette.VERMILION):
    """A count badge without its number: the screens set the number over it."""
    r = diameter / 2
    doc = Doc(diameter, diameter)
    ring = shapes.blob(r, r, r - 1.6, r - 1.6)
    disc = shapes.blob(r, r, r - diameter * 0.12, r - diameter * 0.12)
    doc.add(
        el("path", d=ring, fill=palette.CREAM_LIGHT, stroke=palette.INK, stroke_width=r * 0.13),
        shaded(doc, disc, colour, palette.shade(colour, 0.2), line=0, shift=(-1, -1.5)),
        el(
            "path",
            d=f"M{r * 0.55} {r * 0.9}Q{r * 0.6} {r * 0.55} {r * 0.95} {r * 0.5}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=max(1.5, r * 0.12),
            opacity=0.6,
        ),
    )
    return str(doc)


def title_plate(width, height, caption, size, icon=None, colour=palette.VERMILION):
    """A title on a ribbon-ended plate: white lettering outlined, an icon at the left."""
    doc = Doc(width, height)
    inset = 3
    h = height - 2 * inset - 3
    tail = height * 0.32
    parts = []
    for side in (-1, 1):
        x0 = width / 2 + side * (width / 2 - tail - inset)
        x1 = width / 2 + side * (width / 2 - inset)
        x2 = width / 2 + side * (width / 2 - inset - tail * 0.45)
        d = f"M{x0} {inset + 8}H{x1}L{x2} {inset + 8 + (h - 8) / 2}L{x1} {inset + h}H{x0}Z"
        parts.append(shaded(doc, d, palette.shade(colour, 0.15), palette.shade(colour, 0.35)))
    body = shapes.slab(tail, inset, width - 2 * tail, h - 6, (h - 6) * 0.3)
    parts.append(shaded(doc, body, colour, palette.shade(colour, 0.22), shift=(0, -4)))
    parts.append(
        el(
            "path",
            d=f"M{tail + 10} {inset + 6}H{tail + (width - 2 * tail) * 0.3:.1f}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2.4,
            opacity=0.6,
        )
    )
    x = width / 2
    room = width - 2 * tail - 24
    if icon:
        scale = (h - 6) * 0.8 / 34
        isize = icons.width(icon, scale)
        room -= isize + 6
        x += (isize + 6) / 2
        parts.append(
            icons.draw(icon, x - lettering.width(caption, size) / 2 - isize / 2 - 6, inset +
                       (h - 6) / 2, scale)
        )  # fmt: skip
    lettering.check_fit(caption, size, room, f"the {width} x {height} title")
    parts.append(
        lettering.on_colour(caption, x, inset + (h - 6) / 2, size, palette.shade(colour, 0.5))
    )
    doc.add(*parts)
    return str(doc)


def highlight_frame(width, height, colour=palette.YOLK):
    """A bright rounded frame with an open middle, to show where to touch."""
    doc = Doc(width, height)
    d = shapes.slab(5, 5, width - 10, height - 10, 18)
    doc.add(
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=11),
        el("path", d=d, fill="none", stroke=colour, stroke_width=6.5),
        el("path", d=d, fill="none", stroke=palette.WHITE, stroke_width=1.6, opacity=0.8),
    )
    return str(doc)


def mark(width, height, caption, colour=palette.VERMILION, turn=0):
    """A small NEW burst with lettering that both languages read."""
    doc = Doc(width, height)
    cx, cy = width / 2, height / 2
    size = round(height * 0.42)
    lettering.check_fit(caption, size, width * 0.78, f"a {width} x {height} mark")
    d = shapes.burst(cx, cy, min(cx, cy) - 2, min(cx, cy) - 6, 14)
    doc.add(
        group(
            shaded(doc, d, colour, palette.shade(colour, 0.2), line=LINE_FIGURE, shift=(-2, -3)),
            transform=f"translate({cx} {cy}) scale({width / height:.3f} 1) translate({-cx} {-cy})",
        ),
        group(
            lettering.on_colour(caption, cx, cy, size, palette.shade(colour, 0.5)),
            transform=f"rotate({turn} {cx} {cy})",
        ),
    )
    return str(doc)
