"""The floor's furniture, each a frame of the floor atlas drawn about the point the floor puts
it at: the table and chair (their feet), the tray the table shows an order on, the showcases of
the six grades (their feet, with the slots where the dishes stand) and the dishes' count badge.
"""

from tool.kit import motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group

from . import concept, layout

LINE = 2.3  # furniture
WOOD_INK = "#6E4126"
GLASS = "#DDF1F1"
GLASS_DEEP = "#C4E4EA"
WARM_GLASS = "#FBEBCB"
WARM_GLASS_DEEP = "#F3D6A2"
GOLD = "#E9B949"
LACQUER = "#B8372A"
LACQUER_DARK = "#7E2218"

TRAY = "#A8402F"
TRAY_SHADE = "#7A2A1F"
TRAY_FLOOR = "#8E3326"

TABLE_SIZE = (90, 112)
CHAIR_SIZE = (60, 96)
TRAY_SIZE = (80, 22)
BADGE = 48
SHOWCASE_HEIGHTS = (86, 108, 118, 166, 178, 200)
FOOT_LIFT = 5  # the sheet's furniture stands on its shadow: lifted so the shadow keeps whole


def _standing(size, *parts):
    """A picture whose feet are at its bottom centre, drawn about that point, y up being -y."""
    w, h = size
    return group(*parts, transform=f"translate({w / 2} {h - FOOT_LIFT})")


def table():
    """The sheet's round table in its cloth, with a bud vase and the chopsticks at the back of
    its top, where an order's tray leaves them showing."""
    doc = Doc(*TABLE_SIZE)
    doc.add(
        _standing(
            TABLE_SIZE,
            concept.use(doc, "table"),
            concept.use(doc, "chopstick-cup", transform="translate(-27 -72) scale(0.9)"),
            concept.use(doc, "soy-pot", transform="translate(-16 -71) scale(0.8)"),
            concept.use(doc, "bud-vase", transform="translate(27 -72) scale(0.95)"),
        )
    )
    return str(doc)


def chair():
    doc = Doc(*CHAIR_SIZE)
    doc.add(_standing(CHAIR_SIZE, concept.use(doc, "chair")))
    return str(doc)


def tray():
    """A lacquered tray seen from the front, its near rim on the bottom edge: the table stands
    the dishes 15 above that, on its floor."""
    w, h = TRAY_SIZE
    doc = Doc(w, h)
    rim = shapes.slab(2, 2, w - 4, h - 4, 7, soft=0.5)
    floor = shapes.slab(7, 4, w - 14, h - 12, 5, soft=0.5)
    doc.add(
        el("path", d=shapes.slab(4, 5, w - 8, h - 5, 7), fill=palette.INK, opacity=0.18),
        shaded(doc, rim, TRAY, TRAY_SHADE, line=LINE, shift=(0, -3)),
        el("path", d=floor, fill=TRAY_FLOOR, stroke=TRAY_SHADE, stroke_width=1.2),
        el(
            "path",
            d=f"M10 {h - 5}H{w - 10}",
            stroke=palette.WHITE,
            stroke_width=1.3,
            opacity=0.35,
            fill="none",
        ),
        el("path", d="M11 6H26", stroke=palette.WHITE, stroke_width=1.5, opacity=0.55, fill="none"),
    )
    return str(doc)


def count_badge():
    """The portions-left badge on a dish: a vermilion disc in a cream ring; the number is the
    floor's own white label, over it."""
    r = BADGE / 2
    doc = Doc(BADGE, BADGE)
    doc.add(
        el("path", d=shapes.blob(r, r + 1.5, r - 2, r - 2), fill=palette.INK, opacity=0.25),
        el(
            "path",
            d=shapes.blob(r, r, r - 2.5, r - 2.5),
            fill=palette.CREAM_LIGHT,
            stroke=palette.INK,
            stroke_width=3.6,
        ),
        shaded(
            doc,
            shapes.blob(r, r, r - 8, r - 8),
            palette.VERMILION,
            palette.VERMILION_SHADE,
            line=0,
            shift=(-1.5, -2),
        ),
    )
    return str(doc)


# Showcases. A showcase stands on the counter; its dishes stand on its shelves, the lower at
# 27 above its foot and the upper (grades 3 to 5) at 87, in four slots a shelf.
SHELVES = (27, 87)


