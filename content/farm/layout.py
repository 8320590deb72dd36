"""Where the farm layer puts each plot, in picture coordinates (y down) of the 720 x 960 farm.

The farm's code gives lower-left corners or bottom middles in its y-up layer; the frame sizes
are ours, so the points the pictures are drawn to fit are worked out here from both.
"""

W, H = 720, 960
SKY = (113, 226, 250)  # the layer's own colour, seen through the background's empty sky

TREE = (112, 128)
WINDMILL = (76, 150)
SAILS = (136, 136)
SAIL_HUB = 119  # above the windmill body's bottom
ANIMAL = (100, 78)
VEGETABLE = (64, 60)
FISH = (64, 56)
GRANDPA = (120, 150)
EXTEND = (56, 64)

_TREES = [(71, 568), (74, 480), (60, 387), (38, 293)]
_WINDMILLS = [(243, 702), (385, 737), (92, 736), (531, 702)]
_FIELDS = [(305, 620), (298, 531), (300, 435)]
_VEGETABLES = [(532, 637), (455, 646), (387, 640), (501, 560), (424, 564), (520, 473),
               (445, 491), (380, 486)]  # fmt: skip
_SEA = [(230, 291), (353, 303), (191, 204), (307, 223), (419, 202)]
_GRANDPA = (583, 295)
EXTENSIONS = {
    "tree": [(100, 499), (87, 396), (81, 304)],
    "vegetable": [(453, 646), (384, 643), (498, 556), (422, 560), (520, 462), (445, 464),
                  (377, 470)],
    "field": [(263, 538), (265, 440)],
    "windmill": [(383, 749), (91, 750), (530, 714)],
    "sea": [(199, 205), (319, 225), (435, 200)],
}  # fmt: skip


def _bottom_middle_from_corner(x, y, w):
    return (x + w / 2, H - y)


TREES = [_bottom_middle_from_corner(x, y, TREE[0]) for x, y in _TREES]
WINDMILLS = [_bottom_middle_from_corner(x, y, WINDMILL[0]) for x, y in _WINDMILLS]
FIELDS = [(x, H - y) for x, y in _FIELDS]
VEGETABLES = [_bottom_middle_from_corner(x, y, VEGETABLE[0]) for x, y in _VEGETABLES]
SEA = [(x + FISH[0] / 2, H - y - FISH[1] / 2) for x, y in _SEA]  # the fish's middle
GRANDPA_AT = (_GRANDPA[0], H - _GRANDPA[1])
EXTEND_AT = {
    area: [_bottom_middle_from_corner(x, y, EXTEND[0]) for x, y in points]
    for area, points in EXTENSIONS.items()
}
HUBS = [(x, y - SAIL_HUB) for x, y in WINDMILLS]
