"""The ending's pictures and props: the beef cutlet bowl, tears, a thought balloon, a door,
the final picture of everyone at one table, and the end roll's sky and cards."""

from tool.kit import palette, portrait, rooms
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group, text

from speak import assets as speak
from story import sets

ELDERS = "elder-portraits"
BATTER = "#E0A04A"
BATTER_SHADE = "#B87A2E"
BEEF = "#C86A5A"


def cutlet_bowl(width=110, height=90):
    """Panko fried beef on the rice: a lacquered bowl, golden slices fanned over the rice."""
    doc = Doc(width, height)
    cx = width / 2
    rice = f"M10 {height * 0.5}Q{cx} {height * 0.12} {width - 10} {height * 0.5}Z"
    doc.add(shaded(doc, rice, "#FFFDF7", line=1.8))
    for i, x in enumerate((26, 44, 62, 80)):
        slice_ = f"M{x - 11} {height * 0.46}L{x - 6} {height * 0.24}L{x + 9} {height * 0.2}"
        slice_ += f"L{x + 12} {height * 0.44}Z"
        doc.add(shaded(doc, slice_, BATTER, line=1.6))
        doc.add(el("path", d=f"M{x - 4} {height * 0.3}h10", stroke=BEEF, stroke_width=3))
    doc.add(el("circle", cx=cx - 6, cy=height * 0.2, r=4, fill=palette.LEAF, stroke=palette.INK))
    body = (
        f"M6 {height * 0.48}H{width - 6}Q{width - 10} {height * 0.86} {cx + 18} {height * 0.9}"
        f"V{height - 4}H{cx - 18}V{height * 0.9}Q10 {height * 0.86} 6 {height * 0.48}Z"
    )
    doc.add(shaded(doc, body, palette.VERMILION, line=2))
    doc.add(
        el(
            "path",
            d=f"M14 {height * 0.6}Q{cx} {height * 0.7} {width - 14} {height * 0.6}",
            stroke=palette.YOLK,
            stroke_width=2.4,
            fill="none",
        )
    )
    return str(doc)


def steam(width=70, height=80):
    doc = Doc(width, height)
    for x in (18, 35, 52):
        d = f"M{x} {height - 6}q-10 -14 0 -28t0 -28"
        doc.add(el("path", d=d, stroke=palette.WHITE, stroke_width=5, fill="none", opacity=0.85))
    return str(doc)


def tear(size=26):
    doc = Doc(size, size * 1.4)
    c = size / 2
    doc.add(shaded(doc, f"M{c} 3q{c - 3} {size * 0.6} {c - 3} {size * 0.9}a{c - 3} {c - 3} 0 "
                   f"0 1 {-(size - 6)} 0q0 {-size * 0.3} {c - 3} {-size * 0.9}Z", palette.SKY,
                   line=1.4))  # fmt: skip
    return str(doc)


def anger(size=56):
    """The cross-shaped vein of a temper."""
    doc = Doc(size, size)
    c = size / 2
    for turn in (0, 90, 180, 270):
        d = f"M{c + 4} {c - 4}Q{c + 6} 8 {c + 18} 6Q{size - 8} {c - 10} {c + 4} {c - 4}Z"
        doc.add(
            group(shaded(doc, d, palette.VERMILION, line=1.6), transform=f"rotate({turn} {c} {c})")
        )
    return str(doc)


def thought(width=170, height=150):
    """A thought balloon with Max in it, tasting."""
    doc = Doc(width, height)
    doc.add(el("circle", cx=24, cy=height - 12, r=8, fill=palette.WHITE, stroke=palette.INK,
               stroke_width=2))  # fmt: skip
    doc.add(el("circle", cx=42, cy=height - 34, r=12, fill=palette.WHITE, stroke=palette.INK,
               stroke_width=2))  # fmt: skip
    doc.add(el("ellipse", cx=width / 2 + 12, cy=62, rx=width / 2 - 16, ry=56, fill=palette.WHITE,
               stroke=palette.INK, stroke_width=2.4))  # fmt: skip
    face = portrait.svg(portrait.layers(ELDERS, "max-portrait"))
    doc.add(group(_inner(face, "max"), transform=f"translate({width / 2 - 36} 10) scale(0.62)"))
    return str(doc)


