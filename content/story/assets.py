"""The story's pictures and scenes: the frame with its window, the room behind the stage, the
opening's three scenes and the rank-up stories."""

from story import cutlet, opening, poster, secret, sets
from tool.recipes import composed, picture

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
]
