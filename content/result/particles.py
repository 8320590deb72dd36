"""The four particle effects and their pictures: sparkles and petals for a new dish, glints
round it, and smoke from a failure."""

from tool.kit import palette, rooms
from tool.kit.svg import Doc, el
from tool.recipes import particle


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
