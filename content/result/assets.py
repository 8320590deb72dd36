"""The creation result: its two backgrounds (the room, and the room in celebration), the failed
dish, the result atlas (sunray, star, outcome labels, buttons, share balloon, spinner), the
reward card, the share card with a name plate per dish, the skeleton that plays the drum roll
and the reactions, and the four particle effects.

Places come from the layout: the outcome label rises to 845 with its ribbon at 820, the text
hangs from 822, the dish stands on 356 and the failure is centred on 448, the share buttons are
84 wide at 99, the back button at 13. The skeleton stands at the bottom centre.
"""

import xml.etree.ElementTree as ElementTree

from result import rig
from result.motions import ANIMATIONS
from result.names import NAMES

from tool.kit import button, icons, kitchen, lettering, motifs, palette, portrait, rooms, shapes
from tool.kit.kitchen import bilingual, single
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, frame, particle, picture, region, skeleton

CAST = "result-cast"
EMI_SHEET = "emi-portraits"
CENTRE = (360, 448)
SUNRAY = (680, 680)
PLATE = (340, 66)
CARD = (440, 404)


def words(language, ja, en):
    return ja if language == "ja" else en


# --- The skeleton's pictures -------------------------------------------------------------


def _text(element):
    return ElementTree.tostring(element, encoding="unicode")


def _strip_ids(element):
    for e in element.iter():
        e.attrib.pop("id", None)
    return element


def figure_region(name, ids, box, extra=""):
    body = "".join(_text(_strip_ids(portrait.part(CAST, i))) for i in ids) + extra
    return rig.region_svg("", box, rig.FIG, body)


def head(expression):
    """Emi's floor head (with the scarf) wearing a portrait expression's face and sign."""
    figure = portrait.part(CAST, "emi-front-head")
    if expression == "happy":
        source = portrait.part(CAST, "emi-posed-head")
        effects = rig.sparkles()
    elif expression == "neutral":
        source, effects = None, ""
    else:
        n = {"determined": 1, "glum": 2, "surprised": 4, "awkward": 5, "teary": 6}[expression]
        source = portrait.part(EMI_SHEET, f"emi-portrait-{n}-head")
        name = f"emi-portrait-{n}-effects"
        effects = _text(portrait.part(EMI_SHEET, name)) if portrait.has(EMI_SHEET, name) else ""
    if source is not None:
        for suffix in ("face", "brows"):
            old, new = portrait.child(figure, suffix), portrait.child(source, suffix)
            if old is not None and new is not None:
                figure[list(figure).index(old)] = new
    if effects:
        figure.append(
            ElementTree.fromstring(f"<g xmlns='http://www.w3.org/2000/svg'>{effects}</g>")
        )
    return rig.region_svg("", rig.BOX["head"], rig.FIG, _text(_strip_ids(figure)))


EXPRESSIONS = ("neutral", "determined", "happy", "surprised", "awkward", "teary", "glum")


def regions():
    found = [
        region(f"emi_{name}", composed(f"emi {name}", figure_region(
            name, [f"emi-front-{part}"], rig.BOX[name])), rig.size_of(rig.BOX[name], rig.FIG))
        for name, part in (("hair", "hair-back"), ("body", "body"))
    ] + [
        region("drum", composed("drum", rig.drum()), rig.DRUM),
        region("drum_hit", composed("drum hit", rig.hit()), rig.HIT),
    ]  # fmt: skip
    for side in ("arm_r", "arm_l"):
        svg = figure_region(side, [f"emi-front-{side.replace('_', '-')}"], rig.BOX[side],
                            rig.stick(side))  # fmt: skip
        found.append(region(f"emi_{side}", composed(f"emi {side}", svg),
                            rig.size_of(rig.BOX[side], rig.FIG)))  # fmt: skip
    for expression in EXPRESSIONS:
        found.append(region(f"emi_head_{expression}", composed(f"emi head {expression}",
                            head(expression)), rig.size_of(rig.BOX["head"], rig.FIG)))  # fmt: skip
    for name, part in (("pig", "pig"), ("bowl", "bowl"), ("bowl_back", "bowl-back"),
                       ("trotters", "trotters"), ("tail", "tail")):  # fmt: skip
        svg = rig.region_svg(
            "",
            rig.BOX[name],
            rig.PIG,
            _text(_strip_ids(portrait.part(CAST, f"narrator-portrait-{part}"))),
        )
        found.append(region(f"boota_{name}", composed(f"boota {name}", svg),
                            rig.size_of(rig.BOX[name], rig.PIG)))  # fmt: skip
    return found


