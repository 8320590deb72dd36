"""The pig who tells the story from the side (facing left) and from behind, in its bowl.

Drawn in the portrait's coordinates, as the front is lifted from it: the pig's round body
spans x -55 to 55 and y 34 to 126, the bowl's rim lies at y 113.
"""

from .. import palette
from ..svg import group
from . import parts
from .draw import Piece, mark, oval, part, pts, smooth
from .outfit import HEAD_LINE
from .rig import Canvas

PINK, PINK_SHADE = "#FCC6C4", "#F2A2A8"
SNOUT, SNOUT_SHADE = "#F78F97", "#EA8592"
BLUSH = "#F7B3B8"


# The sprout on the pig's head, as the portrait draws it.
LEAF = (
    '<path d="M0 35C-3 28 -10 22 -17 24C-16 32 -8 36 0 35Z" fill="#7DB84A" stroke="#4A2A1E"'
    ' stroke-width="1.6"/>'
    '<path d="M0 35C0 25 5 17 14 16C17 26 10 34 0 35Z" fill="#7DB84A" stroke="#4A2A1E"'
    ' stroke-width="1.6"/>'
)


def _leaf(x, y):
    return group(LEAF, transform=f"translate({x} {y - 35})")


class NarratorViews:
    """The side and back pictures, by slot, on the slots each view draws in the right order."""

    def _in_head(self, body):
        return Canvas(group(body, transform=self.head_transform))

    def _pig(self, c, body, ears, *more):
        return part(c, *ears, Piece(body, PINK, PINK_SHADE, **HEAD_LINE), *more)

    def side_pictures(self):
        c = Canvas()
        body = smooth(pts("-4,34 30,38 52,60 56,92 44,120 0,127 -40,122 -54,100 -52,66 -34,42"))
        ear = Piece(smooth(pts("2,44 20,18 34,30 30,50")), PINK, PINK_SHADE, **HEAD_LINE)
        snout = Piece(
            oval(-58, 88, 11, 13),
            SNOUT,
            SNOUT_SHADE,
            marks=[mark(oval(-63, 86, 2.4, 4.2), "#8A4626")],
            **HEAD_LINE,
        )
        blush = mark(oval(-22, 98, 10, 6), BLUSH, opacity=0.8)
        c.add(
            group(
                self._pig(c, body, [ear], snout),
                blush,
                _leaf(-6, 36),
                transform=self.head_transform,
            )
        )
        eye = mark(oval(-30, 74, 5.5, 7.5), palette.INK)
        shine = mark(oval(-32, 71, 2, 2.4), palette.WHITE)
        shut = mark("M-37 76Q-30 82 -23 76", palette.INK, 3.4)
        trotter = Piece(
            smooth(pts("-46,112 -36,104 -24,108 -22,120 -34,126 -46,122")), PINK, PINK_SHADE
        )
        t = Canvas()
        t.add(group(part(t, trotter), transform=self.head_transform))
        return {
            "shadow": {"shadow": Canvas(parts.shadow())},
            "pack": {"pack": self._in_head(self.lifted("bowl-back"))},
            "hair_back": {"hair_back": self._in_head(self.lifted("tail"))},
            "head": {"head": c},
            "eyes": {
                "eyes": self._in_head(group(eye, shine)),
                "eyes_closed": self._in_head(shut),
            },
            "mouth": {"mouth": self._in_head(mark("M-50 108Q-44 112 -38 108", palette.INK, 2.6))},
            "item_l": {"item_l": self._in_head(self.lifted("bowl"))},
            "fore_l": {"fore_l": t},
        }

    def back_pictures(self):
        c = Canvas()
        body = smooth(pts("0,34 32,36 53,56 56,88 44,120 0,127 -44,120 -56,88 -53,56 -32,36"))
        ears = [
            Piece(
                smooth(pts(f"{s * 16},42 {s * 36},16 {s * 50},30 {s * 44},54")),
                PINK,
                PINK_SHADE,
                **HEAD_LINE,
            )
            for s in (-1, 1)
        ]
        spine = mark("M0 44Q4 80 0 118", PINK_SHADE, 2.4)
        c.add(group(self._pig(c, body, ears), spine, _leaf(0, 36), transform=self.head_transform))
        tail = "M-6 112C-14 100 4 92 8 102C10 110 0 110 2 104"
        curl = group(mark(tail, palette.INK, 7.4), mark(tail, PINK, 3.2))
        return {
            "shadow": {"shadow": Canvas(parts.shadow())},
            "torso": {"torso": self._in_head(self.lifted("bowl-back"))},
            "head": {"head": c},
            "head_top": {"head_top": self._in_head(curl)},
            "item_r": {"item_r": self._in_head(self.lifted("bowl"))},
        }
