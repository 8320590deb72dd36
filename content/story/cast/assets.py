"""The story's cast on the one rig, facing the viewer: each breathes, blinks and talks."""

from tool.kit.rig.cast import CAST
from tool.kit.rig.rig import rule

OUTPUTS = [
    rule(f"skeleton/{stem}{suffix}", figure)
    for stem, outfit in CAST.items()
    for suffix, figure in outfit().figures()
]