def door(width=150, height=300, open_=False):
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M4 4H{width - 4}V{height}H4Z", palette.WOOD_DARK, line=2))
    if open_:
        doc.add(el("rect", x=14, y=14, width=width - 28, height=height - 14, fill="#F6D99A"))
        doc.add(shaded(doc, f"M14 14L40 30V{height}L14 {height}Z", palette.WOOD, line=2))
    else:
        doc.add(shaded(doc, f"M14 14H{width - 14}V{height}H14Z", palette.WOOD, line=2))
        doc.add(el("rect", x=32, y=40, width=width - 64, height=80, rx=6, fill="#FFF3DC",
                   stroke=palette.INK, stroke_width=2))  # fmt: skip
        doc.add(el("circle", cx=width - 34, cy=height * 0.55, r=6, fill=palette.YOLK,
                   stroke=palette.INK, stroke_width=1.6))  # fmt: skip
    return str(doc)


def noren(width=220, height=90):
    """The diner's curtain over the door, with its bowl mark."""
    doc = Doc(width, height)
    for i in range(4):
        x = 6 + i * (width - 12) / 4
        w = (width - 12) / 4 - 4
        doc.add(shaded(doc, f"M{x} 4H{x + w}V{height - 6}H{x}Z", palette.INDIGO, line=2))
    doc.add(el("circle", cx=width / 2, cy=height / 2, r=22, fill=palette.CREAM, stroke=palette.INK,
               stroke_width=2))  # fmt: skip
    doc.add(el("path", d=f"M{width / 2 - 14} {height / 2}h28q-2 14 -14 14t-14 -14Z",
               fill=palette.VERMILION, stroke=palette.INK, stroke_width=1.6))  # fmt: skip
    return str(doc)


def _inner(svg_text, prefix="in"):
    """The drawing of an SVG text, to nest in another; its ids take a prefix so that they can't
    meet the host's."""
    body = svg_text[svg_text.index(">", svg_text.index("<svg")) + 1 : svg_text.rindex("</svg>")]
    for old, new in (('id="', f'id="{prefix}'), ("url(#", f"url(#{prefix}"),
                     ('href="#', f'href="#{prefix}')):  # fmt: skip
        body = body.replace(old, new)
    return body


def _portrait_at(doc, stack, x, y, scale=1.0, flip=False):
    inner = _inner(portrait.svg(stack), doc.uid("p"))
    w = portrait.SIZE[0] * scale
    mirror = f" translate({w} 0) scale(-1 1)" if flip else ""
    doc.add(group(inner, transform=f"translate({x} {y}){mirror} scale({scale})"))


def final_picture():
    """Everyone at one table: the two grandfathers, Max, Emi, Reika in her maid's dress and the
    pig in its bowl, a cutlet bowl in front of each, under the diner's lanterns."""
    w, h = sets.SIZE
    doc = Doc(w, h)
    doc.add(group(_inner(sets.room_picture(), "room")))
    doc.add(rooms.glow(180, 170, 110, 110))
    doc.add(rooms.glow(560, 170, 90, 90))
    doc.add(group(_inner(noren(), "noren"), transform="translate(250 40)"))
    # The bubble covers the lower part and the narrow screen the sides: everyone sits within
    # x 110 to 610 and above y 560.
    back = [
        (portrait.layers(ELDERS, "grandpa-portrait"), 110, 150, 1.05, False),
        (portrait.layers(ELDERS, speak.COOK), 275, 130, 1.05, False),
        (portrait.layers(ELDERS, "max-portrait"), 440, 150, 1.05, True),
    ]
    for stack, x, y, scale, flip in back:
        _portrait_at(doc, stack, x, y, scale, flip)
    front = [
        (speak.emi_off_duty(3), 110, 280, 1.25, False),
        (portrait.layers(ELDERS, "narrator-portrait"), 290, 330, 0.9, False),
        (speak.reika_as_maid(3), 410, 280, 1.25, True),
    ]
    for stack, x, y, scale, flip in front:
        _portrait_at(doc, stack, x, y, scale, flip)
    table = f"M20 470H{w - 20}V{h}H20Z"
    doc.add(shaded(doc, table, palette.WOOD, line=3))
    doc.add(el("rect", x=20, y=470, width=w - 40, height=26, fill=palette.WOOD_LIGHT,
               stroke=palette.INK, stroke_width=3))  # fmt: skip
    for x, y in ((170, 430), (300, 440), (420, 440), (550, 430)):
        bowl = _inner(cutlet_bowl(), doc.uid("bowl"))
        doc.add(group(bowl, transform=f"translate({x - 55} {y - 45}) scale(1.0)"))
    return str(doc)


