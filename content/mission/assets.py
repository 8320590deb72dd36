"""The tutorial's mission banners: the start panel that slides in with the mission's title,
and the clear celebration (a spinning clear label before a turning sun-ray, Emi running in with
a bowl, the caption strip, the close button and the shine that sparkles over it all). Every
word on them is one that players of both languages read, so they have no English twins."""

import math

from tool.kit import button, lettering, logo, motifs, palette, panel, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, frame, particle, picture

# The start panel: its title sits in a 322 x 187 box 51 from the left and 121 from the bottom,
# its button is centred 17 above the bottom.
START = (424, 384)
START_BUTTON = (180, 64)
CLEAR_BUTTON = (200, 70)
CLEAR_LABEL = (430, 180)
SUNRAY = (600, 600)
# Centred on the celebration's centre point; Emi stands low on its right, beside the caption.
HEROINE = (540, 560)
# The caption's words sit in a 466 x 59 box 37 from the left and 21 from the bottom.
CAPTION = (540, 101)
SHINE = 32

PRESSED = button.Style(palette.VERMILION_SHADE, palette.VERMILION_INK, palette.VERMILION_INK)


def ribbon(doc, cx, cy, width, caption, size):
    """A vermilion ribbon with folded tails and outlined lettering."""
    h = 46
    left, top = cx - width / 2, cy - h / 2
    parts = []
    for side in (-1, 1):
        x0, x1, x2 = (cx + side * (width / 2 + k) for k in (-16, 26, 12))
        d = f"M{x0} {top + 9}H{x1}L{x2} {top + 9 + h / 2}L{x1} {top + 9 + h}H{x0}Z"
        parts.append(shaded(doc, d, palette.VERMILION_SHADE, palette.VERMILION_INK, shift=(0, -3)))
    body = shapes.slab(left, top, width, h, 10, soft=0.75)
    parts.append(shaded(doc, body, palette.VERMILION, palette.VERMILION_SHADE, shift=(0, -5)))
    lettering.check_fit(caption, size, width - 36, "the mission ribbon")
    parts.append(lettering.on_colour(caption, cx, cy - 2, size))
    for side in (-1, 1):
        parts.append(motifs.blossom(cx + side * (width / 2 - 14), cy - 2, 0.62, palette.CREAM))
    return group(*parts)


def start_background():
    w, h = START
    doc = Doc(w, h)
    card = panel.panel(w, h - 14, radius=28, blossoms=False)
    inner = card[card.index(">", card.index("<svg")) + 1 : card.rindex("</svg>")]
    doc.add(
        group(inner, transform="translate(0 14)"),
        # The title's box and the button's place, set off by a stitched line.
        el(
            "path",
            d=f"M34 {h - 100}H{w - 34}",
            fill="none",
            stroke=palette.WOOD_LIGHT,
            stroke_width=2,
            stroke_dasharray="3 7",
        ),
        motifs.use(doc, "dish-egg", transform="translate(20 268) scale(0.34)"),
        motifs.blossom(w - 42, 296, 1.2, palette.SAKURA_LIGHT, turn=18),
        motifs.blossom(w - 62, 310, 0.7, palette.SAKURA_LIGHT),
        ribbon(doc, w / 2, 36, 236, "MISSION", 28),
    )
    return composed("mission start panel", str(doc))


def ok_button(size, pressed):
    w, h = size
    style = PRESSED if pressed else button.PRIMARY
    return composed(
        f"OK button {w}x{h} {'on' if pressed else 'off'}", button.draw(w, h, "OK", style)
    )


def clear_label():
    w, h = CLEAR_LABEL
    doc = Doc(w, h)
    burst = shapes.burst(w / 2, h / 2, 86, 72, 18)
    doc.add(
        group(
            shaded(doc, burst, palette.YOLK, palette.YOLK_SHADE, shift=(-2, -3)),
            transform=f"translate({w / 2} {h / 2}) scale(2.35 1) translate({-w / 2} {-h / 2})",
        ),
        logo.word(doc, "MISSION", w / 2, 78, 50, spacing=1.5, bounce=3, tilt=3),
        logo.word(doc, "CLEAR!", w / 2, 142, 62, colour=palette.INDIGO_LIGHT, bounce=4, tilt=4),
    )
    return composed("mission clear label", str(doc))


def sunray():
    w, h = SUNRAY
    cx, cy, r = w / 2, h / 2, w / 2
    doc = Doc(w, h)
    doc.define(
        el(
            "radialGradient",
            el("stop", offset="0.12", stop_color=palette.WHITE, stop_opacity=0.95)
            + el("stop", offset="0.55", stop_color=palette.YOLK, stop_opacity=0.55)
            + el("stop", offset="1", stop_color=palette.YOLK, stop_opacity=0),
            id="fade",
            cx=cx,
            cy=cy,
            r=r,
            gradientUnits="userSpaceOnUse",
        )
    )
    rays = []
    count = 14
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.9
        mid = (a0 + a1) / 2
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        bulge = (cx + r * 1.05 * math.cos(mid), cy + r * 1.05 * math.sin(mid))
        rays.append(
            f"M{cx} {cy}L{p0[0]:.1f} {p0[1]:.1f}Q{bulge[0]:.1f} {bulge[1]:.1f} "
            f"{p1[0]:.1f} {p1[1]:.1f}Z"
        )
    doc.add(
        el("path", d="".join(rays), fill="url(#fade)"),
        el("circle", cx=cx, cy=cy, r=r * 0.3, fill="url(#fade)", opacity=0.8),
    )
    return composed("sun-ray", str(doc))