class Style:
    """How one grade is dressed: the wood (or lacquer) of its frame, its glass, its trim, and
    what it wears above: a crest on its lid or a roof."""

    def __init__(
        self,
        frame,
        frame_shade,
        shelf,
        trim=None,
        cloth=None,
        roof=False,
        posts=6,
        glass=(GLASS, GLASS_DEEP),
        fittings=False,
        crest=False,
    ):
        self.frame, self.frame_shade, self.shelf = frame, frame_shade, shelf
        self.trim, self.cloth, self.roof, self.posts = trim, cloth, roof, posts
        self.glass, self.fittings, self.crest = glass, fittings, crest


# The two grades that keep their dishes warm light them from within, and wear gold fittings.
WARM = (WARM_GLASS, WARM_GLASS_DEEP)
STYLES = (
    Style(palette.WOOD_LIGHT, palette.WOOD_SHADE, "#F3D9A8"),
    Style(palette.WOOD, palette.WOOD_DARK, "#F5D39A"),
    Style(palette.WOOD, palette.WOOD_DARK, "#F5D39A", cloth=palette.INDIGO),
    Style(palette.WOOD, palette.WOOD_DARK, "#F5D39A", cloth=palette.INDIGO),
    Style(
        LACQUER,
        LACQUER_DARK,
        "#F6D7A0",
        trim=GOLD,
        cloth=palette.INDIGO,
        glass=WARM,
        fittings=True,
        crest=True,
    ),
    Style(
        LACQUER,
        LACQUER_DARK,
        "#F6D7A0",
        trim=GOLD,
        cloth=palette.INDIGO,
        roof=True,
        glass=WARM,
        fittings=True,
    ),
)


def _y(h, above_foot):
    return h - above_foot


def _plinth(doc, w, h, style):
    """The base the lower shelf lies on, with a name card under each slot."""
    top, foot = _y(h, SHELVES[0]), h - 1
    body = shapes.slab(3, top, w - 6, foot - top, 5)
    parts = [
        shaded(doc, body, style.frame, style.frame_shade, line=LINE, shift=(0, -4), ink=WOOD_INK)
    ]
    step = (w - 18) / 4
    for i in range(4):
        cx = 9 + step / 2 + step * i
        card = shapes.slab(cx - 17, top + 8, 34, 9, 3)
        parts.append(
            el("path", d=card, fill=palette.CREAM_LIGHT, stroke=WOOD_INK, stroke_width=1.2)
        )
        parts.append(
            el(
                "path",
                d=f"M{cx - 11} {top + 12.5}H{cx + 4}M{cx + 7} {top + 12.5}" f"H{cx + 11}",
                stroke=style.frame_shade,
                stroke_width=1.4,
                fill="none",
            )
        )
    if style.trim:
        parts.append(
            el("path", d=f"M8 {top + 3.5}H{w - 8}", stroke=style.trim, stroke_width=2, fill="none")
        )
    return group(*parts)


def _glass(doc, x0, y0, x1, y1, style):
    """A pane at the back of the case, with the sheet's slanted glints."""
    d = f"M{x0} {y0}H{x1}V{y1}H{x0}Z"
    glints = "".join(
        f"M{x} {y1}L{x + 22} {y0}H{x + 34}L{x + 12} {y1}Z" for x in range(int(x0) + 18, int(x1), 62)
    )
    pane, deep = style.glass
    return group(
        el("path", d=d, fill=pane),
        el("path", d=f"M{x0} {y0}H{x1}V{y0 + 7}H{x0}Z", fill=deep),
        el("path", d=glints, fill=palette.WHITE, opacity=0.55),
        clip_path=doc.clip(d),
    )


def _shelf_board(doc, w, y, style):
    """The board a row of dishes stands on, seen a little from above."""
    return group(
        el("path", d=f"M6 {y - 10}H{w - 6}V{y}H6Z", fill=style.shelf),
        el(
            "path",
            d=f"M6 {y - 10}H{w - 6}",
            stroke=palette.mix(style.shelf, palette.INK, 0.25),
            stroke_width=1.2,
            fill="none",
        ),
    )


def _posts(doc, w, top, bottom, style):
    """The case's side posts and its lid."""
    parts = []
    for x in (4, w - 14):
        d = shapes.slab(x, top, 10, bottom - top, 3)
        parts.append(
            shaded(doc, d, style.frame, style.frame_shade, line=LINE, shift=(-2, 0), ink=WOOD_INK)
        )
    lid = shapes.slab(1, top - 4, w - 2, 12, 5)
    parts.append(
        shaded(doc, lid, style.frame, style.frame_shade, line=LINE, shift=(0, -3), ink=WOOD_INK)
    )
    if style.trim:
        parts.append(
            el("path", d=f"M8 {top + 1}H{w - 8}", stroke=style.trim, stroke_width=1.8, fill="none")
        )
    return group(*parts)


