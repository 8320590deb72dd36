"""Parts that every outfit draws alike: shadows, arms and hands, legs and shoes, profile faces.

Each returns SVG in figure space (see rig.py), drawn in place from the pivots it is given.
"""

import math

from .. import palette
from ..svg import el, group
from . import faces, lifted
from .draw import Piece, capsule, oval, p, part, path

FAR = 0.16  # how much darker the far limbs of a side view are


def darker(colour, amount=FAR):
    return palette.shade(colour, amount) if colour else colour


def shadow():
    return el("ellipse", cx=0, cy=148.5, rx=22, ry=4.2, fill=palette.INK, opacity=0.18)


def _along(a, b, f):
    return a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f


def hand(doc, centre, skin, direction=(0, 1), thumb=1, r=4.3):
    """A mitten hand; the thumb stands on the `thumb` side (+1: towards +x) of its direction."""
    cx, cy = centre
    dx, dy = direction
    tx, ty = cx + (-dy) * thumb * 3.2 - dx * 0.8, cy + dx * thumb * 3.2 - dy * 0.8
    return part(
        doc,
        Piece(oval(tx, ty, 2.0, 2.3), skin, line=1.3, contour=3.0),
        Piece(oval(cx, cy, r, r * 1.05), skin, line=1.5, contour=3.4),
    )


class Arm:
    """How an outfit's arms look: sleeve colour and length, skin, cuff."""

    def __init__(self, sleeve, skin=palette.SKIN, length="long", cuff=None, width=5.0):
        self.sleeve, self.skin, self.length, self.cuff, self.width = (
            sleeve,
            skin,
            length,
            cuff,
            width,
        )

    def draw(self, doc, pivots, side, far=False, inward=None):
        """(upper arm, forearm with hand) for one side from its shoulder, elbow and wrist."""
        shoulder, elbow, wrist = (pivots[f"{b}_{side}"] for b in ("arm", "fore", "hand"))
        sleeve = darker(self.sleeve) if far else self.sleeve
        skin = darker(self.skin) if far else self.skin
        cuff = darker(self.cuff) if far and self.cuff else self.cuff
        w = self.width
        dx, dy = wrist[0] - elbow[0], wrist[1] - elbow[1]
        length = math.hypot(dx, dy) or 1
        direction = (dx / length, dy / length)
        centre = (wrist[0] + direction[0] * 3, wrist[1] + direction[1] * 3)
        if inward is None:
            inward = -1 if shoulder[0] > 0 else 1
        if self.length == "short":
            upper = part(
                doc, Piece(capsule(shoulder, _along(shoulder, elbow, 0.85), w, w * 0.95), sleeve)
            )
            fore_d = capsule(_along(shoulder, elbow, 0.55), wrist, w * 0.62, w * 0.58)
            fore = group(part(doc, Piece(fore_d, skin)), hand(doc, centre, skin, direction, inward))
        elif self.length == "bare":
            upper = part(doc, Piece(capsule(shoulder, elbow, w * 0.72, w * 0.66), skin))
            fore_d = capsule(elbow, wrist, w * 0.64, w * 0.58)
            fore = group(part(doc, Piece(fore_d, skin)), hand(doc, centre, skin, direction, inward))
        else:
            upper = part(doc, Piece(capsule(shoulder, elbow, w, w * 0.9), sleeve))
            fore_d = capsule(elbow, _along(elbow, wrist, 1.02), w * 0.86, w * 0.8)
            pieces = [Piece(fore_d, sleeve)]
            if cuff:
                band = capsule(
                    _along(elbow, wrist, 0.78), _along(elbow, wrist, 1.04), w * 0.84, w * 0.82
                )
                pieces.append(Piece(band, cuff, line=1.3, contour=0))
            fore = group(hand(doc, centre, skin, direction, inward), part(doc, *pieces))
        return upper, fore


