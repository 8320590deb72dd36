"""Music: each tune an ABC score, rendered, looped without a gap and encoded."""

from tool.recipes import tune

OUTPUTS = [
    tune("sound/bgm.ogg", "diner.abc"),
]
