"""What the floor's panels share: the festive card, ribbons, the diner's pig, sun rays, stars,
speech balloons with a tail on any side, and pressed-button pairs for both languages."""

import math
import xml.etree.ElementTree as ElementTree

from tool.kit import button, lettering, motifs, palette, portrait, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

LINE = 3.0
ELDERS = "elder-portraits"


def card(doc, x, y, w, h, frame=palette.WOOD_LIGHT, frame_shade=palette.WOOD_SHADE, r=26):
    """A wooden frame round a cream card, with a soft drop shadow, as a group."""
    outer = shapes.slab(x, y, w, h - 6, r)
    inner = shapes.slab(x + 9, y + 9, w - 18, h - 24, r - 8)
    return group(
        el("path", d=shapes.slab(x, y + 6, w, h - 6, r), fill=palette.INK, opacity=0.22),
        shaded(doc, outer, frame, frame_shade, line=LINE, shift=(-2, -3)),
        el("path", d=inner, fill=palette.CREAM_LIGHT, stroke=palette.WOOD_DARK, stroke_width=1.6),
        el(
            "path",
            d=f"M{x + 16} {y + 5}H{x + w * 0.3:.1f}",
            stroke=palette.WHITE,
            stroke_width=2.2,
            opacity=0.6,
            fill="none",
        ),
    )


def ribbon(doc, cx, cy, width, caption, size, colour=palette.VERMILION, ends=True):
    """A cloth ribbon with folded tails and white lettering; checks that the caption fits."""
    h = size * 1.9
    lettering.check_fit(caption, size, width - 2.2 * size, "a ribbon")
    shade = palette.shade(colour, 0.28)
    left, top = cx - width / 2, cy - h / 2
    parts = []
    if ends:
        for side in (-1, 1):
            x0, x1 = cx + side * (width / 2 - 16), cx + side * (width / 2 + 22)
            x2 = cx + side * (width / 2 + 10)
            d = f"M{x0} {top + 8}H{x1}L{x2} {top + 8 + h / 2}L{x1} {top + 8 + h}H{x0}Z"
            parts.append(
                shaded(doc, d, shade, palette.shade(colour, 0.45), line=2.4, shift=(0, -3))
            )
    body = shapes.slab(left, top, width, h, 10, soft=0.75)
    parts += [
        shaded(doc, body, colour, shade, line=LINE, shift=(0, -4)),
        el(
            "path",
            d=f"M{left + 14} {top + 7}H{left + width * 0.35:.1f}",
            stroke=palette.WHITE,
            stroke_width=2.4,
            opacity=0.55,
            fill="none",
        ),
        lettering.on_colour(caption, cx, cy - 1, size, palette.shade(colour, 0.5)),
    ]
    return group(*parts)


def stack_group(stack, transform):
    """A portrait's stack (drawn about its top centre) placed by `transform`."""
    body = "".join(ElementTree.tostring(e, encoding="unicode") for e in stack)
    return group(body, transform=transform)


def pig(x, y, scale, expression="narrator-portrait"):
    """The diner's pig in its bowl, its top centre at (x, y); 160 x 175 at scale 1."""
    return stack_group(portrait.layers(ELDERS, expression), f"translate({x} {y}) scale({scale})")


def elder(name, x, y, scale):
    return stack_group(portrait.layers(ELDERS, name), f"translate({x} {y}) scale({scale})")


def sunray(doc, cx, cy, radius, rays=16, colour=palette.YOLK, opacity=0.85):
    """Rays from a centre, fading out towards their ends (a radial gradient, no filter)."""
    fade = doc.uid("fade")
    doc.define(
        el(
            "radialGradient",
            el("stop", offset="0", stop_color=colour, stop_opacity=opacity)
            + el("stop", offset="0.55", stop_color=colour, stop_opacity=opacity * 0.6)
            + el("stop", offset="1", stop_color=colour, stop_opacity=0),
            id=fade,
            cx=cx,
            cy=cy,
            r=radius,
            gradientUnits="userSpaceOnUse",
        )
    )
    d = ""
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        d += (
            f"M{cx} {cy}L{cx + radius * math.cos(a0):.1f} {cy + radius * math.sin(a0):.1f}"
            f"L{cx + radius * math.cos(a1):.1f} {cy + radius * math.sin(a1):.1f}Z"
        )
    return el("path", d=d, fill=f"url(#{fade})")


def star_path(cx, cy, r_out, r_in, points=5, turn=0.0):
    """A plump star: points and dips rounded, as the sheets draw them."""
    return shapes.burst(cx, cy, r_out, r_in, points, turn)