def heroine():
    w, h = HEROINE
    doc = Doc(w, h)
    doc.add(
        el("ellipse", cx=398, cy=h - 6, rx=70, ry=9, fill=palette.INK, opacity=0.16),
        motifs.use(doc, "emi-posed", transform=f"translate({398 - 1.4 * 2} {h - 218}) scale(1.4)"),
    )
    return composed("Emi with a bowl", str(doc))


def caption():
    w, h = CAPTION
    doc = Doc(w, h)
    inset, drop = 2.0, 4.0
    body = shapes.slab(inset, inset, w - 2 * inset, h - 2 * inset - drop, 20, soft=0.6)
    card = shapes.slab(inset + 7, inset + 7, w - 2 * inset - 14, h - 2 * inset - drop - 14, 14)
    seal = shapes.blob(20, h / 2 - 2, 13, 13)
    doc.add(
        el(
            "path",
            d=shapes.slab(inset, inset + drop, w - 2 * inset, h - 2 * inset - drop, 20, soft=0.6),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        shaded(doc, body, palette.WOOD_LIGHT, palette.WOOD_SHADE, shift=(-2, -3)),
        el("path", d=card, fill=palette.CREAM_LIGHT, stroke=palette.WOOD_DARK, stroke_width=1.5),
        shaded(doc, seal, palette.VERMILION, palette.VERMILION_SHADE, line=2.4, shift=(-1, -1.5)),
        el(
            "path",
            d=f"M14 {h / 2 - 2}L19 {h / 2 + 3}L27 {h / 2 - 7}",
            fill="none",
            stroke=palette.WHITE,
            stroke_width=3,
        ),
        motifs.blossom(w - 24, 17, 0.8, palette.SAKURA, turn=30),
    )
    return composed("mission caption strip", str(doc))


def shine():
    """A small four-pointed glint; the effect tints and scales it."""
    doc = Doc(SHINE, SHINE)
    c = SHINE / 2
    doc.define(
        el(
            "radialGradient",
            el("stop", offset="0", stop_color=palette.WHITE, stop_opacity=0.9)
            + el("stop", offset="1", stop_color=palette.WHITE, stop_opacity=0),
            id="glow",
        )
    )
    far = SHINE - 1
    star = (
        f"M{c} 1Q{c + 2} {c - 2} {far} {c}Q{c + 2} {c + 2} {c} {far}"
        f"Q{c - 2} {c + 2} 1 {c}Q{c - 2} {c - 2} {c} 1Z"
    )
    doc.add(
        el("circle", cx=c, cy=c, r=c * 0.55, fill="url(#glow)"),
        el("path", d=star, fill=palette.WHITE),
    )
    return composed("shine", str(doc))


def ok_frames(name, size):
    """The OK button's frames, `_off` and pressed `_on`."""
    return [
        frame(f"{name}_{state}.png", ok_button(size, state == "on"), size=size)
        for state in ("off", "on")
    ]


OUTPUTS = [
    atlas(
        "image/mission_start",
        [
            frame("mission_start_background.png", start_background(), size=START),
            *ok_frames("mission_start_button_close", START_BUTTON),
        ],
    ),
    atlas(
        "image/mission",
        [
            frame("mission_clear_sunray.png", sunray(), size=SUNRAY),
            frame("mission_clear_label.png", clear_label(), size=CLEAR_LABEL),
            frame("mission_character_emi.png", heroine(), size=HEROINE),
            *ok_frames("mission_clear_close_button", CLEAR_BUTTON),
        ],
    ),
    picture("image/main_mission_background.png", caption(), CAPTION),
    picture("image/rank_up_particle_shine.png", shine(), (SHINE, SHINE)),
    particle(
        "image/rank_up_particle_shine.plist",
        "rank_up_particle_shine.png",
        maxParticles=70,
        duration=-1,
        emissionRate=28,
        lifespan=1.6,
        lifespanVariance=0.6,
        angle=90,
        angleVariance=180,
        speed=24,
        speedVariance=14,
        gravityX=0,
        gravityY=12,
        startSize=30,
        startSizeVariance=14,
        endSize=6,
        endSizeVariance=4,
        startSpin=0,
        startSpinVariance=45,
        endSpin=90,
        endSpinVariance=60,
        startColor=[1, 0.92, 0.55, 1],
        startColorVariance=[0, 0.08, 0.2, 0],
        endColor=[1, 1, 1, 0],
        positionVarianceX=260,
        positionVarianceY=330,
        additive=True,
        positionType="free",
    ),
]
