"""The town map: its background, the atlas of shop buildings and decorations the map lays over
it, and the shop names in both languages.

Everything is drawn in map coordinates and cut into frames by the boxes in `geometry`, so that
each frame lands where the map's code puts it and the cars drive on the streets drawn here.
"""

from tool.kit.svg import Doc, group
from tool.recipes import atlas, composed, frame, picture

from town import buildings, geometry, ground, labels, props


def cut(name, box, draw):
    """A frame of the map: what `draw` puts in map coordinates, seen through `box`."""
    x, y, w, h = box
    doc = Doc(w, h)
    doc.add(group(draw(doc), transform=f"translate({-x:.2f} {-y:.2f})"))
    return frame(name, composed(name, str(doc)), size=(w, h))


def own(name, size, draw):
    doc = Doc(*size)
    doc.add(draw(doc))
    return frame(name, composed(name, str(doc)), size=size)


BUTTONS = [
    cut(f"map_button_{name}.png", geometry.button_box(name), draw)
    for name, draw in buildings.DRAW.items()
]
DECOR = [
    cut("map_port.png", geometry.decor_box("port"), props.port),
    cut("map_festival.png", geometry.decor_box("festival"), props.festival),
    cut("map_station.png", geometry.decor_box("station"), props.station),
    own("map_boat.png", geometry.DECOR_SIZES["boat"], props.boat),
    own("map_train.png", geometry.DECOR_SIZES["train"], props.train),
]
CARS = [
    own(
        f"map_car_{n}{'u' if up else 'd'}.png",
        props.CAR_FRAME,
        lambda doc, c=colour, u=up: props.car(doc, c, u),
    )
    for n, colour in enumerate(props.CAR_COLOURS)
    for up in (True, False)
]


def label(shop):
    name = geometry.LABELS[shop][0]
    japanese, size = labels.plate(shop, english=False)
    english, _ = labels.plate(shop, english=True)
    return frame(
        name, composed(f"{name} (ja)", japanese), english=composed(f"{name} (en)", english)
    )


OUTPUTS = [
    picture(
        "image/map_background.png",
        composed("map background", ground.background()),
        (geometry.W, geometry.H),
    ),
    atlas("image/map_textures", BUTTONS + DECOR + CARS),
    atlas("image/map_textures_label", [label(shop) for shop in labels.NAMES]),
]
