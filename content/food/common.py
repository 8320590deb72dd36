"""Things several foodstuffs stand in or on: a saucer, a bottle, a jar, a sack."""

from tool.kit import palette
from tool.kit.food import body, flat, oval, stroke
from tool.kit.svg import el, group

CHINA = "#FFFDF6"
CHINA_SHADE = "#E6D8BC"
GLASS = "#DDEFF2"


def saucer(doc, cx=32, cy=49, rx=27, ry=8, colour=CHINA, band=palette.INDIGO_LIGHT):
    """A small round dish seen from the front: a rim ellipse over a shallow body."""
    rim = oval(cx, cy, rx, ry)
    base = f"M{cx - rx + 1} {cy}Q{cx - rx + 4} {cy + ry + 4} {cx} {cy + ry + 4}"
    base += f"Q{cx + rx - 4} {cy + ry + 4} {cx + rx - 1} {cy}Z"
    return group(
        flat(base, palette.shade(colour, 0.12), 2.3),
        body(doc, rim, colour, CHINA_SHADE, line=2.3, shift=(0, 2)),
        el(
            "ellipse",
            cx=cx,
            cy=cy,
            rx=rx - 4,
            ry=ry - 2.6,
            fill="none",
            stroke=band,
            stroke_width=1.2,
        ),
    )


def bottle(doc, x, top, w, h, liquid, cap, label=None, neck=0.45, shoulder=12):
    """An upright bottle: glass over its `liquid`, a cap, and a label drawn by `label(doc)`."""
    left, right = x - w / 2, x + w / 2
    nw = w * neck / 2
    bottom = top + h
    neck_top = top + 6
    d = (
        f"M{x - nw} {neck_top}V{neck_top + shoulder * 0.6}"
        f"C{x - nw} {neck_top + shoulder} {left} {neck_top + shoulder * 0.9} {left} "
        f"{neck_top + shoulder * 1.6}V{bottom - 4}Q{left} {bottom} {left + 4} {bottom}"
        f"H{right - 4}Q{right} {bottom} {right} {bottom - 4}V{neck_top + shoulder * 1.6}"
        f"C{right} {neck_top + shoulder * 0.9} {x + nw} {neck_top + shoulder} {x + nw} "
        f"{neck_top + shoulder * 0.6}V{neck_top}Z"
    )
    fill_top = neck_top + shoulder * 1.4
    liquid_d = f"M{left} {fill_top}H{right}V{bottom}H{left}Z"
    cap_d = f"M{x - nw - 1.5} {top + 1}Q{x - nw - 1.5} {top - 1} {x - nw} {top - 1}"
    cap_d += f"H{x + nw}Q{x + nw + 1.5} {top - 1} {x + nw + 1.5} {top + 1}V{neck_top + 1}"
    cap_d += f"H{x - nw - 1.5}Z"
    parts = [
        body(
            doc,
            d,
            GLASS,
            palette.shade(GLASS, 0.12),
            inside=[
                flat(liquid_d, liquid),
                flat(
                    liquid_d,
                    palette.shade(liquid, 0.25),
                    opacity=0.5,
                    transform=f"translate({w * 0.55} 0)",
                ),
            ],
            gloss=f"M{left + 3.5} {fill_top + 3}V{bottom - 6}",
        ),
        body(doc, cap_d, cap, line=2.0, shift=(-1.5, -1)),
    ]
    if label:
        parts.append(label(doc))
    return group(*parts)


def sack(doc, cx, top, w, h, colour, tie=palette.WOOD_DARK):
    """A paper sack, folded over at the top and tied."""
    left, right, bottom = cx - w / 2, cx + w / 2, top + h
    d = (
        f"M{left + 3} {top + 8}C{left} {top + h * 0.4} {left - 2} {bottom - 8} {left + 2} "
        f"{bottom - 2}Q{cx} {bottom + 2} {right - 2} {bottom - 2}C{right + 2} {bottom - 8} "
        f"{right} {top + h * 0.4} {right - 3} {top + 8}Q{cx} {top + 11} {left + 3} {top + 8}Z"
    )
    neck = (
        f"M{left + 5} {top + 8}Q{cx - 6} {top - 2} {cx - 2} {top}"
        f"Q{cx + 4} {top - 3} {right - 5} {top + 8}"
    )
    return group(
        body(
            doc,
            d,
            colour,
            gloss=f"M{left + 5} {top + 16}Q{left + 3} {top + 26} {left + 5} {bottom - 10}",
        ),
        body(doc, neck + "Z", palette.tint(colour, 0.3), line=2.0, shift=(-1, -1)),
        stroke(f"M{left + 5} {top + 9}Q{cx} {top + 13} {right - 5} {top + 9}", tie, 2.4),
    )


def jar(doc, cx, top, w, h, contents, lid, contents_shade=None):
    """A squat glass jar full of `contents`, with a screw lid."""
    left, right, bottom = cx - w / 2, cx + w / 2, top + h
    d = (
        f"M{left + 2} {top + 6}Q{left} {top + 8} {left} {top + 12}V{bottom - 5}Q{left} {bottom} "
        f"{left + 5} {bottom}H{right - 5}Q{right} {bottom} {right} {bottom - 5}V{top + 12}"
        f"Q{right} {top + 8} {right - 2} {top + 6}Z"
    )
    lid_d = f"M{left + 1} {top + 1}Q{left + 1} {top - 2} {left + 4} {top - 2}H{right - 4}"
    lid_d += f"Q{right - 1} {top - 2} {right - 1} {top + 1}V{top + 7}H{left + 1}Z"
    shade = contents_shade or palette.shade(contents, 0.25)
    return group(
        body(
            doc,
            d,
            contents,
            shade,
            gloss=f"M{left + 3.5} {top + 14}V{bottom - 8}",
        ),
        body(
            doc,
            lid_d,
            lid,
            line=2.3,
            shift=(-1.5, -1.5),
            inside=[stroke(f"M{left + 4} {top + 4}H{right - 4}", palette.shade(lid, 0.3), 1)],
        ),
    )