class Legs:
    """How an outfit's legs look from the side: trousers (or bare skin), socks and shoes."""

    def __init__(self, shoe, trousers=None, skin=palette.SKIN, sock=None, width=5.6, cuff=None):
        self.shoe, self.trousers, self.skin, self.sock, self.width = (
            shoe,
            trousers,
            skin,
            sock,
            width,
        )
        self.cuff = cuff

    def side(self, doc, pivots, side, far=False):
        """(thigh, shin with shoe) of one leg seen from the side, toes to the left."""
        hip, knee = pivots[f"leg_{side}"], pivots[f"shin_{side}"]
        ankle = (knee[0] + 0.5, 142.5)
        tone = darker if far else (lambda c: c)
        cloth = tone(self.trousers) if self.trousers else tone(self.skin)
        w = self.width
        thigh = part(doc, Piece(capsule((hip[0], hip[1] - 3), knee, w * 1.08, w), cloth))
        if self.trousers:
            shin_pieces = [Piece(capsule(knee, ankle, w * 0.98, w * 0.85), cloth)]
        else:
            shin_pieces = [Piece(capsule(knee, ankle, w * 0.72, w * 0.6), tone(self.skin))]
            if self.sock:
                shin_pieces.append(
                    Piece(
                        capsule((ankle[0], ankle[1] - 5), ankle, w * 0.66, w * 0.66),
                        tone(self.sock),
                    )
                )
        x = ankle[0]
        shoe_d = (
            f"M{p(x + 4.5, 141)}C{p(x + 6, 144)} {p(x + 6.5, 148)} {p(x + 4, 149.5)}"
            f"L{p(x - 7, 149.5)}C{p(x - 11, 149.5)} {p(x - 11, 144.5)} {p(x - 6, 143.5)}"
            f"C{p(x - 3, 142.5)} {p(x - 2, 140.5)} {p(x + 4.5, 141)}Z"
        )
        sole = f"M{p(x + 5.5, 147.6)}L{p(x - 9.6, 147.6)}"
        shoe = Piece(
            shoe_d,
            tone(self.shoe),
            marks=[
                el(
                    "path",
                    d=sole,
                    fill="none",
                    stroke=palette.shade(tone(self.shoe), 0.35),
                    stroke_width=1.6,
                )
            ],
        )
        return thigh, part(doc, *shin_pieces, shoe)

    def front(self, doc, pivots, side):
        """A whole leg seen from the front or behind, with its shoe."""
        hip = pivots[f"leg_{side}"]
        s = 1 if hip[0] > 0 else -1
        w = self.width
        ankle = (hip[0] + s * 0.8, 141.5)
        pieces = []
        if self.trousers:
            pieces.append(
                Piece(capsule((hip[0], hip[1] - 4), ankle, w * 1.12, w * 0.92), self.trousers)
            )
        else:
            pieces.append(
                Piece(capsule((hip[0], hip[1] - 4), ankle, w * 0.78, w * 0.62), self.skin)
            )
            if self.sock:
                sock = capsule((ankle[0], ankle[1] - 6), ankle, w * 0.7, w * 0.68)
                pieces.append(Piece(sock, self.sock))
        x = ankle[0] + s * 0.6
        shoe = path(
            "M", (x - 5.6, 143.5), "C", (x - 5.6, 140), (x + 5.6, 140), (x + 5.6, 143.5),
            "C", (x + 7, 146), (x + 6, 149.6), (x + 3, 149.6), "L", (x - 3, 149.6),
            "C", (x - 6, 149.6), (x - 7, 146), (x - 5.6, 143.5), "Z",
        )  # fmt: skip
        sole = f"M{p(x - 6.4, 147.8)}L{p(x + 6.4, 147.8)}"
        pieces.append(
            Piece(
                shoe,
                self.shoe,
                marks=[
                    el(
                        "path",
                        d=sole,
                        fill="none",
                        stroke=palette.shade(self.shoe, 0.35),
                        stroke_width=1.5,
                    )
                ],
            )
        )
        return part(doc, *pieces)

    def seated(self, doc, pivots, side):
        """A leg seen from the front with its knee towards the viewer, for a seated figure."""
        hip, knee = pivots[f"leg_{side}"], pivots[f"shin_{side}"]
        s = 1 if hip[0] > 0 else -1
        w = self.width
        cloth = self.trousers or self.skin
        # The thigh comes towards the viewer: only its round knee shows, over the shin.
        thigh = part(doc, Piece(oval(hip[0] + s * 1.5, hip[1] + 7, w * 1.3, w * 1.25), cloth))
        top, foot = (knee[0] + s * 1.5, hip[1] + 12), (knee[0] + s * 1.0, 134)
        shin = [Piece(capsule(top, foot, w * (1 if self.trousers else 0.7), w * 0.7), cloth)]
        shin.append(Piece(oval(foot[0], 138.5, 6.5, 4.5), self.shoe))
        return thigh, part(doc, *shin)


