"""The replay menu's pictures: the room behind it, the wooden frame round the column of
stories, the story buttons by rank, the blank row of a story not reached yet, the close button
and the petals that drift over it all."""

from story import ending_sets, sets
from tool.kit import button, palette, panel, rooms, shapes
from tool.kit.shade import shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, frame, particle, picture

ROW = (480, 72)
CLOSE = (300, 80)
FRAME = (600, 900)

STORIES = [(f"ランク{rank}のおはなし", f"Rank {rank} Story") for rank in range(2, 10)] + [
    ("エンディング", "Ending"),
    ("エンドロール", "End Roll"),
]


def blank_row():
    """A story not reached yet: a sunken slab with a padlock."""
    w, h = ROW
    doc = Doc(w, h)
    d = shapes.slab(3, 3, w - 6, h - 10, (h - 10) / 2)
    doc.add(el("path", d=d, fill=palette.CREAM_SHADE, stroke=palette.WOOD_DARK, stroke_width=3))
    cx, cy = w / 2, h / 2 - 2
    doc.add(el("path", d=f"M{cx - 9} {cy - 2}v-8a9 9 0 0 1 18 0v8", fill="none",
               stroke=palette.WOOD_DARK, stroke_width=4))  # fmt: skip
    doc.add(shaded(doc, f"M{cx - 14} {cy - 3}h28v20h-28Z", palette.WOOD, line=2))
    return str(doc)


def room_at_evening():
    """The diner after closing, to look back in: the room in lamplight, the stories' posters
    and two film reels on the wall."""
    w, h = sets.SIZE
    doc = Doc(w, h)
    doc.add(group(ending_sets._inner(sets.room_picture(), "room")))
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill=palette.INDIGO, opacity=0.28))
    doc.add(rooms.glow(560, 170, 150, 150, opacity=0.45))
    for x, y, colour in (
        (20, 300, palette.VERMILION),
        (640, 420, palette.LEAF),
        (20, 560, palette.SKY),
    ):
        doc.add(shaded(doc, f"M{x} {y}H{x + 60}V{y + 84}H{x}Z", palette.PAPER, line=2))
        doc.add(el("rect", x=x + 8, y=y + 8, width=44, height=50, fill=colour))
    for cx, cy in ((660, 700), (56, 820)):
        doc.add(
            shaded(doc, f"M{cx - 40} {cy}a40 40 0 1 0 80 0a40 40 0 1 0 -80 0Z", "#5A5068", line=2.4)
        )
        for dx, dy in ((0, -20), (17, 10), (-17, 10)):
            doc.add(el("circle", cx=cx + dx, cy=cy + dy, r=9, fill=palette.CREAM))
    return str(doc)


def petal(size=24):
    doc = Doc(size, size)
    c = size / 2
    doc.add(el("path", d=f"M{c} 2Q{size - 2} {c} {c} {size - 2}Q2 {c} {c} 2Z",
               fill=palette.SAKURA, stroke=palette.SAKURA_LIGHT, stroke_width=1))  # fmt: skip
    return str(doc)


def frames():
    out = [
        frame("replay_background_movie.png", composed("replay frame", panel.panel(*FRAME))),
        button.button("replay_button_close.png", CLOSE, "とじる", "Close", button.SECONDARY),
        frame("replay_button_blank.png", composed("blank story", blank_row()), size=ROW),
    ]
    for tag, (japanese, english) in enumerate(STORIES, start=1):
        style = button.PRIMARY if tag <= 8 else button.INDIGO
        out.append(button.button(f"replay_button_story{tag}.png", ROW, japanese, english, style))
    return out


OUTPUTS = [
    atlas("image/replay_scene_textures", frames()),
    picture("image/replay_background.png", composed("replay room", room_at_evening()), sets.SIZE),
    picture("particles/replay_petal.png", composed("petal", petal())),
    particle("particles/replay_particle.plist", "replay_petal.png", maxParticles=40,
             duration=-1, emissionRate=5, lifespan=9, lifespanVariance=2, angle=-90,
             angleVariance=20, speed=60, speedVariance=20, startSize=20, startSizeVariance=8,
             endSize=16, startSpin=0, startSpinVariance=180, endSpin=360, endSpinVariance=180,
             startColor=(1, 1, 1, 0.9), endColor=(1, 1, 1, 0), positionVarianceX=360,
             positionVarianceY=480),  # fmt: skip
]
