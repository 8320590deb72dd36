"""The floor picture, "image/floor_background.png": everything on the floor that never moves.

It is the diner sheet's room without what the floor draws as pieces of its own: the fridge,
the rice stove and the cooker's flames (kitchen props), the showcases, the tables and chairs,
the shop front, lamps, flowerpot and mailbox (floor objects). Drawn in the sheet's units, y
down; the counter the showcases stand on is drawn here to meet their feet.
"""

from tool.kit import motifs, palette, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group

from . import concept, layout

W, H = layout.SIZE
PROPS = ("flowerpot", "lamp", "mailbox")


def down(y):
    """A layout height as the sheet's y, counted down from the top."""
    return H - y


def sack(doc, x, y, scale):
    """A rice sack, marked with the diner's bowl instead of a word."""
    return group(
        concept.trimmed(doc, "sack", transform=f"translate({x} {y}) scale({scale})"),
        concept.use(
            doc,
            "emblem",
            transform=f"translate({x - 1} {y - 16 * scale}) " f"scale({0.3 * scale})",
            fill=palette.INDIGO,
            stroke=palette.INDIGO,
        ),
    )


def cooker(doc, base):
    """The cooker, raised on a plinth so that its burners meet the flame prop."""
    lift = base - 66 - down(layout.GAS_FIRE[1])  # the sheet's burners are 66 above its foot
    x = layout.GAS_FIRE[0]
    plinth = shapes.slab(x - 52, base - lift - 6, 104, lift + 6, 3)
    return group(
        el("ellipse", cx=x, cy=base, rx=58, ry=5, fill=palette.INK, opacity=0.14),
        shaded(
            doc, plinth, palette.WOOD, palette.WOOD_DARK, line=1.8, shift=(0, -3), ink="#6E4126"
        ),
        el(
            "path",
            d=f"M{x - 46} {base - lift / 2}H{x + 46}",
            stroke=palette.WOOD_DARK,
            stroke_width=1.2,
            fill="none",
            opacity=0.6,
        ),
        concept.trimmed(doc, "gas-cooker", ("flame",), transform=f"translate({x} {base - lift})"),
    )


def kitchen(doc):
    base = down(layout.FRIDGE[1]) + 4  # where the fixtures stand on the kitchen tiles
    return group(
        sack(doc, 96, base + 4, 0.95),
        concept.use(doc, "sink", transform=f"translate(401 {base})"),
        concept.use(doc, "sink", transform=f"translate(465 {base})"),
        cooker(doc, base),
        concept.use(doc, "food-cabbage", transform="translate(376 146) scale(0.36)"),
        *(
            el(
                "circle",
                cx=x,
                cy=y,
                r=r,
                fill=palette.CREAM_LIGHT,
                stroke=palette.SEA,
                stroke_width=1,
            )
            for x, y, r in ((474, 160, 5), (481, 157, 3.5), (468, 163, 3), (484, 147, 2.2))
        ),
        sack(doc, 628, base + 7, 1),
    )


def counter(doc):
    """The long counter: a wooden cap the showcases stand on, over a front of indigo waves.

    The panel under the register carries a coin, so the till reads when nobody is paying.
    """
    left, right = 100, W - 100
    top = down(layout.SHOWCASE_Y) - 11  # the cap's far edge; the showcases' feet meet its front
    cap, front, foot = top + 11, top + 17, top + 52
    parts = [
        el(
            "path",
            d=shapes.slab(left - 6, foot - 8, right - left + 12, 20, 8),
            fill=palette.INK,
            opacity=0.14,
        ),
        el(
            "path",
            d=shapes.slab(left, front - 2, right - left, foot - front + 2, 3),
            fill=palette.WOOD_DARK,
            stroke="#6E4126",
            stroke_width=2.2,
        ),
    ]
    panels = 10
    step = (right - left - 8) / panels
    for i in range(panels):
        x = left + 4 + i * step
        d = shapes.slab(x + 3, front + 4, step - 6, foot - front - 9, 2.5)
        till = abs(x + step / 2 - layout.REGISTER[0]) < step / 2
        fill = palette.VERMILION_SHADE if till else "#243A63"
        body = [el("path", d=d, fill=fill)]
        if till:
            body.append(
                concept.use(
                    doc,
                    "coin",
                    transform=f"translate({x + step / 2} " f"{(front + foot) / 2 - 2}) scale(1.05)",
                )
            )
        else:
            body.append(
                group(
                    *(
                        el(
                            "path",
                            d=f"M{x + 2 + k * 12} {foot - 4}a10 10 0 0 1 20 0",
                            fill="none",
                            stroke="#5675AB",
                            stroke_width=1.6,
                        )
                        for k in range(-1, 4)
                    ),
                    clip_path=doc.clip(d),
                )
            )
        body.append(el("path", d=d, fill="none", stroke="#6E4126", stroke_width=1.6))
        parts.append(group(*body))
    lid = shapes.slab(left - 8, top, right - left + 16, front - top, 4)
    parts += [
        shaded(doc, lid, palette.WOOD_LIGHT, palette.WOOD, line=2.2, shift=(0, -5), ink="#6E4126"),
        el(
            "path",
            d=f"M{left} {cap + 1}H{right}",
            fill="none",
            stroke=palette.WOOD,
            stroke_width=1.2,
            opacity=0.8,
        ),
        el(
            "path",
            d=f"M{left + 6} {top + 3}H{left + 120}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=2,
            opacity=0.6,
        ),
    ]
    return group(*parts)


def corners(doc):
    """The barrels at the counter's ends, the lucky cat and the teapot, the bamboo."""
    return group(
        concept.trimmed(doc, "barrel", transform="translate(84 372) scale(0.95)"),
        motifs.blossom(83, 360, 0.6, palette.VERMILION, turn=10),
        concept.use(doc, "lucky-cat", transform="translate(84 333) scale(0.95)"),
        concept.trimmed(doc, "barrel", transform="translate(636 372) scale(0.95)"),
        motifs.blossom(635, 360, 0.6, palette.VERMILION, turn=-10),
        concept.use(doc, "ware-teapot", transform="translate(611 292) scale(0.38)"),
        concept.use(doc, "bamboo-pot", transform="translate(76 506) scale(0.9)"),
        concept.use(doc, "bamboo-pot", transform="translate(644 506) scale(-0.9 0.9)"),
    )


def entrance(doc):
    """The doorstep and its mat; the mat's welcome is a blossom, which every guest reads."""
    return group(
        concept.trimmed(doc, "entrance"),
        motifs.blossom(360, 752, 0.9, palette.VERMILION, turn=12),
        motifs.blossom(336, 755, 0.45, palette.SAKURA, turn=40),
        motifs.blossom(384, 749, 0.45, palette.SAKURA, turn=-20),
    )


def background():
    doc = Doc(W, H)
    doc.add(
        concept.use(doc, "floor"),
        concept.use(doc, "tatami"),
        concept.use(doc, "aisle-runner"),
        concept.use(doc, "kitchen-floor"),
        concept.use(doc, "back-wall"),
        concept.use(doc, "shelves"),
        concept.use(doc, "round-window"),
        concept.use(doc, "side-walls"),
        kitchen(doc),
        counter(doc),
        corners(doc),
        concept.use(doc, "street"),
        entrance(doc),
        concept.trimmed(doc, "garden", PROPS),
    )
    return str(doc)
