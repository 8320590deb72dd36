"""The bottom scene menu bar: five buttons (the diner, the farm, menu creation, the town and the
settings), each lit for the current screen or a press and plain otherwise, with a caption in
each language, and the blinking NEW mark."""

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, frame

SIZE = (105, 90)
LINE = 3.0
RADIUS = 18
LIP = 7  # the face sits this far up on its darker lip
CAPTION_SIZE = 18

# Frame name, icon lifted from the diner sheet, Japanese and English caption.
BUTTONS = [
    ("floor", "icon-shop", "お店", "Shop"),
    ("farm", "icon-farm", "農園", "Farm"),
    ("menu", "icon-create", "開発", "Create"),
    ("shopping", "icon-town", "買い物", "Town"),
    ("apps", "icon-settings", "設定", "Settings"),
]

# Lit: a yolk face on lantern; plain: cream on a sand lip.
LOOKS = {
    "on": dict(face=palette.YOLK, lip=palette.LANTERN, disc="#FFF0B0"),
    "off": dict(face=palette.CREAM, lip="#E3C594", disc=palette.PAPER),
}


def button(icon, caption, look):
    style = LOOKS[look]
    w, h = SIZE
    doc = Doc(w, h)
    inset = LINE / 2
    body_h = h - 2 * inset - 3
    d = shapes.slab(inset, inset, w - 2 * inset, body_h, RADIUS, soft=0.55)
    cx = w / 2
    lettering.check_fit(caption, CAPTION_SIZE, w - 12, f"the {caption} menu button")
    if look == "on":
        words = lettering.on_colour(caption, cx, 71, CAPTION_SIZE, palette.INK)
    else:
        words = lettering.on_cream(caption, cx, 71, CAPTION_SIZE, palette.WOOD_DARK)
    doc.add(
        el(
            "path",
            d=shapes.slab(inset, inset + 3, w - 2 * inset, body_h, RADIUS, soft=0.55),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        el("path", d=d, fill=style["lip"]),
        group(
            el("path", d=d, fill=style["face"], transform=f"translate(0 {-LIP})"),
            clip_path=doc.clip(d),
        ),
        el("path", d=d, fill="none", stroke=palette.INK, stroke_width=LINE),
        el(
            "path",
            d=f"M{inset + 5} {inset + 17}Q{inset + 6} {inset + 7} {inset + 16} {inset + 5}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=LINE,
            opacity=0.6,
        ),
        el("circle", cx=cx, cy=33, r=26, fill=style["disc"]),
        motifs.use(doc, icon, transform=f"translate({cx} 34) scale(1.02)"),
        words,
    )
    return str(doc)


def new_mark():
    """The NEW mark from the interface sheet: a vermilion burst, about 58 by 40."""
    doc = Doc(60, 42)
    doc.add(motifs.use(doc, "new-mark", transform="translate(30 21) scale(0.9)"))
    return composed("NEW mark", str(doc))


def frames():
    made = []
    for name, icon, japanese, english in BUTTONS:
        for look in ("on", "off"):
            made.append(
                frame(
                    f"system_menu_{name}_{look}.png",
                    composed(f"{name} {look} (ja)", button(icon, japanese, look)),
                    english=composed(f"{name} {look} (en)", button(icon, english, look)),
                    size=SIZE,
                )
            )
    made.append(frame("system_menu_label_new.png", new_mark(), size=(60, 42)))
    return made


OUTPUTS = [atlas("image/system_menu", frames())]
