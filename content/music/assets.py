"""Music: each tune an ABC score, rendered, looped without a gap (or played once) and encoded."""

from tool.recipes import jingle, tune

# Bonus time: the diner's theme a third faster, a tone higher, with brighter instruments.
BONUS = dict(tempo=1.3, transpose=2, programs={"melody": 56, "bridge": 13, "chords": 1, "bass": 33})

OUTPUTS = [
    tune("sound/bgm.ogg", "diner.abc"),  # the restaurant floor, cooking
    tune("sound/bgm_highspeed.ogg", "diner.abc", **BONUS),  # the floor during bonus time
    tune("sound/oo39_ys193.ogg", "farm.abc"),  # the farm
    tune("sound/oo39_ys170.ogg", "workbench.abc"),  # menu creation
    tune("sound/oo39_ys185.ogg", "story.abc"),  # the rank-up stories
    tune("sound/oo39_ys021.ogg", "mischief.abc"),  # the comic stories, ranks 2 and 8
    tune("sound/oo39_ys157.ogg", "memory.abc"),  # the ending, with Grandpa
    tune("sound/oo39_ys135.ogg", "together.abc"),  # the ending, from Emi's turn on
    jingle("sound/Sweet_time_Disco.ogg", "disco.abc"),  # the end roll
    jingle("sound/tunefield_omocha.ogg", "rankup.abc"),  # rank up, a mission cleared
]