def attachment(region_name, box, pivot, to_space, scale):
    return {
        "region": region_name,
        "at": rig.place(box, pivot, to_space),
        "size": rig.size_of(box, scale),
    }


def result_rig():
    f, p = rig.fig, rig.pig
    hips = f(*rig.BODY_PIVOT)
    bones = [
        {"name": "root"},
        {"name": "drum", "parent": "root", "at": list(rig.DRUM_AT)},
        {"name": "emi", "parent": "root", "at": [rig.HIPS[0], rig.HIPS[1] - 40]},
        {"name": "emi-body", "parent": "emi", "at": [0, 40]},
        {"name": "emi-head", "parent": "emi-body", "at": rig.rel(f(*rig.NECK), hips)},
        {"name": "emi-arm-r", "parent": "emi-body", "at": rig.rel(f(*rig.SHOULDER_R), hips)},
        {"name": "emi-arm-l", "parent": "emi-body", "at": rig.rel(f(*rig.SHOULDER_L), hips)},
        {"name": "boota", "parent": "root", "at": list(rig.BOWL_FOOT)},
        {"name": "boota-pig", "parent": "boota", "at": rig.rel(p(*rig.PIG_PIVOT), rig.BOWL_FOOT)},
    ]
    foot = lambda x, y: p(x, y)  # noqa: E731
    slots = [
        ("boota-tail", "boota-pig", "tail"),
        ("boota-bowl-back", "boota", "bowl_back"),
        ("boota-pig", "boota-pig", "pig"),
        ("boota-bowl", "boota", "bowl"),
        ("boota-trotters", "boota-pig", "trotters"),
        ("emi-hair-back", "emi-head", "hair"),
        ("emi-body", "emi-body", "body"),
        ("emi-head", "emi-head", "head"),
        ("drum", "drum", None),
        ("hit", "drum", None),
        ("emi-arm-r", "emi-arm-r", "arm_r"),
        ("emi-arm-l", "emi-arm-l", "arm_l"),
    ]
    pivots = {
        "emi-head": rig.NECK,
        "emi-body": rig.BODY_PIVOT,
        "emi-arm-r": rig.SHOULDER_R,
        "emi-arm-l": rig.SHOULDER_L,
        "boota": (0, 175),
        "boota-pig": rig.PIG_PIVOT,
    }
    skin, slot_list = {}, []
    for slot, bone, box in slots:
        if slot == "drum":
            skin[slot] = {"drum": {"region": "drum", "size": list(rig.DRUM)}}
            picture_name = "drum"
        elif slot == "hit":
            skin[slot] = {"hit": {"region": "drum_hit", "at": [4, 26], "size": list(rig.HIT)}}
            picture_name = "hit"
        elif slot == "emi-head":
            skin[slot] = {
                f"head-{e}": attachment(f"emi_head_{e}", rig.BOX["head"], rig.NECK, f, rig.FIG)
                for e in EXPRESSIONS
            }
            picture_name = "head-neutral"
        elif bone.startswith("boota"):
            skin[slot] = {slot: attachment(f"boota_{box}", rig.BOX[box], pivots[bone], foot,
                                           rig.PIG)}  # fmt: skip
            picture_name = slot
        else:
            skin[slot] = {slot: attachment(f"emi_{box}", rig.BOX[box], pivots[bone], f, rig.FIG)}
            picture_name = slot
        entry = {"name": slot, "bone": bone, "picture": picture_name}
        if slot == "hit":
            entry["tint"] = "ffffff00"
        slot_list.append(entry)
    return {
        "bones": bones,
        "slots": slot_list,
        "skins": {"default": skin},
        "events": [rig.EVENT],
        "animations": ANIMATIONS,
    }


# --- The result atlas --------------------------------------------------------------------


def sunray():
    """Rays of yolk and cream from the centre, fading out before the rim; it turns slowly."""
    import math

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
    from tool.kit.svg import text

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
    import math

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


# --- The reward card and the share card --------------------------------------------------


