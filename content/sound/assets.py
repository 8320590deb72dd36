"""Sound effects: synthesised in Python or played from a short score."""

from tool.recipes import effect, synth

OUTPUTS = [
    synth("sound/cursor33.ogg", "cursor.py"),
    effect("sound/coin06.ogg", "coin.abc"),
]