DUSK = ("#26335E", "#34427A", "#4E4C86", "#71568E", "#9A6390", "#C97A86", "#EE9E7E")
STARS = ((80, 90, 2.6), (210, 160, 1.8), (330, 70, 2.8), (470, 130, 1.8), (600, 60, 2.6),
         (660, 210, 1.6), (140, 260, 1.6), (540, 290, 1.6), (400, 220, 1.4), (250, 340, 1.2),
         (110, 380, 1.2), (590, 400, 1.2))  # fmt: skip
GROUND = 160  # the street's height at the foot of the backdrop
# Houses along the far pavement: left edge, width, wall height, wall, roof, lit windows.
HOUSES = (
    (-20, 150, 210, "#F1DDC0", palette.VERMILION, (0, 1, 3)),
    (140, 130, 260, "#E7D2B8", palette.INDIGO_LIGHT, (1, 2)),
    (280, 160, 190, "#F3E2C6", palette.WOOD, (0, 2, 3)),
    (450, 120, 240, "#EAD6BE", palette.LEAF_SHADE, (0, 1)),
    (580, 160, 200, "#F1DDC0", palette.VERMILION_SHADE, (1, 2, 3)),
)


def _evening(doc, height):
    """One smooth gradient in close tints: the renderer blends it finer than any band."""
    stops = "".join(
        el("stop", offset=round(i / (len(DUSK) - 1), 3), stop_color=c) for i, c in enumerate(DUSK)
    )
    doc.define(el("linearGradient", stops, id="dusk", x1=0, y1=0, x2=0, y2=1))
    return el("rect", x=0, y=0, width=doc.width, height=height, fill="url(#dusk)")


def _house(doc, x, width, wall, colour, roof, lit, foot):
    """A front-on house standing on the pavement: shaded wall, tiled roof, four windows of
    which some are lit for the evening, and a door."""
    top = foot - wall
    # Walls take some of the dusk so that the cast walking in front stays the brightest.
    colour = palette.mix(colour, DUSK[2], 0.2)
    doc.add(shaded(doc, f"M{x} {foot}V{top}H{x + width}V{foot}Z", colour, line=2.4))
    eave = f"M{x - 12} {top + 6}L{x + width / 2} {top - 46}L{x + width + 12} {top + 6}Z"
    doc.add(shaded(doc, eave, roof, line=2.4))
    for y in (top - 8, top - 22):
        run = (y - top + 46) / 52 * (width / 2 + 12)
        doc.add(el("path", d=f"M{x + width / 2 - run + 6} {y}H{x + width / 2 + run - 6}",
                   stroke=palette.shade(roof, 0.3), stroke_width=1.6))  # fmt: skip
    cols = (x + width * 0.28, x + width * 0.72)
    rows = (top + 34, top + 34 + min(70, (wall - 110) / 1.6))
    for n, (cx, cy) in enumerate((c, r) for r in rows for c in cols):
        glass = _glass(n in lit)
        if n in lit:
            doc.add(rooms.glow(cx, cy + 14, 34, 30, opacity=0.4, rings=4))
        doc.add(shaded(doc, f"M{cx - 15} {cy}H{cx + 15}V{cy + 30}H{cx - 15}Z", glass, line=1.8))
        doc.add(el("path", d=f"M{cx} {cy}V{cy + 30}M{cx - 15} {cy + 15}H{cx + 15}",
                   stroke=palette.INK, stroke_width=1.2))  # fmt: skip
    door_x = x + width / 2 - 16
    doc.add(shaded(doc, f"M{door_x} {foot}V{foot - 52}Q{door_x + 16} {foot - 62} {door_x + 32} "
                   f"{foot - 52}V{foot}Z", palette.WOOD_DARK, line=2))  # fmt: skip
    doc.add(el("circle", cx=door_x + 25, cy=foot - 24, r=2.6, fill=palette.YOLK))