def star(doc, cx, cy, r, colour=palette.YOLK, line=LINE):
    d = star_path(cx, cy, r, r * 0.55)
    return group(
        shaded(
            doc,
            d,
            colour,
            palette.YOLK_SHADE if colour == palette.YOLK else palette.shade(colour, 0.25),
            line=line,
            shift=(-1.5, -2),
        ),
        el(
            "path",
            d=f"M{cx - r * 0.35:.1f} {cy - r * 0.15:.1f}L{cx - r * 0.12:.1f} "
            f"{cy - r * 0.5:.1f}",
            stroke=palette.WHITE,
            stroke_width=line * 0.9,
            opacity=0.8,
            fill="none",
        ),
    )


def twinkle(x, y, r, colour=palette.YOLK):
    """A four-pointed sparkle."""
    k = r * 0.22
    d = (
        f"M{x} {y - r}Q{x + k} {y - k} {x + r} {y}Q{x + k} {y + k} {x} {y + r}"
        f"Q{x - k} {y + k} {x - r} {y}Q{x - k} {y - k} {x} {y - r}Z"
    )
    return el("path", d=d, fill=colour, stroke=palette.INK, stroke_width=1.4)


def speech(doc, x, y, w, h, tip, lines, size, ink=palette.INK, face=palette.CREAM_LIGHT):
    """A speech balloon with its body at (x, y, w, h) and its tail ending at `tip`, the lines
    centred in it; checks that they fit."""
    for line in lines:
        lettering.check_fit(line, size, w - 22, "a speech balloon")
    body = shapes.slab(x, y, w, h, min(h / 2, 24), soft=0.5)
    cx, cy = x + w / 2, y + h / 2
    tx, ty = tip
    # The tail's base sits on the body's edge nearest the tip, wound as the body is.
    if abs(tx - cx) / w > abs(ty - cy) / h:
        side = x + w - 6 if tx > cx else x + 6
        b0, b1 = (side, cy - 9), (side, cy + 9)
    else:
        side = y + h - 6 if ty > cy else y + 6
        b0, b1 = (cx + 10, side), (cx - 10, side)
    if (tx > cx) != (ty > cy) and abs(tx - cx) / w > abs(ty - cy) / h:
        b0, b1 = b1, b0
    tail = (
        f"M{b0[0]} {b0[1]}Q{(b0[0] + tx) / 2} {(b0[1] + ty) / 2 + 2} {tx} {ty}"
        f"Q{(b1[0] + tx) / 2} {(b1[1] + ty) / 2} {b1[0]} {b1[1]}Z"
    )
    whole = body + tail
    parts = [
        el("path", d=whole, fill=palette.INK, stroke=palette.INK, stroke_width=LINE * 2),
        el("path", d=whole, fill=palette.CREAM_SHADE),
        group(
            el("path", d=whole, fill=face, transform="translate(-2 -3)"), clip_path=doc.clip(whole)
        ),
    ]
    step = size * 1.3
    first = cy - step * (len(lines) - 1) / 2
    for i, line in enumerate(lines):
        parts.append(lettering.on_cream(line, cx, first + i * step, size, ink))
    return group(*parts)


def shared_buttons(name_off, name_on, size, caption, style=button.PRIMARY):
    """A button and its pressed look for both languages, with a word they both read."""
    from tool.recipes import composed, frame

    w, h = size
    return [
        frame(name, composed(name, button.draw(w, h, caption, style, pressed=pressed)), size=size)
        for name, pressed in ((name_off, False), (name_on, True))
    ]


def blossoms(x, y, scale=1.0):
    return group(
        motifs.blossom(x, y, 1.2 * scale, palette.SAKURA, turn=12),
        motifs.blossom(x + 18 * scale, y - 10 * scale, 0.7 * scale, palette.SAKURA_LIGHT),
    )


def words(box, caption, size, fill, outline=None, outline_width=None, x=0, anchor="start",
          room=None, what="a caption"):  # fmt: skip
    """One line of lettering as a picture of its own, its ink centred on the picture's height;
    the build stops when it does not fit `room` (the whole width unless said)."""
    w, h = box
    lettering.check_fit(caption, size, w if room is None else room, what)
    doc = Doc(w, h)
    baseline = lettering.centred_baseline(caption, h / 2, size)
    doc.add(lettering.letter(caption, x, baseline, size, fill, outline, outline_width, anchor))
    return str(doc)


def shaded_path(doc, d, base, shade, line=LINE):
    """A shape the sheets' way, lit from the upper left."""
    return shaded(doc, d, base, shade, line=line, shift=(-2, -3))
