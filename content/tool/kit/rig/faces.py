"""Eyes and mouths that a face swaps to: a blink, a smile, a bite, a chew, a frown.

They are drawn in the sheet's head coordinates (the neck at (0, 127), a face about 100 wide)
over the boxes of the lifted eyes and mouth, so that each lands where that face had its own.
"""

from .. import palette
from ..svg import el, group
from .draw import oval, p, path

LID = 3.4  # a closed eye's line, in head units (about 2 at game size)
MOUTH_RED = "#93322B"
TONGUE = "#F68F8F"


def _centre(box):
    x0, y0, x1, y1 = box
    return (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2


def closed(eye_boxes):
    """A blink: each eye a lash line curving down, with a flick at its outer end."""
    lines = []
    for box in eye_boxes:
        cx, cy, w, h = _centre(box)
        side = 1 if cx > 0 else -1
        y = cy + h * 0.35
        lines.append(
            f"M{p(cx - w * 0.95, y)}Q{p(cx, y + h * 0.5)} {p(cx + w * 0.95, y)}"
            f"M{p(cx + side * w * 0.85, y + h * 0.05)}L{p(cx + side * w * 1.2, y - h * 0.2)}"
        )
    return el("path", d="".join(lines), fill="none", stroke=palette.INK, stroke_width=LID)


def happy(eye_boxes):
    """Smiling eyes: each an arch."""
    d = ""
    for box in eye_boxes:
        cx, cy, w, h = _centre(box)
        y = cy + h * 0.3
        d += f"M{p(cx - w * 0.9, y)}Q{p(cx, y - h * 1.2)} {p(cx + w * 0.9, y)}"
    return el("path", d=d, fill="none", stroke=palette.INK, stroke_width=LID * 1.15)


def sad(doc, eyes, eye_boxes):
    """Glum eyes: the face's own eyes (SVG text) under heavy lids sloping to the outside."""
    below, lids = "", ""
    for box in eye_boxes:
        cx, cy, w, h = _centre(box)
        side = 1 if cx > 0 else -1
        inner = (cx - side * w * 1.2, cy - h * 0.3)
        outer = (cx + side * w * 1.2, cy + h * 0.05)
        below += (
            f"M{p(*inner)}L{p(*outer)}L{p(outer[0], cy + h * 1.5)}L{p(inner[0], cy + h * 1.5)}Z"
        )
        lids += f"M{p(*inner)}Q{p(cx, (inner[1] + outer[1]) / 2 - 1.5)} {p(*outer)}"
    return group(
        group(eyes, clip_path=doc.clip(below)),
        el("path", d=lids, fill="none", stroke=palette.INK, stroke_width=LID),
    )


def mouth_open(box, width=None):
    """A bite: a round open mouth with a tongue."""
    cx, cy, w, h = _centre(box)
    w = width or max(w, 6.0)
    d = oval(cx, cy + 1, w * 0.75, w * 0.85)
    tongue = oval(cx, cy + w * 0.55, w * 0.5, w * 0.3)
    return group(
        el("path", d=d, fill=MOUTH_RED),
        el("path", d=tongue, fill=TONGUE),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=2.6),
    )


def mouth_chew(box, up):
    """Chewing: a small closed mouth that wobbles; `up` gives its other shape."""
    cx, cy, w, h = _centre(box)
    w = max(w, 6.0) * 0.8
    lift = -2.2 if up else 1.2
    d = path("M", (cx - w, cy), "Q", (cx - w / 2, cy + lift), (cx, cy))
    d += path("Q", (cx + w / 2, cy + lift), (cx + w, cy))
    cheeks = el(
        "path",
        d=oval(cx - w * 2.3, cy - 2, 5, 3) + oval(cx + w * 2.3, cy - 2, 5, 3),
        fill="#F6A39A",
        opacity=0.55,
    )
    return group(cheeks, el("path", d=d, fill="none", stroke=palette.INK, stroke_width=2.8))


def mouth_sad(box):
    cx, cy, w, h = _centre(box)
    w = max(w, 6.0) * 0.8
    d = f"M{p(cx - w, cy + 2.5)}Q{p(cx, cy - 3)} {p(cx + w, cy + 2.5)}"
    return el("path", d=d, fill="none", stroke=palette.INK, stroke_width=2.8)


def mouth_grin(box):
    """A big happy open mouth."""
    cx, cy, w, h = _centre(box)
    w = max(w, 7.0) * 1.15
    d = (
        f"M{p(cx - w, cy - 2)}Q{p(cx, cy + 1)} {p(cx + w, cy - 2)}"
        f"C{p(cx + w * 0.9, cy + w * 1.1)} {p(cx - w * 0.9, cy + w * 1.1)} {p(cx - w, cy - 2)}Z"
    )
    tongue = oval(cx, cy + w * 0.55, w * 0.5, w * 0.25)
    return group(
        el("path", d=d, fill=MOUTH_RED),
        el("path", d=tongue, fill=TONGUE),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=2.6),
    )


def mouth_talk(box, wide):
    """Speaking: an open mouth, rounder or wider."""
    cx, cy, w, h = _centre(box)
    w = max(w, 6.0)
    rx, ry = (w * 0.85, w * 0.55) if wide else (w * 0.55, w * 0.7)
    d = oval(cx, cy + 1, rx, ry)
    return group(
        el("path", d=d, fill=MOUTH_RED),
        el("path", d=oval(cx, cy + 1 + ry * 0.5, rx * 0.6, ry * 0.35), fill=TONGUE),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=2.6),
    )