def _glass(lit):
    return "#FFE2A0" if lit else "#55628E"


def _lamp_post(doc, x, foot):
    doc.add(rooms.glow(x, foot - 150, 60, 60, opacity=0.5, rings=5))
    doc.add(shaded(doc, f"M{x - 4} {foot}V{foot - 140}H{x + 4}V{foot}Z", "#4F4660", line=1.6))
    lamp = f"M{x - 13} {foot - 138}L{x - 9} {foot - 162}H{x + 9}L{x + 13} {foot - 138}Z"
    doc.add(shaded(doc, lamp, palette.YOLK, line=2))
    doc.add(shaded(doc, f"M{x - 16} {foot - 160}H{x + 16}L{x + 10} {foot - 170}H{x - 10}Z",
                   "#4F4660", line=1.8))  # fmt: skip


def dusk_sky():
    """The end roll's backdrop: the high street at dusk, windows and lamps lit, stars out."""
    w, h = sets.SIZE
    foot = h - GROUND
    doc = Doc(w, h)
    doc.add(_evening(doc, foot))
    for x, y, r in STARS:
        doc.add(el("circle", cx=x, cy=y, r=r * 2.2, fill=palette.CREAM, opacity=0.18))
        doc.add(el("circle", cx=x, cy=y, r=r, fill=palette.CREAM, opacity=0.95))
    moon = "M512 150a34 34 0 1 0 30 52a28 28 0 1 1 -30 -52Z"
    doc.add(rooms.glow(528, 180, 70, 70, colour=palette.CREAM, opacity=0.12, rings=5))
    doc.add(shaded(doc, moon, palette.CREAM, line=0))
    for x, width, wall, colour, roof, lit in HOUSES:
        _house(doc, x, width, wall, colour, roof, lit, foot)
    # The pavement, its kerb and the road where the cast walks.
    doc.add(el("rect", x=0, y=foot, width=w, height=44, fill="#BCAE9E"))
    for x in range(0, w + 60, 60):
        doc.add(el("path", d=f"M{x} {foot}l-14 44", stroke="#A29482", stroke_width=1.4))
    doc.add(el("rect", x=0, y=foot + 44, width=w, height=10, fill="#8F8070"))
    doc.add(el("path", d=f"M0 {foot + 44}H{w}", stroke="#6E6054", stroke_width=1.6))
    doc.add(el("rect", x=0, y=foot + 54, width=w, height=GROUND - 54, fill="#6B5A63"))
    for x in range(20, w, 120):
        doc.add(el("rect", x=x, y=foot + 110, width=56, height=6, rx=3, fill="#8E7E86"))
    for x in (120, 600):
        _lamp_post(doc, x, foot + 40)
    return str(doc)


def card(words, width=520, height=120, colour=palette.CREAM):
    """A paper card of the end roll: words on a banner, in the kit's lettering."""
    doc = Doc(width, height)
    doc.add(shaded(doc, f"M8 8H{width - 8}V{height - 8}H8Z", colour, line=2.4))
    size = 40 if len(words) == 1 else 30
    for i, line in enumerate(words):
        y = height / 2 + (i - (len(words) - 1) / 2) * (size + 8) + size / 3
        doc.add(text(line, x=width / 2, y=y, font_size=size, font_weight="bold",
                     text_anchor="middle", fill=palette.VERMILION_SHADE))  # fmt: skip
    return str(doc)


def share_title(language):
    """The picture that goes with a share: everyone at the table under the game's name."""
    w, h = 720, 359
    doc = Doc(w, h)
    doc.add(group(_inner(sets.room_picture(), "room")))
    doc.add(group(_inner(final_picture(), "table"), transform="translate(90 -30) scale(0.75)"))
    doc.add(shaded(doc, f"M170 {h - 80}H550L530 {h - 14}H190Z", palette.VERMILION, line=3))
    words = "ポメルディ" if language == "ja" else "Pomeldy"
    doc.add(text(words, x=w / 2, y=h - 33, font_size=40, font_weight="bold",
                 text_anchor="middle", fill=palette.CREAM))  # fmt: skip
    return str(doc)
