"""Display lettering for logos and titles: bouncing letters, shaded, in a white and ink outline."""

from .. import fonts
from . import palette
from .svg import el, group, text


def _placements(word, cx, baseline, size, spacing, bounce, tilt):
    """(char, x of its centre, baseline, turn) for each letter, the word centred on cx."""
    advances = [fonts.text_width(word[: i + 1], size) for i in range(len(word))]
    starts = [0.0] + advances[:-1]
    total = advances[-1] + spacing * (len(word) - 1)
    left = cx - total / 2
    placed = []
    for i, char in enumerate(word):
        width = advances[i] - starts[i]
        x = left + starts[i] + spacing * i + width / 2
        lift = bounce if i % 2 else 0.0
        turn = tilt * (-1 if i % 2 == 0 else 1) * (0.6 if i % 3 == 1 else 1.0)
        placed.append((char, x, baseline - lift, turn))
    return placed


def word(
    doc,
    caption,
    cx,
    baseline,
    size,
    colour=palette.VERMILION,
    shade=None,
    spacing=0.0,
    bounce=0.0,
    tilt=0.0,
    rim=palette.WHITE,
):
    """A word set letter by letter: ink outline, `rim` outline, shade, base shifted up, gloss."""
    shade = shade or palette.shade(colour, 0.25)
    letters = _placements(caption, cx, baseline, size, spacing, bounce, tilt)

    def letters_in(**style):
        return "".join(
            text(
                char,
                x=x,
                y=y,
                text_anchor="middle",
                font_size=size,
                transform=f"rotate({turn:.1f} {x:.1f} {y - size * 0.35:.1f})",
                **style,
            )
            for char, x, y, turn in letters
        )

    def layer(**style):
        return group(letters_in(**style))

    # A clip path holds its shapes directly: a group inside one is not allowed.
    clip = doc.uid("letters")
    doc.define(el("clipPath", letters_in(), id=clip))
    top = baseline - size * 1.05
    return group(
        layer(fill=palette.INK, stroke=palette.INK, stroke_width=size * 0.3),
        layer(fill=rim, stroke=rim, stroke_width=size * 0.17),
        layer(fill=shade),
        group(
            group(
                layer(fill=colour), transform=f"translate({-size * 0.03:.1f} {-size * 0.05:.1f})"
            ),
            el(
                "rect",
                x=0,
                y=top,
                width=doc.width,
                height=size * 0.42,
                fill=palette.WHITE,
                opacity=0.22,
            ),
            clip_path=f"url(#{clip})",
        ),
    )
