"""The floor's two cooks: for Emi, Reika and Reika in the maid's dress, the skeletons they cook
rice with, face the guests with, work the kitchen with from behind and walk sideways with."""

from tool.kit.rig.cooks import COOKS
from tool.kit.rig.rig import rule

OUTPUTS = [
    rule(f"skeleton/{stem}{suffix}", figure)
    for stem, outfit in COOKS.items()
    for suffix, figure in outfit().figures()
]
