"""The diner's nine guests: for each, the skeletons it eats, walks away, walks towards the
viewer and walks sideways with, all from the one rig and its library of motions."""

from tool.kit.rig.guests import GUESTS
from tool.kit.rig.rig import rule

OUTPUTS = [
    rule(f"skeleton/{stem}{suffix}", figure)
    for stem, outfit in GUESTS.items()
    for suffix, figure in outfit().figures()
]
