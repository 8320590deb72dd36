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


def dusk_sky():
    """The end roll's backdrop: the high street at dusk, lanterns lit, stars coming out."""
    w, h = sets.SIZE
    doc = Doc(w, h)
    bands = ("#2F3F6E", "#3E4A7A", "#5A5688", "#7A6196", "#9A6C96", "#C4818C", "#E89C80")
    for i, colour in enumerate(bands):
        top = i * (h - 160) / len(bands)
        doc.add(el("rect", x=0, y=top, width=w, height=(h - 160) / len(bands) + 1, fill=colour))
    for x, y, r in ((80, 90, 3), (210, 160, 2), (330, 70, 3), (470, 130, 2), (600, 60, 3),
                    (660, 200, 2), (140, 260, 2), (540, 280, 2)):  # fmt: skip
        doc.add(el("circle", cx=x, cy=y, r=r, fill=palette.CREAM, opacity=0.9))
    houses = sets.sky_with_houses()
    doc.add(group(_inner(houses, "houses"), transform=f"translate(0 {h - 460})", opacity=0.55))
    doc.add(el("rect", x=0, y=h - 160, width=w, height=160, fill="#6B5A63"))
    for x in range(40, w, 160):
        doc.add(rooms.glow(x, h - 300, 40, 40, opacity=0.45, rings=4))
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