def reward_card(language):
    w, h = CARD
    from tool.kit import panel

    text = panel.panel(w, h - 6)
    doc = Doc(w, h)
    import math

    cx, cy = w / 2, h - 210
    rays = []
    for i in range(12):
        a0 = 2 * math.pi * i / 12
        a1 = a0 + math.pi / 12
        r = 130
        rays.append(
            el("path", d=f"M{cx} {cy}L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f}"
               f"L{cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f}Z", fill=palette.YOLK,
               opacity=0.35)
        )  # fmt: skip
    doc.add(
        group(*rays),
        el("circle", cx=cx, cy=cy, r=96, fill=palette.WHITE, opacity=0.6),
        kitchen.well(cx - 150, h - 88 - 20, 300, 40, 18, fill=palette.PAPER),
    )
    inner = str(doc)
    return text.replace("</svg>", inner[inner.index(">") + 1 :])


def share_background(language):
    w, h = 720, 359
    doc = Doc(w, h)
    doc.add(
        el("rect", width=w, height=h, fill=palette.CREAM),
        rooms.glow(554, 200, 250, 170, palette.YOLK, 0.6, 8),
    )
    for i, (x, y, s) in enumerate(((40, 40, 1.6), (660, 36, 1.2), (310, 300, 1.0), (24, 200, 1.1),
                                   (390, 40, 0.9))):  # fmt: skip
        doc.add(motifs.blossom(x, y, s, palette.SAKURA, turn=i * 23))
    # The counter the dish stands on.
    doc.add(
        el("path", d=f"M396 {h - 40}H{w - 10}V{h - 12}H396Z", fill=palette.WOOD_LIGHT,
           stroke=palette.INK, stroke_width=2.4),
        el("path", d=f"M396 {h - 12}H{w - 10}V{h}H396Z", fill=palette.WOOD, stroke=palette.INK,
           stroke_width=2.4),
        shapes_ellipse(554, h - 30, 130, 12),
    )  # fmt: skip
    heading = words(language, "新メニューを開発したよ！", "I made a new dish!")
    size = 30 if language == "ja" else 34
    lettering.check_fit(heading, size, 380, "the share card's heading")
    doc.add(
        kitchen_ribbon_text(heading, 210, 92, size),
        lettering.on_cream("Pomeldy", 210, 168, 30, palette.VERMILION),
        lettering.on_cream(words(language, "どんぶり食堂", "Rice Bowl Diner"), 210, 200, 18,
                           palette.WOOD_DARK),
        el("path", d="M80 232H340", stroke=palette.WOOD, stroke_width=2, stroke_dasharray="0.1 8"),
    )  # fmt: skip
    return str(doc)


def shapes_ellipse(cx, cy, rx, ry):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=palette.INK, opacity=0.15)


def kitchen_ribbon_text(caption, cx, cy, size):
    return lettering.letter(caption, cx, lettering.centred_baseline(caption, cy, size), size,
                            palette.WHITE, palette.VERMILION, size * 0.28)  # fmt: skip


def name_plate(caption):
    """A dish's name on a lacquer plate, set as large as fits, in two lines if it must."""
    w, h = PLATE
    doc = Doc(w, h)
    d = shapes.slab(3, 3, w - 6, h - 10, 16)
    doc.add(
        el("path", d=shapes.slab(3, 7, w - 6, h - 10, 16), fill=palette.INK, opacity=0.2),
        shaded(doc, d, palette.INDIGO_LIGHT, palette.INDIGO, shift=(-2, -3)),
        el("path", d=shapes.slab(9, 8, w - 18, h - 20, 11), fill="none", stroke=palette.CREAM,
           stroke_width=1.5, opacity=0.6),
    )  # fmt: skip
    room = w - 36
    lines = [caption]
    size = 30
    while lettering.width(caption, size) > room and size > 21:
        size -= 1
    if lettering.width(caption, size) > room:
        lines = _two_lines(caption)
        size = 21
        while max(lettering.width(line, size) for line in lines) > room and size > 12:
            size -= 1
    for line in lines:
        lettering.check_fit(line, size, room, "a dish's name plate")
    cy = (h - 6) / 2
    step = size * 1.08
    for i, line in enumerate(lines):
        y = cy + (i - (len(lines) - 1) / 2) * step
        doc.add(lettering.on_colour(line, w / 2, y, size, palette.INK))
    return str(doc)