# The profile face of the sheet's side view (head coordinates, facing left).
FACE_SIDE = (
    "M0 28C-28 28 -49 44 -51 70C-51.5 80 -51 88 -52 94C-52.5 97 -55.5 99 -55.5 101"
    "C-55.5 103 -53 104 -52.5 106C-50 120 -36 127 -14 127C14 127 40 112 40 76C40 44 24 28 0 28Z"
)
BLUSH_SIDE = oval(-21, 110, 9, 5.4)
EYE_SIDE = (-30, 92)
MOUTH_SIDE_BOX = (-46, 110, -36, 115)
EAR_SIDE = oval(8, 96, 7.5, 9.5)


def side_eye(front_eyes, box):
    """The face's own eye seen from the side: its left eye, moved to the profile, narrowed."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    kept = "".join(lifted.text(c) for c in front_eyes if mean_x(c) < 0)
    ex, ey = EYE_SIDE
    return group(kept, transform=f"translate({ex} {ey}) scale(0.85 1) translate({-cx} {-cy})")


def mean_x(e):
    pts = lifted.points(e)
    return sum(x for x, _ in pts) / len(pts) if pts else 0


def side_eye_box(box):
    x0, y0, x1, y1 = box
    w, h = (x1 - x0) / 2 * 0.85, (y1 - y0) / 2
    ex, ey = EYE_SIDE
    return (ex - w, ey - h, ex + w, ey + h)


def side_face(doc, skin, skin_shade, ear=True):
    """The profile head's skin, blush and (for short hair) the ear, in head coordinates."""
    pieces = [Piece(FACE_SIDE, skin, skin_shade, line=3, contour=6.7, shift=(3, -4))]
    if ear:
        pieces.insert(0, Piece(EAR_SIDE, skin, skin_shade, line=3, contour=6.7))
    return group(
        part(doc, *pieces),
        el("path", d=BLUSH_SIDE, fill="#FBA9A2", opacity=0.8),
        el(
            "path",
            d="M6 91Q10 95 7 101",
            fill="none",
            stroke=palette.shade(skin, 0.3),
            stroke_width=1.6,
        )
        if ear
        else "",
    )


def side_mouth():
    return el(
        "path",
        d="M-45.5 112.5C-41.7 115.9 -38.3 115.4 -35.5 111C-38.7 113.3 -42 113.8 -45.5 112.5Z",
        fill=palette.INK,
        stroke=palette.INK,
        stroke_width=1.7,
    )


def face_variants(doc_factory, transform, eyes, eye_boxes, mouth_box, mouth=None):
    """Every eye and mouth a face swaps to, as {slot: {picture: Canvas}}."""

    def put(*body):
        return doc_factory(group(*body, transform=transform))

    out = {"eyes": {}, "mouth": {}}
    if eyes is not None:
        out["eyes"]["eyes"] = put(eyes)
    out["eyes"]["eyes_closed"] = put(faces.closed(eye_boxes))
    out["eyes"]["eyes_happy"] = put(faces.happy(eye_boxes))
    if eyes is not None:
        sad_doc = doc_factory()
        sad_doc.add(group(faces.sad(sad_doc, eyes, eye_boxes), transform=transform))
        out["eyes"]["eyes_sad"] = sad_doc
    if mouth is not None:
        out["mouth"]["mouth"] = put(mouth)
    out["mouth"]["mouth_open"] = put(faces.mouth_open(mouth_box))
    out["mouth"]["mouth_chew"] = put(faces.mouth_chew(mouth_box, False))
    out["mouth"]["mouth_chew2"] = put(faces.mouth_chew(mouth_box, True))
    out["mouth"]["mouth_sad"] = put(faces.mouth_sad(mouth_box))
    out["mouth"]["mouth_grin"] = put(faces.mouth_grin(mouth_box))
    out["mouth"]["mouth_talk"] = put(faces.mouth_talk(mouth_box, False))
    out["mouth"]["mouth_talk2"] = put(faces.mouth_talk(mouth_box, True))
    return out
