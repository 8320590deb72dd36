"""The creation result: its two backgrounds (the room, and the room in celebration), the failed
dish, the result atlas (sunray, star, outcome labels, buttons, share balloon, spinner), the
reward card, the share card with a name plate per dish, the skeleton that plays the drum roll
and the reactions, and the four particle effects.

Places come from the layout: the outcome label rises to 845 with its ribbon at 820, the text
hangs from 822, the dish stands on 356 and the failure is centred on 448, the share buttons are
84 wide at 99, the back button at 13. The skeleton stands at the bottom centre.

The pictures are drawn in the modules beside this file: `room` (backgrounds and the failed
dish), `labels` (the result atlas), `cards` (the reward and share cards), `figures` (the
skeleton's pictures and bones, with `rig` and `motions`) and `particles`.
"""

from result import cards, figures, labels, particles, room

from tool.kit.kitchen import bilingual
from tool.recipes import atlas, composed, picture, skeleton

OUTPUTS = [
    picture("image/result_background.png", composed("result background", room.background(False))),
    picture("image/result_background2.png", composed("result background 2", room.background(True))),
    picture("image/result_fail_menu.png", composed("failed dish", room.failed_dish())),
    atlas("image/result_textures", labels.result_frames()),
    atlas("image/result_share_textures", cards.reward_frames()),
    atlas(
        "image/result_share_twitter_textures",
        [bilingual("result_share_twitter_background.png", (720, 359), cards.share_background)]
        + cards.plates(),
    ),
    skeleton("skeleton/result_scene", figures.result_rig(), figures.regions()),
    picture("particles/result_sparkle.png", composed("sparkle", particles.sparkle())),
    picture("particles/result_petal.png", composed("petal", particles.petal())),
    picture("particles/result_glow.png", composed("glow", particles.glow())),
    picture("particles/result_smoke.png", composed("smoke", particles.smoke())),
    *particles.PARTICLES,
]