def _two_lines(caption):
    split = [i for i, c in enumerate(caption) if c == " "]
    if not split:
        half = len(caption) // 2
        return [caption[:half], caption[half:]]
    best = min(split, key=lambda i: abs(i - len(caption) / 2))
    return [caption[:best], caption[best + 1 :]]


def plates():
    return [
        frame(
            f"result_share_twitter_menu_name{n:02d}.png",
            composed(f"name plate {n} (ja)", name_plate(ja)),
            english=composed(f"name plate {n} (en)", name_plate(en)),
            size=PLATE,
        )
        for n, (ja, en) in sorted(NAMES.items())
    ]


def reward_frames():
    return [
        bilingual("result_share_background.png", CARD, reward_card),
        bilingual("result_share_label_title.png", (380, 58), lambda lang: kitchen.title_plate(
            380, 58, words(lang, "シェアのお礼！", "Thanks for sharing!"), 24, "spark")),
        bilingual("result_share_button_close.png", (210, 50), lambda lang: button.draw(
            210, 50, words(lang, "うけとる", "Got it!"), button.PRIMARY, 24)),
    ]  # fmt: skip


# --- Backgrounds, the failed dish and the particles -------------------------------------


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


def sparkle():
    s = 32
    doc = Doc(s, s)
    c = s / 2
    doc.add(
        rooms.glow(c, c, c - 1, c - 1, palette.WHITE, 0.8, 5),
        el("path", d=f"M{c} 1Q{c + 2} {c - 2} {s - 1} {c}Q{c + 2} {c + 2} {c} {s - 1}"
           f"Q{c - 2} {c + 2} 1 {c}Q{c - 2} {c - 2} {c} 1Z", fill=palette.WHITE),
    )  # fmt: skip
    return str(doc)


def petal():
    s = 24
    doc = Doc(s, s)
    doc.add(
        el("path", d="M12 2C18 6 21 12 18 18C16 22 8 22 6 18C3 12 6 6 12 2Z", fill=palette.WHITE),
        el("path", d="M12 6Q11 12 12 19", stroke="#F3D0D0", stroke_width=1.4, fill="none"),
    )
    return str(doc)


def _fade(doc, stops, focus=(0.5, 0.5)):
    """A radial fill over its shape's box: (offset, colour, opacity) stops, lit at `focus`."""
    name = doc.uid("fade")
    body = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    doc.define(
        f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5" fx="{focus[0]}" '
        f'fy="{focus[1]}">{body}</radialGradient>'
    )
    return f"url(#{name})"


def glow():
    """A point of light: a soft halo with a four-pointed glint, long rays upright and across
    and short ones between, all fading to nothing; the emitter tints it gold."""
    s = 64
    doc = Doc(s, s)
    c = s / 2
    halo = _fade(doc, [(0, palette.WHITE, 0.9), (0.35, palette.WHITE, 0.4), (1, palette.WHITE, 0)])
    ray = _fade(doc, [(0, palette.WHITE, 1), (0.6, palette.WHITE, 0.5), (1, palette.WHITE, 0)])
    parts = [el("circle", cx=c, cy=c, r=c - 1, fill=halo)]
    for turn, reach, waist in ((0, c - 1, 4.5), (45, c * 0.55, 3)):
        d = (
            f"M{c} {c - reach}Q{c + waist * 0.3} {c - waist * 0.3} {c + reach} {c}"
            f"Q{c + waist * 0.3} {c + waist * 0.3} {c} {c + reach}"
            f"Q{c - waist * 0.3} {c + waist * 0.3} {c - reach} {c}"
            f"Q{c - waist * 0.3} {c - waist * 0.3} {c} {c - reach}Z"
        )
        parts.append(el("path", d=d, fill=ray, transform=f"rotate({turn} {c} {c})"))
    parts.append(el("circle", cx=c, cy=c, r=5, fill=palette.WHITE))
    doc.add(*parts)
    return str(doc)


# The smoke's lumps: (x, y, radius), a cauliflower heap, its biggest lumps low.
LUMPS = ((24, 38, 17), (41, 39, 16), (32, 24, 15), (16, 26, 10), (47, 25, 11), (33, 47, 12))


