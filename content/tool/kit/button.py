"""Buttons: rounded slabs with a darker lower lip and a caption in each language."""

from dataclasses import dataclass

from ..recipes import composed, frame
from . import icons, lettering, palette, shapes
from .svg import Doc, el, group

LINE = 3.0
MARGIN = 2.0  # room for the outline inside the picture
SHADOW_DROP = 4.0
ICON_GAP = 6.0
ICON_SIZE = 34.0  # an icon's width at scale 1


@dataclass(frozen=True)
class Style:
    face: str
    lip: str
    lettering: str  # white lettering is outlined in this colour; None sets ink on the face
    ink: str = palette.INK


PRIMARY = Style(palette.VERMILION, palette.VERMILION_SHADE, palette.VERMILION_INK)
SECONDARY = Style(palette.CREAM_LIGHT, palette.CREAM_SHADE, None)
INDIGO = Style(palette.INDIGO_LIGHT, palette.INDIGO, palette.INDIGO)
LEAF = Style(palette.LEAF, palette.LEAF_SHADE, palette.LEAF_DARK)


def caption_size(height):
    return round(height * 0.4)


def draw(width, height, caption, style=PRIMARY, size=None, pressed=False, icon=None):
    """The SVG of one button `width` x `height` with one caption; checks that the caption fits.

    A pressed button is pushed down onto its lip and a little darker.
    """
    size = size or caption_size(height)
    room = width - 2 * MARGIN - height * 0.55
    top, body_h = MARGIN, height - 2 * MARGIN - SHADOW_DROP
    # The icon is half the face high, at most its drawn size, a little way before the caption.
    scale = min(body_h * 0.5, ICON_SIZE) / ICON_SIZE
    icon_w = icons.width(icon, scale) if icon else 0
    icon_room = icon_w + ICON_GAP if icon else 0
    room -= icon_room
    lettering.check_fit(caption, size, room, f"a {width} x {height} button")
    doc = Doc(width, height)
    lip = round(body_h * 0.13)
    if pressed:
        top += lip * 0.6 + SHADOW_DROP * 0.5
        body_h -= lip * 0.6 + SHADOW_DROP * 0.5
        style = Style(palette.shade(style.face, 0.12), style.lip, style.lettering, style.ink)
    d = shapes.slab(MARGIN, top, width - 2 * MARGIN, body_h, body_h / 2)
    shadow = shapes.slab(MARGIN, top + SHADOW_DROP, width - 2 * MARGIN, body_h, body_h / 2)
    face = group(
        el("path", d=d, fill=style.face, transform=f"translate(0 {-lip})"), clip_path=doc.clip(d)
    )
    band_h = body_h * 0.3
    band_w = width - 2 * MARGIN - body_h * 0.56
    band = shapes.slab(MARGIN + body_h * 0.28, top + body_h * 0.09, band_w, band_h, band_h / 2)
    gleam = (
        f"M{MARGIN + body_h * 0.16:.1f} {top + body_h * 0.5:.1f}"
        f"Q{MARGIN + body_h * 0.2:.1f} {top + body_h * 0.22:.1f} "
        f"{MARGIN + body_h * 0.42:.1f} {top + body_h * 0.14:.1f}"
    )
    cx, cy = width / 2 + icon_room / 2, top + (body_h - lip) / 2
    if style.lettering:
        words = lettering.on_colour(caption, cx, cy, size, style.lettering)
    else:
        words = lettering.on_cream(caption, cx, cy, size, style.ink)
    doc.add(
        el("path", d=shadow, fill=palette.INK, opacity=palette.SHADOW_OPACITY),
        el("path", d=d, fill=style.lip),
        face,
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=LINE),
        el("path", d=band, fill=palette.WHITE, opacity=0.22),
        el("path", d=gleam, fill="none", stroke=palette.WHITE, stroke_width=LINE, opacity=0.8),
        words,
    )
    if icon:
        x = cx - lettering.width(caption, size) / 2 - ICON_GAP - icon_w / 2
        doc.add(icons.draw(icon, x, cy, scale))
    return str(doc)


def button(name, size, japanese, english, style=PRIMARY):
    """An atlas frame of a button whose English twin carries the English caption."""
    w, h = size
    return frame(
        name,
        composed(f"{name} (ja)", draw(w, h, japanese, style)),
        english=composed(f"{name} (en)", draw(w, h, english, style)),
        size=size,
    )
