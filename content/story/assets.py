"""The story's pictures and scenes: the frame with its window, the room behind the stage, the
opening's three scenes, the rank-up stories, the ending with its final picture and the end roll
with its sky and closing buttons, and the replay menu."""

from story import cutlet, ending_scenes, ending_sets, opening, poster, replay, secret, sets
from tool.kit import button
from tool.kit.kitchen import pair
from tool.recipes import atlas, composed, picture

END_BUTTON = (440, 84)

OUTPUTS = [
    picture("image/opening_background.png", composed("frame", sets.frame_picture()), sets.SIZE),
    picture("image/opening_background_001.png", composed("room", sets.room_picture()), sets.SIZE),
    opening.opening_home(),
    opening.opening_idea(),
    opening.opening_street(),
    poster.rank2_night(),
    poster.rank3_sigh(),
    poster.rank3_point(),
    poster.rank3_getaway(),
    poster.rank3_poster_girl(),
    poster.rank3_catalogue(),
    poster.rank4_debut(),
    poster.rank4_photo(),
    cutlet.rank5_welcome(),
    cutlet.rank5_menu_board(),
    cutlet.rank5_memory(),
    cutlet.rank5_scooter(),
    cutlet.rank6_kitchen(),
    cutlet.rank6_tasting(),
    secret.rank7_fryer(),
    secret.rank7_taster(),
    secret.rank7_phone(),
    secret.rank8_visit(),
    secret.rank9_serving(),
    secret.rank9_triumph(),
    ending_scenes.ending_kitchen(),
    ending_scenes.ending_emi(),
    ending_scenes.ending_everyone(),
    picture("image/ending4.png", composed("final picture", ending_sets.final_picture()), sets.SIZE),
    ending_scenes.endroll(),
    picture(
        "image/endroll_background.png", composed("end roll sky", ending_sets.dusk_sky()), sets.SIZE
    ),
    atlas(
        "image/ending_button_textures",
        pair("ending_button_close", END_BUTTON, "お店にもどる", "Back to the diner")
        + pair("ending_button_share", END_BUTTON, "みんなに教える", "Tell your friends", button.LEAF)
        + pair("ending_button_review", END_BUTTON, "レビューを書く", "Write a review", button.INDIGO),
    ),
    picture("image/result_share_title.png", composed("share title", ending_sets.share_title("ja"))),
    picture(
        "image/result_share_title_e.png",
        composed("share title (en)", ending_sets.share_title("en")),
    ),
    *replay.OUTPUTS,
]