def _valance(doc, w, top, style):
    """An indigo cloth hung under the lid, scalloped, with blossoms."""
    scallops = 8
    step = (w - 28) / scallops
    d = f"M14 {top}H{w - 14}V{top + 9}"
    for i in range(scallops):
        x = w - 14 - step * i
        d += f"Q{x - step / 2} {top + 17} {x - step} {top + 9}"
    d += "Z"
    parts = [shaded(doc, d, style.cloth, palette.shade(style.cloth, 0.3), line=1.6, shift=(0, -3))]
    for i in range(scallops):
        parts.append(motifs.blossom(14 + step * (i + 0.5), top + 7, 0.32, palette.CREAM_LIGHT))
    return group(*parts)


def _fittings(doc, w, top, bottom):
    """Gold corner plates where the posts meet the lid and the plinth, each with its rivet."""
    parts = []
    for x in (4, w - 14):
        for y, rise in ((top + 4, 1), (bottom - 4, -1)):
            d = f"M{x - 1} {y}V{y - 6 * rise}H{x + 11}V{y}Q{x + 5} {y + 5 * rise} {x - 1} {y}Z"
            parts += [
                shaded(doc, d, GOLD, palette.YOLK_SHADE, line=1.4, shift=(0, -1), ink=WOOD_INK),
                el("circle", cx=x + 5, cy=y - 2 * rise, r=1.4, fill=WOOD_INK),
            ]
    return group(*parts)


def _crest(doc, w, lid, style):
    """The warm grade's arched crest on the middle of its lid: a lacquer board in a gold rim,
    with a blossom, and a gold knob at either end of the lid."""
    half, rise = 52, 20
    d = (
        f"M{w / 2 - half} {lid + 2}Q{w / 2 - half + 4} {lid - rise} {w / 2} {lid - rise}"
        f"Q{w / 2 + half - 4} {lid - rise} {w / 2 + half} {lid + 2}Z"
    )
    parts = [
        shaded(doc, d, style.frame, style.frame_shade, line=LINE, shift=(0, -3), ink=WOOD_INK),
        el(
            "path",
            d=f"M{w / 2 - half + 7} {lid}Q{w / 2 - half + 10} {lid - rise + 5} {w / 2} "
            f"{lid - rise + 5}Q{w / 2 + half - 10} {lid - rise + 5} {w / 2 + half - 7} {lid}",
            stroke=GOLD,
            stroke_width=1.8,
            fill="none",
        ),
        motifs.blossom(w / 2, lid - 8, 0.7, palette.CREAM_LIGHT),
        motifs.blossom(w / 2 - 24, lid - 4, 0.4, palette.SAKURA),
        motifs.blossom(w / 2 + 24, lid - 4, 0.4, palette.SAKURA),
    ]
    for x in (9, w - 9):
        parts.append(
            shaded(
                doc,
                shapes.blob(x, lid - 3, 5, 5),
                GOLD,
                palette.YOLK_SHADE,
                line=1.6,
                shift=(-1, -1),
                ink=WOOD_INK,
            )
        )
    return group(*parts)


