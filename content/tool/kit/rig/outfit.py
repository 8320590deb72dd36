"""An outfit: one character's parts for each view, and the figures (skeleton files) made of them.

The front comes from the cast sheet: its head taken apart, its body and legs as drawn there.
Arms are drawn from the rig's pivots so that they bend at its joints. The side and the back are
drawn here, in the sheet's manner, by each character's own methods.
"""

from .. import palette
from ..svg import group
from . import faces, lifted, moods, meals, parts, props, walks
from .draw import Piece, oval, part, smooth
from .gait import PLAIN
from .rig import SEAT_LIFT, VIEWS, Canvas, Figure, pivots_of

HEAD_LINE = dict(line=3, contour=6.7)  # lines drawn at head size, 0.58 of which shows


class Outfit:
    """One character. Subclasses set the colours and draw what is their own."""

    sheet = None  # the lifted file, e.g. "guest-afro"
    prefix = None  # its ids' prefix, e.g. "guest-afro"
    skin = palette.SKIN
    skin_shade = "#F7C2A2"
    hair = "#5E4640"
    hair_shade = "#46322F"
    gait = PLAIN
    arm = parts.Arm(palette.WHITE)
    legs = parts.Legs(palette.WOOD_DARK, palette.INDIGO)
    pivots = {}  # bones the character holds elsewhere than the sheet's pivots
    items = {}  # slot -> picture the character carries when its hands are free
    ear = True  # whether the ear shows in profile

    def __init__(self):
        self.head, (self.neck, self.head_scale) = lifted.head(self.sheet, f"{self.prefix}-head")
        self.head_transform = self.head.transform

    # --- the front, from the sheet -----------------------------------------------------------

    def lifted(self, name, transform=None):
        return lifted.text(lifted.element(self.sheet, f"{self.prefix}-{name}"), transform)

    def front_head(self, lift=0):
        t = f"translate(0 {-lift}) {self.head_transform}"
        canvas = Canvas
        pics = {"head": {"head": canvas(group(self.head.below, transform=t))}}
        if self.head.above.strip():
            pics["head_top"] = {"head_top": canvas(group(self.head.above, transform=t))}
        variants = parts.face_variants(
            canvas,
            t,
            lifted.children(self.head.eyes),
            self.head.eye_boxes,
            self.mouth_box(),
            lifted.children(self.head.mouth) if self.head.mouth is not None else None,
        )
        pics.update(variants)
        return pics

    def seated_face(self):
        """The chin and the mouth of the seated figure, in figure space."""
        neck = self.neck - SEAT_LIFT
        x0, y0, x1, y1 = self.mouth_box()
        mouth = ((x0 + x1) / 2 * self.head_scale, neck + ((y0 + y1) / 2 - 127) * self.head_scale)
        return meals.Face(neck, mouth)

    def mouth_box(self):
        return self.head.mouth_box or (-6, 108, 6, 114)

    def front_body(self):
        return {"torso": {"torso": Canvas(self.lifted("body"))}}

    def front_legs(self):
        return {
            "leg_l": {"leg_l": Canvas(self.lifted("leg-l"))},
            "leg_r": {"leg_r": Canvas(self.lifted("leg-r"))},
        }

    def hair_back_front(self):
        """Long hair behind the body, seen from the front (None for short hair)."""
        return None

    def arms(self, view, far=None):
        """Upper arms and forearms with hands; `far` names the side drawn darker, away."""
        pivots = self._pivots(view)
        out = {}
        for side in ("l", "r"):
            canvas = Canvas()
            upper, fore = self.arm.draw(canvas, pivots, side, far=(side == far))
            canvas.add(upper)
            out[f"arm_{side}"] = {f"arm_{side}": canvas}
            out[f"fore_{side}"] = {f"fore_{side}": canvas.beside(fore)}
        return out

    def own_pivots(self, view):
        """The character's own pivots for a view: its neck and, seen from the front or behind,
        any bone it holds elsewhere (a stout man's shoulders)."""
        lift = SEAT_LIFT if view == "seated" else 0
        own = {"head": (0, self.neck - lift), "hair": (0, self.neck - lift)}
        if view != "side":
            own.update({bone: (x, y - lift) for bone, (x, y) in self.pivots.items()})
        return own

    def _pivots(self, view):
        return pivots_of(Figure(VIEWS[view], {}, pivots=self.own_pivots(view)))

    @staticmethod
    def _scratch():
        """A picture that only gathers the clip paths of shapes drawn for another one."""
        return Canvas()

    @staticmethod
    def _with_defs(scratch, body):
        return body + scratch.definitions()

    # --- things carried ------------------------------------------------------------------------

    def item_pictures(self, view):
        """The character's own things, by slot, for a view."""
        return {}

    def carried(self, view, pivots):
        out = {}
        if view == "front" or view == "back":
            grip = pivots["hand_l"]
            out["item_l"] = {"bag": _doc(props.bag, (grip[0] + 0.5, grip[1] + 3))}
            out["tray"] = {"tray": _doc(props.tray_front, pivots["tray"])}
        elif view == "side":
            grip = pivots["hand_l"]
            out["item_l"] = {"bag": _doc(props.bag, (grip[0], grip[1] + 3))}
            out["tray"] = {"tray": _doc(props.tray_side, pivots["tray"])}
        if view == "back":
            del out["tray"]
        return out

    # --- the other views, drawn here -----------------------------------------------------------

    def side_head(self):
        t = self.head_transform
        pics = {"head": {"head": Canvas(group(self._side_face(), transform=t))}}
        box = parts.side_eye_box(self.head.eye_boxes[0])
        eye = parts.side_eye(self.head.eyes, self.head.eye_boxes[0])
        pics["eyes"] = {
            "eyes": Canvas(group(eye, transform=t)),
            "eyes_closed": Canvas(group(faces.closed([box]), transform=t)),
            "eyes_happy": Canvas(group(faces.happy([box]), transform=t)),
        }
        sad = Canvas()
        sad.add(group(faces.sad(sad, eye, [box]), transform=t))
        pics["eyes"]["eyes_sad"] = sad
        mbox = parts.MOUTH_SIDE_BOX
        pics["mouth"] = {
            "mouth": Canvas(group(parts.side_mouth(), transform=t)),
            "mouth_open": Canvas(group(faces.mouth_talk(mbox, False), transform=t)),
            "mouth_grin": Canvas(group(faces.mouth_talk(mbox, True), transform=t)),
            "mouth_sad": Canvas(group(faces.mouth_sad(mbox), transform=t)),
        }
        top, behind = self.hair_side()
        pics["head_top"] = {"head_top": Canvas(group(top, transform=t))}
        if behind:
            pics["hair_back"] = {"hair_back": Canvas(group(behind, transform=t))}
        return pics

    def _side_face(self):
        c = Canvas()
        return parts.side_face(c, self.skin, self.skin_shade, self.ear) + c.definitions()

    def back_head(self):
        t = self.head_transform
        c = Canvas()
        nape = smooth([(-15, 104), (15, 104), (13, 122), (10, 134), (-10, 134), (-13, 122)])
        ears = [
            Piece(oval(s * 50, 94, 8, 10), self.skin, self.skin_shade, **HEAD_LINE) for s in (-1, 1)
        ]
        neck = Piece(nape, self.skin_shade, palette.shade(self.skin_shade, 0.12), **HEAD_LINE)
        c.add(group(part(c, neck, *ears), transform=t))
        pics = {"head": {"head": c}}
        top, behind = self.hair_back_view()
        pics["head_top"] = {"head_top": Canvas(group(top, transform=t))}
        if behind:
            pics["hair_back"] = {"hair_back": Canvas(group(behind, transform=t))}
        return pics

    def hair_side(self):
        """(hair over the head, hair behind it) in head coordinates, facing left."""
        raise NotImplementedError

    def hair_back_view(self):
        """(hair over the back of the head, long hair over the back) in head coordinates."""
        raise NotImplementedError

    def torso_side(self, c):
        raise NotImplementedError

    def torso_back(self, c):
        raise NotImplementedError

    # --- the four figures ----------------------------------------------------------------------

    def view_pictures(self, view):
        figure = Figure(VIEWS[view], {}, pivots=self.own_pivots(view))
        pivots = pivots_of(figure)
        pics = {"shadow": {"shadow": Canvas(parts.shadow())}}
        if view == "front":
            pics.update(self.front_head())
            pics.update(self.front_body())
            pics.update(self.front_legs())
            pics.update(self.arms("front"))
            hair = self.hair_back_front()
            if hair:
                pics["hair_back"] = {"hair_back": Canvas(hair)}
        elif view == "seated":
            del pics["shadow"]
            pics.update(self.front_head(SEAT_LIFT))
            body = Canvas(group(self.lifted("body"), transform=f"translate(0 {-SEAT_LIFT})"))
            pics["torso"] = {"torso": body}
            pics.update(self.arms("seated"))
            for side in ("l", "r"):
                c = Canvas()
                thigh, shin = self.legs.seated(c, pivots, side)
                c.add(thigh)
                d = c.beside(shin)
                pics[f"leg_{side}"] = {f"leg_{side}": c}
                pics[f"shin_{side}"] = {f"shin_{side}": d}
            hair = self.hair_back_front()
            if hair:
                pics["hair_back"] = {
                    "hair_back": Canvas(group(hair, transform=f"translate(0 {-SEAT_LIFT})"))
                }
            hand = pivots["hand_r"]
            pics["chopsticks"] = {
                "chopsticks": _doc(
                    props.chopsticks,
                    (hand[0] - 0.5, hand[1] + 2.5),
                    (hand[0] + meals.TIPS[0], hand[1] + meals.TIPS[1]),
                )
            }
        elif view == "side":
            pics.update(self.side_head())
            c = Canvas()
            c.add(self.torso_side(c))
            pics["torso"] = {"torso": c}
            for side in ("l", "r"):
                c = Canvas()
                thigh, shin = self.legs.side(c, pivots, side, far=(side == "r"))
                c.add(thigh)
                d = c.beside(shin)
                pics[f"leg_{side}"] = {f"leg_{side}": c}
                pics[f"shin_{side}"] = {f"shin_{side}": d}
            pics.update(self.arms("side", far="r"))
        elif view == "back":
            pics.update(self.back_head())
            c = Canvas()
            c.add(self.torso_back(c))
            pics["torso"] = {"torso": c}
            pics.update(self.front_legs())
            pics.update(self.arms("back"))
        if view != "seated":
            pics.update(self.carried(view, pivots))
            for slot, named in self.item_pictures(view).items():
                pics.setdefault(slot, {}).update(named)
        return figure, pics

    def figures(self):
        """(suffix, Figure) for the eat, back, front and side skeletons."""
        out = []
        for suffix, view in (
            ("_eat", "seated"),
            ("_walk_back", "back"),
            ("_walk_front", "front"),
            ("_walk_side", "side"),
        ):
            figure, pics = self.view_pictures(view)
            figure.pictures = pics
            figure.shown = dict(self.items_shown(view))
            figure.motions = self.motions(view, pivots_of(figure))
            if view == "seated":
                hand = pivots_of(figure)["hand_l"]
                figure.skins = {
                    look: {"bowl": {"bowl": _doc(props.bowl, hand[0] - 4, hand[1] - 3.5, look)}}
                    for look in props.BOWLS
                }
            out.append((suffix, figure))
        return out

    def items_shown(self, view):
        return {slot: name for slot, name in self.items.items()}

    def motions(self, view, pivots):
        g = self.gait
        if view == "seated":
            face = self.seated_face()
            return [
                meals.sit_down(pivots, g),
                meals.lift_bowl(pivots, g, face),
                meals.eat(pivots, g, face),
                meals.put_down(pivots, g, face),
                meals.finish(pivots, g),
            ]
        if view == "back":
            return self.with_items(
                [walks.walk_front(pivots, g, facing=-1), walks.wait_back(pivots, g)]
            )
        if view == "front":
            walk_tray = walks.walk_front(pivots, g, "tray", "walk_tray")
            walk_bag = walks.walk_front(pivots, g, "bag", "walk_bag")
            walk = walks.walk_front(pivots, g)
            return self.with_items(
                [
                    walk,
                    walk_tray,
                    walk_bag,
                    moods.purchase_good(pivots, g, walk_tray, "tray"),
                    moods.purchase_good(pivots, g, walk_bag, "bag"),
                    moods.purchase_bad(pivots, g, walk),
                ]
            )
        walk_tray = walks.walk_side(pivots, g, "tray", "walk_tray")
        walk_bag = walks.walk_side(pivots, g, "bag", "walk_bag")
        out = [walks.walk_side(pivots, g), walk_tray, walk_bag]
        if self.purchases_from_the_side:
            out += [
                moods.purchase_good_side(pivots, g, walk_tray, "tray"),
                moods.purchase_good_side(pivots, g, walk_bag, "bag"),
            ]
        return self.with_items(out)

    purchases_from_the_side = False

    def with_items(self, motions):
        """Hides the character's own things while its hands hold a tray or a bag."""
        for m in motions:
            busy = "tray" in m.name or "bag" in m.name or m.name.startswith("purchase_good")
            if busy:
                for slot in self.items:
                    m.show(slot, (0, None))
        return motions


def _doc(draw, *args):
    c = Canvas()
    c.add(draw(c, *args))
    return c
