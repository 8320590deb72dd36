"""Sound effects: synthesised in Python with the kit (tool.sfx), or played from a short score.

Each line says where the sound plays.
"""

from tool.recipes import effect, synth

OUTPUTS = [
    # The interface.
    synth("sound/cursor33.ogg", "ui.py", "tap"),  # an accepted press
    synth("sound/cursor7.ogg", "ui.py", "refuse"),  # a refused press, too little money
    synth("sound/decision22.ogg", "ui.py", "plus"),  # a portion added in cooking
    synth("sound/decision21.ogg", "ui.py", "start"),  # the bonus-time start button
    synth("sound/click1a.ogg", "ui.py", "click"),  # a click in a story
    synth("sound/card-pick1.ogg", "ui.py", "card"),  # the windmill harvested
    # Money and bells.
    synth("sound/coin02a.ogg", "chimes.py", "coin"),  # a guest's payment on the floor
    synth("sound/coin06.ogg", "chimes.py", "register"),  # paying in the shops and the farm
    synth("sound/bell09.ogg", "chimes.py", "bell"),  # cooking starts
    synth("sound/tin1.ogg", "chimes.py", "tin"),  # a face changes in a story
    # Shines and sparkles.
    synth("sound/shine1.ogg", "chimes.py", "shine"),  # bonus time starts; a story's twinkle
    synth("sound/eye-shine1.ogg", "chimes.py", "glint"),  # a glint in a story
    synth("sound/se-027a.ogg", "chimes.py", "idea"),  # a bright idea in a story
    synth("sound/se-027b.ogg", "chimes.py", "twinkle"),  # a story's twinkle
    # Wood and drums.
    synth("sound/hyoushigi2.ogg", "chimes.py", "clappers"),  # a notice panel arrives; a story
    effect("sound/drum-japanese1.ogg", "taiko.abc"),  # the story's taiko
    effect("sound/drum-japanese2.ogg", "taiko2.abc"),  # a story's hit
    effect("sound/drumroll.ogg", "drumroll.abc", loop=True),  # waiting for a new dish
    effect("sound/e1-004_victory_01.ogg", "victory.abc"),  # a new dish is made
    effect("sound/e1-005_defeat_01.ogg", "defeat.abc"),  # the dish failed
    # The farm and the loading screen.
    synth("sound/pig3a.ogg", "farm.py", "pig"),
    synth("sound/cow22a.ogg", "farm.py", "cow"),
    synth("sound/chicken_a.ogg", "farm.py", "chicken"),
    synth("sound/bird_01a.ogg", "farm.py", "bird"),  # the loading screen
    synth("sound/nature_01_ochiba_a.ogg", "farm.py", "leaves"),  # a tree, a vegetable field
    synth("sound/water-drop3a.ogg", "farm.py", "water_drop"),  # the sea plot
    # Voices.
    synth("sound/brannow_02_ookami_tooboe_a.ogg", "voices.py", "howl"),  # Grandpa, tapped
    synth("sound/brannow_04_boss_daahahha_a.ogg", "voices.py", "laugh"),  # Grandpa, tapped
    synth("sound/stupid3.ogg", "voices.py", "teasing"),  # a story's tease
    synth("sound/mens-ou1.ogg", "voices.py", "shout"),  # a story's shout with the taiko
    # The kitchen.
    synth("sound/fry_dumpling.ogg", "kitchen.py", "fry_loop", loop=True),  # frying in a story
    synth("sound/fry-dumpling1a.ogg", "kitchen.py", "fry"),  # a cutlet into the oil
    synth("sound/kitchen-knife-cut2.ogg", "kitchen.py", "knife"),  # a story's cut
    synth("sound/cover02.ogg", "kitchen.py", "bite"),  # a story's bite
    synth("sound/cork.ogg", "kitchen.py", "cork"),  # a cutlet pops into view
    # Things that move, and the firework.
    synth("sound/bus-start3.ogg", "motion.py", "bus"),
    synth("sound/bike.ogg", "motion.py", "bike"),
    synth("sound/machdash1.ogg", "motion.py", "dash"),  # a cut-in
    synth("sound/43b.ogg", "motion.py", "gust"),  # someone blown away
    synth("sound/se-024a.ogg", "motion.py", "landing"),  # a touchdown; something lands
    synth("sound/fuse1a.ogg", "motion.py", "fuse"),
    synth("sound/m-burst03.ogg", "motion.py", "burst"),
]