def _roof(doc, w, top):
    """The top grade's little tiled roof: eaves that turn up at their ends, a gold ridge, and a
    red lantern hung at each corner."""
    eave, ridge = top + 2, top - 30
    d = (
        f"M-1 {eave - 9}Q6 {eave - 2} 16 {eave}H{w - 16}Q{w - 6} {eave - 2} {w + 1} {eave - 9}"
        f"Q{w - 14} {eave - 12} {w - 34} {ridge + 6}Q{w - 40} {ridge} {w - 52} {ridge}"
        f"H52Q40 {ridge} 34 {ridge + 6}Q14 {eave - 12} -1 {eave - 9}Z"
    )
    tiles = "".join(
        f"M{x} {eave - 2}L{x + (x - w / 2) * 0.12:.1f} {ridge + 4}" for x in range(22, w - 16, 13)
    )
    parts = [
        el("path", d=d, fill=palette.INK, opacity=0.2, transform="translate(0 4)"),
        shaded(doc, d, palette.INDIGO_LIGHT, palette.INDIGO, line=LINE, shift=(0, -4)),
        group(
            el("path", d=tiles, stroke=palette.INDIGO, stroke_width=1.6, fill="none", opacity=0.8),
            clip_path=doc.clip(d),
        ),
        el("path", d=f"M16 {eave - 1}H{w - 16}", stroke=GOLD, stroke_width=2.4, fill="none"),
        shaded(
            doc,
            shapes.slab(48, ridge - 5, w - 96, 8, 4),
            GOLD,
            palette.YOLK_SHADE,
            line=1.8,
            shift=(0, -2),
            ink=WOOD_INK,
        ),
        motifs.blossom(w / 2, ridge - 3, 0.8, palette.CREAM_LIGHT),
    ]
    for x in (12, w - 12):
        lantern = shapes.blob(x, eave + 16, 8, 10)
        parts += [
            el("path", d=f"M{x} {eave - 6}V{eave + 6}", stroke=WOOD_INK, stroke_width=1.6),
            shaded(
                doc, lantern, palette.VERMILION, palette.VERMILION_SHADE, line=1.8, shift=(-1, -2)
            ),
            el(
                "path",
                d=f"M{x - 4} {eave + 6}H{x + 4}M{x - 4} {eave + 26}H{x + 4}",
                stroke=WOOD_INK,
                stroke_width=2.6,
            ),
        ]
    return group(*parts)


def _rack(doc, w, h, style):
    """The first grade: an open stand, a low backboard with a scalloped top, no glass."""
    shelf_y = _y(h, SHELVES[0])
    top = shelf_y - 52
    d = f"M8 {shelf_y}V{top + 10}"
    bumps = 5
    step = (w - 16) / bumps
    for i in range(bumps):
        x = 8 + step * i
        d += f"Q{x + step / 2} {top - 6} {x + step} {top + 10}"
    d += f"V{shelf_y}Z"
    grain = "".join(f"M{x} {top + 14}V{shelf_y - 4}" for x in range(34, w - 20, 36))
    return group(
        shaded(doc, d, "#F4DDB1", style.frame, line=LINE, shift=(0, -3), ink=WOOD_INK),
        el("path", d=grain, stroke="#E6C894", stroke_width=1.4, fill="none"),
        motifs.blossom(w / 2, top + 14, 0.7, palette.SAKURA),
    )


def showcase(grade):
    """The showcase of a grade (0 to 5): one shelf of four slots, from grade 3 two."""
    doc = Doc(layout.SHOWCASE_WIDTH, SHOWCASE_HEIGHTS[grade])
    doc.add(*showcase_parts(doc, grade))
    return str(doc)


def showcase_parts(doc, grade):
    """The drawing of a grade's showcase, its foot at (width / 2, height), as parts of `doc`:
    the furniture shop shows the very same case."""
    style = STYLES[grade]
    w, h = layout.SHOWCASE_WIDTH, SHOWCASE_HEIGHTS[grade]
    rows = 2 if grade >= 3 else 1
    case_top = _y(h, SHELVES[rows - 1] + 66)
    shelf_y = _y(h, SHELVES[0])
    parts = [ground_shadow(w / 2, h - 2, w / 2 - 4, 3)]
    if grade == 0:
        parts += [
            _rack(doc, w, h, style),
            _shelf_board(doc, w, shelf_y, style),
            _plinth(doc, w, h, style),
        ]
        return parts
    parts.append(_glass(doc, 10, case_top + 6, w - 10, shelf_y - 8, style))
    if rows == 2:
        parts.append(_shelf_board(doc, w, _y(h, SHELVES[1]), style))
    parts += [_shelf_board(doc, w, shelf_y, style), _plinth(doc, w, h, style)]
    if rows == 2:
        ledge = _y(h, SHELVES[1])
        parts.append(
            shaded(
                doc,
                shapes.slab(6, ledge - 1, w - 12, 7, 3),
                style.frame,
                style.frame_shade,
                line=1.8,
                shift=(0, -2),
                ink=WOOD_INK,
            )
        )
    parts.append(_posts(doc, w, case_top + 4, shelf_y + 2, style))
    if style.fittings:
        parts.append(_fittings(doc, w, case_top + 4, shelf_y + 2))
    if style.cloth:
        parts.append(_valance(doc, w, case_top + 8, style))
    if style.crest:
        parts.append(_crest(doc, w, case_top, style))
    if style.roof:
        parts.append(_roof(doc, w, case_top))
    return parts