def smoke():
    """A puff of smoke: overlapping soft lumps, each lit from the upper left and fading at its
    rim, so the puff's edge is lumpy and soft; the emitter greys it."""
    s = 64
    doc = Doc(s, s)
    parts = [
        el(
            "ellipse",
            cx=32,
            cy=40,
            rx=26,
            ry=18,
            fill=_fade(doc, [(0, "#B9B9BF", 0.55), (1, "#B9B9BF", 0)]),
        )
    ]
    for x, y, r in LUMPS:
        lump = _fade(
            doc,
            [(0, palette.WHITE, 0.8), (0.6, "#F0F0F3", 0.55), (1, "#E0E0E5", 0)],
            focus=(0.42, 0.38),
        )  # fmt: skip
        parts.append(el("circle", cx=x, cy=y, r=r, fill=lump))
    doc.add(*parts)
    return str(doc)


PARTICLES = [
    # A burst of sparkles out of the new dish, falling away.
    particle("particles/result_effect_success1.plist", "result_sparkle.png", maxParticles=90,
             duration=0.25, emissionRate=360, lifespan=1.3, lifespanVariance=0.4, angle=90,
             angleVariance=180, speed=430, speedVariance=160, gravityY=-420, startSize=30,
             startSizeVariance=12, endSize=6, startSpin=0, startSpinVariance=90, endSpin=180,
             startColor=(1, 0.92, 0.45, 1), startColorVariance=(0, 0.08, 0.3, 0),
             endColor=(1, 0.6, 0.25, 0), positionVarianceX=30, positionVarianceY=20,
             additive=True, positionType="free"),
    # Petals of every colour thrown up behind the dish, tumbling down over the room.
    particle("particles/result_effect_success2.plist", "result_petal.png", maxParticles=80,
             duration=-1, emissionRate=14, lifespan=4.5, lifespanVariance=1, angle=90,
             angleVariance=50, speed=560, speedVariance=140, gravityY=-260, startSize=22,
             startSizeVariance=8, endSize=18, startSpin=0, startSpinVariance=180, endSpin=540,
             endSpinVariance=200, startColor=(0.97, 0.7, 0.72, 1),
             startColorVariance=(0.03, 0.3, 0.3, 0), endColor=(1, 0.85, 0.85, 0),
             positionVarianceX=60, positionVarianceY=10, additive=False, positionType="free"),
    # Slow glints that swell round the dish like held breath let go.
    particle("particles/result_effect_success3.plist", "result_glow.png", maxParticles=24,
             duration=-1, emissionRate=6, lifespan=3, lifespanVariance=0.8, angle=90,
             angleVariance=180, speed=40, speedVariance=20, startSize=30, startSizeVariance=20,
             endSize=120, endSizeVariance=30, startColor=(1, 0.9, 0.5, 0.7),
             endColor=(1, 0.95, 0.7, 0), positionVarianceX=150, positionVarianceY=110,
             additive=True, positionType="relative"),
    # Smoke curling up from the failed dish.
    particle("particles/result_effect_fail.plist", "result_smoke.png", maxParticles=40,
             duration=-1, emissionRate=8, lifespan=2.6, lifespanVariance=0.6, angle=90,
             angleVariance=14, speed=70, speedVariance=20, gravityY=25, tangentialAccel=0,
             tangentialAccelVariance=30, startSize=40, startSizeVariance=14, endSize=130,
             endSizeVariance=30, startSpin=0, startSpinVariance=60, endSpin=90,
             startColor=(0.45, 0.44, 0.48, 0.7), endColor=(0.7, 0.7, 0.74, 0),
             positionVarianceX=70, positionVarianceY=10, additive=False, positionType="free"),
]  # fmt: skip

OUTPUTS = [
    picture("image/result_background.png", composed("result background", background(False))),
    picture("image/result_background2.png", composed("result background 2", background(True))),
    picture("image/result_fail_menu.png", composed("failed dish", failed_dish())),
    atlas("image/result_textures", result_frames()),
    atlas("image/result_share_textures", reward_frames()),
    atlas(
        "image/result_share_twitter_textures",
        [bilingual("result_share_twitter_background.png", (720, 359), share_background)] + plates(),
    ),
    skeleton("skeleton/result_scene", result_rig(), regions()),
    picture("particles/result_sparkle.png", composed("sparkle", sparkle())),
    picture("particles/result_petal.png", composed("petal", petal())),
    picture("particles/result_glow.png", composed("glow", glow())),
    picture("particles/result_smoke.png", composed("smoke", smoke())),
    *PARTICLES,
]
