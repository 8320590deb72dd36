"""The result's two backgrounds, the room and the room in celebration, and the failed dish."""

from tool.kit import motifs, palette, rooms
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group


def room(doc):
    """The stage: a warm tiled wall, a shelf on each side, and the counter the dish lands on."""
    doc.add(
        rooms.tiles(doc, 0, 620, accent=palette.tint(palette.SAKURA, 0.4)),
        rooms.noren(doc, 14, 58, palette.INDIGO, panels=6, x0=90, x1=630),
        rooms.shelf(doc, 96, 300, 120, [rooms.jar(doc, 110, 300, 30, 40, palette.LEAF),
                                        rooms.jar(doc, 150, 300, 36, 52, palette.VERMILION)]),
        rooms.shelf(doc, 504, 300, 120, [rooms.jar(doc, 524, 300, 36, 48, palette.INDIGO),
                                         rooms.jar(doc, 570, 300, 30, 36, palette.LANTERN)]),
        rooms.counter(doc, 604, 960),
    )  # fmt: skip


def background(celebrate):
    doc = Doc(*rooms.SIZE)
    room(doc)
    doc.add(rooms.glow(360, 560, 320, 330, palette.YOLK if celebrate else palette.CREAM_LIGHT,
                       0.55 if celebrate else 0.45, 8))  # fmt: skip
    if celebrate:
        doc.add(bunting(doc, 40))
        for i, (x, y) in enumerate(((120, 420), (610, 380), (180, 220), (560, 520), (90, 560),
                                    (640, 200), (300, 120), (430, 180))):  # fmt: skip
            doc.add(motifs.blossom(x, y, 1.0 + (i % 3) * 0.3, palette.SAKURA, turn=i * 31))
    doc.add(el("ellipse", cx=360, cy=612, rx=170, ry=14, fill=palette.INK, opacity=0.12))
    return str(doc)


def bunting(doc, y, offset=0.0):
    """A string of little pennants across the wall."""
    colours = (palette.VERMILION, palette.YOLK, palette.SKY, palette.LEAF, palette.SAKURA)
    parts = [el("path", d=f"M0 {y}Q360 {y + 40} 720 {y}", fill="none", stroke=palette.WOOD_DARK,
                stroke_width=2)]  # fmt: skip
    n = 14
    for i in range(n):
        t = (i + 0.5 + offset) / n
        x = 720 * t
        yy = y + 40 * 4 * t * (1 - t) * 0.5
        d = f"M{x - 16:.1f} {yy:.1f}L{x + 16:.1f} {yy + 1:.1f}L{x:.1f} {yy + 34:.1f}Z"
        parts.append(el("path", d=d, fill=colours[i % len(colours)], stroke=palette.INK,
                        stroke_width=1.6))  # fmt: skip
    return group(*parts)


def failed_dish():
    """A bowl of charred rice with smoke, a little sad face burnt into it."""
    w, h = 360, 320
    doc = Doc(w, h)
    cx = w / 2
    bowl_d = f"M{cx - 130} 170H{cx + 130}C{cx + 130} 250 {cx + 70} 290 {cx} 290C{cx - 70} 290 " \
             f"{cx - 130} 250 {cx - 130} 170Z"  # fmt: skip
    lump = (
        f"M{cx - 118} 172C{cx - 120} 130 {cx - 80} 104 {cx - 40} 110C{cx - 20} 86 {cx + 30} 86 "
        f"{cx + 50} 108C{cx + 90} 100 {cx + 124} 130 {cx + 118} 172Z"
    )
    doc.add(
        el("ellipse", cx=cx, cy=298, rx=120, ry=14, fill=palette.INK, opacity=0.18),
        el("path", d=f"M{cx - 40} 286H{cx + 40}L{cx + 34} 304H{cx - 34}Z", fill="#5E6E8C",
           stroke=palette.INK, stroke_width=3),
        shaded(doc, lump, "#4B3A33", "#2E221E", shift=(-3, -4)),
        el("path", d=f"M{cx - 70} 134Q{cx - 60} 122 {cx - 46} 124M{cx + 20} 112Q{cx + 34} 106 "
           f"{cx + 46} 114", fill="none", stroke="#7B655A", stroke_width=3),
        shaded(doc, bowl_d, "#7F8FAE", "#5E6E8C", shift=(-3, -4)),
        el("path", d=f"M{cx - 96} 200Q{cx - 90} 236 {cx - 60} 258", fill="none",
           stroke=palette.WHITE, stroke_width=4, opacity=0.6),
        el("path", d=f"M{cx + 40} 188L{cx + 52} 214L{cx + 40} 236L{cx + 56} 262", fill="none",
           stroke=palette.INK, stroke_width=3),
        # A sorry face in the burnt rice.
        el("path", d=f"M{cx - 36} 142L{cx - 22} 152M{cx - 36} 152L{cx - 22} 142M{cx + 22} 142"
           f"L{cx + 36} 152M{cx + 22} 152L{cx + 36} 142", stroke="#E9D9C8", stroke_width=3.5),
        el("path", d=f"M{cx - 12} 166Q{cx} 158 {cx + 12} 166", fill="none", stroke="#E9D9C8",
           stroke_width=3.5),
    )  # fmt: skip
    for i, x in enumerate((cx - 60, cx, cx + 56)):
        d = f"M{x} 96C{x - 18} 76 {x + 18} 60 {x} 40C{x - 16} 24 {x + 12} 10 {x + 2} 2"
        doc.add(
            el("path", d=d, fill="none", stroke="#8C8C96", stroke_width=9, opacity=0.55),
            el("path", d=d, fill="none", stroke="#D5D5DC", stroke_width=4.5, opacity=0.8),
        )
    return str(doc)
